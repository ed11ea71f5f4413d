#include "LogReport.h"

#include "Korvane-Interface.h"
#include "ValueText.h"
#include "WireBytes.h"

namespace {
// Column headers repeat after this many lines of a section.
const long kMessHeaderLines = 240;
const long kOtherHeaderLines = 24;

// Texts of the status record's bits, in the order they are listed.
const wchar_t* const kOutputTexts[6] = {L", CO2PumpON", L", AlkPumpON", L", LwSwHiON",
                                        L", LwSwLoON", L", OptSwHiON", L", OptSwLoON"};
const wchar_t* const kAlarmTexts[6] = {L", Temperatur-Alarm",   L", pH-Wert-Alarm",
                                       L", Leitwert-Alarm",     L", Options-Alarm",
                                       L", Wasserstands-Alarm", L", Protokollspeicher-Alarm"};
const wchar_t* const kStateBTexts[8] = {L", Heater1ON",    L", Heater2ON",     L", WaterPumpON",
                                        L", MoonLightON",  L", FeedingPause",  L", WaterChPause",
                                        nullptr /* warning: chooses outputs or alarms */,
                                        L", DimmerDemo"};
const wchar_t* const kInputTexts[4] = {L", OptoIn0-Pegel_niedrig", L", OptoIn1-Pegel_zu_hoch",
                                       L", OptoIn2-kein_Wasser", L", OptoIn3-Überlauf"};
const long kWarningBit = 0x40; // of the B byte
// System events, bits 0-6; bit 7 (log reset) carries the log size.
const wchar_t* const kEventTexts[7] = {
    L", System-PowerON",          L", BrownOut-Reset",          L", Watchdog-Reset",
    L", Restore default E2-Konfig", L", Zeit-Reset durch Key-F6", L", Zeit wurde gesetzt",
    L", E2-Konfig wurde gesetzt"};

long Bits(unsigned char b, int from, int count) { return (b >> from) & ((1L << count) - 1); }

// One statistic: minimum and maximum start from the first counted value, so
// negative values come out right.
struct Stat {
    long min, max, sum, count;
    void Add(long v) {
        if (count == 0) {
            min = max = v;
        } else {
            if (v < min) min = v;
            if (v > max) max = v;
        }
        sum += v;
        ++count;
    }
};

// One statistics line: "<label>Min: x<unit>, \tMax: y<unit>" and, when any
// value counted, the average.
wxString StatLine(const wchar_t* label, const Stat& s, long decimals, const wchar_t* unit) {
    wxString t = label;
    t << wxT("Min: ") << lKommaStr(s.min, decimals) << unit << wxT(", \tMax: ")
      << lKommaStr(s.max, decimals) << unit;
    if (s.count > 0) {
        t << wxString::Format(L", \tDurchschnitt %li gültiger Messwert(e): ", s.count)
          << lKommaStr(s.sum / s.count, decimals) << unit;
    }
    return t;
}

// Section texts and counters of one report.
class LogSections {
public:
    explicit LogSections(const LogReportInputs& in) : in_(in) {
        // With nothing counted the temperature shows this range.
        temp_.min = 1270;
        temp_.max = 0;
    }

    void Add(const LogRecord& r) {
        switch (r.lType) {
        case LOG_MESSWERTE: AddMess(r); break;
        case LOG_STATUS: AddStatus(r); break;
        case LOG_DIMMER: AddDimmer(r); break;
        default: AddSystem(r); break;
        }
    }

    // The four sections, each followed by "\n" when it is not empty.
    wxString Finish() {
        mess_ << Statistics();
        sys_ << LogConfigBlock(in_);
        wxString t;
        const wxString* parts[4] = {&mess_, &status_, &dimmer_, &sys_};
        for (const wxString* p : parts) {
            if (!p->empty()) t << *p << wxT("\n");
        }
        return t;
    }

private:
    struct Counter {
        long number = 1;
        long countdown = 0;
    };

    static wxString LineStart(const Counter& c, const LogRecord& r, bool seconds) {
        if (seconds) {
            return wxString::Format(wxT("\n%.04li, %.02li.%.02li. %.02li:%.02li:%.02li"), c.number,
                                    r.lDay, r.lMonth, r.lHour, r.lMinute, r.lSecond);
        }
        return wxString::Format(wxT("\n%.04li, %.02li.%.02li. %.02li:%.02li"), c.number, r.lDay,
                                r.lMonth, r.lHour, r.lMinute);
    }
    static void Next(Counter& c) {
        ++c.number;
        --c.countdown;
    }
    static void Header(Counter& c, wxString& section, const wchar_t* text) {
        if (c.countdown > 0) return;
        section << text;
        c.countdown = kOtherHeaderLines;
    }

