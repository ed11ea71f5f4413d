// The controller's clock set: the German summer-time rule and the data bytes
// of the clock command, as pure functions (no port, no system clock).
#pragma once
#include <vector>
#include <wx/datetime.h>

// Clock-set functions, by their position in the Setup page's list.
enum {
    CLOCK_AUTOCALIBRATE = 0,
    CLOCK_IGN_CALIBRATE = 1,
    CLOCK_RESET_OFFSET = 2,
    CLOCK_SET_FIX_OFFSET = 3,
    CLOCK_SET_REL_OFFSET = 4
};

// True when German summer time is in force at this instant, given in UTC:
// from 01:00 UTC on the last Sunday of March to 01:00 UTC on the last Sunday
// of October. The controller's years start at 2000, so the rule in force
// since 1996 is the only one applied.
bool IsGermanSummerTimeUtc(int year, int month, int day, int hour);

// The same for an instant; the machine's own time zone plays no part.
bool IsGermanSummerTime(const wxDateTime& instant);

// Data bytes after the clock command: hour, minute, second, function/summer/
// weekday, day, function/month, year - 2000, and for the two offset functions
// the offset (tenths of a second per day) high byte first.
std::vector<unsigned char> ClockSetBytes(const wxDateTime::Tm& local, bool summer, long mode,
                                         long offset);
