// The serial port class against a real pseudo-terminal.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

#include "ComPort-Interface.h"
#include "FakeController.h"
#include "Timing.h"

namespace {
wxString W(const std::string& s) { return wxString::FromUTF8(s.c_str()); }

// The exclusive-use flag of the tty behind fd; -1 when it cannot be asked.
int ExclusiveFlag(int fd) {
    int set = 0;
    return ioctl(fd, TIOCGEXCL, &set) == 0 ? set : -1;
}

class ComPortTest : public ::testing::Test {
protected:
    FakeController fake;
    std::unique_ptr<ComPort_Interface> port{new ComPort_Interface()};
    long Byte(long i) { return port->ReadByte(port->ucReadBuffer, i); }
    bool OpenFake(long t) { return port->Open(W(fake.Path()), wxT("115200,n,8,1"), t); }
    // Read(n) until bytes come: on a busy machine the device thread may
    // answer after one receive has given up; its bytes wait for the next.
    bool ReadLate(long n) {
        for (int i = 0; i < 100; ++i)
            if (port->Read(n)) return true;
        return false;
    }
};
}

TEST_F(ComPortTest, AllByteValuesPassBothWays) {
    // The device echoes every byte, then sends 0..255 back in one burst.
    fake.ClearHandlers();
    fake.SetFallbackHandler([](FakeController::Session& s) { s.Write({s.Cmd()}); });
    ASSERT_TRUE(OpenFake(40));
    for (long b = 0; b < 256; ++b) {
        ASSERT_TRUE(port->Write(b + 0x300)) << b; // only the low byte goes out
        ASSERT_TRUE(ReadLate(1)) << b;
        EXPECT_EQ(Byte(0), b);
    }
    Bytes got = fake.Received();
    ASSERT_EQ(got.size(), 256u);
    for (size_t i = 0; i < 256; ++i) EXPECT_EQ(got[i], i);

    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<unsigned char>(i));
    fake.SetFallbackHandler([all](FakeController::Session& s) { s.Write(all); });
    ASSERT_TRUE(port->Write(0x42));
    ASSERT_TRUE(ReadLate(0));
    ASSERT_EQ(port->lReadAnz, 256);
    for (long i = 0; i < 256; ++i) EXPECT_EQ(Byte(i), i);
}

TEST_F(ComPortTest, BurstIsOneReceiveAndPendingBytesServeLaterReads) {
    fake.SetFallbackHandler([](FakeController::Session& s) { s.Write({0x11, 0x22, 0x33}); });
    ASSERT_TRUE(OpenFake(50));
    ASSERT_TRUE(port->Write(1));
    for (long i = 0; i < 3; ++i) {
        ASSERT_TRUE(ReadLate(1));
        EXPECT_EQ(Byte(0), 0x11 * (i + 1));
        EXPECT_EQ(port->lRxAnz, 2 - i);
    }

    // Read(5) with 3 pending delivers those 3, takes no receive and says false.
    fake.SetFallbackHandler([](FakeController::Session& s) { s.Write({1, 2, 3, 4}); });
    ASSERT_TRUE(port->Write(2));
    ASSERT_TRUE(ReadLate(1));
    ASSERT_EQ(port->lRxAnz, 3);
    // A long timeout from here on: a receive would take seconds.
    port->lTimeOut = 4000;
    ASSERT_TRUE(port->SetComTimeOut2Interface());
    auto t0 = Clock::now();
    EXPECT_FALSE(port->Read(5));
    EXPECT_LT(MsSince(t0), 2000);
    EXPECT_EQ(port->lReadAnz, 3);
    EXPECT_EQ(Byte(0), 2);
    EXPECT_EQ(Byte(2), 4);
    EXPECT_EQ(port->lRxAnz, 0);
}

TEST_F(ComPortTest, GapLongerThanHalfTimeoutSplitsReceives) {
    // The pause of t lies half a gap beyond the t/2 that ends the first
    // receive and half a gap inside the second one's wait for its first byte.
    static constexpr long t = 400;
    fake.SetFallbackHandler([](FakeController::Session& s) {
        s.Write({1, 2, 3, 4, 5});
        SleepMs(t);
        s.Write({6, 7});
    });
    ASSERT_TRUE(OpenFake(t));
    EXPECT_EQ(port->lReadInterval, t / 2);
    ASSERT_TRUE(port->Write(9));
    ASSERT_TRUE(port->Read(0));
    EXPECT_EQ(port->lReadAnz, 5);
    ASSERT_TRUE(port->Read(0));
    EXPECT_EQ(port->lReadAnz, 2);
    EXPECT_EQ(Byte(0), 6);

    // A pause shorter than t/2 does not split.
    fake.SetFallbackHandler([](FakeController::Session& s) {
        s.Write({1, 2, 3});
        SleepMs(t / 10);
        s.Write({4});
    });
    ASSERT_TRUE(port->Write(9));
    ASSERT_TRUE(port->Read(0));
    EXPECT_EQ(port->lReadAnz, 4);
}

TEST_F(ComPortTest, SilentDeviceReadReturnsAfterTimeoutAndKeepsOldBytes) {
    fake.SetFallbackHandler([](FakeController::Session& s) { s.Write({0x77}); });
    ASSERT_TRUE(OpenFake(80));
    ASSERT_TRUE(port->Write(1));
    ASSERT_TRUE(ReadLate(0));
    fake.SetFallbackHandler(nullptr);
    auto t0 = Clock::now();
    EXPECT_FALSE(port->Read(0));
    long took = MsSince(t0);
    EXPECT_GE(took, 75);
    EXPECT_LT(took, 400);
    EXPECT_EQ(port->lReadAnz, 0);
    EXPECT_EQ(Byte(0), 0x77);
}