    void AddMess(const LogRecord& r) {
        // A new header after 240 lines or on a new day, but never twice for
        // the same record head in a row.
        bool due = messCount_.countdown <= 0 || r.lHour < messLastHour_;
        bool sameHead = r.ucHead[0] == messHeaderHead_[0] && r.ucHead[1] == messHeaderHead_[1];
        if (due && !sameHead) {
            mess_ << wxT("\n\nSatzNr, Tag.Monat. Zeit, Temperatur, pH-Wert, Leitwert, ")
                  << (in_.bOptionFitted ? wxT("Option") : wxT("pH-Abweichung"));
            messCount_.countdown = kMessHeaderLines;
            messHeaderHead_[0] = r.ucHead[0];
            messHeaderHead_[1] = r.ucHead[1];
        }
        messLastHour_ = r.lHour;

        mess_ << wxString::Format(wxT("\n%.04li, %.02li.%.02li. %.02li:00, "), messCount_.number,
                                  r.lDay, r.lMonth, r.lHour)
              << lKommaStr(r.lTemperature, 1) << L"°C, " << lKommaStr(r.lPh, 2)
              << wxT("pH, ") << wxString::Format(L"%liµS/cm, ", r.lConductivity);
        if (in_.bOptionFitted)
            mess_ << wxString::Format(wxT("%li"), r.lOption);
        else
            mess_ << lKommaStr(r.lOption, 2) << wxT("pH");

        temp_.Add(r.lTemperature);
        if (r.lPh != 0) ph_.Add(r.lPh);
        if (r.lConductivity != 0) lw_.Add(r.lConductivity);
        if (r.lOption != 0) option_.Add(r.lOption);
        ++messListed_;
        Next(messCount_);
    }

    void AddStatus(const LogRecord& r) {
        Header(statusCount_, status_, L"\n\nSatzNr, Tag.Monat. Zeit, Status+Switches");
        status_ << LineStart(statusCount_, r, true);
        bool warning = (r.lStateB & kWarningBit) != 0;
        if (warning) status_ << wxT(", WarnCondON");
        const wchar_t* const* low = warning ? kAlarmTexts : kOutputTexts;
        for (int i = 0; i < 6; ++i) {
            if (r.lOutputs & (1L << i)) status_ << low[i];
        }
        if (r.lOutputs & 0x40) status_ << wxT(", FilterON");
        if (r.lOutputs & 0x80) status_ << wxT(", CoolerON");
        for (int i = 0; i < 8; ++i) {
            if (kStateBTexts[i] && (r.lStateB & (1L << i))) status_ << kStateBTexts[i];
        }
        for (long bit = 0; bit < 12; ++bit) {
            if (r.lSwitches & (1L << bit))
                status_ << wxString::Format(wxT(", Leiste%li-Dose%li"), bit / 4 + 1, bit % 4 + 1);
        }
        for (int i = 0; i < 4; ++i) {
            if (r.lSwitches & (1L << (12 + i))) status_ << kInputTexts[i];
        }
        Next(statusCount_);
    }

    void AddDimmer(const LogRecord& r) {
        Header(dimmerCount_, dimmer_, L"\n\nSatzNr, Tag.Monat. Zeit, Dimmerwerte der Lichter");
        dimmer_ << LineStart(dimmerCount_, r, false);
        for (long n = 0; n < 6; ++n) {
            if (r.lLight[n] > 0)
                dimmer_ << wxString::Format(wxT(", Licht%li: %li%%"), n + 1, r.lLight[n]);
        }
        Next(dimmerCount_);
    }

    void AddSystem(const LogRecord& r) {
        Header(sysCount_, sys_, L"\n\nSatzNr, Tag.Monat. Zeit, SysRunHours, LogAnz, SysEvent");
        sys_ << LineStart(sysCount_, r, true)
             << wxString::Format(wxT(", %lih, %li"), r.lRunHours, r.lLogCount);
        if (r.lEvents == 0) {
            sys_ << wxT(", System-Reset");
        } else {
            for (int i = 0; i < 7; ++i) {
                if (r.lEvents & (1L << i)) sys_ << kEventTexts[i];
            }
            if (r.lEvents & 0x80)
                sys_ << wxString::Format(wxT(", Logbuch-Reset, LogMem: %likB"),
                                         in_.lLogMaxAnz / 128);
        }
        Next(sysCount_);
    }

    wxString Statistics() const {
        wxString t = wxString::Format(L"\n\nStatistik über %li Datensätze:", messListed_);
        t << StatLine(L"\nTemperatur \t", temp_, 1, L"°C");
        t << StatLine(L"\nPH-Wert    \t", ph_, 2, L"pH");
        t << StatLine(L"\nLeitwert   \t", lw_, 0, L"µS/cm");
        if (in_.bOptionFitted)
            t << StatLine(L"\nOption   \t\t", option_, 0, L"");
        else
            t << StatLine(L"\npH-Abweichung\t", option_, 2, L"pH");
        return t;
    }

