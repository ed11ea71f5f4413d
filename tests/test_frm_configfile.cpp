// The configuration files on their own: the XML document the program writes,
// reading it back, the value ranges, and the 820-byte raw image.
#include <gtest/gtest.h>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>

#include "ConfigFormat.h"
#include "ConfigSamples.h"
#include "Korvane-E2Names.h"
#include "Korvane-Interface.h"
#include "RecordingReporter.h"
#include "platform/Cp1252.h"

namespace {
// Golden files are looked up under this directory, which is fixed when the tests are built,
// through the KORVANE_TESTS_DIR macro.
std::string TestsDir() { return KORVANE_TESTS_DIR; }

// Splits on line feeds only. std::getline drops the empty piece after a final newline, so "a\nb\n"
// gives two lines; the golden comparison counts lines this way.
std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(s);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Builds the document as a fresh root with one element for each of the first lElement lE2ParamAnz
// entries of pE2Params, in table order, then serialises it to a string.
std::string WriteXml(Korvane_Interface& k) {
    wxXmlDocument doc;
    wxXmlNode* root = configfile::NewDocument(doc, configfile::ConfigRootName());
    for (long i = 0; i < k.lE2ParamAnz; ++i) root->AddChild(configfile::CreateParamNode(k.pE2Params[i]));
    return configfile::Serialize(doc);
}

// Parses the XML into a copy of k's image, as the loader does.
bool ReadXml(Korvane_Interface& k, const std::string& xml, long* image) {
    // The round trip goes through a real file, so WriteFileAtomic and LoadDocument run as well. A
    // document that loads but is not of the configuration kind counts as a failed read.
    TempDir dir;
    const wxString file = dir.File(wxT("c.xml"));
    if (!configfile::WriteFileAtomic(file, xml)) return false;
    wxXmlDocument doc;
    if (!configfile::LoadDocument(doc, file) || configfile::KindOf(doc) != configfile::DocKind::Configuration)
        return false;
    // The image starts as k's current values, so a slot the document does not name keeps k's value
    // rather than whatever the caller's buffer held.
    std::memcpy(image, k.lE2Values, sizeof(k.lE2Values));
    configfile::ReadParams(k, doc, image);
    return true;
}

// Fills the 12 ident slots from the given bytes, each taken unsigned as 0 to 255. A shorter string
// is padded with spaces (32), and bytes past the twelfth are ignored.
void SetIdent(Korvane_Interface& k, const std::string& cp1252Bytes) {
    for (long j = 0; j < 12; ++j)
        k.lE2Values[E2_APPIDENT + j] = j < (long)cp1252Bytes.size() ? (unsigned char)cp1252Bytes[j] : 32;
}

// Same values, character slots compared modulo 256.
void ExpectSameImage(const Korvane_Interface& k, const long* image, const std::string& what) {
    for (long i = 0; i < E2_IMAGE_ANZ; ++i) {
        // Ident slots may come back as a signed char, for example 0xE4 held as -28, so only their
        // low eight bits must match; every other slot must match exactly.
        const bool ch = i >= E2_APPIDENT && i < E2_APPIDENT + 12;
        if (ch)
            EXPECT_EQ(k.lE2Values[i] & 0xFF, image[i] & 0xFF) << what << ": slot " << i;
        else
            EXPECT_EQ(k.lE2Values[i], image[i]) << what << ": slot " << i;
    }
}

// The descriptor points at the caller's array, which must outlive it. The address and names are
// fixed because only type, byte count and values reach WertText and WriteE2.
Korvane_IntE2ParmStru Param(long type, long n, long* values) {
    Korvane_IntE2ParmStru p{};
    p.lAddr = 0;
    p.lByteAnz = n;
    p.lType = type;
    p.plValue = values;
    p.sName = wxT("E2_TEST");
    p.sText = wxT("Test");
    return p;
}
} // namespace

