#pragma once
// Where the framework dispatches a command or a window message, an exception that leaves the
// handler is caught, reported in a message box and forgotten, so that the program goes on.
#include <exception>
#include <utility>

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