    const LogReportInputs& in_;
    wxString mess_, status_, dimmer_, sys_;
    Counter messCount_, statusCount_, dimmerCount_, sysCount_;
    long messLastHour_ = 0;
    unsigned char messHeaderHead_[2] = {0, 0};
    long messListed_ = 0;
    Stat temp_{0, 0, 0, 0}, ph_{0, 0, 0, 0}, lw_{0, 0, 0, 0}, option_{0, 0, 0, 0};
};

wxString WaterChangeList(const std::vector<WaterChangeEntry>& entries) {
    wxString t = wxT("\n\nDie letzten Wasserwechsel waren am :");
    for (const WaterChangeEntry& e : entries) {
        t << wxT("\n")
          << MakeDateString(7, static_cast<unsigned char>(e.lDay),
                            static_cast<unsigned char>(e.lMonth),
                            static_cast<unsigned char>(e.lYear), true, wxT("noch nie"))
          << wxString::Format(wxT(" um %.02li:%.02li:%.02li"), e.lHour, e.lMinute, e.lSecond);
    }
    t << wxT("\n");
    return t;
}
}

bool DecodeLogRecord(const unsigned char* b, bool optionFitted, LogRecord* r) {
    if (b[0] <= 3 || b[0] == 0xFF || b[1] == 0 || b[1] == 0xFF) return false;
    *r = LogRecord();
    r->ucHead[0] = b[0];
    r->ucHead[1] = b[1];
    r->lType = Bits(b[0], 0, 2);
    r->lMonth = Bits(b[0], 2, 4);
    r->lDay = Bits(b[0], 6, 2) | (Bits(b[1], 0, 3) << 2);
    r->lHour = Bits(b[1], 3, 5);
    switch (r->lType) {
    case LOG_MESSWERTE: {
        long magnitude = b[2] | (Bits(b[3], 0, 1) << 8);
        r->lTemperature = (b[3] & 0x02) ? -magnitude : magnitude; // sign and magnitude
        long ph = Bits(b[3], 2, 6) | (Bits(b[4], 0, 4) << 6);
        r->lPh = (ph >= 377 && ph <= 1023) ? ph : 0;
        r->lConductivity = 2 * (Bits(b[4], 4, 4) | (static_cast<long>(b[5]) << 4) |
                                (Bits(b[6], 0, 4) << 12));
        long option = Bits(b[6], 4, 4) | (static_cast<long>(b[7]) << 4);
        if (!optionFitted && option > 2047) option -= 4096; // 12-bit two's complement
        r->lOption = option;
        break;
    }
    case LOG_STATUS:
        r->lMinute = Bits(b[2], 0, 6);
        r->lSecond = Bits(b[2], 6, 2) | (Bits(b[3], 0, 4) << 2);
        r->lOutputs = b[4];
        r->lStateB = b[5];
        r->lSwitches = b[6] | (static_cast<long>(b[7]) << 8);
        break;
    case LOG_DIMMER:
        r->lMinute = Bits(b[2], 0, 6);
        r->lLight[0] = Bits(b[2], 6, 2) | (Bits(b[3], 0, 5) << 2);
        r->lLight[1] = Bits(b[3], 5, 3) | (Bits(b[4], 0, 4) << 3);
        r->lLight[2] = Bits(b[4], 4, 4) | (Bits(b[5], 0, 3) << 4);
        r->lLight[3] = Bits(b[5], 3, 5) | (Bits(b[6], 0, 2) << 5);
        r->lLight[4] = Bits(b[6], 2, 6) | (Bits(b[7], 0, 1) << 6);
        r->lLight[5] = Bits(b[7], 1, 7);
        for (long v : r->lLight) {
            if (v != 0) return true;
        }
        return false;
    default: // LOG_SYSTEM
        r->lMinute = Bits(b[2], 0, 6);
        r->lSecond = Bits(b[2], 6, 2) | (Bits(b[3], 0, 4) << 2);
        r->lLogCount = Bits(b[3], 4, 4) | (static_cast<long>(b[4]) << 4);
        r->lEvents = b[5];
        r->lRunHours = b[6] | (static_cast<long>(b[7]) << 8);
        break;
    }
    return true;
}

bool DecodeWaterChange(const unsigned char* e, long currentYear, WaterChangeEntry* w) {
    long date = ReadBigEndian16(e);
    long time = ReadBigEndian16(e + 2);
    WaterChangeEntry d;
    d.lDay = date & 0x1F;
    d.lMonth = (date >> 5) & 0x0F;
    d.lYear = date >> 9;
    d.lHour = time / 1800;
    d.lMinute = (time / 30) % 60;
    d.lSecond = (time % 30) * 2;
    if (d.lYear < 1 || d.lYear > 99 || 2000 + d.lYear > currentYear) return false;
    if (d.lMonth < 1 || d.lMonth > 12 || d.lDay < 1 || d.lDay > 31) return false;
    if (d.lHour > 23 || d.lMinute > 59 || d.lSecond > 59) return false;
    *w = d;
    return true;
}