TEST_F(ComPortTest, OpenRulesForModeTimeoutAndPath) {
    // Empty mode and timeout 0 on a fresh object.
    ASSERT_TRUE(port->Open(W(fake.Path()), wxString(), 0));
    EXPECT_EQ(port->szPortMode, "9600,n,8,1");
    EXPECT_EQ(port->lTimeOut, 750);
    EXPECT_EQ(port->szOpenPath, fake.Path());
    port->Close();
    EXPECT_FALSE(port->IsOpen());
    EXPECT_TRUE(port->szOpenPath.empty());
    EXPECT_EQ(port->szPortPath, fake.Path()); // survives Close

    // An empty name opens the last named path again.
    ASSERT_TRUE(port->Open(wxString(), wxT("115200,n,8,1"), 50));
    EXPECT_EQ(port->lReadInterval, 25);
    EXPECT_EQ(port->lTimeOut, 50);
    port->Close();
    ComPort_Interface fresh;
    EXPECT_FALSE(fresh.Open(wxString(), wxT("115200,n,8,1"), 50));
    EXPECT_FALSE(fresh.IsOpen());

    // Close on a closed port resets the fields all the same.
    fresh.lReadAnz = 5;
    fresh.lRxAnz = 3;
    fresh.Close();
    EXPECT_EQ(fresh.lReadAnz, 0);
    EXPECT_EQ(fresh.lRxAnz, 0);
}

TEST_F(ComPortTest, RefusesWhatIsNotAFreeTty) {
    char name[] = "/tmp/korvane-notatty-XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(port->Open(wxString::FromUTF8(name), wxT("115200,n,8,1"), 50));
    EXPECT_FALSE(port->IsOpen());
    unlink(name);
    EXPECT_FALSE(port->Open(wxT("/dev/null"), wxT("115200,n,8,1"), 50));
    EXPECT_FALSE(port->Open(wxT("/dev/does-not-exist"), wxT("115200,n,8,1"), 50));
    EXPECT_FALSE(port->Open(W(fake.Path()), wxT("115200,x,8,1"), 50)); // bad mode
    EXPECT_FALSE(port->IsOpen());

    // Exclusive: a second object cannot take the port while it is open, and
    // its refusal leaves the holder's flag alone.
    ASSERT_TRUE(OpenFake(50));
    EXPECT_EQ(ExclusiveFlag(port->hComPort), 1);
    ComPort_Interface other;
    EXPECT_FALSE(other.Open(W(fake.Path()), wxT("115200,n,8,1"), 50));
    EXPECT_EQ(ExclusiveFlag(port->hComPort), 1);
    port->Close();
    EXPECT_TRUE(other.Open(W(fake.Path()), wxT("115200,n,8,1"), 50));
    other.Close();

    // Our close takes the flag away again.
    int probe = ::open(fake.Path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(probe, 0);
    EXPECT_EQ(ExclusiveFlag(probe), 0);
    ::close(probe);
}

TEST_F(ComPortTest, PortAnotherProgramHoldsExclusivelyIsRefusedEvenForRoot) {
    // Another program holds the port with the exclusive flag alone (no lock).
    int holder = ::open(fake.Path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(ioctl(holder, TIOCEXCL), 0);
    EXPECT_FALSE(OpenFake(50));
    EXPECT_FALSE(port->IsOpen());
    EXPECT_EQ(ExclusiveFlag(holder), 1); // not ours to clear
    ioctl(holder, TIOCNXCL);
    ::close(holder);
    EXPECT_TRUE(OpenFake(50));
}

TEST_F(ComPortTest, HugeTimeoutIsBoundedAndStillServesAReply) {
    // A full buffer ends the receive without waiting for the gap.
    Bytes burst(COMPORT_BUFFER_SIZE, 0x3C);
    fake.SetFallbackHandler([burst](FakeController::Session& s) { s.Write(burst); });
    ASSERT_TRUE(OpenFake(LONG_MAX));
    EXPECT_EQ(port->lTimeOut, 86400000L); // one day
    auto t0 = Clock::now();
    ASSERT_TRUE(port->Write(1));
    ASSERT_TRUE(port->Read(0));
    EXPECT_EQ(port->lReadAnz, COMPORT_BUFFER_SIZE);
    EXPECT_LT(MsSince(t0), 10000);
}

TEST_F(ComPortTest, DrippingDeviceEndsTheReceiveAfterAFullBuffersLineTime) {
    // One byte every 40 ms never leaves the 100 ms gap that ends a receive.
    // At 921600 baud a full buffer takes 5.7 s on the line; the receive must
    // end then and t later at the latest, not when the buffer is full.
    static constexpr long t = 200;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    fake.SetFallbackHandler([stop](FakeController::Session& s) {
        for (int i = 0; i < 225 && !*stop; ++i) { // 9 s of drops at most
            s.Write({static_cast<unsigned char>(i)});
            SleepMs(40);
        }
    });
    ASSERT_TRUE(port->Open(W(fake.Path()), wxT("921600,n,8,1"), t));
    ASSERT_TRUE(port->Write(1));
    auto t0 = Clock::now();
    EXPECT_TRUE(port->Read(0));
    const long took = MsSince(t0);
    *stop = true;
    EXPECT_LT(took, 5700 + t + 1000);
    EXPECT_GT(port->lReadAnz, 0);
}

TEST_F(ComPortTest, ClosedPortReadAndWriteFail) {
    EXPECT_FALSE(port->Write(1));
    EXPECT_FALSE(port->Read(1));
    EXPECT_EQ(port->lReadAnz, 0);
}