TEST(ConfigXml, StartImageGivesTheHandWrittenDocumentLineForLine) {
    Korvane_Interface k;
    const std::vector<std::string> got = Lines(WriteXml(k));
    const std::string golden = ReadBytes(wxString::FromUTF8((TestsDir() + "/golden/config_start.xml").c_str()));
    const std::vector<std::string> want = Lines(golden);
    ASSERT_EQ(got.size(), want.size());
    // Two lines come before the elements, then 193 element lines, then the closing tag.
    ASSERT_EQ(got.size(), 2u + 193u + 1u);
    for (size_t i = 0; i < want.size(); ++i) {
        if (i == 1) {
            // The root's start tag: the notice's wording aside.
            EXPECT_EQ(got[i].substr(0, 38), want[i].substr(0, 38));
            EXPECT_EQ(got[i].substr(0, 38), "<Korvane Version=\"201.008\" CopyRight=\"");
            EXPECT_EQ(got[i].back(), '>');
            continue;
        }
        EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
    }
    const std::string all = WriteXml(k);
    // Line ends are single line feeds, and the document ends with the closing root tag and one
    // newline: 11 characters.
    EXPECT_EQ(all.find('\r'), std::string::npos);
    EXPECT_EQ(all.substr(all.size() - 11), "</Korvane>\n");
}

// Worked texts per kind. The fixed-point kinds put a comma before the last one or two digits, so
// 253 as FIX1 is "25,3" and 5 in four bytes is "00,5". BOOL reads true for any nonzero value, and
// a TEXT holding a control character falls back to a comma list of hex bytes.
TEST(ConfigXml, WertTextByKind) {
    struct Case {
        long type, n;
        std::vector<long> values;
        const wchar_t* text;
    } cases[] = {
        {E2TYPE_HEX, 1, {56}, L"0x38"},
        {E2TYPE_HEX, 2, {0x1F}, L"0x001F"},
        {E2TYPE_DEC, 2, {16200}, L"16200"},
        {E2TYPE_FIX1, 2, {253}, L"25,3"},
        {E2TYPE_FIX1, 4, {5}, L"00,5"},
        {E2TYPE_FIX2, 2, {701}, L"7,01"},
        {E2TYPE_BOOL, 1, {3}, L"true"},
        {E2TYPE_BOOL, 1, {0}, L"false"},
        {E2TYPE_TEXT, 3, {'A', 0xE4, '~'}, L"A\u00e4~"},
        {E2TYPE_TEXT, 3, {'A', 0x1F, 'B'}, L"0x41,0x1F,0x42"},
        {E2TYPE_BYTES, 2, {0xFF, 'B'}, L"0xFF,0x42"},
        {E2TYPE_BYTES_DASH, 2, {'A', 'B'}, L"AB"},
        {E2TYPE_BYTES_DASH, 3, {0x0A, 0x42, 0x1FF}, L"0A-42-FF"},
        {E2TYPE_HEX_DASH, 2, {'A', 'B'}, L"41-42"},
        {E2TYPE_TEXT, 0, {'A'}, L""},
        {E2TYPE_HEX_DASH, 0, {1}, L""},
        {9, 1, {1}, L""},
        // Cut to the parameter's bytes, as the controller takes it.
        {E2TYPE_HEX, 1, {0x1234}, L"0x34"},
        {E2TYPE_DEC, 1, {-1}, L"255"},
    };
    // A byte count of zero, or an unknown kind such as 9, gives empty text. Values wider than the
    // parameter are cut to its bytes first, so -1 in one DEC byte reads 255.
    for (Case& c : cases) {
        const Korvane_IntE2ParmStru p = Param(c.type, c.n, c.values.data());
        EXPECT_EQ(configfile::WertText(p), wxString(c.text)) << "kind " << c.type;
    }
}

TEST(ConfigXml, ElementAttributesInOrder) {
    Korvane_Interface k;
    // E2ParamIndex finds the table row by its name. The caller owns the returned element, which is
    // why it is deleted at the end.
    wxXmlNode* node = configfile::CreateParamNode(k.pE2Params[E2ParamIndex(wxT("E2_APPIDENT"))]);
    std::vector<wxString> names;
    for (wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) names.push_back(a->GetName());
    // The attribute order is part of the written format: the golden file is compared line for
    // line, so a different order would fail that test as well.
    EXPECT_EQ(names, (std::vector<wxString>{wxT("Bytes"), wxT("Wert"), wxT("Beschreibung"), wxT("Bemerkung")}));
    EXPECT_EQ(node->GetAttribute(wxT("Bytes")), wxT("12"));
    EXPECT_EQ(node->GetAttribute(wxT("Wert")), wxT("Korvane+-001"));
    delete node;
}

