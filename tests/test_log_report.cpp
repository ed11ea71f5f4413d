// The log report's text, built from reply bytes without a port.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Cp1252.h"
#include "FakeLogDevice.h"
#include "Korvane-Interface.h"
#include "LogReport.h"
#include "LogSamples.h"
#include "RecordingReporter.h"

using Log = FakeLogDevice;

namespace {
// Fixture shared by the log report tests: a recording reporter that collects any message raised
// while a report is built, and a fresh interface object for each test.
class LogReportTest : public ::testing::Test {
protected:
    RecordingReporter reporter;
    std::unique_ptr<Korvane_Interface> k{new Korvane_Interface()};

    // Hands BuildLogReport the reply's bytes and its length as a long; an empty Bytes passes
    // length 0.
    wxString Report(const LogReportInputs& in, const Bytes& reply) {
        return BuildLogReport(in, reply.data(), static_cast<long>(reply.size()));
    }
    // Wraps the given records in a full reply with no water changes and uses the mixed log's
    // inputs, changing only whether the optional sensor is fitted, so a test varies nothing but
    // its records.
    wxString Report(const std::vector<Bytes>& records, bool optionFitted = false) {
        LogReportInputs in = MixedLogInputs();
        in.bOptionFitted = optionFitted;
        return Report(in, Log::Reply(records, Log::NoWaterChanges()));
    }
};

// Each search resumes one character after the last hit, so overlapping matches count too; the
// headers searched for are long enough that this does not matter here.
size_t Count(const wxString& text, const wxString& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != wxString::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Temperature statistics line of a log of measurements with these temperatures.
wxString TemperatureLine(const wxString& report) {
    // The search includes the preceding newline so that only a line starting with the temperature
    // label matches; a missing line gives an empty string.
    size_t at = report.find(wxT("\nTemperatur \t"));
    if (at == wxString::npos) return wxString();
    // Cuts from after that newline up to the next one; if no newline follows, find returns npos,
    // the length overshoots and substr takes the rest of the report.
    return report.substr(at + 1, report.find(wxT('\n'), at + 1) - at - 1);
}
}

// Besides the golden text, the report must round-trip through the CP1252 encoder and decoder
// unchanged, and building it must raise no message.
TEST_F(LogReportTest, MixedLogMatchesGolden) {
    wxString report = Report(MixedLogInputs(), MixedLogReply());
    EXPECT_EQ(report, LogGolden("log_mixed.txt"));
    // Everything in it survives the log file's code page.
    EXPECT_EQ(cp1252::Decode(cp1252::Encode(report)), report);
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(LogReportTest, OptionSensorLogMatchesGolden) {
    // 01.02.2015 03:04:05, optional sensor, clock offset +1,5 s, every
    // hardware bit clear.
    LogReportInputs in = {1, 2, 2015, 3, 4, 5, wxString(L"Aquarium-\u00DC1"), true, 0, 15, 0, 0, 0, 0};
    std::vector<Bytes> r = {
        Log::Record(Log::Mess{{1, 5, 10}, 0, 0, 0, 4095}),
        Log::Record(Log::Mess{{1, 5, 11}, 284, 1023, 131070, 0}),
        // Lower hour than its predecessor, but the head of the record that
        // caused the last header: no new header.
        Log::Record(Log::Mess{{1, 5, 10}, 285, 377, 2, 1}),
        Log::Record(Log::Status{{1, 5, 10}, 0, 59, 0, 0, 0x1000}),
    };
    // The golden file fixes the option column's format and where the measurement headers fall for
    // these four records.
    EXPECT_EQ(Report(in, Log::Reply(r, Log::NoWaterChanges())), LogGolden("log_option.txt"));
}

// Every reply that cannot be decoded as a whole, whether missing, empty, too short or too long,
// must give the same text: the title and the configuration block only.
TEST_F(LogReportTest, NothingDecodedGivesTitleAndConfiguration) {
    const wxString golden = LogGolden("log_failed.txt");
    LogReportInputs in = MixedLogInputs();
    // A null pointer with length 0 stands for no reply at all.
    EXPECT_EQ(BuildLogReport(in, nullptr, 0), golden) << "no reply";

    Bytes empty = Log::Reply({}, Log::NoWaterChanges());
    EXPECT_EQ(Report(in, empty), golden) << "N = 0";

    Bytes one = {0x00};
    EXPECT_EQ(Report(in, one), golden) << "a single data byte";

    // A short reply decodes nothing, whatever lies behind it in memory.
    Bytes full = MixedLogReply();
    // The pointer still addresses the whole valid reply, so only the length passed decides; one
    // byte short of the full length must already be rejected.
    EXPECT_EQ(BuildLogReport(in, full.data(), static_cast<long>(full.size()) - 1), golden);
    // A much shorter length over the same buffer is rejected in the same way.
    EXPECT_EQ(BuildLogReport(in, full.data(), 2 + 8 * 3), golden);

    // So does a longer one: a stray byte would shift every record after it.
    full.push_back(0x44);
    // One byte past a complete reply is also rejected, rather than printing records read at
    // shifted offsets.
    EXPECT_EQ(Report(in, full), golden);

    // The raw form of a failed read.
    wxString config = golden.substr(golden.find(wxT("\n\nKorvane System-Konfiguration")));
    EXPECT_EQ(BuildLogRawReport(in, wxString()), wxT("Inhalt des ExtE2") + config);
}

TEST_F(LogReportTest, StatusHeaderEvery24Lines) {
    std::vector<Bytes> r;
    for (long i = 0; i < 49; ++i) r.push_back(Log::Record(Log::Status{{2, 9, 8}, i % 60, 0, 0, 0, 0}));
    wxString report = Report(r);
    const wxString header = wxT("\n\nSatzNr, Tag.Monat. Zeit, Status+Switches");
    EXPECT_EQ(Count(report, header), 3u);
    EXPECT_NE(report.find(header + wxT("\n0001, ")), wxString::npos);
    EXPECT_NE(report.find(header + wxT("\n0025, ")), wxString::npos);
    EXPECT_NE(report.find(header + wxT("\n0049, ")), wxString::npos);
}

// Dimmer and system records alternate, so each section counts only its own lines: each gets its
// second header before its own 25th record, not before the 25th line overall.
TEST_F(LogReportTest, OtherSectionsHeaderEvery24Lines) {
    std::vector<Bytes> r;
    for (long i = 0; i < 25; ++i) {
        r.push_back(Log::Record(Log::Dimmer{{2, 9, 8}, i, {1, 0, 0, 0, 0, 0}}));
        r.push_back(Log::Record(Log::System{{2, 9, 8}, i, 0, 0, 1, 0}));
    }
    wxString report = Report(r);
    for (const wxString& h : {wxString(wxT("\n\nSatzNr, Tag.Monat. Zeit, Dimmerwerte der Lichter")),
                              wxString(wxT("\n\nSatzNr, Tag.Monat. Zeit, SysRunHours, LogAnz, SysEvent"))}) {
        EXPECT_EQ(Count(report, h), 2u) << h;
        EXPECT_NE(report.find(h + wxT("\n0025, ")), wxString::npos) << h;
    }
}

TEST_F(LogReportTest, MeasurementHeaderEvery240LinesAndEachNewDay) {
    const wxString header = wxT("\n\nSatzNr, Tag.Monat. Zeit, Temperatur, pH-Wert, Leitwert, pH-Abweichung");
    // Hours never fall: headers before the 1st and the 241st line only.
    std::vector<Bytes> r;
    for (long i = 0; i < 300; ++i)
        r.push_back(Log::Record(Log::Mess{{1 + (i / 31) % 12, 1 + i % 31, 12}, 250, 700, 500, 0}));
    wxString report = Report(r);
    EXPECT_EQ(Count(report, header), 2u);
    EXPECT_NE(report.find(header + wxT("\n0241, ")), wxString::npos);

    // An hourly log over three days: each new day starts with a header.
    r.clear();
    // 72 hourly records: the hour falls from 23 to 0 at records 25 and 49, each adding a header,
    // and the count stays below 240.
    for (long day = 4; day < 7; ++day)
        for (long hour = 0; hour < 24; ++hour)
            r.push_back(Log::Record(Log::Mess{{3, day, hour}, 250, 700, 500, 0}));
    report = Report(r);
    EXPECT_EQ(Count(report, header), 3u);
    EXPECT_NE(report.find(header + wxT("\n0025, 05.03. 00:00, ")), wxString::npos);
    EXPECT_NE(report.find(header + wxT("\n0049, 06.03. 00:00, ")), wxString::npos);
}

// Temperatures are in tenths of a degree and print with one decimal; the expected lines show the
// average truncated toward zero, e.g. 284 and 285 give 28,45 printed as 28,4, and -25 and -10 give
// -1,75 printed as -1,7.
TEST_F(LogReportTest, TemperatureStatistics) {
    struct Case {
        std::vector<long> temps;
        const wchar_t* line;
    } cases[] = {
        {{-25, 35}, L"Temperatur \tMin: -2,5°C, \tMax: 3,5°C, \tDurchschnitt 2 gültiger Messwert(e): 0,5°C"},
        {{-25, -10}, L"Temperatur \tMin: -2,5°C, \tMax: -1,0°C, \tDurchschnitt 2 gültiger Messwert(e): -1,7°C"},
        {{-511}, L"Temperatur \tMin: -51,1°C, \tMax: -51,1°C, \tDurchschnitt 1 gültiger Messwert(e): -51,1°C"},
        {{0, 0}, L"Temperatur \tMin: 0,0°C, \tMax: 0,0°C, \tDurchschnitt 2 gültiger Messwert(e): 0,0°C"},
        {{284, 285}, L"Temperatur \tMin: 28,4°C, \tMax: 28,5°C, \tDurchschnitt 2 gültiger Messwert(e): 28,4°C"},
        {{511, 510, 509}, L"Temperatur \tMin: 50,9°C, \tMax: 51,1°C, \tDurchschnitt 3 gültiger Messwert(e): 51,0°C"},
    };
    for (const Case& c : cases) {
        std::vector<Bytes> r;
        long hour = 1;
        // One measurement record per value on 04.01., at hours 1, 2, 3, so the rising hours add no
        // extra header.
        for (long t : c.temps) r.push_back(Log::Record(Log::Mess{{1, 4, hour++}, t, 0, 0, 0}));
        EXPECT_EQ(TemperatureLine(Report(r)), wxString(c.line));
    }
}

// A single status record and no measurements: the count is 0, temperature shows its starting min
// 127,0 and max 0,0, and no average is printed, before the status section begins.
TEST_F(LogReportTest, StatisticsWithoutMeasurements) {
    wxString report = Report({Log::Record(Log::Status{{2, 9, 8}, 1, 2, 0, 0, 0})});
    const wchar_t* stats =
        L"\n\nStatistik über 0 Datensätze:"
        L"\nTemperatur \tMin: 127,0°C, \tMax: 0,0°C"
        L"\nPH-Wert    \tMin: 0,00pH, \tMax: 0,00pH"
        L"\nLeitwert   \tMin: 0µS/cm, \tMax: 0µS/cm"
        L"\npH-Abweichung\tMin: 0,00pH, \tMax: 0,00pH"
        L"\n\n\nSatzNr, Tag.Monat. Zeit, Status+Switches";
    EXPECT_NE(report.find(wxString(stats)), wxString::npos) << report;

    // With the option fitted, an extra option statistics line appears, also with 0 as min and max.
    report = Report({Log::Record(Log::Status{{2, 9, 8}, 1, 2, 0, 0, 0})}, true);
    EXPECT_NE(report.find(wxString(L"\nOption   \t\tMin: 0, \tMax: 0\n")), wxString::npos) << report;
}

// Worked from the expected lines: pH 377 and 800 average 588,5 hundredths, printed 5,88; option
// 4090 prints as -0,06 (4090 - 4096) and averages with 10 to 0,02.
TEST_F(LogReportTest, OnlyValidValuesEnterStatistics) {
    // pH 376 (no value), conductivity 0 and option 0 do not count; the
    // option's minimum can be negative.
    std::vector<Bytes> r = {Log::Record(Log::Mess{{1, 4, 1}, 250, 376, 0, 0}),
                            Log::Record(Log::Mess{{1, 4, 2}, 250, 800, 600, 4090}),
                            Log::Record(Log::Mess{{1, 4, 3}, 250, 377, 400, 10})};
    wxString report = Report(r);
    EXPECT_NE(report.find(wxString(L"\n0001, 04.01. 01:00, 25,0°C, 0,00pH, 0µS/cm, 0,00pH\n")),
              wxString::npos);
    EXPECT_NE(report.find(wxString(L"\nPH-Wert    \tMin: 3,77pH, \tMax: 8,00pH, \tDurchschnitt 2 "
                                   L"gültiger Messwert(e): 5,88pH\n")),
              wxString::npos);
    EXPECT_NE(report.find(wxString(L"\nLeitwert   \tMin: 400µS/cm, \tMax: 600µS/cm, \tDurchschnitt "
                                   L"2 gültiger Messwert(e): 500µS/cm\n")),
              wxString::npos);
    EXPECT_NE(report.find(wxString(L"\npH-Abweichung\tMin: -0,06pH, \tMax: 0,10pH, \tDurchschnitt "
                                   L"2 gültiger Messwert(e): 0,02pH\n")),
              wxString::npos);
}

// 10000 identical status records: numbers are zero-padded to four digits and simply widen to five
// at 10000.
TEST_F(LogReportTest, RecordNumbersGrowPastFourDigits) {
    std::vector<Bytes> r(10000, Log::Record(Log::Status{{2, 9, 8}, 1, 2, 0, 0, 0}));
    wxString report = Report(r);
    EXPECT_NE(report.find(wxT("\n9999, 09.02. 08:01:02\n10000, 09.02. 08:01:02\n")), wxString::npos);
}

// The meaning of the output bits depends on the second state byte: 0x3F with bit 0x40 set there
// lists six alarms, with it clear six outputs; output bit 0x40 is FilterON either way, as the
// first case shows.
TEST_F(LogReportTest, StatusBitsByWarning) {
    struct Case {
        long outputs, stateB, switches;
        const wchar_t* text;
    } cases[] = {
        {0x41, 0x40, 0, L", WarnCondON, Temperatur-Alarm, FilterON"},
        {0x3F, 0x40, 0, L", WarnCondON, Temperatur-Alarm, pH-Wert-Alarm, Leitwert-Alarm, "
                        L"Options-Alarm, Wasserstands-Alarm, Protokollspeicher-Alarm"},
        {0x3F, 0x00, 0, L", CO2PumpON, AlkPumpON, LwSwHiON, LwSwLoON, OptSwHiON, OptSwLoON"},
        {0x80, 0x81, 0x0021, L", CoolerON, Heater1ON, DimmerDemo, Leiste1-Dose1, Leiste2-Dose2"},
        {0x00, 0x00, 0x8800, L", Leiste3-Dose4, OptoIn3-\u00DCberlauf"},
        {0x00, 0x00, 0, L""},
    };
    for (const Case& c : cases) {
        wxString report = Report({Log::Record(Log::Status{{2, 9, 8}, 1, 2, c.outputs, c.stateB, c.switches})});
        // An empty text means no flag names: the line must end right after the time.
        EXPECT_NE(report.find(wxString(L"\n0001, 09.02. 08:01:02") + c.text + wxT("\n")), wxString::npos)
            << wxString(c.text);
    }
}

TEST_F(LogReportTest, SystemEvents) {
    struct Case {
        long events;
        const wchar_t* text;
    } cases[] = {
        {0x00, L", System-Reset"},
        {0x81, L", System-PowerON, Logbuch-Reset, LogMem: 64kB"},
        {0x7E, L", BrownOut-Reset, Watchdog-Reset, Restore default E2-Konfig, Zeit-Reset durch "
               L"Key-F6, Zeit wurde gesetzt, E2-Konfig wurde gesetzt"},
    };
    for (const Case& c : cases) {
        // Run hours 65535 and log count 4095 are printed unchanged, followed by the event names.
        wxString report = Report({Log::Record(Log::System{{2, 9, 8}, 1, 2, 4095, c.events, 65535})});
        EXPECT_NE(report.find(wxString(L"\n0001, 09.02. 08:01:02, 65535h, 4095") + c.text + wxT("\n")),
                  wxString::npos)
            << wxString(c.text);
    }
}

// The RTC offset prints in tenths of a second with a sign, read as a 16-bit two's complement
// value: 0xFFF1 and -15 both give -1,5 and 0x8000 gives -3276,8.
TEST_F(LogReportTest, ConfigurationBlockVariants) {
    LogReportInputs in = MixedLogInputs();
    struct Case {
        long offset;
        const wchar_t* text;
    } offsets[] = {{0xFFF1, L"-1,5"}, {15, L"+1,5"}, {0, L"+0,0"}, {0x8000, L"-3276,8"},
                   {0x7FFF, L"+3276,7"}, {-15, L"-1,5"}};
    for (const auto& c : offsets) {
        in.lRtcOffset = c.offset;
        EXPECT_NE(LogConfigBlock(in).find(wxString(L"\n  RTC-Offset :\t") + c.text +
                                              wxT(" Sekunden pro Tag\n")),
                  wxString::npos)
            << c.offset;
    }
    // With all bits set, the device ID splits into 0x7ff (0xFFFF >> 5) and revision 0x1f (0xFFFF &
    // 0x1F), and build 0xFF prints as 127 with bit 7 masked off.
    in.ucHwConfig = 0xF0;
    in.lCpuDevId = 0xFFFF;
    in.ucFwBuild = 0xFF;
    wxString block = LogConfigBlock(in);
    EXPECT_NE(block.find(wxT("\n  CPU-Type :\t18F4520\n  CPU-DeviceID:\t0x7ff\n  CPU-Revision:\t0x1f\n"
                             "  CPU-Takt :\t20MHz\n  RTC-Type :\tDS1307\n")),
              wxString::npos)
        << block;
    EXPECT_NE(block.find(wxT("\n  I2C-Takt :\t100kHz\n  LogMem :\t480kB\n  Firmware :\t201.008\n"
                             "  FW-Build :\t127\n\n")),
              wxString::npos)
        << block;
}

namespace {
// FNV-1a over the report's characters.
unsigned long long TextChecksum(const wxString& text) {
    unsigned long long h = 1469598103934665603ULL;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        h ^= static_cast<unsigned long long>((*it).GetValue());
        h *= 1099511628211ULL;
    }
    return h;
}
}

// Two full fake logs filled from seeds; the length and checksum fix the whole multi-megabyte text
// without storing it as a golden file.
TEST_F(LogReportTest, LargestLogReportsKeepTheirText) {
    // Length and checksum of these reports as the report's first, plainly
    // formatted builder made them; every record type, edge values, record
    // numbers past 9999, both option forms.
    struct Case {
        uint32_t seed;
        bool optionFitted;
        size_t length;
        unsigned long long checksum;
    } cases[] = {
        {1, false, 9426135, 0xec9ff054ec253245ULL},
        {7, true, 9315155, 0x41cac170e493fb0cULL},
    };
    FakeController fc;
    Log log(fc);
    // Water changes are set in slots 0 and 3 once, before the loop that refills the same log for
    // each seed.
    log.SetWaterChange(0, Log::WaterChange(1, 7, 14, 0, 0, 2));
    log.SetWaterChange(3, Log::WaterChange(31, 12, 13, 23, 59, 58));
    for (const Case& c : cases) {
        log.FillFull(c.seed);
        LogReportInputs in = MixedLogInputs();
        in.bOptionFitted = c.optionFitted;
        const wxString report = Report(in, log.ReplyData());
        EXPECT_EQ(report.length(), c.length) << c.seed;
        EXPECT_EQ(TextChecksum(report), c.checksum) << c.seed;
    }
}
