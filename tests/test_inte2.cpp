// Configuration read and write against the fake controller's EEPROM.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CommandTest.h"
#include "FakeEepromDevice.h"
#include "FakeStatusDevice.h"
#include "FirmwareGate.h"
#include "Korvane-E2Names.h"

using Fault = FakeController::Fault;

namespace {
const long kExcl = wxOK | wxICON_EXCLAMATION | wxSTAY_ON_TOP;
const wxString kWriteFailed = wxString(L"Übertragung der Konfiguration ist fehlgeschlagen..");

// 256 different bytes (37 is odd, so i -> 37i + 11 runs through all of them);
// the ident at 221..232 gets bytes above 0x7F too.
Bytes DistinctEeprom() {
    Bytes b(256);
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<unsigned char>(i * 37 + 11);
    return FakeEepromDevice::WithChecksum(b);
}

class IntE2Test : public CommandTest {
protected:
    FakeEepromDevice eeprom{fake};

    void SetUp() override {
        Prepare(100); // every byte of a write waits 9 t for its echo: far beyond a device thread the machine runs late
        k->fFirmwareVersion = std::strtof("201.008", nullptr);
    }
    std::vector<long> Image() { return std::vector<long>(k->lE2Values, k->lE2Values + E2_IMAGE_ANZ); }
    void ExpectWriteMessages(const std::vector<wxString>& texts) {
        ExpectMessages(texts, wxT("E2-Konfiguration"), kExcl);
    }
    // What the device must receive for an image: the command, bytes 0..232
    // and the checksum of those of them that were echoed.
    Bytes WireOf(const Bytes& e, long leftOut = -1) {
        Bytes w = {CMD_WRITE_INTE2};
        unsigned sum = 0;
        for (long a = 0; a <= 232; ++a) {
            w.push_back(e[a]);
            if (a != leftOut) sum += e[a];
        }
        w.push_back(static_cast<unsigned char>(sum));
        return w;
    }
};
}

TEST(FirmwareGate, ComparesThreeDecimals) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {{"201.008", true}, {"201.0084", true}, {"201.007", false}, {"201.0086", false},
                 {"201.08", false}, {"0", false},       {"1201.008", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FirmwareVersionMatches(std::strtof(c.text, nullptr)), c.ok);
    }
}

TEST(FirmwareGate, IgnoresTheLocale) {
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
    const bool ok = FirmwareVersionMatches(201.008f);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_TRUE(ok);
}

TEST_F(IntE2Test, ReadSpreadsTheEepromOverTheImage) {
    const Bytes e = DistinctEeprom();
    eeprom.SetEeprom(e);
    ASSERT_TRUE(k->Korvane_ReadIntE2(port));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_FALSE(k->pComPort->IsOpen());
    for (long i = 0; i < k->lE2ParamAnz; ++i) {
        const Korvane_IntE2ParmStru& d = k->pE2Params[i];
        SCOPED_TRACE(d.sName);
        if (d.lType == E2TYPE_TEXT) {
            for (long c = 0; c < d.lByteAnz; ++c) EXPECT_EQ(d.plValue[c], e[d.lAddr + c]);
        } else {
            long want = 0;
            for (long c = d.lByteAnz - 1; c >= 0; --c) want = want * 256 + e[d.lAddr + c];
            EXPECT_EQ(*d.plValue, want);
        }
    }
    EXPECT_EQ(k->lE2Values[E2_TIMER1_START], e[90] + 256 * e[91]);
    EXPECT_EQ(k->lE2Values[E2_APPIDENT + 11], e[232]);
    EXPECT_EQ(k->lE2Values[E2_RTC_TIME_OFFS], e[253] + 256 * e[254]);
}

