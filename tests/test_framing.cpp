// Command exchange, simple commands and Korvane_ReadData against the fake controller.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "FakeController.h"
#include "Korvane-Interface.h"
#include "RecordingReporter.h"

using Fault = FakeController::Fault;

namespace {
using Clock = std::chrono::steady_clock;
long MsSince(Clock::time_point t) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}
void SleepMs(long ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

Bytes Seq(size_t n, unsigned char first = 1) {
    Bytes b;
    for (size_t i = 0; i < n; ++i) b.push_back(static_cast<unsigned char>(first + i));
    return b;
}

class FramingTest : public ::testing::Test {
protected:
    FakeController fake;
    RecordingReporter reporter;
    std::unique_ptr<Korvane_Interface> k{new Korvane_Interface()};
    wxString port = wxString::FromUTF8(fake.Path().c_str());

    void SetUp() override {
        k->lComTimeOut = 30;
        reporter.onMessage = [this] { EXPECT_FALSE(k->pComPort->IsOpen()) << "box over an open port"; };
    }
    // Korvane_ReadData inside its frame, as the command methods run it; the
    // reply is kept in `reply` before the port closes.
    bool ReadData(long cmd, long n) {
        reply.clear();
        if (!k->pComPort->Open(port, wxT("115200,n,8,1"), k->lComTimeOut)) return false;
        bool ok = k->Korvane_ReadData(cmd, n);
        if (ok) {
            EXPECT_TRUE(k->pComPort->IsOpen()); // the caller closes
            for (long i = 0; i < k->pComPort->lReadAnz; ++i)
                reply.push_back(static_cast<unsigned char>(
                    k->pComPort->ReadByte(k->pComPort->ucReadBuffer, i)));
        }
        k->pComPort->Close();
        return ok;
    }
    Bytes reply;
    void ExpectOneMessage(const wxString& text, const wxString& caption, long style) {
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].text, text);
        EXPECT_EQ(reporter.messages[0].caption, caption);
        EXPECT_EQ(reporter.messages[0].style, style);
    }
};

const long kExcl = wxOK | wxICON_EXCLAMATION | wxSTAY_ON_TOP;
}

TEST(ProtocolConstants, BytesAndVersion) {
    EXPECT_EQ(ACK_BYTE, 0x5A);
    EXPECT_EQ(END_BYTE, 0xA5);
    EXPECT_STREQ(FIRMWARE_VERSION, "201.008");
    const long cmds[] = {CMD_WRITE_USERAREA, CMD_READ_USERAREA, CMD_STATUS_IDENT, CMD_STATUS_STATE,
                         CMD_STATUS_MESSWERTE, CMD_STATUS_LIGHTS, CMD_STATUS_RTC, CMD_SET_TIMEDATE,
                         CMD_READ_INTE2, CMD_WRITE_INTE2, CMD_READ_EXTE2, CMD_RESET_EXTE2,
                         CMD_RESET_WWLOG, CMD_DS18X20_CALIB, CMD_FIRMWARE_UPDATE, CMD_KEY_F1,
                         CMD_KEY_F2, CMD_KEY_F3, CMD_KEY_F4, CMD_KEY_F5, CMD_KEY_F6, CMD_KEY_F7};
    const long want[] = {0xDF, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9,
                         0xEA, 0xEB, 0xEC, 0xEF, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7};
    for (size_t i = 0; i < sizeof(want) / sizeof(want[0]); ++i) EXPECT_EQ(cmds[i], want[i]);
}

TEST(ProtocolObject, StartsWithPortAndTimeouts) {
    Korvane_Interface k;
    ASSERT_NE(k.pComPort, nullptr);
    EXPECT_EQ(k.plComTimeOut, &k.pComPort->lTimeOut);
    EXPECT_EQ(*k.plComTimeOut, 750);
    EXPECT_EQ(k.lComTimeOut, 0);
    EXPECT_EQ(k.lStatusCycle, 0);
    EXPECT_EQ(k.fFirmwareVersion, 0.0f);
    EXPECT_STREQ(k.szFirmware, "");
    EXPECT_STREQ(k.szKennung, "");
    EXPECT_FALSE(k.pComPort->IsOpen());
}

