// Clock set and sensor calibration against the fake controller; the summer
// rule and the clock bytes as pure functions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "CommandTest.h"
#include "DeviceClock.h"
#include "FakeClockDevice.h"
#include "platform/TimeSource.h"

using Fault = FakeController::Fault;

namespace {
// The style every failure box in these tests must carry; ExpectOneFailure checks it.
const long kError = wxOK | wxICON_ERROR | wxSTAY_ON_TOP;

// A time source that returns whatever t holds, so each test fixes the instant the clock set reads.
class FixedTime : public TimeSource {
public:
    wxDateTime t;
    wxDateTime Now() override { return t; }
};

// Builds the instant from UTC fields through timegm, whatever the machine's zone; FromUtc(2014,
// 10, 26, 0, 30) is 02:30 on a German summer-time clock.
wxDateTime FromUtc(int y, int mon, int d, int h, int min) {
    struct tm tm = {};
    tm.tm_year = y - 1900;
    tm.tm_mon = mon - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = min;
    return wxDateTime(timegm(&tm));
}

class ClockTest : public CommandTest {
protected:
    FakeClockDevice device{fake};
    FixedTime clock;

    void SetUp() override {
        Prepare(20);
        // Installed before any call so Korvane_SetTimeDate reads clock.t; TearDown takes it away
        // again so later tests never read this fixture's object.
        SetTimeSource(&clock);
    }
    void TearDown() override { SetTimeSource(nullptr); }
    // Local wall-clock time of the machine (the tests run in Europe/Berlin).
    void SetNow(int y, wxDateTime::Month m, int d, int h, int min, int s) {
        clock.t = wxDateTime(static_cast<wxDateTime::wxDateTime_t>(d), m, y,
                             static_cast<wxDateTime::wxDateTime_t>(h),
                             static_cast<wxDateTime::wxDateTime_t>(min),
                             static_cast<wxDateTime::wxDateTime_t>(s));
    }
    // Exactly one transmission-error box with the given caption and error style, the port closed
    // afterwards, and the timeout still the 20 that SetUp prepared.
    void ExpectOneFailure(const wxString& caption) {
        ExpectMessages({wxString(L"Fehler in der Übertragung zum Korvane..")}, caption, kError);
        EXPECT_FALSE(k->pComPort->IsOpen());
        EXPECT_EQ(k->lComTimeOut, 20);
    }
};
}

// Each pair straddles a switch: 00Z and 01Z on the last Sunday of March or October, including
// months whose last day is that Sunday.
TEST(GermanSummerTime, SwitchesAtOneUtcOnTheLastSundays) {
    struct Case {
        int y, m, d, h;
        bool summer;
    } cases[] = {
        {2014, 3, 30, 0, false}, {2014, 3, 30, 1, true},   // 02:00 CET -> 03:00 CEST
        {2014, 10, 26, 0, true}, {2014, 10, 26, 1, false}, // 03:00 CEST -> 02:00 CET
        {2014, 7, 3, 6, true},   {2014, 11, 2, 16, false}, {2014, 1, 1, 12, false},
        {2024, 3, 24, 12, false}, {2024, 3, 31, 1, true},  // March ending on a Sunday
        {2021, 10, 31, 0, true}, {2021, 10, 31, 1, false}, // October ending on a Sunday
        {2021, 10, 24, 12, true}, {2000, 3, 26, 1, true},  {2000, 3, 25, 23, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d << " " << c.h << ":00Z");
        EXPECT_EQ(IsGermanSummerTimeUtc(c.y, c.m, c.d, c.h), c.summer);
    }
}

// The same wall-clock 02:30 is 00:30Z (still summer) and 01:30Z (already winter).
TEST(GermanSummerTime, TheRepeatedHourIsToldApartByTheInstant) {
    // 02:30 on 26 October 2014 happens twice on a German wall clock.
    EXPECT_TRUE(IsGermanSummerTime(FromUtc(2014, 10, 26, 0, 30)));
    EXPECT_FALSE(IsGermanSummerTime(FromUtc(2014, 10, 26, 1, 30)));
}

TEST(ClockSetBytes, WeekdayFunctionAndOffset) {
    wxDateTime::Tm t;
    t.year = 2014;
    t.mon = wxDateTime::Nov;
    t.mday = 2;
    t.hour = 17;
    t.min = 45;
    t.sec = 44;
    // Byte 3 is function*16 plus weekday (Sunday 0); byte 5 is function*16 plus month; the last is
    // year-2000. Sunday 2 November with function 1 gives 0x10 and 0x1B.
    EXPECT_EQ(ClockSetBytes(t, false, 1, 0), Bytes({17, 45, 44, 0x10, 2, 0x1B, 14}));
    // Summer adds 8 to byte 3: function 4 gives 0x40 + 0 + 8 = 0x48. The offset 300 follows high
    // byte first, as 01 2C.
    EXPECT_EQ(ClockSetBytes(t, true, 4, 300), Bytes({17, 45, 44, 0x48, 2, 0x4B, 14, 0x01, 0x2C}));
    // An offset of -1 goes as two's complement, FF FF.
    EXPECT_EQ(ClockSetBytes(t, false, 3, -1), Bytes({17, 45, 44, 0x30, 2, 0x3B, 14, 0xFF, 0xFF}));
    t.mday = 8; // a Saturday
    EXPECT_EQ(ClockSetBytes(t, false, 0, 0)[3], 6);
}

