// The cp1252 helper: every byte survives the round trip, and every character
// it takes comes back as itself.
#include <gtest/gtest.h>

#include <string>

#include "platform/Cp1252.h"

TEST(Cp1252, AllBytesBothWays) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        const unsigned char byte = static_cast<unsigned char>(b);
        unsigned char back = 0;
        ASSERT_TRUE(cp1252::FromUnicode(cp1252::ToUnicode(byte), &back)) << b;
        EXPECT_EQ(back, byte) << b;
        all += static_cast<char>(byte);
    }
    const wxString text = cp1252::Decode(all);
    ASSERT_EQ(text.length(), 256u); // one character per byte, none dropped
    EXPECT_EQ(cp1252::Encode(text), all);

    // Fixed points: ASCII and Latin-1 above 0x9F; the euro sign; the five
    // bytes cp1252 leaves undefined keep their C1 code points.
    EXPECT_EQ(cp1252::ToUnicode('A'), L'A');
    EXPECT_EQ(cp1252::ToUnicode(0xE4), 0xE4);
    EXPECT_EQ(cp1252::ToUnicode(0x80), 0x20AC);
    for (unsigned char u : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(cp1252::ToUnicode(u), u);
}

TEST(Cp1252, CharactersOutsideBecomeOneQuestionMark) {
    // Every code point of the basic plane that maps to a byte maps back to
    // itself; exactly 256 do.
    int mapped = 0;
    for (long c = 1; c <= 0xFFFF; ++c) {
        unsigned char b;
        if (!cp1252::FromUnicode(static_cast<wchar_t>(c), &b)) continue;
        ++mapped;
        EXPECT_EQ(static_cast<long>(cp1252::ToUnicode(b)), c);
    }
    EXPECT_EQ(mapped, 255); // NUL aside
    EXPECT_EQ(cp1252::Encode(wxString::FromUTF8("a\xe2\x82\xac\xe2\x88\x9e\xf0\x9f\x90\x9fz")),
              std::string("a\x80??z"));
}

TEST(Cp1252, FirstCharacterItCannotHold) {
    EXPECT_EQ(cp1252::FirstUnheld(wxString::FromUTF8("Gr\xc3\xbcn 5\xe2\x82\xac")), wxString::npos);
    EXPECT_EQ(cp1252::FirstUnheld(wxString()), wxString::npos);
    EXPECT_EQ(cp1252::FirstUnheld(wxString::FromUTF8("a\xe2\x82\xac\xce\xa9\xe2\x86\x92")), 2u);
    EXPECT_EQ(cp1252::FirstUnheld(wxString::FromUTF8("ab\xf0\x9f\x90\x9f")), 2u);
}
