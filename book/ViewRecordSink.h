// SPDX-License-Identifier: MIT
#pragma once
// Hands the records of a file being read to the list view by posting each one: the list appends them
// in file order once the message loop runs again, after the whole open sequence.
#include "RecordSink.h"

class CWnd;

class ViewRecordSink : public RecordSink {
public:
    explicit ViewRecordSink(CWnd& view);

    void Receive(std::unique_ptr<CAccessPoint> record) override;

private:
    CWnd& m_view;
};
