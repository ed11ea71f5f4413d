// The EEPROM parameter table: layout, texts, start values and lookups.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "FakeController.h"
#include "Korvane-E2Names.h"
#include "Korvane-Interface.h"
#include "RecordingReporter.h"

namespace {
// These kinds take one image long per byte; the others take a single long whatever their byte
// count.
bool IsCharKind(long type) {
    return type == E2TYPE_BYTES || type == E2TYPE_TEXT || type == E2TYPE_BYTES_DASH ||
           type == E2TYPE_HEX_DASH;
}
// A descriptor's slot in the image: the distance of its plValue from the start of that object's
// lE2Values.
long ImageIndex(const Korvane_Interface& k, const Korvane_IntE2ParmStru& d) {
    return static_cast<long>(d.plValue - k.lE2Values);
}

// Puts bytes into the port's result buffer as if a reply had arrived.
void SetReply(Korvane_Interface& k, const std::vector<unsigned char>& bytes) {
    // Writes through WriteByte at positions 0 upward; bytes past the new reply, left from an
    // earlier one, stay in the buffer.
    for (size_t i = 0; i < bytes.size(); ++i)
        k.pComPort->WriteByte(k.pComPort->ucReadBuffer, bytes[i], static_cast<long>(i));
    // lReadAnz is the reply length; GetBufEdges shows that GetBuf reads nothing at or past it.
    k.pComPort->lReadAnz = static_cast<long>(bytes.size());
}

class E2Table : public ::testing::Test {
protected:
    std::unique_ptr<Korvane_Interface> k{new Korvane_Interface()};
};
}

// 193 rows, of which the first 182 are written to the device, so E2_APPIDENT at index 181 is the
// last written row. Addresses run from 0 with no gap or overlap. Each row has 1, 2 or 12 bytes of
// kind HEX, DEC or TEXT, and image slots follow the IsCharKind rule.
TEST_F(E2Table, CoversTheEepromWithoutGaps) {
    ASSERT_EQ(k->lE2ParamAnz, 193);
    EXPECT_EQ(k->lE2WriteParamAnz, 182);
    EXPECT_EQ(k->pE2Params[181].sName, wxT("E2_APPIDENT"));
    EXPECT_EQ(k->pE2Params[182].lAddr, 233); // first parameter the device keeps

    // The address and image slot the next row must start at.
    long addr = 0, image = 0;
    std::set<wxString> names;
    for (long i = 0; i < k->lE2ParamAnz; ++i) {
        const Korvane_IntE2ParmStru& d = k->pE2Params[i];
        SCOPED_TRACE(d.sName.utf8_str().data());
        EXPECT_EQ(d.lAddr, addr);
        EXPECT_TRUE(d.lByteAnz == 1 || d.lByteAnz == 2 || d.lByteAnz == 12);
        EXPECT_TRUE(d.lType == E2TYPE_HEX || d.lType == E2TYPE_DEC || d.lType == E2TYPE_TEXT);
        EXPECT_EQ(ImageIndex(*k, d), image);
        // Both name lookups agree with the row's position in the table.
        EXPECT_EQ(E2ImageIndex(d.sName), image);
        EXPECT_EQ(E2ParamIndex(d.sName), i);
        // set::insert reports false for a name already seen.
        EXPECT_TRUE(names.insert(d.sName).second) << "name twice";
        EXPECT_FALSE(d.sText.empty());
        EXPECT_FALSE(d.sRemark.empty());
        addr += d.lByteAnz;
        image += IsCharKind(d.lType) ? d.lByteAnz : 1;
    }
    EXPECT_EQ(addr, 255); // byte 255 is the checksum
    EXPECT_EQ(image, E2_IMAGE_ANZ);

    // One row past the last is an all-empty end marker, so the table holds 194 entries.
    const Korvane_IntE2ParmStru& end = k->pE2Params[193];
    EXPECT_EQ(end.lAddr, -1);
    EXPECT_EQ(end.lByteAnz, 0);
    EXPECT_EQ(end.lType, 0);
    EXPECT_EQ(end.plValue, nullptr);
    EXPECT_EQ(end.lDefault, 0);
    EXPECT_TRUE(end.sName.empty() && end.sText.empty() && end.sRemark.empty());
}

