// SPDX-License-Identifier: MIT
#pragma once
// Phone books for the benchmarks, the same for every run: names of 1 to 10 bytes, about a quarter
// with double-byte characters or half-width katakana, numbers of 10 to 12 digits, CR LF.
#include <QByteArray>

QByteArray GeneratePhoneBook(int lines, unsigned seed = 20261220);