TEST(ConfigXml, RoundTripKeepsEveryValueInRange) {
    // A fixed seed gives each round the same values on every run, so a failing round can be
    // repeated.
    std::mt19937 rng(18);
    const std::string idents[] = {
        "AB-Aquarium1", "0x12Aquarium", "0x41,0x42,0x", "Gr\xfc" "n-\xe4\xf6\xdc\xdf ok", "  leer  \xfe\x80",
        std::string("\x01\x02\x7f\xff" "abcdefgh", 12), "12-34-56-78-", "\x81\x8d\x8f\x90\x9d" "ABCDEFG",
    };
    // The first eight rounds plant idents from the list: some are shaped like a hex list or a dash
    // list, and some hold bytes above 127 or control bytes. The remaining twelve rounds keep the
    // ident FillRandom gave.
    for (int round = 0; round < 20; ++round) {
        Korvane_Interface k;
        FillRandom(k, rng, false);
        if (round < (int)std::size(idents)) SetIdent(k, idents[round]);
        long image[E2_IMAGE_ANZ];
        std::memset(image, 0x55, sizeof(image));
        ASSERT_TRUE(ReadXml(k, WriteXml(k), image));
        ExpectSameImage(k, image, "round " + std::to_string(round));
        // Beyond matching the original, every value read back must lie inside its parameter's
        // range.
        EXPECT_FALSE(configfile::FindUnfitValue(k, image, nullptr, nullptr)) << "round " << round;
    }
}

// Characters 1 to 31 and 127 through the writer: the file still loads, and
// what XML can carry (tab, line feed, carriage return, DEL) comes back.
TEST(ConfigXml, ControlCharactersLeaveALoadableFile) {
    // These are 31 control characters plus DEL, 32 bytes in all.
    std::string controls;
    for (int c = 1; c < 32; ++c) controls += static_cast<char>(c);
    controls += '\x7f';

    // Through the ident, the text that comes from the controller.
    for (size_t at = 0; at < controls.size(); at += 12) {
        Korvane_Interface k;
        SetIdent(k, controls.substr(at, 12));
        long image[E2_IMAGE_ANZ];
        ASSERT_TRUE(ReadXml(k, WriteXml(k), image)) << "from " << at;
        ExpectSameImage(k, image, "ident from " + std::to_string(at));
    }

    // Through every other text of an element.
    long values[2] = {'A', 'B'};
    Korvane_IntE2ParmStru p = Param(E2TYPE_TEXT, 2, values);
    // cp1252::Decode turns the raw bytes into characters, so the same controls reach both
    // Beschreibung and Bemerkung.
    const wxString text = wxT("a") + cp1252::Decode(controls) + wxT("b");
    p.sText = text;
    p.sRemark = text;
    wxXmlDocument doc;
    configfile::NewDocument(doc, configfile::ConfigRootName())->AddChild(configfile::CreateParamNode(p));
    TempDir dir;
    const wxString file = dir.File(wxT("c.xml"));
    ASSERT_TRUE(configfile::WriteFileAtomic(file, configfile::Serialize(doc)));
    wxXmlDocument back;
    ASSERT_TRUE(configfile::LoadDocument(back, file));
    const wxXmlNode* node = configfile::FindElement(back.GetRoot(), wxT("E2_TEST"), false);
    ASSERT_TRUE(node);
    // Of the 32 characters, only tab, line feed, carriage return and DEL survive the trip; the
    // rest are dropped while the file still parses.
    const wxString kept = wxT("a\t\n\r\x7f" "b");
    EXPECT_EQ(node->GetAttribute(wxT("Beschreibung")), kept);
    EXPECT_EQ(node->GetAttribute(wxT("Bemerkung")), kept);
    EXPECT_EQ(node->GetAttribute(wxT("Wert")), wxT("AB"));
}

