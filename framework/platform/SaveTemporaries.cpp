// SPDX-License-Identifier: MIT
#include "SaveTemporaries.h"

#include "FileLayer.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace {

const std::string kMark = ".kolvar-";
const std::string kSuffix = ".tmp";
constexpr std::size_t kRandomLength = 8;
constexpr char kRandomLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool AllOf(const std::string& text, const char* letters)
{
    return !text.empty() && text.find_first_not_of(letters) == std::string::npos;
}

// A process of that id exists, as far as this process can tell (one of another user counts too).
bool ProcessRuns(long pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Removes the file when it is a leftover: it is the same regular file of this user that was listed,
// and nobody holds its lock. The lock is taken before the unlink so that a save that begins meanwhile
// cannot lose its temporary.
void RemoveIfLeftover(const std::string& path)
{
    FileLayer& layer = AfxFileLayer();
    struct stat named;
    if (layer.Lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != geteuid())
        return;
    const int fd = layer.Open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    struct stat opened;
    if (layer.Fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino &&
        layer.Flock(fd, LOCK_EX | LOCK_NB) == 0)
        layer.Unlink(path.c_str());
    layer.Close(fd);
}

} // namespace

std::string SaveTemporaries::NewName(const std::string& directory, const std::string& base)
{
    static std::mt19937 random{std::random_device{}()};
    std::string letters(kRandomLength, 'x');
    for (char& c : letters)
        c = kRandomLetters[random() % (sizeof kRandomLetters - 1)];
    return directory + "/." + base + kMark + std::to_string(getpid()) + "-" + letters + kSuffix;
}

bool SaveTemporaries::IsTemporaryOf(const std::string& name, const std::string& base, long& pid)
{
    const std::string prefix = "." + base + kMark;
    if (name.size() <= prefix.size() + kSuffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return false;
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    const auto dash = middle.find('-');
    if (dash == std::string::npos || dash > 9 || middle.size() - dash - 1 != kRandomLength)
        return false;
    const std::string digits = middle.substr(0, dash);
    if (!AllOf(digits, "0123456789") || digits.front() == '0' || !AllOf(middle.substr(dash + 1), kRandomLetters))
        return false;
    pid = std::stol(digits);
    return true;
}

void SaveTemporaries::RemoveLeftovers(const std::string& directory, const std::string& base)
{
    DIR* dir = opendir(directory.c_str());
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir)) {
        long pid = 0;
        // A temporary whose writer still runs may be one it has just made and not yet locked.
        if (IsTemporaryOf(entry->d_name, base, pid) && !ProcessRuns(pid))
            RemoveIfLeftover(directory + "/" + entry->d_name);
    }
    closedir(dir);
}
