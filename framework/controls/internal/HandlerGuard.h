// SPDX-License-Identifier: MIT
#pragma once
// Where the framework dispatches a command or a window message, an exception that leaves the
// handler is caught, reported in a message box and forgotten, so that the program goes on.
#include <QString>

#include <exception>
#include <utility>

// The exception being handled in the person's words: a framework exception's reason, or the
// framework's text for running out of memory or for any other failure. Call only inside a catch block.
QString AfxDescribeCurrentException();

// Reports the exception being handled; call only from inside a catch block.
void AfxReportCurrentException();

// Runs handler; FALSE when an exception left it (it has been reported then).
template <class Handler>
bool AfxCallHandler(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (...) {
        AfxReportCurrentException();
        return false;
    }
}
