// SPDX-License-Identifier: MIT
#include "RecordSearch.h"
#include "FindMessages.h"
#include "TestEnvironment.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// A list of names with a selection, recording the order in which names are read. It hands out at
// most perCall names at a time, as a list that reads item by item does.
class FakeList : public SearchableList {
public:
    // In the initialisers the outer name is the member and the inner one the parameter. By default
    // nothing is selected and a call gives up to 256 names.
    explicit FakeList(std::vector<CString> names, std::set<int> selected = {}, std::size_t perCall = 256)
        : names(std::move(names)), selected(std::move(selected)), perCall(perCall) {}
    std::vector<CString> names;
    std::set<int> selected;
    std::size_t perCall;
    int focused = -1;
    // Filled by GetNames, which is const, hence mutable.
    mutable std::vector<int> examined;

    int GetCount() const override { return int(names.size()); }
    // Writes the names at index, index + step and so on, and returns how many it wrote, which can
    // be fewer than asked for. Nothing wraps here, so the caller must end a run at the ends of the
    // list. The views point into names and hold only while that vector is unchanged.
    int GetNames(int index, int step, std::span<std::string_view> out) const override
    {
        // Asked for 256 names with perCall 7, it gives 7 and the caller has to ask again from
        // there.
        out = out.first(std::min(out.size(), perCall));
        for (std::string_view& name : out) {
            examined.push_back(index);
            name = names[std::size_t(index)].view();
            index += step;
        }
        return int(out.size());
    }
    // The set is ordered, so its first element is the lowest selected index.
    int GetFirstSelected() const override { return selected.empty() ? -1 : *selected.begin(); }
    void ClearSelection() override { selected.clear(); }
    // Adds to the selection without clearing it, so a search that skipped ClearSelection would
    // leave its old items selected and fail the tests.
    void SelectFound(int index) override
    {
        selected.insert(index);
        focused = index;
    }
};

// Gives "name0", "name1" and so on, none of which contains "missing" or "target".
std::vector<CString> Names(int n)
{
    std::vector<CString> names;
    for (int i = 0; i < n; ++i)
        names.push_back(CString("name") + CString(std::to_string(i)));
    return names;
}

// One search that finds nothing: the selection it starts from and the indices it must read, in
// order.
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
    // Names handed out in runs or one at a time are examined in the same order.
    for (std::size_t perCall : {std::size_t(256), std::size_t(1), std::size_t(2)}) {
        FakeList list(Names(GetParam().count), GetParam().selected, perCall);
        EXPECT_EQ(FindRecord(list, GetParam().flags, "missing"), -1);
        // Comparing the whole trace also catches an item read twice or not at all.
        EXPECT_EQ(list.examined, GetParam().expectedOrder) << perCall << " per call";
        EXPECT_TRUE(list.selected.empty()) << "a failed search leaves nothing selected";
    }
}

// The start is the lowest selected item, or item 0 without a selection, and it is read last. With
// {2, 4} selected, going up reads 1 and 0, wraps to 5, 4, 3 and ends at 2.
INSTANTIATE_TEST_SUITE_P(Orders, SearchOrderTest,
    testing::Values(
        OrderCase{"ThirdOfSixDown", 6, {3}, FIND_DOWN, {4, 5, 0, 1, 2, 3}},
        OrderCase{"ThirdOfSixUp", 6, {3}, FIND_UP, {2, 1, 0, 5, 4, 3}},
        OrderCase{"UpStartsBelowTheFirstSelected", 6, {2, 4}, FIND_UP | FIND_IGNOREBLANK, {1, 0, 5, 4, 3, 2}},
        OrderCase{"NoSelectionDownEndsAtZero", 4, {}, FIND_DOWN, {1, 2, 3, 0}},
        OrderCase{"NoSelectionUpStartsAtTheEnd", 4, {}, FIND_UP, {3, 2, 1, 0}},
        OrderCase{"OneItem", 1, {}, FIND_DOWN, {0}}),
    [](const auto& info) { return info.param.name; });

