// Number texts, dates and the configuration texts of each parameter kind.
#include <gtest/gtest.h>

#include <climits>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Korvane-E2Names.h"
#include "Korvane-Interface.h"
#include "RecordingReporter.h"
#include "platform/Cp1252.h"

namespace {
// Decodes a UTF-8 literal, so expected texts holding ä, ö, ß or € become the right characters.
wxString U8(const char* s) { return wxString::FromUTF8(s); }

class ConvertTest : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so each test starts from a freshly
    // constructed object and its start image, and one test's writes into lE2Values never reach
    // another.
    std::unique_ptr<Korvane_Interface> k{new Korvane_Interface()};
    RecordingReporter reporter;
};

// A descriptor outside the table, with its own value longs.
struct Param {
    // Sixteen longs set to -7 show which longs a call wrote, with room to check the one just past
    // lByteAnz; the largest count used here is 12.
    long values[16];
    Korvane_IntE2ParmStru d;
    // Points the descriptor at its own values array, with address 0 and a fixed name, so WriteE2
    // and MakeDefaultStr act on this array instead of the object's image.
    Param(long type, long bytes, long def, const wxString& text = wxString()) {
        for (long& v : values) v = -7; // "untouched"
        d.lAddr = 0;
        d.lByteAnz = bytes;
        d.lType = type;
        d.plValue = values;
        d.lDefault = def;
        d.sName = wxT("E2_TEST");
        d.sText = text;
    }
    // The first lByteAnz longs, the part a write may touch: for Param(E2TYPE_BYTES, 4, 0) that is
    // values[0] to values[3].
    std::vector<long> Values() const { return std::vector<long>(values, values + d.lByteAnz); }
};

// Runs MakeDefaultStr on a throwaway descriptor of the given kind, byte count, default and text.
wxString DefaultStr(Korvane_Interface& k, long type, long bytes, long def,
                    const wxString& text = wxString()) {
    Param p(type, bytes, def, text);
    return k.MakeDefaultStr(&p.d);
}

// Expected longs for a text stored one character per long, cut at n and padded with 32 (space) up
// to n; Codes("AB", 4) gives {65, 66, 32, 32}.
std::vector<long> Codes(const char* ascii, long n) {
    std::vector<long> v;
    for (long i = 0; i < n; ++i) v.push_back(i < (long)strlen(ascii) ? ascii[i] : 32);
    return v;
}
}

