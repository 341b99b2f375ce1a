// SPDX-License-Identifier: MIT
#pragma once
// Windows of the controls the framework provides, made by window class name. Such a window carries
// its own window procedure: the default processing of the CWnd whose window it is.
#include "WinTypes.h"

class QWidget;

// The window of a control of that class inside parent, or null for a class the framework lacks.
QWidget* AfxCreateControlWindow(const char* className, QWidget* parent, DWORD style);