TEST(ConfigXml, OtherKindsRoundTripThroughTheirText) {
    // Kinds the table does not use, each written and parsed back.
    struct Case {
        long type, n;
        std::vector<long> values;
    } cases[] = {
        {E2TYPE_FIX1, 2, {253}}, {E2TYPE_FIX2, 2, {701}}, {E2TYPE_FIX2, 1, {5}},
        {E2TYPE_BOOL, 1, {1}},   {E2TYPE_BYTES, 3, {'a', '-', 'b'}}, {E2TYPE_BYTES, 2, {0x1F, 0xFF}},
        {E2TYPE_BYTES_DASH, 4, {'A', 'B', '-', 'C'}}, {E2TYPE_BYTES_DASH, 2, {0x00, 0xFF}},
        {E2TYPE_HEX_DASH, 3, {0x00, 0x7F, 0xFF}}, {E2TYPE_HEX, 4, {0x12345678}},
    };
    Korvane_Interface k;
    for (Case& c : cases) {
        const Korvane_IntE2ParmStru p = Param(c.type, c.n, c.values.data());
        const wxString text = configfile::WertText(p);
        // The value -999 marks slots that WriteE2 did not fill, so a short parse shows up as a
        // mismatch.
        std::vector<long> back(c.values.size(), -999);
        Korvane_IntE2ParmStru q = p;
        q.plValue = back.data();
        // WriteE2 parses the text back into values, the reverse of WertText. It writes into back
        // through q, so the case's own array stays as the reference.
        k.WriteE2(&q, &text);
        for (size_t i = 0; i < back.size(); ++i)
            EXPECT_EQ(back[i] & 0xFF, c.values[i] & 0xFF) << "kind " << c.type << " " << text.utf8_str();
        // For a multi-byte number the whole value sits in the first slot, so 0x12345678 in four
        // HEX bytes must come back whole, not just as its low byte.
        if (c.n > 1 && (c.type == E2TYPE_HEX || c.type == E2TYPE_FIX1 || c.type == E2TYPE_FIX2)) {
            EXPECT_EQ(back[0], c.values[0]);
        }
    }
}

TEST(ConfigXml, HandWrittenFileLoadsToExpectedValues) {
    Korvane_Interface k;
    // These slots are set before the load so the test can tell a value the file supplied from one
    // it left alone or reset to a default.
    k.lE2Values[E2_LIGHT1_HIGH] = 0x22;
    k.lE2Values[E2_LIGHT1_DIMIN] = 7;
    k.lE2Values[E2_LIGHT1_DIMDUON] = 9;
    long before[E2_IMAGE_ANZ];
    std::memcpy(before, k.lE2Values, sizeof(before));

    wxXmlDocument doc;
    ASSERT_TRUE(configfile::LoadDocument(doc, wxString::FromUTF8((TestsDir() + "/golden/config_hand.xml").c_str())));
    ASSERT_EQ(configfile::KindOf(doc), configfile::DocKind::Configuration);
    long image[E2_IMAGE_ANZ];
    std::memcpy(image, k.lE2Values, sizeof(image));
    configfile::ReadParams(k, doc, image);

    EXPECT_EQ(image[E2_LIGHT1_START], 0x4A);
    EXPECT_EQ(image[E2_LIGHT1_STOP], 0xD9);
    EXPECT_EQ(image[E2_LIGHT1_HIGH], 0x22) << "a name in another case is not the parameter";
    EXPECT_EQ(image[E2_LIGHT1_DIMAX], 200) << "the first of two elements counts";
    EXPECT_EQ(image[E2_LIGHT1_DIMIN], 0) << "no Wert: the default text";
    EXPECT_EQ(image[E2_LIGHT1_DIMDUON], 30) << "an empty Wert: the default";
    EXPECT_EQ(image[E2_TIMER1_START], 7200);
    // The ident is compared as CP1252 bytes, one per slot, against the low eight bits of each
    // image slot.
    const std::string ident = cp1252::Encode(wxString::FromUTF8("AB-Aquärium1"));
    for (long j = 0; j < 12; ++j)
        EXPECT_EQ(image[E2_APPIDENT + j] & 0xFF, (unsigned char)ident[j]) << "ident char " << j;
    EXPECT_EQ(image[E2_APPIDENT + 6], static_cast<signed char>(0xE4)) << "held signed";
    for (long i = 0; i < E2_IMAGE_ANZ; ++i) {
        // Skips the slots the file sets: every slot up to E2_LIGHT1_DIMDUON, the timer start and
        // the 12 ident slots. Every other slot must be unchanged.
        if (i <= E2_LIGHT1_DIMDUON || i == E2_TIMER1_START || (i >= E2_APPIDENT && i < E2_APPIDENT + 12)) continue;
        EXPECT_EQ(image[i], before[i]) << "slot " << i << " is not in the file";
    }
    EXPECT_FALSE(configfile::FindUnfitValue(k, image, nullptr, nullptr));
}

