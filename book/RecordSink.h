// SPDX-License-Identifier: MIT
#pragma once
// Where the records of a phone book being read go, one at a time, in file order.
#include "CAccessPoint.h"

#include <memory>

class RecordSink {
public:
    virtual ~RecordSink() = default;
    // Takes the record over as soon as its line is parsed, so that a file's records never wait for
    // the end of the reading in memory.
    virtual void Receive(std::unique_ptr<CAccessPoint> record) = 0;
};
