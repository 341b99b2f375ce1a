/*
 * Shows the exception being handled as an error box, choosing the text by its type.
 */
#include "HandlerGuard.h"

#include "CException.h"
#include "FrameworkStrings.h"
#include "MessageBox.h"

#include <new>

namespace {
QString DescribeCurrentException()
{
    try {
        // Needs a current exception: outside a catch block, a bare throw calls std::terminate.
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
    AfxMessageBox(DescribeCurrentException(), MB_OK | MB_ICONHAND);
}