// The root's name matches without regard to case, but the Version attribute's name and its exact
// value both count. A Korvane-Control root makes a settings file whatever its version.
TEST(ConfigXml, RootAndVersionDecideTheKind) {
    struct Case {
        const char* xml;
        configfile::DocKind kind;
    } cases[] = {
        {"<Korvane Version=\"201.008\"/>", configfile::DocKind::Configuration},
        {"<KORVANE Version=\"201.008\"><E2_X/></KORVANE>", configfile::DocKind::Configuration},
        {"<korvane version=\"201.008\"/>", configfile::DocKind::Foreign}, // the attribute's name counts
        {"<Korvane Version=\"201.007\"/>", configfile::DocKind::Foreign},
        {"<Korvane/>", configfile::DocKind::Foreign},
        {"<Korvane-Control/>", configfile::DocKind::Settings},
        {"<korvane-control Version=\"1\"/>", configfile::DocKind::Settings},
        {"<Aquarium Version=\"201.008\"/>", configfile::DocKind::Foreign},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const wxString file = dir.File(wxT("k.xml"));
        ASSERT_TRUE(configfile::WriteFileAtomic(file, c.xml));
        wxXmlDocument doc;
        ASSERT_TRUE(configfile::LoadDocument(doc, file)) << c.xml;
        EXPECT_EQ(configfile::KindOf(doc), c.kind) << c.xml;
    }
    // Empty, unclosed, non-XML, mismatched and binary content are all refused, and so, below, are
    // a missing path and a folder.
    for (const char* bad : {"", "<Korvane Version=\"201.008\">", "no xml", "<a></b>", "\x89PNG\r\n"}) {
        const wxString file = dir.File(wxT("bad.xml"));
        ASSERT_TRUE(configfile::WriteFileAtomic(file, bad));
        wxXmlDocument doc;
        EXPECT_FALSE(configfile::LoadDocument(doc, file)) << bad;
    }
    wxXmlDocument doc;
    EXPECT_FALSE(configfile::LoadDocument(doc, dir.File(wxT("missing.xml"))));
    EXPECT_FALSE(configfile::LoadDocument(doc, dir.path)) << "a folder";
}

TEST(ConfigXml, ValueRanges) {
    Korvane_Interface k;
    const Korvane_IntE2ParmStru& one = k.pE2Params[E2ParamIndex(wxT("E2_LIGHT1_DIMAX"))];
    const Korvane_IntE2ParmStru& two = k.pE2Params[E2ParamIndex(wxT("E2_TIMER1_START"))];
    const Korvane_IntE2ParmStru& ident = k.pE2Params[E2ParamIndex(wxT("E2_APPIDENT"))];
    // A one-byte parameter takes 0 to 255 and a two-byte one 0 to 65535. An ident character takes
    // -128 to 255, which covers both the signed form the reader holds and the unsigned byte.
    EXPECT_TRUE(configfile::ValueFits(one, 0));
    EXPECT_TRUE(configfile::ValueFits(one, 255));
    EXPECT_FALSE(configfile::ValueFits(one, 256));
    EXPECT_FALSE(configfile::ValueFits(one, -1));
    EXPECT_TRUE(configfile::ValueFits(two, 65535));
    EXPECT_FALSE(configfile::ValueFits(two, 65536));
    EXPECT_TRUE(configfile::ValueFits(ident, -128));
    EXPECT_TRUE(configfile::ValueFits(ident, 255));
    EXPECT_FALSE(configfile::ValueFits(ident, -129));
    EXPECT_FALSE(configfile::ValueFits(ident, 256));

    long image[E2_IMAGE_ANZ];
    std::memcpy(image, k.lE2Values, sizeof(image));
    EXPECT_FALSE(configfile::FindUnfitValue(k, image, nullptr, nullptr)) << "the start image fits";
    // 300 fits no byte. FindUnfitValue reports the parameter's name and the offending value
    // through the two pointers.
    image[E2_APPIDENT + 11] = 300;
    wxString name;
    long value = 0;
    EXPECT_TRUE(configfile::FindUnfitValue(k, image, &name, &value));
    EXPECT_EQ(name, wxT("E2_APPIDENT"));
    EXPECT_EQ(value, 300);
    // With two bad values, the one whose parameter comes first in the table is named, here the
    // timer ahead of the ident.
    image[E2_TIMER1_START] = 70000;
    EXPECT_TRUE(configfile::FindUnfitValue(k, image, &name, &value));
    EXPECT_EQ(name, wxT("E2_TIMER1_START")) << "the first in table order";
}

