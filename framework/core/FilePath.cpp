#include "FilePath.h"

#include "CFile.h"
#include "Cp932.h"
#include "FrameworkStrings.h"
#include "MessageBox.h"

#include <QDir>
#include <QFileInfo>

CString AfxFullPath(const CString& name)
{
    std::string native;
    if (!CFile::NativeName(name, native))
        return name;
    const QString full = QDir::cleanPath(QDir::current().absoluteFilePath(QString::fromUtf8(native)));
    CString out;
    return cp932::FromFileName(full, out) ? out : name;
}

CString AfxFileNamePart(const CString& path)
{
    const auto slash = path.view().rfind('/');
    return slash == std::string_view::npos ? path : CString(path.view().substr(slash + 1));
}

bool AfxIsSameFile(const CString& a, const CString& b)
{
    std::string nativeA;
    std::string nativeB;
    if (a.IsEmpty() || b.IsEmpty() || !CFile::NativeName(a, nativeA) || !CFile::NativeName(b, nativeB))
        return false;
    const QString canonicalA = QFileInfo(QString::fromUtf8(nativeA)).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(QString::fromUtf8(nativeB)).canonicalFilePath();
}

BOOL AfxAcceptFileName(const QString& name, CString& out)
{
    if (cp932::FromFileName(name, out))
        return TRUE;
    AfxMessageBox(AfxFrameworkText(FrameworkText::RefusedFileName, name), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}
