// SPDX-License-Identifier: MIT
#include "BareBaseline.h"

#include "Mbcs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A line holds the name in bytes 0 to 9, a blank in byte 10 and the number from byte 11 on;
// BareRead and BareWrite both depend on this layout.
constexpr std::size_t kNameField = 10;
constexpr std::size_t kTelOffset = 11;

std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The blanks the find window can ignore: the ideographic space, tab, line feed, carriage return, space.
bool HasBlanks(std::string_view text)
{
    // A quick test that may say yes too often: any byte up to 0x20, or a 0x81 that belongs to
    // another character, counts. It misses no blank, so after a no the search can use the name
    // without copying it.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b <= 0x20 || b == 0x81;
    });
}

// Copies the text without its blanks to out, which needs room for text.size() bytes, and returns
// the number written: the bytes A, 0x81, 0x40, B give AB and 2.
std::size_t StripBlanks(std::string_view text, char* out)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b == 0x81 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x40) {
            ++i;
            continue;
        }
        if (b == 0x09 || b == 0x0A || b == 0x0D || b == 0x20)
            continue;
        out[n++] = text[i];
    }
    return n;
}
} // namespace

std::vector<BareRecord> BareRead(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    struct stat status;
    ::fstat(fd, &status);
    std::string bytes(std::size_t(status.st_size), '\0');
    std::size_t done = 0;
    // One read may return fewer bytes than asked for, so reading goes on from where the last call
    // stopped.
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    ::close(fd);
    bytes.resize(done);

    std::vector<BareRecord> records;
    // One more than the line feeds, for a last line that has none, so the vector need not grow
    // while it is filled.
    records.reserve(std::size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // For example, Ann, eight blanks and 0312 give the name Ann and the number 0312. A line of
        // 11 bytes or fewer gets an empty number.
        const std::string_view name = TrimRight(line.substr(0, std::min(line.size(), kNameField)));
        const std::string_view tel = line.size() > kTelOffset ? TrimRight(line.substr(kTelOffset)) : std::string_view();
        records.push_back({std::string(name), std::string(tel)});
    }
    return records;
}

void BareWrite(const std::vector<BareRecord>& records, const std::string& path)
{
    std::string bytes;
    // An estimate for each line: 10 bytes of name, 1 blank and 2 for the line end leave 13 for the
    // number. Longer numbers only make the string grow.
    bytes.reserve(records.size() * 26);
    for (const BareRecord& r : records) {
        bytes.append(r.name, 0, kNameField);
        // Pads the name to the full field: 3 bytes get 7 blanks. A name over 10 bytes was cut
        // above and gets none.
        bytes.append(kNameField - std::min(r.name.size(), kNameField), ' ');
        bytes += ' ';
        bytes += r.tel;
        bytes += "\r\n";
    }
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        throw std::runtime_error("cannot create " + temporary);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            throw std::runtime_error("cannot write " + temporary);
        done += std::size_t(n);
    }
    // The data is synced before the rename, so the target's name does not come to stand for
    // contents that are not yet on disk.
    if (::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot replace " + path);
    // The new name made durable too, as the program's save does.
    const auto slash = path.rfind('/');
    // The directory to sync: book.tel gives ".", /a/book.tel gives /a, and /book.tel gives /
    // because at least one byte is kept.
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
    const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void BareSort(std::vector<BareRecord>& records, int column)
{
    // Records with equal text keep their earlier order. Any column other than 0 sorts by number.
    std::stable_sort(records.begin(), records.end(), [column](const BareRecord& a, const BareRecord& b) {
        return column == 0 ? mbcs::Compare(a.name, b.name) < 0 : mbcs::Compare(a.tel, b.tel) < 0;
    });
}

int BareFind(const std::vector<BareRecord>& records, std::string_view pattern, bool ignoreBlanks)
{
    std::string strippedPattern(pattern.size(), '\0');
    if (ignoreBlanks) {
        strippedPattern.resize(StripBlanks(pattern, strippedPattern.data()));
        // The pattern is now a view into strippedPattern, which therefore has to live until the
        // search ends.
        pattern = strippedPattern;
    }
    std::string stripped;
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::string_view text = records[i].name;
        // A name without the pattern's first byte cannot hold it.
        if (!pattern.empty() && !std::memchr(text.data(), pattern.front(), text.size()))
            continue;
        if (ignoreBlanks && HasBlanks(text)) {
            // Gives StripBlanks its room; the one buffer is reused from name to name to save
            // allocations.
            stripped.resize(text.size());
            text = std::string_view(stripped.data(), StripBlanks(text, stripped.data()));
        }
        if (mbcs::FindAtBoundary(text, pattern) != std::string_view::npos)
            return int(i);
    }
    return -1;
}
