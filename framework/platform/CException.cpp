// SPDX-License-Identifier: MIT
#include "CException.h"

#include "Cp932.h"
#include "FrameworkStrings.h"

#include <cerrno>

// Turns an errno value into a CFileException, and the exception into text for the user.
// ThrowOsError maps the value through CauseFromErrno and throws; GetReason later picks the text
// from m_cause, and looks at m_strFileName only for folderNotFound. CauseFromErrno never yields
// notRegularFile, folderNotFound or currentFolderTooLong, so code that raises those passes the
// cause to the constructor itself.
QString CFileException::GetReason() const
{
    switch (m_cause) {
    case fileNotFound: return AfxFrameworkText(FrameworkText::FileNotFound);
    case accessDenied: return AfxFrameworkText(FrameworkText::AccessDenied);
    case isDirectory: return AfxFrameworkText(FrameworkText::IsDirectory);
    case diskFull: return AfxFrameworkText(FrameworkText::DiskFull);
    case readOnlyDisk: return AfxFrameworkText(FrameworkText::ReadOnlyDisk);
    case hardIO: return AfxFrameworkText(FrameworkText::HardIO);
    case badPath: return AfxFrameworkText(FrameworkText::BadPath);
    case badFileName: return AfxFrameworkText(FrameworkText::BadFileName);
    case tooManyOpenFiles: return AfxFrameworkText(FrameworkText::TooManyOpenFiles);
    case notRegularFile: return AfxFrameworkText(FrameworkText::NotRegularFile);
    case fileTooLarge: return AfxFrameworkText(FrameworkText::FileTooLarge);
    case folderNotFound:
        if (m_strFileName.IsEmpty())
            return AfxFrameworkText(FrameworkText::CurrentFolderNotFound);
        return AfxFrameworkText(FrameworkText::FolderNotFound, cp932::ToUnicode(m_strFileName));
    case currentFolderTooLong: return AfxFrameworkText(FrameworkText::CurrentFolderTooLong);
    default: return AfxFrameworkText(FrameworkText::GenericFileError);
    }
}

// A value without a case becomes generic: CFile::Read on a file that is not open passes EBADF and
// ends there.
int CFileException::CauseFromErrno(int error)
{
    switch (error) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case EACCES:
    case EPERM: return accessDenied;
    case EISDIR: return isDirectory;
    case ENOSPC:
    case EDQUOT: return diskFull;
    case EFBIG: return fileTooLarge;
    case EROFS: return readOnlyDisk;
    case EIO: return hardIO;
    case ENAMETOOLONG:
    case ENOTDIR:
    case ELOOP:
    case EINVAL: return badPath;
    // CFile::Open passes EILSEQ itself when NativeName rejects the name, before any system call.
    case EILSEQ: return badFileName;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    default: return generic;
    }
}

// Throws even for error 0, then with cause none, so callers such as CFile::Write test for an error
// first.
void CFileException::ThrowOsError(int error, const CString& fileName)
{
    throw CFileException(CauseFromErrno(error), error, fileName);
}
