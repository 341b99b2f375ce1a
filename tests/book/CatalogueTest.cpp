// SPDX-License-Identifier: MIT
#include "Catalogue.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Owns the entries the way the application does.
struct Catalogue {
    // BuildCatalogue fills this with objects made on the heap; the destructor frees them, also
    // when an assertion leaves the test early.
    std::vector<CBookEntry*> entries;
    ~Catalogue()
    {
        for (CBookEntry* entry : entries)
            delete entry;
    }
};

// The order matters: other tests here use positions in the catalogue, 6 for Fenics ROAD4 and 9 for
// CompuServe Network, the two entries that share R4.tel.
const std::pair<const char*, const char*> kTable[] = {
    {"Fenics ROAD1 1200bps", "R1-12.tel"}, {"Fenics ROAD1 2400bpsMNP", "R1-mnp.tel"},
    {"Fenics ROAD2", "R2.tel"},            {"Fenics ROAD3 MNP-C10", "R3-c10.tel"},
    {"Fenics ROAD3 INS-C", "R3-insc.tel"}, {"Fenics ROAD3 V32", "R3-v32.tel"},
    {"Fenics ROAD4", "R4.tel"},            {"Fenics ROAD5", "R5.tel"},
    {"Fenics ROAD7", "R7.tel"},            {"CompuServe Network", "R4.tel"},
};

TEST(CatalogueTest, HoldsTheTenPhoneBooksInOrderAndIsBuiltOnce)
{
    Catalogue catalogue;
    BuildCatalogue(catalogue.entries);
    ASSERT_EQ(catalogue.entries.size(), std::size(kTable));
    for (std::size_t i = 0; i < std::size(kTable); ++i) {
        EXPECT_EQ(catalogue.entries[i]->m_strName, kTable[i].first) << i;
        EXPECT_EQ(catalogue.entries[i]->m_strFile, kTable[i].second) << i;
    }
    // The copy holds the same pointers and owns nothing. Comparing pointers shows that a second
    // call on a filled list neither appends entries nor replaces them with equal ones.
    const auto first = catalogue.entries;
    BuildCatalogue(catalogue.entries);
    EXPECT_EQ(catalogue.entries, first);
}

// The file is empty, so presence alone counts, not content. Entries 6 and 9 name the same file and
// must both be found.
TEST(CatalogueTest, WithOnlyR4PresentBothItsNetworksAndNoOthersExist)
{
    TestEnvironment env;
    env.WriteFile("R4.tel", "");
    Catalogue catalogue;
    BuildCatalogue(catalogue.entries);
    for (std::size_t i = 0; i < catalogue.entries.size(); ++i)
        EXPECT_EQ(FileExists(catalogue.entries[i]->m_strFile), i == 6 || i == 9) << i;
}

// R5.tel is looked up while present and again after its removal, so a remembered answer would
// fail.
TEST(CatalogueTest, ADirectoryOfTheNameCountsAndEveryCallLooksAgain)
{
    TestEnvironment env;
    EXPECT_FALSE(FileExists("R2.tel"));
    ASSERT_TRUE(QDir(env.WorkDir()).mkdir("R2.tel"));
    EXPECT_TRUE(FileExists("R2.tel"));
    env.WriteFile("R5.tel", "");
    EXPECT_TRUE(FileExists("R5.tel"));
    ASSERT_TRUE(QFile::remove(env.WorkDir() + "/R5.tel"));
    EXPECT_FALSE(FileExists("R5.tel"));
    EXPECT_FALSE(FileExists("r2.tel")); // letter case makes another name
}

// The whole name has to match: other letter case, a mere prefix and an added blank at the end all
// give nullptr, as does an empty list.
TEST(CatalogueTest, ADisplayNameFindsTheFirstEntryEqualByteForByte)
{
    Catalogue catalogue;
    BuildCatalogue(catalogue.entries);
    EXPECT_EQ(FindBook(catalogue.entries, "CompuServe Network"), catalogue.entries[9]);
    EXPECT_EQ(FindBook(catalogue.entries, "Fenics ROAD4"), catalogue.entries[6]);
    EXPECT_EQ(FindBook(catalogue.entries, "fenics road4"), nullptr);
    EXPECT_EQ(FindBook(catalogue.entries, "Fenics ROAD"), nullptr);
    EXPECT_EQ(FindBook(catalogue.entries, "Fenics ROAD4 "), nullptr);
    EXPECT_EQ(FindBook({}, "Fenics ROAD4"), nullptr);
}

} // namespace
