// SPDX-License-Identifier: MIT
#pragma once
// The records of the list view in list order, asked for one by one with the view's messages.
#include "RecordSource.h"

class CWnd;

class ViewRecordSource : public RecordSource {
public:
    explicit ViewRecordSource(CWnd& view) : m_view(view) {}

    std::size_t Count() override;
    const CAccessPoint* At(std::size_t index) override;

private:
    CWnd& m_view;
};
