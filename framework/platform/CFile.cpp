// SPDX-License-Identifier: MIT
#include "CFile.h"

#include "AtomicFileWriter.h"
#include "Cp932.h"
#include "FileLayer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

#include <string_view>

namespace {
void Fail(CFileException* error, int osError, const CString& name)
{
    if (error)
        *error = CFileException(CFileException::CauseFromErrno(osError), osError, name);
}

// Why a file that opened cannot be read as a phone book, or none.
int RefusalOf(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
        return CFileException::isDirectory;
    return S_ISREG(status.st_mode) ? CFileException::none : CFileException::notRegularFile;
}
// The folder of a file name (native bytes), or the current folder's for a name without one.
CString FolderOf(const std::string& native)
{
    CString folder;
    const auto slash = native.rfind('/');
    if (slash == std::string::npos)
        CFile::GetCurrentFolder(folder);
    else
        cp932::FromFileName(QString::fromUtf8(native.substr(0, slash == 0 ? 1 : slash)), folder);
    return folder;
}
} // namespace

CFile::CFile() = default;

CFile::~CFile()
{
    Abort();
}

bool CFile::NativeName(const CString& name, std::string& out)
{
    const QString unicode = cp932::ToFileName(name);
    // Bytes that are not code page 932 would come back as replacement characters: another name.
    if (unicode.contains(QChar(0xFFFD)))
        return false;
    out = unicode.toUtf8().toStdString();
    return true;
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    Abort();
    m_strFileName = fileName;
    std::string native;
    if (!NativeName(m_strFileName, native)) {
        Fail(error, EILSEQ, m_strFileName);
        return FALSE;
    }

    if (openFlags == modeRead) {
        FileLayer& layer = AfxFileLayer();
        // Without blocking, so that a fifo with nobody writing to it does not hold the open up.
        const int fd = layer.Open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
        if (fd < 0) {
            Fail(error, errno, m_strFileName);
            return FALSE;
        }
        struct stat status;
        if (layer.Fstat(fd, &status) != 0) {
            const int osError = errno;
            layer.Close(fd);
            Fail(error, osError, m_strFileName);
            return FALSE;
        }
        if (const int refusal = RefusalOf(status)) {
            layer.Close(fd);
            if (error)
                *error = CFileException(refusal, 0, m_strFileName);
            return FALSE;
        }
        m_fd = fd;
        m_identity = FileIdentity(native, status);
        m_sizeAtOpen = std::uint64_t(status.st_size);
        m_bytesRead = 0;
        return TRUE;
    }

    if (openFlags != (modeCreate | modeWrite)) {
        Fail(error, EINVAL, m_strFileName);
        return FALSE;
    }
    // The new file would take the place of a fifo or a device: refused as an open for reading is.
    struct stat status;
    if (AfxFileLayer().Stat(native.c_str(), &status) == 0)
        if (const int refusal = RefusalOf(status)) {
            if (error)
                *error = CFileException(refusal, 0, m_strFileName);
            return FALSE;
        }
    auto writer = std::make_unique<AtomicFileWriter>();
    if (int osError = writer->Begin(native)) {
        // The new file is made beside the target, so a name that is not found is a folder that is not.
        if (osError == ENOENT && error)
            *error = CFileException(CFileException::folderNotFound, osError, FolderOf(native));
        else
            Fail(error, osError, m_strFileName);
        return FALSE;
    }
    m_writer = std::move(writer);
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_fd < 0)
        CFileException::ThrowOsError(EBADF, m_strFileName);
    const std::uint64_t limit = m_sizeAtOpen > 0 ? m_sizeAtOpen : kUnsizedReadLimit;
    const std::uint64_t left = limit - std::min(m_bytesRead, limit);
    if (left == 0) {
        // A sized file ends where it ended at the open; one without a size may not go on.
        if (m_sizeAtOpen > 0 || count == 0)
            return 0;
        // A whole page, since some system files refuse reads of odd sizes.
        char probe[4096];
        if (ReadSome(probe, sizeof probe) > 0)
            throw CFileException(CFileException::fileTooLarge, 0, m_strFileName);
        return 0;
    }
    const UINT n = ReadSome(buffer, UINT(std::min<std::uint64_t>(count, left)));
    m_bytesRead += n;
    return n;
}

UINT CFile::ReadSome(void* buffer, UINT count)
{
    for (;;) {
        const ssize_t n = AfxFileLayer().Read(m_fd, buffer, count);
        if (n >= 0)
            return UINT(n);
        if (errno != EINTR)
            CFileException::ThrowOsError(errno, m_strFileName);
    }
}

void CFile::Write(const void* buffer, UINT count)
{
    const int osError = m_writer ? m_writer->Write(buffer, count) : EBADF;
    if (osError)
        CFileException::ThrowOsError(osError, m_strFileName);
}

void CFile::Close()
{
    if (m_writer) {
        const int osError = m_writer->Commit();
        m_writer.reset();
        if (osError)
            CFileException::ThrowOsError(osError, m_strFileName);
    }
    Abort();
}

void CFile::Abort()
{
    m_writer.reset();
    m_identity = FileIdentity();
    if (m_fd >= 0) {
        AfxFileLayer().Close(m_fd);
        m_fd = -1;
    }
}

int CFile::GetCurrentFolder(CString& folder)
{
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer))
        return cp932::FromFileName(QString::fromUtf8(buffer), folder) ? 0 : EILSEQ;
    if (errno != ENOENT)
        return errno == ERANGE ? ENAMETOOLONG : errno;
    // The system still tells the name of a deleted folder, marked as deleted.
    constexpr std::string_view kDeleted = " (deleted)";
    const ssize_t n = ::readlink("/proc/self/cwd", buffer, sizeof buffer);
    std::string_view name(buffer, n > 0 ? std::size_t(n) : 0);
    if (name.ends_with(kDeleted)) {
        name.remove_suffix(kDeleted.size());
        cp932::FromFileName(QString::fromUtf8(name.data(), qsizetype(name.size())), folder);
    }
    return ENOENT;
}

BOOL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status)
{
    std::string native;
    if (!NativeName(CString(fileName), native) || native.empty())
        return FALSE;
    FileLayer& layer = AfxFileLayer();
    struct stat st;
    if (layer.Stat(native.c_str(), &st) != 0)
        return FALSE;
    status.m_size = std::uint64_t(st.st_size);
    status.m_attribute = S_ISDIR(st.st_mode) ? directory : normal;
    if (AfxWriteDenied(native.c_str(), st) != 0)
        status.m_attribute |= readOnly;
    return TRUE;
}