TEST(ConfigImage, RawRoundTripAndLayout) {
    // The fixed seed makes the ten rounds repeatable.
    std::mt19937 rng(820);
    for (int round = 0; round < 10; ++round) {
        Korvane_Interface k;
        FillRandom(k, rng, false);
        if (round == 0) SetIdent(k, "AB-Aquarium1");
        if (round == 1) SetIdent(k, "0x\xe4\xf6\xfc-Test12");
        if (round == 2) k.lE2Values[E2_APPIDENT] = -28; // as the XML reader holds "ä"
        // The image is four little-endian bytes per slot, with the spare in the last four bytes,
        // 816 to 819.
        const std::string bytes = configfile::EncodeImage(k);
        ASSERT_EQ(bytes.size(), configfile::kImageBytes);
        long image[E2_IMAGE_ANZ];
        long spare = 0;
        configfile::DecodeImage(bytes, image, &spare);
        ExpectSameImage(k, image, "raw round " + std::to_string(round));
        EXPECT_EQ(spare, k.lE2Spare);
        EXPECT_FALSE(configfile::FindUnfitValue(k, image, nullptr, nullptr));
    }
    Korvane_Interface k;
    // 0x1234 encodes as 34 12 00 00, and a spare of -2 encodes as its two's complement, fe ff ff
    // ff.
    k.lE2Values[E2_TIMER1_START] = 0x1234;
    k.lE2Spare = -2;
    const std::string b = configfile::EncodeImage(k);
    EXPECT_EQ(b.substr(4 * E2_TIMER1_START, 4), std::string("\x34\x12\x00\x00", 4)) << "little-endian";
    EXPECT_EQ(b.substr(816, 4), std::string("\xfe\xff\xff\xff", 4)) << "the spare, signed";
    // 0x1FF in a one-byte parameter is written as ff 00 00 00: only the parameter's byte is kept.
    k.lE2Values[E2_LIGHT1_DIMAX] = 0x1FF;
    EXPECT_EQ(configfile::EncodeImage(k).substr(4 * E2_LIGHT1_DIMAX, 4), std::string("\xff\x00\x00\x00", 4))
        << "cut to the parameter's byte";
}

TEST(ConfigImage, OnlyExactly820BytesAreAnImage) {
    TempDir dir;
    std::string bytes;
    // The extension plays no part; only the size decides. The 821- and 0-byte reads that come
    // after the 820-byte read leave bytes as that read set it.
    for (size_t n : {819u, 820u, 821u, 0u}) {
        const wxString file = dir.File(wxString::Format(wxT("k%u.xml"), (unsigned)n));
        ASSERT_TRUE(configfile::WriteFileAtomic(file, std::string(n, 'x')));
        EXPECT_EQ(configfile::ReadImageFile(file, &bytes), n == 820) << n;
    }
    EXPECT_EQ(bytes, std::string(820, 'x'));
    EXPECT_FALSE(configfile::ReadImageFile(dir.File(wxT("missing.cfg")), &bytes));
    EXPECT_FALSE(configfile::ReadImageFile(dir.path, &bytes));
}

