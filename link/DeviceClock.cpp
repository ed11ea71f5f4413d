/*
 * Decides German summer time from a UTC instant and builds the clock-setting bytes: hour, minute,
 * second, a byte of mode, summer flag and weekday, day, month with mode, year less 2000, and for
 * offset modes a two-byte offset.
 */
#include "DeviceClock.h"

namespace {
// 0 Sunday .. 6 Saturday, Gregorian calendar (Sakamoto's method).
int WeekDay(int y, int m, int d) {
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

// Day of the month of the last Sunday of a 31-day month.
int LastSunday(int year, int month) { return 31 - WeekDay(year, month, 31); }

// Orders (month, day, hour) within one year.
long Stamp(int month, int day, int hour) { return (month * 100L + day) * 100L + hour; }
}

bool IsGermanSummerTimeUtc(int year, int month, int day, int hour) {
    long now = Stamp(month, day, hour);
    // Summer time runs from 01:00 UTC on the last Sunday of March to 01:00 UTC on the last Sunday
    // of October. For 2024, WeekDay gives 0 for March 31, so it starts at stamp 33101.
    return now >= Stamp(3, LastSunday(year, 3), 1) && now < Stamp(10, LastSunday(year, 10), 1);
}

bool IsGermanSummerTime(const wxDateTime& instant) {
    wxDateTime::Tm u = instant.GetTm(wxDateTime::UTC);
    return IsGermanSummerTimeUtc(u.year, u.mon + 1, u.mday, u.hour);
}

std::vector<unsigned char> ClockSetBytes(const wxDateTime::Tm& local, bool summer, long mode,
                                         long offset) {
    // The mode's low four bits, times 16, fill the high nibble of the weekday and month bytes:
    // mode 2 with October gives month byte 0x2A.
    const int fn = static_cast<int>(mode & 0x0F) * 16;
    const int month = local.mon + 1; // wxDateTime::Month counts from 0
    const int weekday = WeekDay(local.year, month, local.mday);
    std::vector<unsigned char> b = {
        static_cast<unsigned char>(local.hour),
        static_cast<unsigned char>(local.min),
        static_cast<unsigned char>(local.sec),
        static_cast<unsigned char>(fn + (summer ? 8 : 0) + weekday),
        static_cast<unsigned char>(local.mday),
        static_cast<unsigned char>(fn + month),
        static_cast<unsigned char>(local.year - 2000),
    };
    if (mode == CLOCK_SET_FIX_OFFSET || mode == CLOCK_SET_REL_OFFSET) {
        // The offset goes high byte first.
        b.push_back(static_cast<unsigned char>((offset >> 8) & 0xFF));
        b.push_back(static_cast<unsigned char>(offset & 0xFF));
    }
    return b;
}
