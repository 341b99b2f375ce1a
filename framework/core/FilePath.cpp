// SPDX-License-Identifier: MIT
#include "FilePath.h"

#include "CFile.h"
#include "Cp932.h"
#include "FrameworkStrings.h"
#include "MessageBox.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

// Converts file names between the program's code page 932 text and the file system's form, and
// compares them. Names go through CFile::NativeName on the way out and cp932::FromFileName on the
// way back. When either conversion fails, the functions report failure or a mismatch and offer no
// approximate name.
BOOL AfxFullPath(const CString& name, CString& out, CFileException* error)
{
    const auto fail = [&](int cause, int osError, const CString& file) {
        if (error)
            *error = CFileException(cause, osError, file);
        return FALSE;
    };
    std::string native;
    if (!CFile::NativeName(name, native))
        return fail(CFileException::badFileName, EILSEQ, name);
    QString full = QString::fromUtf8(native);
    // In folder "/a" the name "b/../c.txt" becomes "/a/b/../c.txt", which cleanPath shortens to
    // "/a/c.txt". An absolute name never asks for the current folder, so it works even when that
    // folder is gone.
    if (!full.startsWith(QLatin1Char('/'))) {
        CString folder;
        switch (const int osError = CFile::GetCurrentFolder(folder)) {
        case 0: break;
        case ENOENT: return fail(CFileException::folderNotFound, osError, folder);
        case ENAMETOOLONG: return fail(CFileException::currentFolderTooLong, osError, name);
        default: return fail(CFileException::CauseFromErrno(osError), osError, name);
        }
        full = cp932::ToFileName(folder) + QLatin1Char('/') + full;
    }
    if (!cp932::FromFileName(QDir::cleanPath(full), out))
        return fail(CFileException::badFileName, EILSEQ, name);
    return TRUE;
}

CString AfxFileNamePart(const CString& path)
{
    // Searching by bytes is right here, since no second byte of a code page 932 character has the
    // value of '/'. "/tmp/a.txt" gives "a.txt", and "/tmp/" gives an empty name.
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
    // Qt gives an empty canonical path for a missing file; without the first test two missing
    // files would compare equal.
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(QString::fromUtf8(nativeB)).canonicalFilePath();
}

BOOL AfxAcceptFileName(const QString& name, CString& out)
{
    if (cp932::FromFileName(name, out))
        return TRUE;
    AfxMessageBox(AfxFrameworkText(FrameworkText::RefusedFileName, name), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}