// The ident takes addresses 221 to 232 and image slots 181 to 192, so the next slot,
// E2_LW_CALOFFSET, is 193.
TEST_F(E2Table, IdentAndClockOffsetSlots) {
    const Korvane_IntE2ParmStru& id = k->pE2Params[E2ParamIndex(wxT("E2_APPIDENT"))];
    EXPECT_EQ(id.lAddr, 221);
    EXPECT_EQ(id.lByteAnz, 12);
    EXPECT_EQ(id.lType, E2TYPE_TEXT);
    EXPECT_EQ(id.plValue, &k->lE2Values[181]);
    EXPECT_EQ(E2_APPIDENT, 181);
    EXPECT_EQ(E2_LW_CALOFFSET, 193); // right after the 12 characters
    EXPECT_EQ(E2_RTC_TIME_OFFS, 203);
    EXPECT_EQ(E2ImageIndex(wxT("E2_RTC_TIME_OFFS")), 203);
    // Unknown, empty and differently cased names all give -1.
    EXPECT_EQ(E2ImageIndex(wxT("E2_NO_SUCH")), -1);
    EXPECT_EQ(E2ParamIndex(wxT("")), -1);
    EXPECT_EQ(E2ImageIndex(wxT("e2_appident")), -1); // names are exact
}

// Names and texts end up in users' configuration files: a fingerprint of all
// of them catches any changed byte; a few rows are spelled out as well.
TEST_F(E2Table, TextsAreExact) {
    // A 64-bit FNV-1a hash over the UTF-8 of each row's name, text and remark, joined by tabs and
    // ended by a newline, so a changed separator or row order also changes the result.
    uint64_t h = 0xcbf29ce484222325ULL;
    for (long i = 0; i < k->lE2ParamAnz; ++i) {
        const Korvane_IntE2ParmStru& d = k->pE2Params[i];
        wxString line = d.sName + wxT("\t") + d.sText + wxT("\t") + d.sRemark + wxT("\n");
        const wxScopedCharBuffer u = line.utf8_str();
        for (size_t j = 0; j < u.length(); ++j) {
            h ^= static_cast<unsigned char>(u.data()[j]);
            h *= 0x100000001b3ULL;
        }
    }
    // Any intended change to a name, text or remark needs a new value here.
    EXPECT_EQ(h, 0xfc3e92f1e1c2385cULL);

    struct Row {
        const char* name;
        const char* text;   // UTF-8
        const char* remark; // UTF-8
    };
    // These spelled-out rows give a readable failure, where the fingerprint only says that
    // something changed.
    const Row rows[] = {
        {"E2_LIGHT1_BURNVAL", "(restliche) Einbrennzeit", "0..255 Stunden)"},
        {"E2_LIGHT6_MOONINTENS", "Max.Mondlicht-Intensität", "in 255 Schritten"},
        {"E2_SOCKINVERT", "XOR-Inverter",
         "für 12xSchaltSockel(Bits:0..11) und 4xOptoInputs(Bits:12..15"},
        {"E2_TE_COOLVAL", "Kühler-Temperatur",
         "in Zehntel-Grad-Celsius (Bits 0..8 Temp(0..51,1°C), 9..15 Hysterese (0..12,7°C)"},
        {"E2_LW_HYSTVAL", "LW-Hysterese", "Low-Teil in µS 2er-Schritten (für Wertebereich 0..16382)"},
        {"E2_LW_ALARMLO", "LW-Alarm low", "in µS 2er-Schritten (für Wertebereich 0..131070)"},
        {"E2_OP_CALDELAY", "Verzögerung vor der 1.Messung", "in Sekunden"},
        {"E2_APPIDENT", "Korvane-Gerätekennung", "Identifikationstring für die Applikation"},
        {"E2_RTC_TIME_OFFS", "RTC-Offset-Wert", "RTC-Offset-Wert in zehntel Sekunden pro Tag"},
    };
    for (const Row& r : rows) {
        long i = E2ParamIndex(wxString::FromUTF8(r.name));
        ASSERT_GE(i, 0) << r.name;
        EXPECT_EQ(k->pE2Params[i].sText, wxString::FromUTF8(r.text)) << r.name;
        EXPECT_EQ(k->pE2Params[i].sRemark, wxString::FromUTF8(r.remark)) << r.name;
    }
    // The µ is the micro sign, which cp1252 holds (0xB5).
    EXPECT_EQ(k->pE2Params[E2ParamIndex(wxT("E2_LW_HIVAL"))].sRemark[3].GetValue(), 0xB5u);
}