TEST_F(IntE2Test, RoundTripStoresExactlyTheNewBytes) {
    const Bytes e = DistinctEeprom();
    eeprom.SetEeprom(e);
    ASSERT_TRUE(k->Korvane_ReadIntE2(port));

    k->lE2Values[E2_LIGHT1_START] = 0x12;
    k->lE2Values[E2_TIMER1_START] = 0xBEEF;
    k->lE2Values[E2_SOCKINVERT] = 0x0102;
    // The ident as the text reader stores it: characters above 0x7F signed.
    const char ident[] = "Aquar\xE4um \xD6l\xFC";
    for (int i = 0; i < 12; ++i) k->lE2Values[E2_APPIDENT + i] = static_cast<signed char>(ident[i]);
    Bytes want = e;
    want[0] = 0x12;
    want[90] = 0xEF;
    want[91] = 0xBE;
    want[163] = 0x02;
    want[164] = 0x01;
    std::memcpy(&want[221], ident, 12);
    want = FakeEepromDevice::WithChecksum(want); // 233..254 stay the device's

    fake.ClearReceived();
    ASSERT_TRUE(k->Korvane_WriteIntE2(port));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(eeprom.Eeprom(), want);
    EXPECT_EQ(eeprom.StoredWrites(), 1);
    EXPECT_EQ(fake.Received(), WireOf(want));
    EXPECT_EQ(k->lComTimeOut, 100);
    EXPECT_FALSE(k->pComPort->IsOpen());

    // Reading back gives the image that was written.
    const std::vector<long> written = Image();
    ASSERT_TRUE(k->Korvane_ReadIntE2(port));
    std::vector<long> back = Image();
    for (int i = 0; i < 12; ++i) back[E2_APPIDENT + i] = static_cast<signed char>(back[E2_APPIDENT + i]);
    EXPECT_EQ(back, written);
}

TEST_F(IntE2Test, WrongFirmwareSendsNoByte) {
    eeprom.SetEeprom(DistinctEeprom());
    k->fFirmwareVersion = std::strtof("201.007", nullptr);
    EXPECT_FALSE(k->Korvane_WriteIntE2(port));
    ExpectWriteMessages({wxT("Falsche Firmware gefunden.."), kWriteFailed});
    EXPECT_TRUE(fake.Received().empty());
    EXPECT_EQ(eeprom.Eeprom(), DistinctEeprom());
}

TEST_F(IntE2Test, GateTakesTheVersionOfTheLastIdentBlock) {
    FakeStatusDevice status(fake);
    eeprom.SetEeprom(DistinctEeprom());
    ASSERT_TRUE(k->Korvane_ReadIntE2(port));
    status.Update([](FakeStatus& s) { s.firmware = "201.007"; });
    k->lStatusCycle = 0; // the next short read takes the ident block
    k->Korvane_ReadStatus(port, false);
    EXPECT_FALSE(k->Korvane_WriteIntE2(port));
    EXPECT_EQ(fake.CommandCount(CMD_WRITE_INTE2), 0);
    ExpectWriteMessages({wxT("Falsche Firmware gefunden.."), kWriteFailed});

    reporter.messages.clear();
    status.Update([](FakeStatus& s) { s.firmware = "201.008"; });
    k->lStatusCycle = 0;
    k->Korvane_ReadStatus(port, false);
    EXPECT_TRUE(k->Korvane_WriteIntE2(port));
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(IntE2Test, DamagedReadLeavesTheImage) {
    const std::vector<long> start = Image();
    Bytes e = DistinctEeprom();
    e[255] ^= 0x01;
    eeprom.SetEeprom(e);
    EXPECT_FALSE(k->Korvane_ReadIntE2(port));
    EXPECT_EQ(Image(), start);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_FALSE(k->pComPort->IsOpen());

    // A short reply or a wrong end byte changes nothing either.
    eeprom.SetEeprom(DistinctEeprom());
    fake.Misbehave(CMD_READ_INTE2, Fault::WrongEnd, 0x00);
    EXPECT_FALSE(k->Korvane_ReadIntE2(port));
    EXPECT_TRUE(reporter.messages.empty());
    fake.Misbehave(CMD_READ_INTE2, Fault::ShortReply, 1);
    EXPECT_FALSE(k->Korvane_ReadIntE2(port));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text, wxT("Error: ReadAnz: 256, Soll: 257"));
    EXPECT_EQ(Image(), start);
    EXPECT_EQ(k->lComTimeOut, 100 + 5);

    EXPECT_FALSE(k->Korvane_ReadIntE2(wxT("/dev/null")));
    EXPECT_EQ(reporter.messages.size(), 1u);
}

