#include "RecordSearch.h"
#include "TestEnvironment.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// A list of names with a selection, recording the order in which names are examined.
class FakeList : public SearchableList {
public:
    explicit FakeList(std::vector<CString> names, std::set<int> selected = {})
        : names(std::move(names)), selected(std::move(selected)) {}
    std::vector<CString> names;
    std::set<int> selected;
    int focused = -1;
    mutable std::vector<int> examined;

    int GetCount() const override { return int(names.size()); }
    CString GetNameAt(int index) const override
    {
        examined.push_back(index);
        return names[std::size_t(index)];
    }
    int GetFirstSelected() const override { return selected.empty() ? -1 : *selected.begin(); }
    void ClearSelection() override { selected.clear(); }
    void SelectFound(int index) override
    {
        selected.insert(index);
        focused = index;
    }
};

std::vector<CString> Names(int n)
{
    std::vector<CString> names;
    for (int i = 0; i < n; ++i)
        names.push_back(CString("name") + CString(std::to_string(i)));
    return names;
}

struct OrderCase {
    const char* name;
    int count;
    std::set<int> selected;
    WPARAM flags;
    std::vector<int> expectedOrder;
};

class SearchOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(SearchOrderTest, ExaminesEveryItemOnceWithTheStartLast)
{
    FakeList list(Names(GetParam().count), GetParam().selected);
    EXPECT_EQ(FindRecord(list, GetParam().flags, "missing"), -1);
    EXPECT_EQ(list.examined, GetParam().expectedOrder);
    EXPECT_TRUE(list.selected.empty()) << "a failed search leaves nothing selected";
}

INSTANTIATE_TEST_SUITE_P(Orders, SearchOrderTest,
    testing::Values(
        OrderCase{"ThirdOfSixDown", 6, {3}, FIND_DOWN, {4, 5, 0, 1, 2, 3}},
        OrderCase{"ThirdOfSixUp", 6, {3}, FIND_UP, {2, 1, 0, 5, 4, 3}},
        OrderCase{"UpStartsBelowTheFirstSelected", 6, {2, 4}, FIND_UP | FIND_IGNOREBLANK, {1, 0, 5, 4, 3, 2}},
        OrderCase{"NoSelectionDownEndsAtZero", 4, {}, FIND_DOWN, {1, 2, 3, 0}},
        OrderCase{"NoSelectionUpStartsAtTheEnd", 4, {}, FIND_UP, {3, 2, 1, 0}},
        OrderCase{"OneItem", 1, {}, FIND_DOWN, {0}}),
    [](const auto& info) { return info.param.name; });

TEST(RecordSearchTest, AnEmptyListIsNotSearchedAndKeepsNothing)
{
    FakeList list({});
    EXPECT_EQ(FindRecord(list, FIND_DOWN, ""), -1);
    EXPECT_TRUE(list.examined.empty());
}

TEST(RecordSearchTest, TheHitIsTheOnlySelectedItemAndFocused)
{
    FakeList list({"Tokyo", "Osaka", "Tokyo2", "Nagoya"}, {1, 3});
    EXPECT_EQ(FindRecord(list, FIND_DOWN, "Tokyo"), 2);
    EXPECT_EQ(list.selected, (std::set<int>{2}));
    EXPECT_EQ(list.focused, 2);
}

TEST(RecordSearchTest, RepeatedSearchesVisitEveryMatchInTurn)
{
    FakeList list({"a1", "b", "a2", "c", "a3"});
    std::vector<int> hits;
    for (int k = 0; k < 4; ++k)
        hits.push_back(FindRecord(list, FIND_DOWN, "a"));
    // No selection: the search starts below item 0, so item 0 comes last.
    EXPECT_EQ(hits, (std::vector<int>{2, 4, 0, 2}));
}

TEST(RecordSearchTest, ASingleMatchingItemIsFoundInBothDirections)
{
    for (WPARAM flags : {FIND_DOWN, FIND_UP}) {
        for (bool selected : {false, true}) {
            FakeList list({"Tokyo"}, selected ? std::set<int>{0} : std::set<int>{});
            EXPECT_EQ(FindRecord(list, flags, "ok"), 0);
            EXPECT_EQ(list.selected, (std::set<int>{0}));
        }
    }
}

struct MatchCase {
    const char* name;
    const char* nameUtf8;
    const char* patternUtf8;
    bool ignoreBlanks;
    bool expected;
};

class MatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchTest, MatchesAsThePersonExpects)
{
    FakeList list({Sjis(GetParam().nameUtf8)});
    const WPARAM flags = FIND_DOWN | (GetParam().ignoreBlanks ? FIND_IGNOREBLANK : 0);
    EXPECT_EQ(FindRecord(list, flags, Sjis(GetParam().patternUtf8)) == 0, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, MatchTest,
    testing::Values(
        MatchCase{"LowerDoesNotFindUpper", "TOKYO", "tokyo", false, false},
        MatchCase{"HalfWidthDoesNotFindFullWidth", "トウキョウ", "ﾄｳｷｮｳ", false, false},
        MatchCase{"IdeographicSpaceEqualsSpaceWhenIgnored", "東京 中央", "東京　中央", true, true},
        MatchCase{"WordsWrittenTogetherMatchWhenIgnored", "東京中央", "東京　中央", true, true},
        MatchCase{"BlanksDistinctWhenNotIgnored", "東京中央", "東京 中央", false, false},
        MatchCase{"BlanksOnlyMatchesWhenIgnored", "東京", " 　 ", true, true},
        MatchCase{"TrailingBlankNeedsABlankInTheName", "ab", "ab ", false, false},
        MatchCase{"TrailingBlankFoundBeforeABlank", "ab c", "ab ", false, true},
        MatchCase{"EmptyPatternMatchesEverything", "anything", "", false, true}),
    [](const auto& info) { return info.param.name; });

TEST(RecordSearchTest, StripBlanksDropsTheIdeographicSpacePairWhereverItStands)
{
    EXPECT_EQ(StripBlanks(" a\tb\r\nc ").str(), "abc");
    EXPECT_EQ(StripBlanks("a\x0b\x0c").str(), "a\x0b\x0c") << "vertical tab and form feed are not blanks";
    // 0x81 0x81 0x40: the first 0x81 and the second form a character, but the pair 0x81 0x40 that
    // straddles the boundary is still dropped, as the byte-wise rule says.
    EXPECT_EQ(StripBlanks("\x81\x81\x40").str(), "\x81");
}

TEST(RecordSearchTest, APatternNeverMatchesFromATrailByte)
{
    // 0x95 0x5C is one character whose trail byte is a backslash.
    EXPECT_FALSE(NameContains(CString("\x95\x5c"), CString("\\")));
    EXPECT_TRUE(NameContains(CString("\x95\x5c\\"), CString("\\")));
}

} // namespace