// The constructor's start image matches lDefault everywhere except these eight rows. Text rows are
// skipped: the ident's lDefault is 0, while its slots start as Korvane+-001.
TEST_F(E2Table, StartValuesDifferFromDefaultsOnlyWhereIntended) {
    struct Diff {
        const char* name;
        long start;
        long table;
    };
    const Diff diffs[] = {
        {"E2_OP_CONFIG", 216, 244},  {"E2_OP_DAYVAL", 117, 116},  {"E2_OP_NIGHTVAL", 121, 120},
        {"E2_OP_ALKVAL", 101, 100},  {"E2_OP_HYSTVAL", 100, 83},  {"E2_OP_ALARMHI", 131, 130},
        {"E2_OP_ALARMLO", 61, 60},   {"E2_SYSRUNHOURS", 0, 255},
    };
    std::set<wxString> differing;
    for (const Diff& d : diffs) {
        const wxString name = wxString::FromUTF8(d.name);
        differing.insert(name);
        const Korvane_IntE2ParmStru& p = k->pE2Params[E2ParamIndex(name)];
        EXPECT_EQ(*p.plValue, d.start) << d.name;
        EXPECT_EQ(p.lDefault, d.table) << d.name;
    }
    for (long i = 0; i < k->lE2ParamAnz; ++i) {
        const Korvane_IntE2ParmStru& p = k->pE2Params[i];
        if (p.lType == E2TYPE_TEXT || differing.count(p.sName)) continue;
        EXPECT_EQ(*p.plValue, p.lDefault) << p.sName.utf8_str().data();
    }
    EXPECT_EQ(k->lE2Values[E2_DAYBEG], 16320);
    EXPECT_EQ(k->lE2Values[E2_RTC_TIME_OFFS], 0);
    EXPECT_EQ(k->pE2Params[E2ParamIndex(wxT("E2_APPIDENT"))].lDefault, 0);
    const char* ident = "Korvane+-001";
    for (long j = 0; j < 12; ++j) EXPECT_EQ(k->lE2Values[E2_APPIDENT + j], ident[j]) << j;
}

// Each object's table reaches its own image, so a second object never reads
// through the first one's pointers.
TEST(E2TablePerObject, PointersIntoOwnImage) {
    // Two objects built one after the other get separate tables with the same layout, and every
    // pointer of b lies inside b's own image.
    std::unique_ptr<Korvane_Interface> a{new Korvane_Interface()};
    std::unique_ptr<Korvane_Interface> b{new Korvane_Interface()};
    EXPECT_NE(a->pE2Params, b->pE2Params);
    for (long i = 0; i < 193; ++i) {
        EXPECT_EQ(ImageIndex(*a, a->pE2Params[i]), ImageIndex(*b, b->pE2Params[i]));
        EXPECT_TRUE(b->pE2Params[i].plValue >= b->lE2Values &&
                    b->pE2Params[i].plValue < b->lE2Values + E2_IMAGE_ANZ);
    }
    *a->pE2Params[E2ParamIndex(wxT("E2_TE_DAYVAL"))].plValue = 1234;
    EXPECT_EQ(a->lE2Values[E2_TE_DAYVAL], 1234);
    EXPECT_EQ(b->lE2Values[E2_TE_DAYVAL], 1801);
    // After a is destroyed, b's pointer still reads b's own slot.
    a.reset();
    EXPECT_EQ(*b->pE2Params[E2ParamIndex(wxT("E2_TE_DAYVAL"))].plValue, 1801);
}

