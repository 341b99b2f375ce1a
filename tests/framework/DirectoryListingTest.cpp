// SPDX-License-Identifier: MIT
#include "DirectoryListing.h"
#include "TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Lists real folders and checks the bracketed entries that AfxListDirectories yields, then feeds
// such entries through AfxEntryToPath into AfxSetCurrentDirectory. Listing and navigation thus
// meet in one format: a name, the parent or the root in brackets. TestEnvironment supplies the
// folder in which the tests create their subfolders.
TEST(DirectoryListingTest, ListsSubdirectoriesTheParentAndTheRootButNoFiles)
{
    TestEnvironment env;
    QDir work(env.WorkDir());
    work.mkdir("sub");
    work.mkdir(QString::fromUtf8("電話帳"));
    work.mkdir(".hidden");
    work.mkdir(QString::fromUtf8("café"));
    env.WriteFile("R4.tel", "x");
    CString dir;
    ASSERT_TRUE(AfxGetCurrentDirectory(dir));
    std::vector<CString> entries;
    ASSERT_TRUE(AfxListDirectories(dir, entries));
    std::sort(entries.begin(), entries.end());
    // café is left out because code page 932 has no é, and .hidden and the file R4.tel are left
    // out too. Both lists are sorted, so the listing's own order is not checked.
    std::vector<CString> expected{"[-/-]", "[..]", "[sub]", "[" + Sjis("電話帳") + "]"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries, expected);
}

TEST(DirectoryListingTest, TheRootHasNoParentEntry)
{
    std::vector<CString> entries;
    ASSERT_TRUE(AfxListDirectories("/", entries));
    EXPECT_EQ(std::count(entries.begin(), entries.end(), CString("[..]")), 0);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), CString(kRootEntry)), 1);
}

TEST(DirectoryListingTest, AMissingDirectoryCannotBeListed)
{
    // The leftover element shows that a failed listing also empties the caller's vector.
    std::vector<CString> entries{"old"};
    EXPECT_FALSE(AfxListDirectories("/no/such/directory", entries));
    EXPECT_TRUE(entries.empty());
}

TEST(DirectoryListingTest, EntriesTurnIntoPathsRelativeToTheListedDirectory)
{
    TestEnvironment env;
    QDir(env.WorkDir()).mkpath(QString::fromUtf8("a/電話"));
    CString start;
    AfxGetCurrentDirectory(start);
    // Each step starts from the folder the previous one entered: start, start/a, start/a/電話, back
    // to start/a, then the root.
    ASSERT_TRUE(AfxSetCurrentDirectory(AfxEntryToPath("[a]")));
    ASSERT_TRUE(AfxSetCurrentDirectory(AfxEntryToPath("[" + Sjis("電話") + "]")));
    CString now;
    AfxGetCurrentDirectory(now);
    EXPECT_EQ(now, start + "/a/" + Sjis("電話"));
    ASSERT_TRUE(AfxSetCurrentDirectory(AfxEntryToPath("[..]")));
    AfxGetCurrentDirectory(now);
    EXPECT_EQ(now, start + "/a");
    ASSERT_TRUE(AfxSetCurrentDirectory(AfxEntryToPath(kRootEntry)));
    AfxGetCurrentDirectory(now);
    EXPECT_EQ(now, CString("/"));
}

} // namespace
