#include "HandlerGuard.h"

#include "CWinApp.h"
#include "Cp932.h"
#include "ModalHook.h"

#include <QMessageBox>

#include <new>

namespace {
QString DescribeCurrentException()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return QString::fromUtf8("メモリが不足しています。");
    } catch (const std::exception& e) {
        return QString::fromUtf8("予期しないエラーが発生しました。\n%1").arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return QString::fromUtf8("予期しないエラーが発生しました。");
    }
}
} // namespace

void AfxReportCurrentException()
{
    const CWinApp* app = AfxGetApp();
    const QString title = app ? cp932::ToUnicode(app->m_strAppName) : QString();
    QMessageBox box(QMessageBox::Critical, title, DescribeCurrentException(), QMessageBox::Ok);
    AfxExecModal(&box);
}
