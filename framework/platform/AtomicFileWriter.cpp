// SPDX-License-Identifier: MIT
#include "AtomicFileWriter.h"

#include "FileLayer.h"
#include "SaveTemporaries.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinkHops = 40;
constexpr int kNameAttempts = 100;
constexpr std::size_t kWriteBackBytes = std::size_t(8) << 20;

std::string DirectoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links to the file they name; a name that does not exist yet is its own end.
int ResolveLinks(std::string path, std::string& out)
{
    FileLayer& layer = AfxFileLayer();
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat status;
        if (layer.Lstat(path.c_str(), &status) != 0) {
            if (errno != ENOENT)
                return errno;
            out = path;
            return 0;
        }
        if (!S_ISLNK(status.st_mode)) {
            out = path;
            return 0;
        }
        char buffer[PATH_MAX];
        const ssize_t n = layer.Readlink(path.c_str(), buffer, sizeof buffer);
        if (n < 0)
            return errno;
        if (std::size_t(n) == sizeof buffer)
            return ENAMETOOLONG;
        const std::string link(buffer, std::size_t(n));
        path = link.front() == '/' ? link : DirectoryOf(path) + "/" + link;
    }
    return ELOOP;
}

bool UnnamedFilesUnsupported(int error)
{
    // Older kernels and some file systems refuse O_TMPFILE in one of these ways.
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

} // namespace

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

int AtomicFileWriter::Begin(const std::string& path)
{
    Discard();
    m_written = 0;
    m_writeBackStart = 0;
    AfxFailWritesPastTheSizeLimit();
    if (int error = ResolveLinks(path, m_target))
        return error;
    m_directory = DirectoryOf(m_target);
    // A process killed between naming its temporary and the rename leaves the temporary behind (with
    // the named temporaries of file systems without unnamed ones, anywhere in the save).
    SaveTemporaries::RemoveLeftovers(m_directory, BaseNameOf(m_target));

    FileLayer& layer = AfxFileLayer();
    struct stat old;
    const bool exists = layer.Stat(m_target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return errno;
    if (exists && S_ISDIR(old.st_mode))
        return EISDIR;
    // The file is replaced, not written into, which only the directory's permission governs: a
    // file that could not be opened for writing stays as it is.
    if (exists)
        if (int error = AfxWriteDenied(m_target.c_str(), old))
            return error;

    m_fd = layer.Open(m_directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        const int error = errno;
        if (!UnnamedFilesUnsupported(error))
            return error;
        if (int named = OpenNamedTemporary())
            return named;
    }
    // The lock marks the temporary as one being written, from before it has a name until the rename.
    if (layer.Flock(m_fd, LOCK_EX) != 0) {
        const int error = errno;
        Discard();
        return error;
    }
    if (exists) {
        if (int error = KeepOwnerAndMode(old)) {
            Discard();
            return error;
        }
    }
    return 0;
}

int AtomicFileWriter::OpenNamedTemporary()
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = TemporaryName();
        m_fd = AfxFileLayer().Open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_tempName = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int AtomicFileWriter::KeepOwnerAndMode(const struct stat& old)
{
    FileLayer& layer = AfxFileLayer();
    // Only a privileged process may give the file to another user; a member of the file's group may
    // still keep the group. Failing both, the new file belongs to whoever saves it.
    if (old.st_uid != geteuid() || old.st_gid != getegid()) {
        if (layer.Fchown(m_fd, old.st_uid, old.st_gid) != 0)
            layer.Fchown(m_fd, uid_t(-1), old.st_gid);
    }
    // After the change of owner, which clears the set-id bits.
    return layer.Fchmod(m_fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

int AtomicFileWriter::Write(const void* data, std::size_t size)
{
    if (m_fd < 0)
        return EBADF;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = AfxFileLayer().Write(m_fd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        p += n;
        size -= std::size_t(n);
        m_written += std::size_t(n);
    }
    StartWriteBack();
    return 0;
}

// A large file reaches the disk while the rest of it is still being made, so that the sync before
// the rename waits only for the last part. The sync reports every failure; this is a request only.
void AtomicFileWriter::StartWriteBack()
{
    if (m_written - m_writeBackStart < kWriteBackBytes)
        return;
    AfxFileLayer().StartWriteBack(m_fd, off_t(m_writeBackStart), off_t(m_written - m_writeBackStart));
    m_writeBackStart = m_written;
}

int AtomicFileWriter::Commit()
{
    if (m_fd < 0)
        return EBADF;
    FileLayer& layer = AfxFileLayer();
    if (layer.Fsync(m_fd) != 0) {
        const int error = errno;
        Discard();
        return error;
    }
    if (m_tempName.empty()) {
        if (int error = LinkUnnamedTemporary()) {
            Discard();
            return error;
        }
    }
    // The lock lasts as long as any descriptor of the file: a duplicate keeps it past the close,
    // whose failure is reported, until the rename is done.
    const int lockHolder = layer.Dup(m_fd);
    if (lockHolder < 0) {
        const int error = errno;
        Discard();
        return error;
    }
    const int fd = m_fd;
    m_fd = -1;
    int error = layer.Close(fd) == 0 ? 0 : errno;
    if (!error && layer.Rename(m_tempName.c_str(), m_target.c_str()) != 0)
        error = errno;
    if (error)
        RemoveTemporary();
    else
        m_tempName.clear();
    layer.Close(lockHolder);
    if (!error)
        SyncDirectory();
    return error;
}

int AtomicFileWriter::LinkUnnamedTemporary()
{
    FileLayer& layer = AfxFileLayer();
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = TemporaryName();
        if (layer.Linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            m_tempName = name;
            return 0;
        }
        if (errno == EEXIST)
            continue;
        // Without /proc, a privileged process can still link the descriptor itself.
        if (errno == ENOENT && layer.Linkat(m_fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) {
            m_tempName = name;
            return 0;
        }
        return errno;
    }
    return EEXIST;
}

void AtomicFileWriter::Discard()
{
    if (m_fd >= 0) {
        AfxFileLayer().Close(m_fd);
        m_fd = -1;
    }
    RemoveTemporary();
}

void AtomicFileWriter::RemoveTemporary()
{
    if (!m_tempName.empty()) {
        AfxFileLayer().Unlink(m_tempName.c_str());
        m_tempName.clear();
    }
}

// The rename is done and the new file in place; a failure to make the directory entry durable
// changes nothing the person could act on, so it is not reported.
void AtomicFileWriter::SyncDirectory()
{
    FileLayer& layer = AfxFileLayer();
    const int fd = layer.Open(m_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    layer.Fsync(fd);
    layer.Close(fd);
}

std::string AtomicFileWriter::TemporaryName() const
{
    return SaveTemporaries::NewName(m_directory, BaseNameOf(m_target));
}
