// The value lists' texts linked with wxBase alone: no window, no display.
#include <gtest/gtest.h>

#include <climits>

#include "ValueListTexts.h"

using namespace valuelists;

TEST(ValueListTexts, ListsAndBytes) {
    const wxArrayString hours = NumberTexts(kHours.from, kHours.to, kHours.step, kHours.width, kHours.decimals);
    ASSERT_EQ(24u, hours.size());
    EXPECT_EQ(wxT("00"), hours[0]);
    EXPECT_EQ(wxT("23"), hours.Last());
    const wxArrayString ph = NumberTexts(kPh.from, kPh.to, kPh.step, kPh.width, kPh.decimals);
    ASSERT_EQ(256u, ph.size());
    EXPECT_EQ(wxT("13,75"), ph.Last());
    EXPECT_EQ(wxT("-03.1"), FixedText(-3.1, 5, 1));
    EXPECT_EQ(wxT("50"), ByteText(128, true, false, false));
    EXPECT_EQ(127, ByteFromText(wxT("50"), true));
}

// A box's leading whole number: what follows the digits is ignored, a number
// too large for a long stops at its bound.
TEST(ValueListTexts, LeadingNumber) {
    const struct {
        const wxChar* text;
        long value;
    } cases[] = {{wxT("42"), 42}, {wxT(" 7 s"), 7}, {wxT("-15"), -15}, {wxT("+3"), 3}, {wxT("2,5"), 2},
                 {wxT(""), 0}, {wxT("abc"), 0}, {wxT("- 1"), 0}, {wxT("99999999999999999999"), LONG_MAX},
                 {wxT("-99999999999999999999"), LONG_MIN}};
    for (const auto& c : cases) EXPECT_EQ(c.value, LeadingNumber(c.text)) << wxString(c.text);
}

TEST(ValueListTexts, TimeSplit) {
    const struct {
        long seconds;
        const wxChar *hh, *mm, *ss;
    } times[] = {{0, wxT("00"), wxT("00"), wxT("00")},
                 {3725, wxT("01"), wxT("02"), wxT("05")},
                 {360000, wxT("100"), wxT("00"), wxT("00")}};
    for (const auto& t : times) {
        const TimeTexts split = TimeSplitTexts(t.seconds);
        EXPECT_EQ(t.hh, split.hh) << t.seconds;
        EXPECT_EQ(t.mm, split.mm) << t.seconds;
        EXPECT_EQ(t.ss, split.ss) << t.seconds;
    }
}

// Bytes to percent and back: a shown byte becomes its rounded percentage, a
// shown percentage the byte it stands for.
TEST(ValueListTexts, DimmerScale) {
    EXPECT_EQ(100, DimScale(true));
    EXPECT_EQ(255, DimScale(false));
    EXPECT_EQ(&kPercent, &DimList(true));
    EXPECT_EQ(&kBytes, &DimList(false));
    EXPECT_EQ(wxT("50"), RescaledDimText(wxT("128"), true));
    EXPECT_EQ(wxT("128"), RescaledDimText(wxT("50"), false));
    EXPECT_EQ(wxT("00"), RescaledDimText(wxT(""), true));
}
