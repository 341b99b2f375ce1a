// SPDX-License-Identifier: MIT
#include "ControlWindow.h"

#include "ListViewControl.h"

#include <cstring>

// Makes a ListViewControl for the class name WC_LISTVIEW; another name, or a null one, gives
// nullptr.
QWidget* AfxCreateControlWindow(const char* className, QWidget* parent, DWORD style)
{
    if (className && std::strcmp(className, WC_LISTVIEW) == 0)
        return new ListViewControl(parent, style);
    return nullptr;
}