TEST_F(ClockTest, WinterDateWithoutOffset) {
    SetNow(2014, wxDateTime::Nov, 2, 17, 45, 44);
    EXPECT_TRUE(k->Korvane_SetTimeDate(port, 1, 0));
    // The command byte 0xE6 comes first; function 1 sends no offset bytes.
    EXPECT_EQ(fake.Received(), Bytes({0xE6, 17, 45, 44, 0x10, 2, 0x1B, 14}));
    EXPECT_EQ(device.ClockBytes(), Bytes({17, 45, 44, 0x10, 2, 0x1B, 14}));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_FALSE(k->pComPort->IsOpen());
}

TEST_F(ClockTest, SummerDateWithFixOffset) {
    SetNow(2014, wxDateTime::Jul, 3, 8, 5, 9);
    EXPECT_TRUE(k->Korvane_SetTimeDate(port, 3, -15));
    // Thursday 3 July with function 3 in summer: 0x30 + 4 + 8 = 0x3C; the offset -15 goes as FF
    // F1.
    EXPECT_EQ(device.ClockBytes(), Bytes({8, 5, 9, 0x3C, 3, 0x37, 14, 0xFF, 0xF1}));
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(ClockTest, SummerFlagFollowsGermanyWhateverTheMachineZone) {
    // A machine on UTC: the clock bytes are its local time, the flag is Germany's.
    setenv("TZ", "UTC", 1);
    tzset();
    clock.t = FromUtc(2014, 7, 3, 6, 5);
    bool ok = k->Korvane_SetTimeDate(port, 1, 0);
    // TZ is restored before any expectation, so a failing check cannot leave later tests on UTC.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    EXPECT_TRUE(ok);
    // 0x1C is function 1, Thursday and the summer flag, although the bytes carry the UTC hour 6.
    EXPECT_EQ(device.ClockBytes(), Bytes({6, 5, 0, 0x1C, 3, 0x17, 14}));
}

TEST_F(ClockTest, EachFunctionAndWhetherItSendsTheOffset) {
    SetNow(2014, wxDateTime::Nov, 2, 17, 45, 44);
    for (long mode = 0; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(k->Korvane_SetTimeDate(port, mode, 50));
        const unsigned char fn = static_cast<unsigned char>(mode * 16);
        Bytes want = {17, 45, 44, static_cast<unsigned char>(fn + 0), 2,
                      static_cast<unsigned char>(fn + 11), 14};
        // Only functions 3 and 4 append the offset, here 50 as 00 32.
        if (mode == 3 || mode == 4) {
            want.push_back(0x00);
            want.push_back(50);
        }
        EXPECT_EQ(device.ClockBytes(), want);
    }
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(ClockTest, WrongMinuteEchoEndsTheExchange) {
    SetNow(2014, wxDateTime::Nov, 2, 17, 45, 44);
    fake.Misbehave(CMD_SET_TIMEDATE, Fault::WrongDataEcho, 1);
    EXPECT_FALSE(k->Korvane_SetTimeDate(port, 1, 0));
    // The wrong echo of the minute stops the sending: nothing after 17, 45 reaches the device.
    EXPECT_EQ(fake.Received(), Bytes({0xE6, 17, 45}));
    ExpectOneFailure(wxT("Setze PC-Zeit"));
}

TEST_F(ClockTest, MissingEndAndBadPortFail) {
    SetNow(2014, wxDateTime::Nov, 2, 17, 45, 44);
    fake.Misbehave(CMD_SET_TIMEDATE, Fault::NoEnd);
    EXPECT_FALSE(k->Korvane_SetTimeDate(port, 1, 0));
    ExpectOneFailure(wxT("Setze PC-Zeit"));

    reporter.messages.clear();
    // /dev/null is not a usable port, and its failure is reported with the same box as a broken
    // exchange.
    EXPECT_FALSE(k->Korvane_SetTimeDate(wxT("/dev/null"), 1, 0));
    ExpectOneFailure(wxT("Setze PC-Zeit"));
}

TEST_F(ClockTest, CalibrationSendsTheLowByte) {
    EXPECT_TRUE(k->Korvane_DS18x20_Calib(port, -5));
    // -5 goes as its low byte 0xFB; 300 (0x12C) goes as 0x2C.
    EXPECT_EQ(fake.Received(), Bytes({0xEC, 0xFB}));
    EXPECT_TRUE(k->Korvane_DS18x20_Calib(port, 300));
    EXPECT_EQ(device.CalibBytes(), Bytes({0x2C}));
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(ClockTest, CalibrationFailures) {
    fake.Misbehave(CMD_DS18X20_CALIB, Fault::WrongEcho);
    EXPECT_FALSE(k->Korvane_DS18x20_Calib(port, 5));
    ExpectOneFailure(wxT("Setze DS18x20-Calib"));

    reporter.messages.clear();
    fake.Misbehave(CMD_DS18X20_CALIB, Fault::WrongEnd, 0x00);
    EXPECT_FALSE(k->Korvane_DS18x20_Calib(port, 5));
    ExpectOneFailure(wxT("Setze DS18x20-Calib"));
}
