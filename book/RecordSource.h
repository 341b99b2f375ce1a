// SPDX-License-Identifier: MIT
#pragma once
// Where the records of a phone book being written come from, in list order.
#include "CAccessPoint.h"

#include <cstddef>

class RecordSource {
public:
    virtual ~RecordSource() = default;
    virtual std::size_t Count() = 0;
    // The record at index, 0 to Count() - 1, still the source's; null when there is none.
    virtual const CAccessPoint* At(std::size_t index) = 0;
};