// A full image of distinct bytes: every parameter takes exactly its bytes,
// low byte first, and the checksum is the sum of bytes 0 to 254.
TEST_F(E2Table, GetBufLandsEveryParameterInItsSlot) {
    // Collects any message box GetBuf raises; none is expected for a whole, valid image.
    RecordingReporter reporter;
    std::vector<unsigned char> reply(256);
    // 7 is odd, so i*7+3 modulo 256 gives each of the 256 byte values once, and a byte read from
    // the wrong address shows.
    for (long i = 0; i < 256; ++i) reply[i] = static_cast<unsigned char>((i * 7 + 3) & 0xFF);
    SetReply(*k, reply);
    // No byte read can make -1, so a slot still at -1 was never written.
    for (long& v : k->lE2Values) v = -1;
    // GetBuf adds each byte it reads to lE2CheckSum, so the sum starts at 0.
    k->lE2CheckSum = 0;
    long sum = 0;
    for (long i = 0; i < k->lE2ParamAnz; ++i) {
        const Korvane_IntE2ParmStru& d = k->pE2Params[i];
        k->GetBuf(&d);
        // lE2Addr is left at the address after the row's last byte.
        EXPECT_EQ(k->lE2Addr, d.lAddr + d.lByteAnz);
        const long a = d.lAddr;
        if (d.lType == E2TYPE_TEXT) {
            for (long j = 0; j < d.lByteAnz; ++j) EXPECT_EQ(d.plValue[j], reply[a + j]);
        } else if (d.lByteAnz == 1) {
            EXPECT_EQ(*d.plValue, reply[a]) << d.sName.utf8_str().data();
        } else {
            EXPECT_EQ(*d.plValue, reply[a] + 256 * reply[a + 1]) << d.sName.utf8_str().data();
        }
        // Summing over all rows covers bytes 0 to 254, since the table ends at 255.
        for (long j = 0; j < d.lByteAnz; ++j) sum += reply[a + j];
    }
    for (long v : k->lE2Values) EXPECT_NE(v, -1); // every slot written
    EXPECT_EQ(k->lE2CheckSum, sum);
    // The last ident byte sits at 221 + 11, and the RTC offset takes the last two addresses before
    // the checksum byte.
    EXPECT_EQ(k->lE2Values[E2_APPIDENT + 11], reply[232]);
    EXPECT_EQ(k->lE2Values[E2_RTC_TIME_OFFS], reply[253] + 256 * reply[254]);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(E2Table, GetBufEdges) {
    RecordingReporter reporter;
    const Korvane_IntE2ParmStru& timer = k->pE2Params[E2ParamIndex(wxT("E2_TIMER1_START"))];
    // 92 bytes reach the end of E2_TIMER1_START, whose bytes at 90 and 91 make 0x3F48 = 16200, low
    // byte first.
    std::vector<unsigned char> reply(92, 0);
    reply[90] = 0x48;
    reply[91] = 0x3F;
    SetReply(*k, reply);
    // A start of 5 shows that GetBuf adds to the sum: 0x48 + 0x3F = 0x87.
    k->lE2CheckSum = 5;
    k->GetBuf(&timer);
    EXPECT_EQ(k->lE2Values[E2_TIMER1_START], 16200);
    EXPECT_EQ(k->lE2CheckSum, 5 + 0x87);

    // Beyond the reply: 0, nothing added, no message.
    const Korvane_IntE2ParmStru& stop = k->pE2Params[E2ParamIndex(wxT("E2_TIMER1_STOP"))];
    k->GetBuf(&stop);
    EXPECT_EQ(k->lE2Values[E2_TIMER1_STOP], 0);
    EXPECT_EQ(k->lE2Addr, 92);
    EXPECT_EQ(k->lE2CheckSum, 5 + 0x87);

    // A reply that ends inside the ident reads no byte beyond it.
    std::vector<unsigned char> shortReply(226, 0x41);
    SetReply(*k, shortReply);
    k->pComPort->WriteByte(k->pComPort->ucReadBuffer, 0x99, 226); // an older reply's byte
    k->lE2CheckSum = 0;
    k->GetBuf(&k->pE2Params[E2ParamIndex(wxT("E2_APPIDENT"))]);
    for (long j = 0; j < 12; ++j) EXPECT_EQ(k->lE2Values[E2_APPIDENT + j], j < 5 ? 0x41 : 0) << j;
    EXPECT_EQ(k->lE2CheckSum, 5 * 0x41);

    // Numbers of 4 bytes are handled, low byte first; other counts are refused.
    long v = -1;
    // A copy of the timer row, pointed at a local long, tries byte counts the table does not use.
    Korvane_IntE2ParmStru four = timer;
    four.lAddr = 0;
    four.lByteAnz = 4;
    four.plValue = &v;
    SetReply(*k, {0x78, 0x56, 0x34, 0x12});
    k->GetBuf(&four);
    EXPECT_EQ(v, 0x12345678);
    EXPECT_TRUE(reporter.messages.empty());
    // Three bytes are refused: the value is set to 0 and one warning box is raised with this text,
    // caption and style.
    four.lByteAnz = 3;
    k->GetBuf(&four);
    EXPECT_EQ(v, 0);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text, wxString(L"Nicht unterstützte Byte-Anzahl: 3"));
    EXPECT_EQ(reporter.messages[0].caption, wxT("GetBuf-Parameter"));
    EXPECT_EQ(reporter.messages[0].style, wxOK | wxICON_EXCLAMATION | wxSTAY_ON_TOP);
}