LogReplyLayout InspectLogReply(const unsigned char* data, long len) {
    LogReplyLayout l{-1, false};
    if (!data || len < LOG_HEAD_BYTES) return l;
    l.lCount = ReadBigEndian16(data);
    l.bComplete = len >= LOG_REPLY_BYTES(l.lCount);
    return l;
}

wxString LogReportTitle(const LogReportInputs& in) {
    return wxString::Format(wxT("Langzeitprotokoll vom %.02i.%.02i.%.04i um %.02i:%.02i:%.02i"),
                            in.iDay, in.iMonth, in.iYear, in.iHour, in.iMinute, in.iSecond) +
           wxString(L" des Gerätes: ") + in.sIdent;
}

wxString LogConfigBlock(const LogReportInputs& in) {
    const unsigned hw = in.ucHwConfig;
    const bool mcpClock = (hw & 0x08) != 0;
    const long offset = in.lRtcOffset & 0xFFFF;
    wxString t = wxT("\n\nKorvane System-Konfiguration :\n  Kennung :\t");
    t << in.sIdent;
    t << wxString::Format(wxT("\n  OnPowerRun :\t%li Stunden\n  CPU-Type :\t18F4"), in.lRunHours)
      << ((hw & 0x01) ? wxT("6") : wxT("5"));
    t << wxString::Format(
             wxT("20\n  CPU-DeviceID:\t0x%.03lx\n  CPU-Revision:\t0x%.02lx\n  CPU-Takt :\t"),
             in.lCpuDevId >> 5, in.lCpuDevId & 0x1F)
      << ((hw & 0x02) ? wxT("4") : wxT("2"));
    t << wxT("0MHz\n  RTC-Type :\t") << (mcpClock ? wxT("MCP7941x") : wxT("DS1307"));
    t << wxT("\n  RTC-Offset :\t");
    if (offset & 0x8000)
        t << wxT("-") << lKommaStr((65536 - offset) % 65536, 1);
    else
        t << wxT("+") << lKommaStr(offset, 1);
    t << wxT(" Sekunden pro Tag\n  I2C-Takt :\t") << (mcpClock ? wxT("4") : wxT("1"));
    t << wxString::Format(wxT("00kHz\n  LogMem :\t%li"), static_cast<long>((hw >> 4) & 0x0F) * 32);
    t << wxString::Format(wxT("kB\n  Firmware :\t") wxT(FIRMWARE_VERSION)
                              wxT("\n  FW-Build :\t%li\n\n"),
                          static_cast<long>(in.ucFwBuild & 0x7F));
    return t;
}

LogReply DecodeLogReply(const unsigned char* data, long len, bool optionFitted,
                        long currentYear) {
    LogReply r;
    r.layout = InspectLogReply(data, len);
    if (!r.layout.bComplete || r.layout.lCount == 0) return r;
    const unsigned char* records = data + LOG_HEAD_BYTES;
    r.records.reserve(static_cast<size_t>(r.layout.lCount));
    LogRecord rec;
    for (long i = 0; i < r.layout.lCount; ++i) {
        if (DecodeLogRecord(records + LOG_RECORD_BYTES * i, optionFitted, &rec))
            r.records.push_back(rec);
    }
    const unsigned char* block = records + LOG_RECORD_BYTES * r.layout.lCount;
    WaterChangeEntry e;
    for (int i = 0; i < LOG_WW_ENTRIES; ++i) {
        if (DecodeWaterChange(block + i * LOG_WW_ENTRY_BYTES, currentYear, &e))
            r.waterChanges.push_back(e);
    }
    return r;
}

wxString BuildLogReport(const LogReportInputs& in, const LogReply& reply) {
    wxString t = LogReportTitle(in);
    if (!reply.layout.bComplete || reply.layout.lCount == 0) {
        t << LogConfigBlock(in) << wxT("\n");
        return t;
    }
    t << WaterChangeList(reply.waterChanges);
    LogSections sections(in);
    for (const LogRecord& r : reply.records) sections.Add(r);
    t << sections.Finish();
    return t;
}

wxString BuildLogReport(const LogReportInputs& in, const unsigned char* data, long len) {
    return BuildLogReport(in, DecodeLogReply(data, len, in.bOptionFitted, in.iYear));
}

wxString BuildLogRawReport(const LogReportInputs& in, const wxString& dump) {
    wxString t = wxT("Inhalt des ExtE2");
    t << dump << LogConfigBlock(in) << wxT("\n");
    return t;
}
