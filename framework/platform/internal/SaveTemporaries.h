// SPDX-License-Identifier: MIT
#pragma once
// The names of the temporary files a save writes before it renames one over its target, and the
// removal of those that a killed save left behind. A temporary is named for its target and for the
// process that writes it (".NAME.kolvar-PID-RANDOM.tmp"), and that process holds an exclusive lock
// on it for as long as it writes it, so that no file of the person's own and no temporary of a save
// still under way is ever taken for a leftover.
#include <string>

class SaveTemporaries {
public:
    // A new name for a temporary of the file base in directory.
    static std::string NewName(const std::string& directory, const std::string& base);
    // Whether a directory entry has the form of a temporary of the file base; pid is the writer's.
    static bool IsTemporaryOf(const std::string& name, const std::string& base, long& pid);
    // Removes the temporaries of the file base in directory that a save no longer running left:
    // regular files of this user whose writer is gone and whose lock can be taken.
    static void RemoveLeftovers(const std::string& directory, const std::string& base);
};