// lKommaStr writes value divided by 10 to the power decimals, with a comma: 253 at 1 gives 25,3.
// The sign stays when the whole part is 0 (-5 gives -0,5), leading zeros fill the fraction (5 at 2
// gives 0,05), and 0 decimals give no comma.
TEST_F(ConvertTest, KommaStr) {
    struct Case {
        long value, decimals;
        const char* text;
    };
    const Case cases[] = {
        {253, 1, "25,3"},   {820, 2, "8,20"},      {-5, 1, "-0,5"},       {7, 0, "7"},
        {1801, 1, "180,1"}, {0, 2, "0,00"},        {5, 2, "0,05"},        {-100, 2, "-1,00"},
        {65535, 2, "655,35"}, {-65535, 1, "-6553,5"}, {-7, 0, "-7"},     {0, 0, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(k->lKommaStr(c.value, c.decimals), U8(c.text)) << c.value << "/" << c.decimals;
}

// Every value the settings pages can hold survives text and back, and the
// text equals what single-precision formatting gives for these values.
TEST_F(ConvertTest, KommaStrAndDecK2LAreInverse) {
    // Only 1 and 2 decimals; v runs over ±65535, 131071 values per count, and ASSERT_EQ stops at
    // the first mismatch instead of reporting thousands.
    for (long decimals = 1; decimals <= 2; ++decimals) {
        const float scale = decimals == 1 ? 10.0f : 100.0f;
        for (long v = -65535; v <= 65535; ++v) {
            const wxString s = k->lKommaStr(v, decimals);
            ASSERT_EQ(k->DecK2L(s, decimals), v) << s.utf8_str().data();
            // Every 97th value is compared with printf rounding of the float quotient: v = 97 at 2
            // decimals gives 0.97f, printed as 0.97, which becomes 0,97.
            if (v % 97 == 0) { // spot check against float formatting
                char ref[32];
                std::snprintf(ref, sizeof ref, "%0.*f", (int)decimals, (float)v / scale);
                // In the default C locale snprintf writes a dot, so it is swapped for the comma
                // lKommaStr writes.
                for (char* p = ref; *p; ++p)
                    if (*p == '.') *p = ',';
                ASSERT_EQ(s, wxString::FromAscii(ref)) << v;
            }
        }
    }
}

// The cases fix DecK2L's rules: space, tab and newline around the number are dropped, a comma or a
// dot may separate, and a sign, leading zeros, a missing whole or fraction part and an exponent
// are accepted. Digits past the wanted decimals are cut toward zero, so 8,199 gives 819 and -8,199
// gives -819.
TEST_F(ConvertTest, DecK2L) {
    struct Case {
        const char* text;
        long decimals;
        long value;
    };
    // Any other text gives 0: trailing letters, a second separator, a space inside, hex, inf, a
    // bare sign or separator, or a result outside long. Decimals 0 drops the fraction, and
    // negative decimals divide, so 1234 at -2 gives 12.
    const Case cases[] = {
        {" 7,5 ", 1, 75},   {"7,5x", 1, 0},    {"", 1, 0},         {"   ", 2, 0},
        {"8,20", 2, 820},   {"8,199", 2, 819}, {"-2,5", 1, -25},   {"-8,199", 2, -819},
        {"10,20", 2, 1020}, {"7.5", 1, 75},    {"+3,1", 1, 31},    {"5", 2, 500},
        {"0,05", 2, 5},     {",5", 1, 5},      {"5,", 1, 50},      {"-0,001", 2, 0},
        {"0000,10", 2, 10}, {"1e2", 0, 100},   {"2,5E-1", 2, 25},  {"1e", 0, 0},
        {",", 1, 0},        {"-", 1, 0},       {"1,2,3", 1, 0},    {"- 5", 0, 0},
        {"12 5", 0, 0},     {"abc", 1, 0},     {"0x10", 0, 0},     {"inf", 0, 0},
        {"25,3", 0, 25},    {"1234", -2, 12},  {"\t6,5\n", 1, 65},
        {"9223372036854775807", 0, 9223372036854775807L}, // the largest long
        {"9223372036854775808", 0, 0},                     // out of range
        {"99999999999999999", 2, 0},                       // too large once scaled
        {"1e400", 0, 0},    {"1e-400", 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(k->DecK2L(U8(c.text), c.decimals), c.value) << '"' << c.text << '"';
}

// Counts beyond any sense are cut where they enter, so no sum of them
// overflows and no text grows without bound.
TEST_F(ConvertTest, ExtremeDecimalsAndExponentsAreBounded) {
    // The decimals count is bounded: LONG_MAX acts as 1000, giving 0, then 999 zeros and the 5,
    // while LONG_MIN prints 5 with no comma.
    wxString s;
    ASSERT_NO_THROW(s = k->lKommaStr(5, LONG_MAX));
    EXPECT_EQ(s, wxT("0,") + wxString(wxT('0'), 999) + wxT("5")); // 1000 decimals at most
    EXPECT_EQ(k->lKommaStr(5, LONG_MIN), wxT("5"));
    // LONG_MIN itself is printed in full at 2 decimals, with its last two digits after the comma.
    EXPECT_EQ(k->lKommaStr(LONG_MIN, 2), wxT("-92233720368547758,08"));

    // DecK2L keeps the same bound: 1000 decimals and an exponent of -999 leave 5 times 10, so
    // 5e-999 gives 50, as does 5e1001 at -1000. Every case whose result falls outside long or
    // below one unit gives 0.
    const struct {
        const char* text;
        long decimals;
        long value;
    } cases[] = {
        {"1", LONG_MAX, 0},          {"1", LONG_MIN, 0},        {"-1", LONG_MAX, 0},
        {"1e99999999999999999999", 0, 0}, {"1e99999999999999999999", LONG_MIN, 0},
        {"1e-99999999999999999999", LONG_MAX, 0}, {"5e-999", 1000, 50},
        {"5e1001", -1000, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(k->DecK2L(U8(c.text), c.decimals), c.value) << c.text << " / " << c.decimals;
}

// pH set points 1,00 to 13,75 in steps of 0,05 make 256 texts. Fractions such as 0,05 have no
// exact binary form, so a parse that scaled a double and cut toward zero could land one below;
// each text must give exactly h.
TEST_F(ConvertTest, DecK2LIsExactOnEveryPhSetPoint) {
    for (long h = 100; h <= 1375; h += 5) {
        // %02li keeps the fraction's leading zero: h = 105 gives 1,05, not 1,5.
        const wxString text = wxString::Format(wxT("%li,%02li"), h / 100, h % 100);
        EXPECT_EQ(k->DecK2L(text, 2), h) << text.utf8_str().data();
    }
}

// MakeDateString takes weekday, day, month, a year counted from 2000, the long-form flag and a
// fallback. Only the weekday's low three bits count, 0 = So to 6 = Sa, and 7 drops the weekday, so
// 0xFF masks to 7 and 0x80 to 0.
TEST_F(ConvertTest, MakeDateString) {
    // Returned whenever a field is out of range.
    const wxString fb = wxT("noch nie");
    struct Case {
        unsigned char wd, day, month, year;
        bool longForm;
        const char* text;
    };
    // By these cases the valid ranges are day 1 to 31, month 1 to 12 and year 0 to 126; day 0 or
    // 32, month 0 or 13, year 127 or all fields 0xFF give the fallback. The short form is
    // DD.MM.YYYY with no weekday.
    const Case cases[] = {
        {3, 5, 3, 14, true, "Mi, 05.März 2014"},
        {7, 5, 3, 14, true, "05.März 2014"},
        {0xFF, 5, 3, 14, true, "05.März 2014"},      // only the low three bits count
        {0x80, 31, 12, 126, true, "So, 31.Dezember 2126"}, // summer-time bit above them
        {6, 1, 1, 0, true, "Sa, 01.Januar 2000"},
        {3, 5, 3, 14, false, "05.03.2014"},
        {7, 9, 10, 99, false, "09.10.2099"},
        {3, 0, 3, 14, true, "noch nie"},
        {3, 32, 3, 14, true, "noch nie"},
        {3, 5, 0, 14, true, "noch nie"},
        {3, 5, 13, 14, false, "noch nie"},
        {3, 5, 3, 127, true, "noch nie"},
        {3, 0xFF, 0xFF, 0xFF, false, "noch nie"}, // a never-set date
    };
    for (const Case& c : cases)
        EXPECT_EQ(k->MakeDateString(c.wd, c.day, c.month, c.year, c.longForm, fb), U8(c.text))
            << (int)c.wd << " " << (int)c.day << "." << (int)c.month << "." << (int)c.year;
    // Index 0 is So, matching the weekday bits.
    const char* days[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    const char* months[] = {"Januar",    "Februar", "März",     "April",  "Mai",     "Juni",
                            "Juli",      "August",  "September", "Oktober", "November",
                            "Dezember"};
    // The weekday is taken as passed, not worked out from the date: months 3 and 4 give Mi and Do,
    // though their 15th days lie 31 days apart.
    for (unsigned char m = 1; m <= 12; ++m) {
        const wxString want = U8(days[m % 7]) + wxString::Format(wxT(", 15.")) + U8(months[m - 1]) +
                              wxT(" 2020");
        EXPECT_EQ(k->MakeDateString(m % 7, 15, m, 20, true, fb), want);
    }
}

// MakeDefaultStr prints lDefault in decimal for the number kinds, hex and byte kinds included (56,
// 7, 10), and returns sText for the text kind. HEX_DASH repeats the default once per byte as 0x
// and two uppercase hex digits, joined by commas.
TEST_F(ConvertTest, MakeDefaultStrPerKind) {
    EXPECT_EQ(DefaultStr(*k, E2TYPE_HEX, 1, 56), wxT("56")); // decimal, not hex
    EXPECT_EQ(DefaultStr(*k, E2TYPE_DEC, 2, 16320), wxT("16320"));
    EXPECT_EQ(DefaultStr(*k, E2TYPE_BYTES, 4, 7), wxT("7"));
    EXPECT_EQ(DefaultStr(*k, E2TYPE_FIX1, 2, 253), wxT("253"));
    EXPECT_EQ(DefaultStr(*k, E2TYPE_FIX2, 2, -5), wxT("-5"));
    EXPECT_EQ(DefaultStr(*k, E2TYPE_TEXT, 12, 0, U8("Gerät")), U8("Gerät"));
    EXPECT_EQ(DefaultStr(*k, E2TYPE_BYTES_DASH, 3, 10), wxT("10"));
    EXPECT_EQ(DefaultStr(*k, E2TYPE_HEX_DASH, 3, 0x1a), wxT("0x1A,0x1A,0x1A"));
    EXPECT_EQ(DefaultStr(*k, E2TYPE_HEX_DASH, 1, 5), wxT("0x05"));
    EXPECT_EQ(DefaultStr(*k, E2TYPE_BOOL, 1, 1), wxT("1"));
    // The table's ident row has kind TEXT, so its default text is its sText.
    const Korvane_IntE2ParmStru& ident = k->pE2Params[E2ParamIndex(wxT("E2_APPIDENT"))];
    EXPECT_EQ(k->MakeDefaultStr(&ident), U8("Korvane-Gerätekennung"));
}

// An empty text stores lDefault. Hex takes 0x or 0X, with an optional leading backslash, and reads
// hex digits up to the first other character: 0 when none follow, LONG_MAX when there are too
// many. Plain digits are decimal. Ja/Nein and true/false in any case, trimmed, give 1 and 0, but
// jaja gives 0.
TEST_F(ConvertTest, WriteE2NumberKinds) {
    struct Case {
        long type, bytes, def;
        const char* text;
        long value;
    };
    // Decimal reads a leading signed whole number and stops at the first other character, so 12,7
    // gives 12 and +44x gives 44. The fixed-point kinds follow DecK2L (7,5x gives 0) and also take
    // hex and Ja. BOOL keeps 5 as 5.
    const Case cases[] = {
        {E2TYPE_HEX, 1, 56, "", 56},          {E2TYPE_HEX, 1, 56, "0X1F", 31},
        {E2TYPE_HEX, 1, 0, "Ja", 1},          {E2TYPE_HEX, 1, 9, "NEIN", 0},
        {E2TYPE_HEX, 1, 0, " true ", 1},      {E2TYPE_HEX, 1, 9, "False", 0},
        {E2TYPE_HEX, 2, 0, "\\0x3F48", 16200}, {E2TYPE_HEX, 2, 0, "0x", 0},
        {E2TYPE_HEX, 2, 0, "0xzz", 0},        {E2TYPE_HEX, 2, 0, "0x1fg", 31},
        {E2TYPE_HEX, 2, 0, "0xFFFFFFFFFFFFFFFFFF", 9223372036854775807L},
        {E2TYPE_HEX, 1, 0, "200", 200},       {E2TYPE_HEX, 1, 0, "jaja", 0},
        {E2TYPE_DEC, 1, 0, "12,7", 12},       {E2TYPE_DEC, 1, 0, "12.5", 12},
        {E2TYPE_DEC, 2, 0, " -3 ", -3},       {E2TYPE_DEC, 2, 0, "+44x", 44},
        {E2TYPE_DEC, 2, 0, "abc", 0},         {E2TYPE_DEC, 2, 16320, "", 16320},
        {E2TYPE_FIX1, 2, 0, "25,3", 253},     {E2TYPE_FIX1, 2, 0, " 7,5 ", 75},
        {E2TYPE_FIX1, 2, 0, "-2.5", -25},     {E2TYPE_FIX1, 2, 0, "0x10", 16},
        {E2TYPE_FIX1, 2, 0, "7,5x", 0},       {E2TYPE_FIX1, 2, 0, "ja", 1},
        {E2TYPE_FIX2, 2, 0, "8,20", 820},     {E2TYPE_FIX2, 2, 0, "13,75", 1375},
        {E2TYPE_FIX2, 2, 0, "8,199", 819},    {E2TYPE_BOOL, 1, 0, "true", 1},
        {E2TYPE_BOOL, 1, 1, "false", 0},      {E2TYPE_BOOL, 1, 0, "Ja", 1},
        {E2TYPE_BOOL, 1, 0, "5", 5},          {E2TYPE_BOOL, 1, 1, "", 1},
    };
    // A new Param per case resets the -7 markers.
    for (const Case& c : cases) {
        Param p(c.type, c.bytes, c.def);
        const wxString text = U8(c.text);
        k->WriteE2(&p.d, &text);
        EXPECT_EQ(p.values[0], c.value) << "kind " << c.type << " \"" << c.text << '"';
        EXPECT_EQ(p.values[1], -7) << "only the one long is written";
    }
    // A parameter of the table: an empty text stores its default.
    const Korvane_IntE2ParmStru& hyst = k->pE2Params[E2ParamIndex(wxT("E2_OP_HYSTVAL"))];
    const wxString empty;
    k->WriteE2(&hyst, &empty);
    EXPECT_EQ(k->lE2Values[E2_OP_HYSTVAL], 83);
    k->WriteE2(&hyst, nullptr);
    EXPECT_EQ(k->lE2Values[E2_OP_HYSTVAL], 83);
}

// Byte-list kinds store one long per byte. HEX_DASH reads hex fields split by dashes or commas,
// with or without 0x or \0x. Missing fields become 0, reading stops at an empty field, fields past
// lByteAnz are ignored, and a field is not cut to a byte (0x100). Other text is stored as
// lowercased characters, padded with spaces.
TEST_F(ConvertTest, WriteE2ByteArrayKinds) {
    struct Case {
        long type, bytes, def;
        const char* text;
        std::vector<long> values;
    };
    const std::vector<long> abc = {0x1f, 0x2a, 0x03};
    // BYTES_DASH decodes only a list of lByteAnz hex fields and otherwise keeps the characters
    // with their case; its empty text stores its default text 0. BYTES decodes only lowercase 0x
    // lists of lByteAnz fields, and other text is cut to lByteAnz characters.
    const Case cases[] = {
        // kind 7: always hex
        {E2TYPE_HEX_DASH, 3, 0, "1f-2a-03", abc},
        {E2TYPE_HEX_DASH, 3, 0, "0x1f,0x2a,0x03", abc},
        {E2TYPE_HEX_DASH, 3, 0, " 1F-2A-03 ", abc},
        {E2TYPE_HEX_DASH, 3, 0, "\\0x1f,\\0x2a,\\0x03", abc},
        {E2TYPE_HEX_DASH, 3, 0x12, "", {0x12, 0x12, 0x12}}, // its own default text
        {E2TYPE_HEX_DASH, 3, 0, "1f-2a", {0x1f, 0x2a, 0}},
        {E2TYPE_HEX_DASH, 3, 0, "0x1f,,0x2a", {0x1f, 0, 0}},
        {E2TYPE_HEX_DASH, 3, 0, "0x1f,0x2a,0x03,0x44", abc},
        {E2TYPE_HEX_DASH, 3, 0, "0x100", {0x100, 0, 0}},
        {E2TYPE_HEX_DASH, 3, 0, "Hi", {'h', 'i', 32}},
        // kind 6: hex only when it is exactly such a list
        {E2TYPE_BYTES_DASH, 3, 0, "1f-2a-03", abc},
        {E2TYPE_BYTES_DASH, 3, 0, "0X1F,0X2A,0X03", abc},
        {E2TYPE_BYTES_DASH, 3, 0, "ab-cd", {'a', 'b', '-'}},
        {E2TYPE_BYTES_DASH, 3, 0, "AB-", {'A', 'B', '-'}},
        {E2TYPE_BYTES_DASH, 3, 0, "", {'0', 32, 32}}, // default text "0"
        // kind 2: no case change, so only "0x" lists
        {E2TYPE_BYTES, 4, 0, "0x41,0x42,0x43,0x44", {0x41, 0x42, 0x43, 0x44}},
        {E2TYPE_BYTES, 4, 0, "\\0x41,\\0x42,\\0x43,\\0xFE", {0x41, 0x42, 0x43, 0xFE}},
        {E2TYPE_BYTES, 4, 0, "0X41,0X42,0X43,0X44", Codes("0X41", 4)},
        {E2TYPE_BYTES, 4, 0, "0x41,0x42", Codes("0x41", 4)},
        {E2TYPE_BYTES, 4, 0, "\\0x41", Codes("\\0x4", 4)},
        {E2TYPE_BYTES, 4, 0, "AB", Codes("AB", 4)},
        {E2TYPE_BYTES, 4, 0, " a ", Codes(" a ", 4)},
    };
    for (const Case& c : cases) {
        Param p(c.type, c.bytes, c.def);
        const wxString text = U8(c.text);
        k->WriteE2(&p.d, &text);
        EXPECT_EQ(p.Values(), c.values) << "kind " << c.type << " \"" << c.text << '"';
        // values[lByteAnz] still holding -7 shows that nothing was written past the parameter.
        EXPECT_EQ(p.values[c.bytes], -7) << "nothing past the parameter";
    }
}

// The ident row holds 12 image longs, one per character. An empty text stores the default text
// Korvane-Gerätekennung cut to 12 characters, ending in ä as cp1252 0xE4 read signed, -28. Longer
// texts are cut at 12 and shorter ones padded with spaces.
TEST_F(ConvertTest, WriteE2Ident) {
    const Korvane_IntE2ParmStru& id = k->pE2Params[E2ParamIndex(wxT("E2_APPIDENT"))];
    // Writes through the table row and returns the 12 image longs from E2_APPIDENT on.
    auto ident = [&](const wxString& text) {
        k->WriteE2(&id, &text);
        return std::vector<long>(k->lE2Values + E2_APPIDENT, k->lE2Values + E2_APPIDENT + 12);
    };
    std::vector<long> want = Codes("Korvane-Ger?", 12);
    want[11] = -28; // 0xE4, the ä, stored signed
    EXPECT_EQ(ident(wxString()), want);
    EXPECT_EQ(ident(wxT("Aquarium10")), Codes("Aquarium10", 12));
    EXPECT_EQ(ident(wxT("Aquarium-Wohnzimmer")), Codes("Aquarium-Woh", 12));
    EXPECT_EQ(ident(wxT("AB-Aquarium1")), Codes("AB-Aquarium1", 12));
    // Hex-looking text whose fields do not number 12 stays characters, as with these four dash
    // fields.
    EXPECT_EQ(ident(wxT("AB-CD-EF-12")), Codes("AB-CD-EF-12", 12));
    EXPECT_EQ(ident(wxT("0x4b")), Codes("0x4b", 12));
    EXPECT_EQ(ident(wxT("\\0x4b")), Codes("\\0x4b", 12));
    // Twelve dash or 0x fields are decoded to bytes, here A to L.
    EXPECT_EQ(ident(wxT("41-42-43-44-45-46-47-48-49-4A-4B-4C")), Codes("ABCDEFGHIJKL", 12));
    EXPECT_EQ(ident(wxT("0x41,0x42,0x43,0x44,0x45,0x46,0x47,0x48,0x49,0x4A,0x4B,0x4C")),
              Codes("ABCDEFGHIJKL", 12));
    // Bytes given as \0x fields are stored unsigned, 0xE4 as 228, while the character ä is stored
    // as -28.
    EXPECT_EQ(ident(wxT("\\0x41,\\0x42,\\0x43,\\0x44,\\0x45,\\0x46,\\0x47,\\0x48,\\0x49,\\0x4A,"
                        "\\0x4B,\\0xE4")),
              (std::vector<long>{0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B,
                                 0xE4}));
    // cp1252 bytes, signed; what cp1252 cannot hold becomes '?'.
    EXPECT_EQ(ident(U8("Größe€Ω")),
              (std::vector<long>{'G', 'r', -10, -33, 'e', -128, '?', 32, 32, 32, 32, 32}));
}

// A text the configuration writer produces from the ident's bytes (their
// characters, when all are 0x20 to 0xFE) reads back as the same bytes.
TEST_F(ConvertTest, WriteE2IdentCharactersRoundTrip) {
    const Korvane_IntE2ParmStru& id = k->pE2Params[E2ParamIndex(wxT("E2_APPIDENT"))];
    // Each ident has exactly 12 characters and only looks like a list: a trailing dash, a bare
    // final 0x or mixed prefixes keep it as characters.
    const char* idents[] = {"Korvane+-001", "AB-Aquarium1", "12-34-56-78-", "0x12,0x34,0x",
                            "   Becken  3", "fe-ed-fa-ce-", "\\0x1f-2a-03x"};
    for (const char* s : idents) {
        const wxString text = wxString::FromAscii(s);
        k->WriteE2(&id, &text);
        // Only the low byte is compared, since bytes above 0x7F are stored signed.
        for (long i = 0; i < 12; ++i)
            EXPECT_EQ(k->lE2Values[E2_APPIDENT + i] & 0xFF, (unsigned char)s[i]) << s << " " << i;
    }
    // Every byte the writer shows as a character, 0x20 to 0xFE, comes back modulo 256.
    for (long b = 0x20; b <= 0xFE; ++b) {
        const unsigned char raw[1] = {static_cast<unsigned char>(b)};
        const wxString text = cp1252::Decode(raw, 1) + wxT("bcdefghijkl");
        k->WriteE2(&id, &text);
        EXPECT_EQ(k->lE2Values[E2_APPIDENT] & 0xFF, b);
    }
}

// With a locale that writes a decimal comma and groups thousands, every text
// stays the same.
TEST_F(ConvertTest, CommaLocaleChangesNothing) {
    // setlocale's returned name may be overwritten by the next call, so it is copied before the
    // locale changes.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // Tried in turn; the first name the C library accepts is kept.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro"};
    bool have = false;
    for (const char* n : names)
        if (std::setlocale(LC_ALL, n)) {
            have = true;
            break;
        }
    char probe[16];
    // A locale may be accepted yet not write 1,5, so the comma is checked on real output.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    if (!have || std::string(probe) != "1,5") {
        // GTEST_SKIP returns from the test, so the locale is put back first.
        std::setlocale(LC_ALL, saved.c_str());
        GTEST_SKIP() << "no comma locale installed";
    }
    EXPECT_EQ(k->lKommaStr(253, 1), wxT("25,3"));
    EXPECT_EQ(k->lKommaStr(-1234567, 2), wxT("-12345,67"));
    EXPECT_EQ(k->DecK2L(wxT("8,20"), 2), 820);
    EXPECT_EQ(k->DecK2L(wxT("8.20"), 2), 820);
    // A dot followed by a comma is two separators, so this text gives 0 here too.
    EXPECT_EQ(k->DecK2L(wxT("1.234,5"), 1), 0); // no thousands separators
    EXPECT_EQ(k->MakeDateString(3, 5, 3, 14, true, wxT("x")), U8("Mi, 05.März 2014"));
    Param fix(E2TYPE_FIX2, 2, 0);
    const wxString t = wxT("13,75");
    k->WriteE2(&fix.d, &t);
    EXPECT_EQ(fix.values[0], 1375);
    // The decimal default text shows no thousands grouping.
    EXPECT_EQ(DefaultStr(*k, E2TYPE_DEC, 4, 1234567), wxT("1234567"));
    const Korvane_IntE2ParmStru& id = k->pE2Params[E2ParamIndex(wxT("E2_APPIDENT"))];
    const wxString ident = U8("Größe");
    k->WriteE2(&id, &ident);
    // ö still becomes cp1252 0xF6, stored as -10.
    EXPECT_EQ(k->lE2Values[E2_APPIDENT + 2], -10);
    // EXPECT failures do not return, so this restore runs whenever the skip did not.
    std::setlocale(LC_ALL, saved.c_str());
}
