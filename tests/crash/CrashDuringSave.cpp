// SPDX-License-Identifier: MIT
// Kills saves of a large phone book at random moments and checks what a person would find afterwards:
// the file is the old phone book or the new one, whole, and nothing else is left in the directory
// once the file has been saved again. (A kill in the moment between naming the new file's temporary
// and renaming it over the old one leaves the temporary, whole; the next save of that file removes
// it. No system call names and replaces in one step.)
//
// Each round a child process opens the application, fills the list with one of two phone books and
// saves it over the other through the document; the parent kills it with SIGKILL after a random delay
// within the time a save takes. With "named", the saves use named temporaries, as on file systems
// without unnamed ones, and most kills leave one behind for the next save to remove.
// Usage: crash_during_save [saves to kill part-way] [records] [named]
#include "CKolvarDoc.h"
#include "FaultyFileLayer.h"
#include "ModalHook.h"
#include "StubListView.h"

#include <QApplication>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kFile = "R4.tel";

// Two phone books of different lengths, so that a mix or a cut of them is neither.
std::vector<std::pair<std::string, std::string>> Book(int version, int records)
{
    std::vector<std::pair<std::string, std::string>> book;
    const int count = version == 0 ? records : records + records / 5;
    for (int i = 0; i < count; ++i)
        book.emplace_back((version == 0 ? "OLD" : "NEW") + std::to_string(i), "03-" + std::to_string(5000000 + i * 7));
    return book;
}

std::string BytesOf(const std::vector<std::pair<std::string, std::string>>& book)
{
    std::string bytes;
    for (const auto& [name, tel] : book) {
        CAccessPoint record;
        record.m_strName = name.c_str();
        record.m_strTel = tel.c_str();
        bytes += record.Format().str() + "\r\n";
    }
    return bytes;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Entries(const std::string& dir)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

// The child: saves the phone book of that version through the document, telling the parent on the
// pipe when the save begins. Exits 0 when the save succeeded.
bool g_namedTemporaries = false;

[[noreturn]] void SaveInChild(const std::string& dir, int version, int records, int ready)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's start-up remarks, once per round, would bury the report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int argc = 1;
    char name[] = "crash_during_save";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    // A failure message must not wait for a person: it is dismissed and the save reports failure.
    AfxSetModalTestMode(true);
    FaultyFileLayer layer;
    layer.noUnnamedFiles = g_namedTemporaries;
    if (chdir(dir.c_str()) != 0)
        _exit(2);
    StubListView view;
    CKolvarDoc doc;
    doc.AddView(&view);
    for (const auto& [n, tel] : Book(version, records))
        view.Add(n.c_str(), tel.c_str());
    if (write(ready, "r", 1) != 1)
        _exit(2);
    const BOOL saved = doc.OnSaveDocument(kFile);
    _exit(saved ? 0 : 1);
}

struct Round {
    bool finished = false; // the save ended before the kill
    int status = 0;
    double seconds = 0;    // from the start of the save to the kill or the end
};

// Starts a save of the version and kills it after the delay (never, when negative).
Round SaveAndKill(const std::string& dir, int version, int records, double delay)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::exit(2);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        std::exit(2);
    if (child == 0) {
        close(pipeFds[0]);
        SaveInChild(dir, version, records, pipeFds[1]);
    }
    close(pipeFds[1]);
    char byte;
    Round round;
    const bool started = read(pipeFds[0], &byte, 1) == 1;
    close(pipeFds[0]);
    const auto start = Clock::now();
    // A child that has finished by then is not touched by the kill: its exit status tells.
    if (started && delay >= 0) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(delay));
        kill(child, SIGKILL);
    }
    waitpid(child, &round.status, 0);
    round.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    round.finished = WIFEXITED(round.status);
    return round;
}

} // namespace

int main(int argc, char** argv)
{
    const int kills = argc > 1 ? std::atoi(argv[1]) : 300;
    const int records = argc > 2 ? std::atoi(argv[2]) : 100000;
    g_namedTemporaries = argc > 3 && std::string(argv[3]) == "named";
    char pattern[] = "/tmp/crash-during-save-XXXXXX";
    if (!mkdtemp(pattern))
        return 2;
    const std::string dir = pattern;
    const std::string path = dir + "/" + kFile;
    const std::string bytes[2] = {BytesOf(Book(0, records)), BytesOf(Book(1, records))};
    {
        std::ofstream(path, std::ios::binary) << bytes[0];
    }

    // How long a save takes here, from a few that are left to finish.
    double longest = 0;
    int version = 0;
    for (int i = 0; i < 3; ++i) {
        version = 1 - version;
        const Round round = SaveAndKill(dir, version, records, -1);
        if (!round.finished || WEXITSTATUS(round.status) != 0 || ReadAll(path) != bytes[version]) {
            std::fprintf(stderr, "an undisturbed save failed\n");
            return 1;
        }
        longest = std::max(longest, round.seconds);
    }
    std::printf("a save of %zu bytes takes up to %.1f ms\n", bytes[1].size(), longest * 1000);

    std::mt19937 random(std::random_device{}());
    std::uniform_real_distribution<double> delays(0, longest * 1.2);
    int faults = 0, killed = 0, keptOld = 0, gotNew = 0, leftBehind = 0;
    // Some kills come after the save has ended: saves go on until enough were cut off part-way.
    int rounds = 0;
    for (; killed < kills && rounds < 4 * kills; ++rounds) {
        const int i = rounds;
        const int old = version;
        const int next = 1 - version;
        const Round round = SaveAndKill(dir, next, records, delays(random));
        const std::string now = ReadAll(path);
        if (!round.finished)
            ++killed;
        if (now == bytes[old]) {
            ++keptOld;
        } else if (now == bytes[next]) {
            ++gotNew;
            version = next;
        } else {
            ++faults;
            std::printf("round %d: the file is neither phone book (%zu bytes)\n", i, now.size());
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes[version];
        }
        if (round.finished && (WEXITSTATUS(round.status) != 0 || version != next)) {
            ++faults;
            std::printf("round %d: a save that ran to its end did not give the new file\n", i);
        }
        std::vector<std::string> others;
        for (const std::string& name : Entries(dir))
            if (name != kFile)
                others.push_back(name);
        if (others.empty())
            continue;
        // A kill between naming the temporary and the rename leaves it, whole; a named temporary
        // is left by a kill at any moment. The next save removes it.
        ++leftBehind;
        for (const std::string& name : others) {
            const bool whole = ReadAll(dir + "/" + name) == bytes[next];
            faults += whole || g_namedTemporaries ? 0 : 1;
            std::printf("round %d: %s was left behind, %s (%.2f ms into the save)\n", i, name.c_str(),
                        whole ? "the whole new file" : "not the new file", round.seconds * 1000);
        }
        const Round cleanup = SaveAndKill(dir, 1 - version, records, -1);
        version = 1 - version;
        if (!cleanup.finished || WEXITSTATUS(cleanup.status) != 0 || ReadAll(path) != bytes[version] ||
            Entries(dir) != std::vector<std::string>{kFile}) {
            ++faults;
            std::printf("round %d: the next save did not clear the directory\n", i);
        }
    }
    std::printf("%d saves, %d killed part-way: %d left the old file, %d the new one; %d left a temporary "
                "until the next save; %d faults\n",
                rounds, killed, keptOld, gotNew, leftBehind, faults);
    unlink(path.c_str());
    rmdir(dir.c_str());
    if (killed < kills)
        std::printf("only %d of the %d saves asked for were killed part-way\n", killed, kills);
    return faults == 0 && killed >= kills ? 0 : 1;
}
