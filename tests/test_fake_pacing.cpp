// The fake controller's paced line, which the benchmark times against.
#include <gtest/gtest.h>

#include <chrono>

#include "FakeController.h"
#include "Korvane-Interface.h"
#include "RecordingReporter.h"

TEST(FakePacing, ReplyKeepsItsBytesAndTakesItsWireTime) {
    RecordingReporter reporter;
    FakeController fake;
    fake.SetPaced(true);
    Bytes data(256);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 7 + 3);
    fake.SetReply(CMD_READ_INTE2, data);
    Korvane_Interface k;
    // A short timeout: a gap inside the paced reply would split it.
    k.lComTimeOut = 10;
    ASSERT_TRUE(k.pComPort->Open(wxString::FromUTF8(fake.Path().c_str()), wxT("115200,n,8,1"), k.lComTimeOut));
    const auto t0 = std::chrono::steady_clock::now();
    const bool ok = k.Korvane_ReadData(CMD_READ_INTE2, 256);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    ASSERT_TRUE(ok);
    ASSERT_EQ(k.pComPort->lReadAnz, 256);
    const unsigned char* got = reinterpret_cast<const unsigned char*>(k.pComPort->ucReadBuffer);
    EXPECT_EQ(Bytes(got, got + 256), data);
    k.pComPort->Close();
    // Command, echo, ACK, command again, 256 bytes and END at line rate.
    EXPECT_GE(ms, FakeController::WireMicros(4 + 256 + 1) / 1000.0);
    EXPECT_TRUE(reporter.messages.empty());
}
