// The fake controller's paced line, which the benchmark times against, and
// its turns, which a late device thread must not split.
#include <gtest/gtest.h>

#include "FakeController.h"
#include "Korvane-Interface.h"
#include "RecordingReporter.h"
#include "Timing.h"

TEST(FakePacing, ReplyKeepsItsBytesAndTakesItsWireTime) {
    RecordingReporter reporter;
    FakeController fake;
    fake.SetPaced(true);
    Bytes data(256);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 7 + 3);
    fake.SetReply(CMD_READ_INTE2, data);
    Korvane_Interface k;
    // A gap of t/2 inside the paced reply would split it. The device thread
    // sleeps between its bytes, and a busy machine wakes it tens of
    // milliseconds late: t/2 lies well beyond that, so only a gap the pacing
    // itself left would split the reply.
    k.lComTimeOut = 400;
    ASSERT_TRUE(k.pComPort->Open(wxString::FromUTF8(fake.Path().c_str()), wxT("115200,n,8,1"), k.lComTimeOut));
    const auto t0 = Clock::now();
    const bool ok = k.Korvane_ReadData(CMD_READ_INTE2, 256);
    const long ms = MsSince(t0);
    ASSERT_TRUE(ok);
    ASSERT_EQ(k.pComPort->lReadAnz, 256);
    const unsigned char* got = reinterpret_cast<const unsigned char*>(k.pComPort->ucReadBuffer);
    EXPECT_EQ(Bytes(got, got + 256), data);
    k.pComPort->Close();
    // Command, echo, ACK, command again, 256 bytes and END at line rate, and
    // the pause of t/2 that ends the one receive they all arrive in.
    EXPECT_GE(ms, static_cast<long>(FakeController::WireMicros(4 + 256 + 1) / 1000.0) + k.lComTimeOut / 2);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST(FakeTurn, ADeviceThreadLateBetweenAckAndReplySendsThemAsOneBurst) {
    // The pause stands for a device thread the machine did not run: the PC
    // takes a gap of t/2 after the acknowledgement for the end of a burst and
    // gives up t later, long before 3 t; its wait for the echo lasts 9 t.
    static constexpr long t = 100;
    RecordingReporter reporter;
    FakeController fake;
    const Bytes data = {1, 2, 3, 4, 5, 6, 7, 8};
    fake.SetHandler(CMD_STATUS_RTC, [data](FakeController::Session& s) {
        if (!s.Ack()) return;
        SleepMs(3 * t);
        s.Reply(data);
    });
    Korvane_Interface k;
    k.lComTimeOut = t;
    ASSERT_TRUE(k.pComPort->Open(wxString::FromUTF8(fake.Path().c_str()), wxT("115200,n,8,1"), t));
    ASSERT_TRUE(k.Korvane_ReadData(CMD_STATUS_RTC, 8));
    ASSERT_EQ(k.pComPort->lReadAnz, 8);
    const unsigned char* got = reinterpret_cast<const unsigned char*>(k.pComPort->ucReadBuffer);
    EXPECT_EQ(Bytes(got, got + 8), data);
    k.pComPort->Close();
    EXPECT_TRUE(reporter.messages.empty());
}