TEST(ConfigFileWrite, ReplacesWholeOrNotAtAll) {
    TempDir dir;
    const wxString file = dir.File(wxT("Korvane+.xml"));
    // A second write replaces the existing file. A missing folder or an empty path makes the write
    // fail.
    ASSERT_TRUE(configfile::WriteFileAtomic(file, "old"));
    ASSERT_TRUE(configfile::WriteFileAtomic(file, "new content"));
    EXPECT_EQ(ReadBytes(file), "new content");
    EXPECT_FALSE(configfile::WriteFileAtomic(dir.File(wxT("no/such/folder.xml")), "x"));
    EXPECT_FALSE(configfile::WriteFileAtomic(wxString(), "x"));
    wxArrayString left;
    // After the two failures, only the one real file is in the folder.
    wxDir::GetAllFiles(dir.path, &left);
    EXPECT_EQ(left.size(), 1u) << "no temporary file left behind";
}

// Files of a size or a depth that no program writes are refused before the
// reader builds them; everything below the limits loads as before.
TEST(ConfigXml, SizeAndNestingLimits) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Korvane Version=\"201.008\">\n"
                             "  <E2_TIMER1_START Wert=\"7200\"/>\n";
    const std::string tail = "</Korvane>\n";
    const size_t limit = configfile::kLargestDocument;
    // room is what the body may take between head and tail without passing the limit.
    const size_t room = limit - head.size() - tail.size();
    // The document grown to `size` bytes by text over many lines or by one
    // long attribute.
    auto lines = [&](size_t size) {
        std::string body;
        while (body.size() + 2 <= size - head.size() - tail.size()) body += "x\n";
        body.resize(size - head.size() - tail.size(), ' ');
        return head + body + tail;
    };
    auto attribute = [&](size_t size) {
        const std::string open = "  <Pad Text=\"", close = "\"/>\n";
        // The whole surplus goes into a single attribute value of y characters, on one long line.
        return head + open + std::string(size - head.size() - tail.size() - open.size() - close.size(), 'y') +
               close + tail;
    };
    auto nested = [&](size_t depth, bool closed) {
        std::string body;
        // A closed level costs seven bytes, "<a>" and "</a>". An unclosed level costs three, and
        // that document also lacks the root's closing tail.
        for (size_t i = 0; i < depth; ++i) body += "<a>";
        if (closed)
            for (size_t i = 0; i < depth; ++i) body += "</a>";
        return head + body + (closed ? tail : std::string());
    };
    struct Case {
        const char* what;
        std::string xml;
        bool loads;
    } cases[] = {
        {"text lines at the limit", lines(limit), true},
        {"text lines one byte over", lines(limit + 1), false},
        {"an attribute at the limit", attribute(limit), true},
        {"an attribute one byte over", attribute(limit + 1), false},
        {"nested as deep as taken", nested(configfile::kDeepestNesting - 1, true), true},
        {"one level deeper", nested(configfile::kDeepestNesting, true), false},
        {"nested as deep as the limit allows", nested(room / 7, true), false},
        {"unclosed, as deep as the limit allows", nested((room + tail.size()) / 3, false), false},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Guards the helpers' arithmetic: no case may be more than one byte over the limit.
        ASSERT_LE(c.xml.size(), limit + 1);
        const wxString file = dir.File(wxT("big.xml"));
        ASSERT_TRUE(configfile::WriteFileAtomic(file, c.xml));
        wxXmlDocument doc;
        // Whether the file loads is checked first, and a refused case stops here before KindOf.
        ASSERT_EQ(configfile::LoadDocument(doc, file), c.loads);
        if (!c.loads) continue;
        EXPECT_EQ(configfile::KindOf(doc), configfile::DocKind::Configuration);
        // A document that loads must still be read in full: the timer element ahead of the padding
        // keeps its Wert.
        const wxXmlNode* timer = configfile::FindElement(doc.GetRoot(), wxT("E2_TIMER1_START"), false);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->GetAttribute(wxT("Wert")), wxT("7200"));
    }
}

