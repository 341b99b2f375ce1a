#include "HandlerGuard.h"

#include "CException.h"
#include "ControlHost.h"
#include "FrameworkStrings.h"

#include <new>

namespace {
QString DescribeCurrentException()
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
} // namespace

void AfxReportCurrentException()
{
    ControlHost::Instance().Report(DescribeCurrentException());
}
