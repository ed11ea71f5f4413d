/*
 * Builds the shared input for log-report tests. It provides one set of report inputs, writes them
 * into a Korvane_Interface, and builds a matching fake log reply. The reply mixes records of every
 * kind, raw byte runs and water-change entries. It also loads the expected report text from the
 * golden folder.
 */
#include "LogSamples.h"

#include <fstream>
#include <sstream>
#include <string>

#include "FakeLogDevice.h"
#include "Korvane-E2Names.h"
#include "Korvane-Interface.h"

using Log = FakeLogDevice;

LogReportInputs MixedLogInputs() {
    // day, month, year, hour, minute, second, ident, option sensor, run
    // hours, clock offset, hardware bits, build, device id, log capacity
    return {5,    11,   2014,         17,   45, 44, wxT("Korvane+-001"), false, 1234, 0xFFF1,
            0x2B, 0x85, (0x61 << 5) | 5, 8192};
}

void SetMixedLogDevice(Korvane_Interface& k) {
    LogReportInputs in = MixedLogInputs();
    k.lE2Values[E2_OP_CONFIG] = 0xD8; // bit 5 clear
    k.lE2Values[E2_SYSRUNHOURS] = in.lRunHours;
    k.lE2Values[E2_RTC_TIME_OFFS] = in.lRtcOffset;
    // The ident is copied one character per E2 slot; "Korvane+-001" has exactly 12 characters, so
    // indexes 0..11 exist.
    for (size_t i = 0; i < 12; ++i)
        k.lE2Values[E2_APPIDENT + i] = static_cast<long>(in.sIdent[i].GetValue());
    k.ucHwConfig = in.ucHwConfig;
    k.ucFwBuild = in.ucFwBuild;
    k.lCpuDevId = in.lCpuDevId;
    k.lLogMaxAnz = in.lLogMaxAnz;
}

Bytes MixedLogReply() {
    std::vector<Bytes> r = {
        Log::Record(Log::Mess{{1, 4, 1}, -284, 755, 1234, 4095}),
        Log::Record(Log::Status{{5, 4, 12}, 28, 4, 0x41, 0x40, 0}),
        Log::Record(Log::Mess{{1, 4, 2}, -25, 376, 0, 5}),
        Log::Record(Log::Dimmer{{3, 12, 8}, 15, {50, 0, 0, 100, 0, 0}}),
        Bytes{0xFF, 0x61, 1, 2, 3, 4, 5, 6},
        Log::Record(Log::Dimmer{{3, 12, 8}, 16, {0, 0, 0, 0, 0, 0}}),
        Log::Record(Log::System{{5, 6, 7}, 8, 9, 37, 0, 1000}),
        Bytes{0x15, 0x00, 1, 2, 3, 4, 5, 6},
        Log::Record(Log::System{{5, 6, 7}, 10, 0, 38, 0x81, 1001}),
        Log::Record(Log::Status{{5, 4, 12}, 30, 0, 0xFF, 0xBF, 0xFFFF}),
        Log::Record(Log::Mess{{1, 4, 0}, 35, 700, 2, 2048}),
    };
    Bytes ww;
    // The water-change entries are joined into one byte run and passed to Reply next to the
    // records.
    for (const Bytes& e : {Log::WaterChange(1, 7, 14, 0, 0, 2), Log::WaterChangeRaw(0xFFFF, 0xFFFF),
                           Log::WaterChange(1, 1, 15, 12, 0, 0), // after the PC's year
                           Log::WaterChange(31, 12, 13, 23, 59, 58)})
        ww.insert(ww.end(), e.begin(), e.end());
    return Log::Reply(r, ww);
}

wxString LogGolden(const char* name) {
    std::string here = __FILE__; // tests/support/
    std::string dir = here.substr(0, here.find_last_of('/'));
    // The first cut strips the file name and the second strips "support", which leaves the tests
    // folder. This relies on '/' separators in __FILE__.
    dir = dir.substr(0, dir.find_last_of('/'));
    std::ifstream in(dir + "/golden/" + name, std::ios::binary);
    // A missing file yields this placeholder text, so the comparison fails with it instead of
    // against an empty text.
    if (!in.good()) return wxT("(missing golden file)");
    std::stringstream ss;
    ss << in.rdbuf();
    return wxString::FromUTF8(ss.str().c_str());
}