TEST_F(FramingTest, SimpleCommandSendsItsByteAndEnds) {
    EXPECT_TRUE(k->Korvane_SendSimpleCmd(port, CMD_KEY_F1));
    EXPECT_EQ(fake.Received(), Bytes({0xF1}));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_FALSE(k->pComPort->IsOpen());
    EXPECT_EQ(*k->plComTimeOut, 30);
}

TEST_F(FramingTest, SimpleCommandFailuresShowOneMessageAndKeepTimeout) {
    struct Case {
        Fault fault;
        long param;
    } cases[] = {{Fault::WrongEcho, 0}, {Fault::NoAck, 0},       {Fault::WrongAck, 0x11},
                 {Fault::WrongRepeat, 0x22}, {Fault::WrongEnd, 0x00}, {Fault::NoEnd, 0},
                 {Fault::Silent, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        reporter.messages.clear();
        fake.Misbehave(CMD_KEY_F3, c.fault, c.param);
        EXPECT_FALSE(k->Korvane_SendSimpleCmd(port, CMD_KEY_F3));
        ExpectOneMessage(wxString(L"Fehler in der Übertragung zum Korvane.."),
                         wxT("Send Simple-Command"), wxOK | wxICON_ERROR | wxSTAY_ON_TOP);
        EXPECT_EQ(k->lComTimeOut, 30);
        EXPECT_FALSE(k->pComPort->IsOpen());
    }
}

TEST_F(FramingTest, SilentDeviceCostsNineAttempts) {
    fake.Misbehave(CMD_KEY_F2, Fault::Silent);
    auto t0 = Clock::now();
    EXPECT_FALSE(k->Korvane_SendSimpleCmd(port, CMD_KEY_F2));
    long took = MsSince(t0);
    EXPECT_GE(took, 9 * 30 - 10);
    EXPECT_LT(took, 9 * 30 + 400);
    EXPECT_EQ(reporter.messages.size(), 1u);
    EXPECT_FALSE(k->pComPort->IsOpen());
}

TEST_F(FramingTest, ReadDataFixedLengthReply) {
    fake.SetReply(CMD_STATUS_IDENT, Seq(23, 0x10));
    ASSERT_TRUE(ReadData(CMD_STATUS_IDENT, 23));
    EXPECT_EQ(reply, Seq(23, 0x10));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(k->lComTimeOut, 30);
}

TEST_F(FramingTest, ReadDataShortReplyNamesCountsAndGrowsTimeout) {
    fake.SetReply(CMD_STATUS_IDENT, Seq(20));
    EXPECT_FALSE(ReadData(CMD_STATUS_IDENT, 23));
    ExpectOneMessage(wxT("Error: ReadAnz: 21, Soll: 24"), wxT("Read-Data"), kExcl);
    EXPECT_EQ(k->lComTimeOut, 35);
}

TEST_F(FramingTest, ReadDataWrongEndIsSilentAndKeepsTimeout) {
    fake.SetReply(CMD_STATUS_IDENT, Seq(23));
    fake.Misbehave(CMD_STATUS_IDENT, Fault::WrongEnd, 0x00);
    EXPECT_FALSE(ReadData(CMD_STATUS_IDENT, 23));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(k->lComTimeOut, 30);
}

TEST_F(FramingTest, ReadDataWrongEchoFailsTheExchange) {
    fake.SetReply(CMD_STATUS_RTC, Seq(8));
    fake.Misbehave(CMD_STATUS_RTC, Fault::WrongEcho);
    EXPECT_FALSE(ReadData(CMD_STATUS_RTC, 8));
    ExpectOneMessage(wxT("Error: SendCMD"), wxT("Read-Data"), kExcl);
    EXPECT_EQ(k->lComTimeOut, 35);
}

TEST_F(FramingTest, ReadDataOpenLength) {
    // Any length that ends in END_BYTE, including END_BYTE alone.
    fake.SetReply(CMD_READ_EXTE2, Seq(300));
    ASSERT_TRUE(ReadData(CMD_READ_EXTE2, 0));
    EXPECT_EQ(reply, Seq(300));
    fake.SetReply(CMD_READ_EXTE2, Bytes());
    ASSERT_TRUE(ReadData(CMD_READ_EXTE2, 0));
    EXPECT_TRUE(reply.empty());

    // Nothing after the acknowledgement: a failure, and no read before the buffer.
    fake.SetHandler(CMD_READ_EXTE2, [](FakeController::Session& s) { s.Ack(); });
    EXPECT_FALSE(ReadData(CMD_READ_EXTE2, 0));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(k->lComTimeOut, 30);
}

TEST_F(FramingTest, RepeatedCommandGetsTheAttemptsTheAckLeft) {
    // Echo at once, ACK_BYTE in the third attempt, then the repeated command
    // after six or after seven more silent attempts.
    const long t = 100;
    k->lComTimeOut = t;
    auto script = [t](long repeatAfter) {
        return [t, repeatAfter](FakeController::Session& s) {
            s.Write({s.Cmd()});
            SleepMs(3 * t); // echo receive ends at t/2; attempts 1, 2 silent
            s.Write({ACK_BYTE});
            SleepMs(repeatAfter);
            s.Write({s.Cmd(), END_BYTE});
        };
    };
    fake.SetHandler(CMD_KEY_F4, script(7 * t)); // in attempt 7 of 7
    EXPECT_TRUE(k->Korvane_SendSimpleCmd(port, CMD_KEY_F4));
    fake.SetHandler(CMD_KEY_F4, script(8 * t)); // would be attempt 8: none left
    EXPECT_FALSE(k->Korvane_SendSimpleCmd(port, CMD_KEY_F4));
    SleepMs(2 * t); // let the late device finish before the next command

    // An ACK at the first attempt leaves nine for the repeated command.
    fake.SetHandler(CMD_KEY_F5, [t](FakeController::Session& s) {
        s.Write({s.Cmd(), ACK_BYTE});
        SleepMs(9 * t);
        s.Write({s.Cmd(), END_BYTE});
    });
    EXPECT_TRUE(k->Korvane_SendSimpleCmd(port, CMD_KEY_F5));
}

TEST_F(FramingTest, TimeoutGrowthStopsAt995) {
    fake.SetReply(CMD_STATUS_RTC, Seq(8));
    fake.Misbehave(CMD_STATUS_RTC, Fault::WrongEcho, 0, 2);
    k->lComTimeOut = 993;
    EXPECT_FALSE(ReadData(CMD_STATUS_RTC, 8));
    EXPECT_EQ(k->lComTimeOut, 995);
    EXPECT_FALSE(ReadData(CMD_STATUS_RTC, 8));
    EXPECT_EQ(k->lComTimeOut, 995);
}

TEST_F(FramingTest, PortAlreadyOpenFailsAtOnce) {
    ASSERT_TRUE(k->pComPort->Open(port, wxT("115200,n,8,1"), 30));
    auto t0 = Clock::now();
    EXPECT_FALSE(k->Korvane_SendSimpleCmd(port, CMD_KEY_F1));
    EXPECT_LT(MsSince(t0), 100);
    EXPECT_TRUE(fake.Received().empty());
    EXPECT_FALSE(k->pComPort->IsOpen());
    EXPECT_EQ(reporter.messages.size(), 1u);
}

TEST_F(FramingTest, NonTtyPortIsRefused) {
    EXPECT_FALSE(k->Korvane_SendSimpleCmd(wxT("/dev/null"), CMD_KEY_F1));
    EXPECT_EQ(reporter.messages.size(), 1u);
    EXPECT_FALSE(k->pComPort->IsOpen());
}

TEST_F(FramingTest, DataBytesAreEchoedOneByOne) {
    std::vector<Bytes> got(1);
    fake.SetHandler(CMD_RESET_EXTE2, [&got](FakeController::Session& s) {
        if (s.Ack() && s.TakeData(1, &got[0])) s.End();
    });
    ASSERT_TRUE(k->pComPort->Open(port, wxT("115200,n,8,1"), 30));
    EXPECT_TRUE(k->Korvane_SendCmd(CMD_RESET_EXTE2));
    EXPECT_TRUE(k->Korvane_SendData(0x103)); // low byte only
    EXPECT_EQ(k->Korvane_ReadOneByte(), END_BYTE);
    EXPECT_EQ(k->Korvane_ReadOneByte(), -1); // nothing more: no stale byte
    k->pComPort->Close();
    EXPECT_EQ(got[0], Bytes({0x03}));
}