TEST(RecordSearchTest, ALongListIsReadInRunsInTheOrderOfOneByOne)
{
    // Runs end at either end of the list and at the start item; every item comes once, in order.
    const int count = 600;
    for (WPARAM flags : {FIND_DOWN, FIND_UP}) {
        // Starts at both ends, near one end and in the middle, so that the wrap falls at different
        // places in a run.
        for (int selected : {0, 5, 299, 599}) {
            std::vector<int> expected;
            const int step = flags == FIND_UP ? -1 : 1;
            for (int i = selected, k = 0; k < count; ++k) {
                // Adding count keeps the left side from going negative, since % would then give a
                // negative index: up from 0 is (0 - 1 + 600) % 600 = 599.
                i = (i + step + count) % count;
                expected.push_back(i);
            }
            for (std::size_t perCall : {std::size_t(256), std::size_t(7)}) {
                FakeList list(Names(count), {selected}, perCall);
                EXPECT_EQ(FindRecord(list, flags, "missing"), -1);
                EXPECT_EQ(list.examined, expected) << "from " << selected << ", " << perCall << " per call";
            }
        }
    }
}

TEST(RecordSearchTest, AHitInALaterRunIsTheItemThatHoldsTheText)
{
    std::vector<CString> names = Names(600);
    names[10] = "target";
    names[450] = "target";
    struct Case {
        int selected;
        WPARAM flags;
        int expected;
    };
    // From 500 the search wraps before it reaches 10. From 20, item 450 is the 430th name read,
    // beyond a first run of 256. From 450 the start itself matches but is read last, so 10 wins.
    for (const Case& c : {Case{500, FIND_DOWN, 10}, Case{20, FIND_DOWN, 450}, Case{400, FIND_UP, 10},
                          Case{5, FIND_UP, 450}, Case{450, FIND_DOWN, 10}}) {
        FakeList list(names, {c.selected});
        EXPECT_EQ(FindRecord(list, c.flags, "target"), c.expected) << "from " << c.selected;
        // The start item must have lost its selection.
        EXPECT_EQ(list.selected, (std::set<int>{c.expected}));
    }
}

// The rules of the search written plainly, one name at a time, to check the search against.
std::string ReferenceStrip(const std::string& text)
{
    std::string out;
    // Stops at the first NUL, so what follows it in a name can't be found when blanks are ignored.
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        // Unsigned, because a plain char may be signed and 0x81 would then compare as a negative
        // number.
        const auto b = static_cast<unsigned char>(text[i]);
        // Looks at bytes, not characters: in 0x81 0x81 0x40 the first byte is kept and the other
        // two are dropped.
        if (b == 0x81 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x40)
            ++i;
        else if (b != 0x09 && b != 0x0A && b != 0x0D && b != 0x20)
            out += text[i];
    }
    return out;
}

bool ReferenceContains(const std::string& name, const std::string& pattern)
{
    // The end position is tried as well, so that an empty pattern is found in an empty name. NUL
    // is an ordinary byte here, unlike in ReferenceStrip.
    for (std::size_t i = 0; i <= name.size();) {
        if (name.compare(i, pattern.size(), pattern) == 0 && i + pattern.size() <= name.size())
            return true;
        const auto b = static_cast<unsigned char>(i < name.size() ? name[i] : 0);
        // Steps over both bytes of a double-byte character, so a match can't begin at a trail
        // byte. For 0x95 0x5C and a backslash, position 0 fails and the next one tried is 2, the
        // end.
        i += (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC) ? 2 : 1;
    }
    return false;
}