TEST_F(IntE2Test, CorruptedEchoFailsTheWrite) {
    // The low byte of E2_TIMER1_START comes back wrong: the PC leaves it out
    // of its checksum, the device counts it, and the device's checksum differs.
    const Bytes e = DistinctEeprom();
    eeprom.SetEeprom(e);
    ASSERT_TRUE(k->Korvane_ReadIntE2(port));
    fake.ClearReceived();
    fake.Misbehave(CMD_WRITE_INTE2, Fault::WrongDataEcho, 90);
    EXPECT_FALSE(k->Korvane_WriteIntE2(port));
    ExpectWriteMessages({kWriteFailed});
    EXPECT_EQ(fake.Received(), WireOf(e, 90)); // the transfer went on to the end
    EXPECT_EQ(eeprom.StoredWrites(), 0);
}

TEST_F(IntE2Test, WrongEchoOfAZeroByteFailsThoughTheChecksumsAgree) {
    // The low byte of E2_TIMER1_START is 0; its high byte gets through, so
    // the transfer goes on.
    Bytes e = DistinctEeprom();
    e[90] = 0x00;
    e = FakeEepromDevice::WithChecksum(e);
    eeprom.SetEeprom(e);
    ASSERT_TRUE(k->Korvane_ReadIntE2(port));
    fake.Misbehave(CMD_WRITE_INTE2, Fault::WrongDataEcho, 90);
    EXPECT_FALSE(k->Korvane_WriteIntE2(port));
    ExpectWriteMessages({kWriteFailed});
    EXPECT_EQ(eeprom.StoredWrites(), 1); // the device itself was content
}

TEST_F(IntE2Test, DeviceThatStopsHalfWay) {
    const Bytes e = DistinctEeprom();
    eeprom.SetEeprom(e);
    ASSERT_TRUE(k->Korvane_ReadIntE2(port));
    fake.ClearReceived();
    // Silent from byte 100 on: E2_TIMER2_START (100, 101) gets no echo and
    // the transfer stops after it.
    fake.Misbehave(CMD_WRITE_INTE2, Fault::StopAfterData, 100);
    EXPECT_FALSE(k->Korvane_WriteIntE2(port));
    ExpectWriteMessages({kWriteFailed});
    Bytes want = {CMD_WRITE_INTE2};
    want.insert(want.end(), e.begin(), e.begin() + 102);
    EXPECT_EQ(fake.Received(), want);
    EXPECT_EQ(eeprom.Eeprom(), e);
}

TEST_F(IntE2Test, DeviceChecksumAndEndDecide) {
    eeprom.SetEeprom(DistinctEeprom());
    ASSERT_TRUE(k->Korvane_ReadIntE2(port));
    eeprom.SetChecksumReplyDelta(1);
    EXPECT_FALSE(k->Korvane_WriteIntE2(port));
    ExpectWriteMessages({kWriteFailed});

    reporter.messages.clear();
    eeprom.SetChecksumReplyDelta(0);
    fake.Misbehave(CMD_WRITE_INTE2, Fault::NoEnd);
    EXPECT_FALSE(k->Korvane_WriteIntE2(port));
    ExpectWriteMessages({kWriteFailed});

    reporter.messages.clear();
    EXPECT_FALSE(k->Korvane_WriteIntE2(wxT("/dev/null")));
    ExpectWriteMessages({kWriteFailed});
}