namespace {
// A document in UTF-16LE with its byte-order mark, as Windows tools write.
std::string Utf16(const std::string& ascii) {
    // Each character is widened by a zero high byte after the FF FE mark, so the helper is meant
    // for ASCII input.
    std::string out = "\xff\xfe";
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}
const std::string kLight = "<Korvane-Control><Licht1 Label=\"x\"/></Korvane-Control>";
std::string Declaring(const std::string& codePage, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"" + codePage + "\"?>" + body;
}
// Places the given entity declarations in a DOCTYPE internal subset, and puts the label text,
// usually an entity reference, into the one Licht1 element.
std::string WithDoctype(const std::string& entities, const std::string& label) {
    return "<?xml version=\"1.0\"?><!DOCTYPE Korvane-Control [" + entities +
           "]><Korvane-Control><Licht1 Label=\"" + label + "\"/></Korvane-Control>";
}
} // namespace

// What the reader takes from files no program of ours wrote: declared code
// pages, and comments, text and other nodes beside the elements. A code page
// is read only when it is one byte a character, and no document type is read
// at all: its entities could make a small file huge, and the program's own
// files never declare one.
TEST(ConfigXml, ForeignFormsOfTheDocument) {
    // An empty expected label means the file must be refused. Otherwise it must load as a settings
    // file carrying that label.
    struct Case {
        const char* what;
        std::string xml;
        wxString label; // empty: the file is refused
    } cases[] = {
        {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Korvane-Control><Licht1 Label=\"K\xe4se\"/>"
                       "</Korvane-Control>", wxString(L"K\u00e4se")},
        {"windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><Korvane-Control>"
                         "<Licht1 Label=\"\xe4 \x80 5\"/></Korvane-Control>", wxString(L"\u00e4 \u20ac 5")},
        {"other nodes", "<?xml version=\"1.0\"?>\n<!-- by hand -->\n<Korvane-Control>text<?pi x?>"
                        "<![CDATA[<Licht1 Label=\"no\"/>]]><!-- <Licht1/> -->\n  <Licht1 Label=\"&lt;&amp;&quot;\"/>"
                        "<Licht1 Label=\"second\"/></Korvane-Control>\n<!-- after -->", wxT("<&\"")},
        {"UCS-2", Declaring("UCS-2", kLight), wxString()},
        {"UCS-2LE", Declaring("UCS-2LE", kLight), wxString()},
        {"UCS-4", Declaring("UCS-4", kLight), wxString()},
        {"UTF-32LE", Declaring("UTF-32LE", kLight), wxString()},
        {"UTF-16 with its mark, declared UCS-2", Utf16(Declaring("UCS-2", kLight)), wxString()},
        {"a code page with lead bytes", Declaring("Shift_JIS", kLight), wxString()},
        {"entities nested ten deep", WithDoctype(NestedEntities(), "&l9;"), wxString()},
        {"one large entity used 80 times", WithDoctype(BigEntity(), BigEntityUses()), wxString()},
        {"markup from an entity",
         "<?xml version=\"1.0\"?><!DOCTYPE Korvane [<!ENTITY t \"<E2_LIGHT1_START Wert='0x10'/>\">]>"
         "<Korvane Version=\"201.008\">&t;</Korvane>",
         wxString()},
        {"a document type without entities", "<!DOCTYPE Korvane-Control>" + kLight, wxString()},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString file = dir.File(wxT("s.xml"));
        ASSERT_TRUE(configfile::WriteFileAtomic(file, c.xml));
        wxXmlDocument doc;
        // A document type is refused whether or not it declares entities. Encodings of more than
        // one byte per character are refused too, including UTF-16 announced by its mark.
        ASSERT_EQ(configfile::LoadDocument(doc, file), !c.label.empty());
        if (c.label.empty()) continue;
        EXPECT_EQ(configfile::KindOf(doc), configfile::DocKind::Settings);
        // FindElement finds the first real Licht1. The ones inside the CDATA section and the
        // comment do not count, and neither does the later "second".
        const wxXmlNode* light = configfile::FindElement(doc.GetRoot(), wxT("Licht1"), false);
        ASSERT_NE(light, nullptr);
        // The entity references &lt; &amp; &quot; come back as <&", and the windows-1252 byte 0x80
        // comes back as U+20AC.
        EXPECT_EQ(light->GetAttribute(wxT("Label")), c.label);
    }
}