TEST(RecordSearchTest, FindsWhatTheRulesFindOneNameAtATime)
{
    // Names and texts of bytes that matter: blanks, the ideographic space's bytes, lead bytes, a
    // backslash that can be a trail byte, letters, and now and then a NUL inside a name.
    const char alphabet[] = {'A', 'b', ' ', '\t', '\x81', '\x40', '\x82', '\xA0', '\x95', '\x5C', 'A', 'b', '\0'};
    // A fixed seed makes every run use the same trials, so the trial number in a failure can be
    // reproduced.
    std::mt19937 random(20261220);
    auto text = [&](int longest, bool nul) {
        std::string t(random() % unsigned(longest + 1), 'A');
        // NUL stands last in the alphabet, so leaving out the last entry leaves out NUL. A and b
        // are listed twice and come up twice as often.
        for (char& c : t)
            c = alphabet[random() % (nul ? sizeof alphabet : sizeof alphabet - 1)];
        return t;
    };
    for (int trial = 0; trial < 400; ++trial) {
        const int count = 1 + int(random() % 700);
        std::vector<CString> names;
        std::vector<std::string> raw;
        for (int i = 0; i < count; ++i) {
            raw.push_back(text(12, random() % 50 == 0));
            names.push_back(CString(raw.back()));
        }
        // Without NUL, because the pattern is handed over as a C string and would end there.
        const std::string pattern = text(3, false);
        const WPARAM flags = (random() % 2 ? FIND_UP : FIND_DOWN) | (random() % 2 ? FIND_IGNOREBLANK : 0);
        // Ranges from -1, for no selection, to count - 1.
        const int selected = int(random() % unsigned(count + 1)) - 1;
        const bool ignore = (flags & FIND_IGNOREBLANK) != 0;
        // The pattern loses its blanks too; one of blanks alone becomes empty and then matches any
        // name.
        const std::string wanted = ignore ? ReferenceStrip(pattern) : pattern;

        int expected = -1;
        const int step = (flags & FIND_UP) ? -1 : 1;
        const int start = std::max(selected, 0);
        // At most count steps, the last of which lands on the start item again.
        for (int i = start, k = 0; k < count && expected == -1; ++k) {
            i = (i + step + count) % count;
            if (ReferenceContains(ignore ? ReferenceStrip(raw[std::size_t(i)]) : raw[std::size_t(i)], wanted))
                expected = i;
        }
        FakeList list(names, selected >= 0 ? std::set<int>{selected} : std::set<int>{}, 1 + random() % 300);
        ASSERT_EQ(FindRecord(list, flags, pattern.c_str()), expected) << "trial " << trial;
    }
}

TEST(RecordSearchTest, AnEmptyListIsNotSearchedAndKeepsNothing)
{
    FakeList list({});
    // An empty pattern matches any name, so -1 here comes from the list being empty.
    EXPECT_EQ(FindRecord(list, FIND_DOWN, ""), -1);
    EXPECT_TRUE(list.examined.empty());
}

TEST(RecordSearchTest, TheHitIsTheOnlySelectedItemAndFocused)
{
    FakeList list({"Tokyo", "Osaka", "Tokyo2", "Nagoya"}, {1, 3});
    // The start is item 1, so "Tokyo2" at 2 is read before "Tokyo" at 0.
    EXPECT_EQ(FindRecord(list, FIND_DOWN, "Tokyo"), 2);
    EXPECT_EQ(list.selected, (std::set<int>{2}));
    EXPECT_EQ(list.focused, 2);
}

TEST(RecordSearchTest, RepeatedSearchesVisitEveryMatchInTurn)
{
    FakeList list({"a1", "b", "a2", "c", "a3"});
    std::vector<int> hits;
    // Each hit becomes the selection and so the start of the next search: 2, then 4, then round to
    // 0, then 2 again.
    for (int k = 0; k < 4; ++k)
        hits.push_back(FindRecord(list, FIND_DOWN, "a"));
    // No selection: the search starts below item 0, so item 0 comes last.
    EXPECT_EQ(hits, (std::vector<int>{2, 4, 0, 2}));
}

TEST(RecordSearchTest, ASingleMatchingItemIsFoundInBothDirections)
{
    // With one item the start and the last item read are the same, whether it is selected or not.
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
    // The list holds one name, so a hit is index 0 and a miss is -1.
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
    EXPECT_FALSE(NameContains("\x95\x5c", "\\"));
    // The backslash after the character stands at a character start and is found there.
    EXPECT_TRUE(NameContains("\x95\x5c\\", "\\"));
}

} // namespace
