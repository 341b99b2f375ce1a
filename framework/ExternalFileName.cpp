/*
 * Converts an outside file name to program text, or shows a modal warning and returns false.
 */
#include "ExternalFileName.h"

#include "CWinApp.h"
#include "Cp932.h"
#include "ModalHook.h"

#include <QMessageBox>

bool AfxFileNameFromUser(const QString& fileName, CString& out)
{
    if (cp932::FromFileName(fileName, out))
        return true;
    // Without an application object the box simply has an empty title.
    const CWinApp* app = AfxGetApp();
    QMessageBox box(QMessageBox::Warning, app ? cp932::ToUnicode(app->m_strAppName) : QString(),
                    QString::fromUtf8("%1\nこのファイル名には、このプログラムで扱えない文字が含まれています。").arg(fileName),
                    QMessageBox::Ok);
    AfxExecModal(&box);
    return false;
}
