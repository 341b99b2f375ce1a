// SPDX-License-Identifier: MIT
#pragma once
// Texts for tests of ordering and matching that must hold whatever bytes a text holds: a few values
// of every byte class, so that equal texts and long equal beginnings are common. Single bytes on both
// sides of the lead byte ranges, NUL, half-width katakana, lead bytes with ordinary trail bytes, with
// trail bytes no character has, and alone at the end.
#include <random>
#include <string>

std::string RandomByteClassText(std::mt19937& random, int maxPieces = 12);
