// Command exchange, simple commands and Korvane_ReadData against the fake controller.
#include <gtest/gtest.h>

#include <atomic>

#include "CommandTest.h"
#include "Timing.h"

using Fault = FakeController::Fault;

namespace {
Bytes Seq(size_t n, unsigned char first = 1) {
    Bytes b;
    for (size_t i = 0; i < n; ++i) b.push_back(static_cast<unsigned char>(first + i));
    return b;
}

class FramingTest : public CommandTest {
protected:
    void SetUp() override { Prepare(30); }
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
        ExpectMessages({wxString(L"Fehler in der Übertragung zum Korvane..")}, wxT("Send Simple-Command"),
                       wxOK | wxICON_ERROR | wxSTAY_ON_TOP);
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
    ExpectMessages({wxT("Error: ReadAnz: 21, Soll: 24")}, wxT("Read-Data"), kExcl);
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
    ExpectMessages({wxT("Error: SendCMD")}, wxT("Read-Data"), kExcl);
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
    // Echo at once (its receive ends at t/2), ACK_BYTE at 3 t: in attempt 3,
    // whose receive ends at 3.5 t and leaves 7 attempts, up to 10.5 t. The
    // repeated command comes half an attempt before that end or half an
    // attempt after it: a slow machine only makes the attempts end later, so
    // half an attempt is what scheduling may add to the 11 waits before, and a
    // busy machine adds tens of milliseconds to each.
    const long t = 500;
    k->lComTimeOut = t;
    std::atomic<bool> done{false};
    auto script = [t, &done](long repeatAt) {
        return [t, repeatAt, &done](FakeController::Session& s) {
            const auto start = Clock::now();
            s.Write({s.Cmd()});
            SleepUntilMs(start, 3 * t);
            s.Write({ACK_BYTE});
            SleepUntilMs(start, repeatAt);
            s.Write({s.Cmd(), END_BYTE});
            done = true;
        };
    };
    fake.SetHandler(CMD_KEY_F4, script(10 * t)); // in attempt 7 of 7
    EXPECT_TRUE(k->Korvane_SendSimpleCmd(port, CMD_KEY_F4));
    done = false;
    fake.SetHandler(CMD_KEY_F4, script(11 * t)); // would be attempt 8: none left
    EXPECT_FALSE(k->Korvane_SendSimpleCmd(port, CMD_KEY_F4));
    // The late device finishes before the next command opens the port.
    while (!done) SleepMs(5);

    // An ACK at the first attempt leaves nine for the repeated command: up
    // to 9.5 t, as the echo's receive ends at t/2.
    fake.SetHandler(CMD_KEY_F5, [t](FakeController::Session& s) {
        const auto start = Clock::now();
        s.Write({s.Cmd(), ACK_BYTE});
        SleepUntilMs(start, 9 * t);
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
    // A long timeout: a single attempt would take seconds.
    k->lComTimeOut = 4000;
    ASSERT_TRUE(k->pComPort->Open(port, wxT("115200,n,8,1"), 30));
    auto t0 = Clock::now();
    EXPECT_FALSE(k->Korvane_SendSimpleCmd(port, CMD_KEY_F1));
    EXPECT_LT(MsSince(t0), 2000);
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
