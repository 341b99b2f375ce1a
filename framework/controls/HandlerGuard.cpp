// SPDX-License-Identifier: MIT
#include "HandlerGuard.h"

#include "CException.h"
#include "ControlHost.h"
#include "FrameworkStrings.h"

#include <new>

// Turns the exception being handled into a text for the user and reports it through ControlHost;
// both functions need a current exception, since the bare throw terminates the program without
// one.
QString AfxDescribeCurrentException()
{
    try {
        throw;
    } catch (const CException& e) {
        return e.GetReason();
    } catch (const std::bad_alloc&) {
        return AfxFrameworkText(FrameworkText::OutOfMemory);
    } catch (...) {
        return AfxFrameworkText(FrameworkText::GenericFileError);
    }
}

void AfxReportCurrentException()
{
    ControlHost::Instance().Report(AfxDescribeCurrentException());
}