// PutBuf sends a parameter's bytes, low byte first, and counts the echoed ones.
TEST(E2PutBuf, SendsBytesAndCountsEchoes) {
    // The fake controller echoes each byte it receives, except the value in flip, which comes back
    // inverted.
    FakeController fake;
    int flip = -1; // byte value whose echo comes back wrong
    // The handler reads flip and the test changes it, each under mu.
    std::mutex mu;
    fake.SetFallbackHandler([&](FakeController::Session& s) {
        std::lock_guard<std::mutex> l(mu);
        s.Write({static_cast<unsigned char>(s.Cmd() == flip ? s.Cmd() ^ 0xFF : s.Cmd())});
    });
    std::unique_ptr<Korvane_Interface> k{new Korvane_Interface()};
    ASSERT_TRUE(k->pComPort->Open(wxString::FromUTF8(fake.Path().c_str()), wxT("115200,n,8,1"), 20));

    const Korvane_IntE2ParmStru& timer = k->pE2Params[E2ParamIndex(wxT("E2_TIMER1_START"))];
    // 0x3F48 goes out as 0x48, then 0x3F; both echoes match, so lE2CheckSum gains 0x87 and lE2Addr
    // ends at 92.
    k->lE2Values[E2_TIMER1_START] = 0x3F48;
    k->lE2CheckSum = 0;
    fake.ClearReceived();
    EXPECT_TRUE(k->PutBuf(&timer));
    EXPECT_EQ(fake.Received(), (Bytes{0x48, 0x3F}));
    EXPECT_EQ(k->lE2CheckSum, 0x87);
    EXPECT_EQ(k->lE2Addr, 92);

    // The ident: the low byte of each of its longs.
    const Korvane_IntE2ParmStru& id = k->pE2Params[E2ParamIndex(wxT("E2_APPIDENT"))];
    // Only the low byte of each long is sent, so -28 goes out as 0xE4; the other 11 bytes are the
    // start ident after its K.
    k->lE2Values[E2_APPIDENT] = -28; // stored signed, sent as 0xE4
    fake.ClearReceived();
    k->lE2CheckSum = 0;
    EXPECT_TRUE(k->PutBuf(&id));
    Bytes want = {0xE4};
    for (const char* p = "orvane+-001"; *p; ++p) want.push_back(static_cast<unsigned char>(*p));
    EXPECT_EQ(fake.Received(), want);
    long sum = 0;
    for (unsigned char b : want) sum += b;
    EXPECT_EQ(k->lE2CheckSum, sum);

    // One wrong echo: still true, that byte not counted; all wrong: false.
    {
        std::lock_guard<std::mutex> l(mu);
        // With flip at 0x3F, the high byte's echo is wrong: PutBuf still returns true and counts
        // only 0x48. With both bytes 0x3F, every echo is wrong, so PutBuf returns false and adds
        // nothing. lE2Addr reaches 92 either way.
        flip = 0x3F;
    }
    k->lE2CheckSum = 0;
    EXPECT_TRUE(k->PutBuf(&timer));
    EXPECT_EQ(k->lE2CheckSum, 0x48);
    EXPECT_EQ(k->lE2Addr, 92);
    k->lE2Values[E2_TIMER1_START] = 0x3F3F;
    k->lE2CheckSum = 0;
    EXPECT_FALSE(k->PutBuf(&timer));
    EXPECT_EQ(k->lE2CheckSum, 0);
    EXPECT_EQ(k->lE2Addr, 92);
    // Closes the port opened on the fake controller.
    k->pComPort->Close();
}
