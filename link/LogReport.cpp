/*
 * Turns the controller's measurement-log reply into a German text report. DecodeLogReply first
 * checks that the reply's length matches the record count in its head. It then unpacks each
 * fixed-size record by its two type bits and the water-change entries that follow the records.
 * BuildLogReport writes the title, the water-change list, four sections (measurements with
 * statistics, status, dimmer, system events) and the configuration block. LogSections writes the
 * sections through ReportWriter twice, first counting characters only and then into storage
 * reserved at that size. An incomplete or empty reply yields only the title and the configuration
 * block.
 */
#include "LogReport.h"

#include <cwchar>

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
// Used in place of kOutputTexts for the low six output bits when the warning bit of state byte B
// is set, so the same bits then read as alarms.
const wchar_t* const kAlarmTexts[6] = {L", Temperatur-Alarm",   L", pH-Wert-Alarm",
                                       L", Leitwert-Alarm",     L", Options-Alarm",
                                       L", Wasserstands-Alarm", L", Protokollspeicher-Alarm"};
// Indexed by the bit of state byte B; the empty slot keeps the warning bit out of this list, since
// StatusLine prints it first as WarnCondON.
const wchar_t* const kStateBTexts[8] = {L", Heater1ON",    L", Heater2ON",     L", WaterPumpON",
                                        L", MoonLightON",  L", FeedingPause",  L", WaterChPause",
                                        nullptr /* warning: chooses outputs or alarms */,
                                        L", DimmerDemo"};
// Texts for bits 12 to 15 of the switch word, after the twelve socket bits.
const wchar_t* const kInputTexts[4] = {L", OptoIn0-Pegel_niedrig", L", OptoIn1-Pegel_zu_hoch",
                                       L", OptoIn2-kein_Wasser", L", OptoIn3-Überlauf"};
const long kWarningBit = 0x40; // of the B byte
// System events, bits 0-6; bit 7 (log reset) carries the log size.
const wchar_t* const kEventTexts[7] = {
    L", System-PowerON",          L", BrownOut-Reset",          L", Watchdog-Reset",
    L", Restore default E2-Konfig", L", Zeit-Reset durch Key-F6", L", Zeit wurde gesetzt",
    L", E2-Konfig wurde gesetzt"};

// Takes count bits from bit position from upward, e.g. Bits(0x5D, 2, 4) = (0x5D >> 2) & 0xF = 7.
long Bits(unsigned char b, int from, int count) { return (b >> from) & ((1L << count) - 1); }

// Report text goes through one writer, run twice: the first run only counts,
// so the text's storage is taken once at its final size, and the second fills
// it. Numbers are written by hand; formatting every line through printf and
// growing four section texts took most of the time of a large log.
class ReportWriter {
public:
    // out nullptr: count only.
    explicit ReportWriter(wxString* out) : out_(out) {}
    // The destructor flushes whatever is still buffered into out_; with out_ nullptr only the
    // buffer index is reset.
    ~ReportWriter() { Flush(); }
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;

    // count_ grows on every call, with or without a target, so the counting run and the writing
    // run agree. Text that would overflow the 4096-character buffer first flushes it; a piece
    // longer than the whole buffer is appended directly.
    void Put(const wchar_t* s, size_t n) {
        count_ += n;
        if (!out_) return;
        if (used_ + n > kBuffer) {
            Flush();
            if (n > kBuffer) {
                out_->append(s, n);
                return;
            }
        }
        std::wmemcpy(buf_ + used_, s, n);
        used_ += n;
    }
    // Takes the literal's length from its array size, less the terminating zero.
    template <size_t N> void Lit(const wchar_t (&s)[N]) { Put(s, N - 1); }
    void Put(const wchar_t* s) { Put(s, std::wcslen(s)); }
    // Hands over the string's wide-character storage as is; the assertion stops a build where
    // wxString characters are not wchar_t.
    void Put(const wxString& s) {
        static_assert(sizeof(wxStringCharType) == sizeof(wchar_t), "wide strings");
        Put(reinterpret_cast<const wchar_t*>(s.wx_str()), s.length());
    }
    void Char(wchar_t c) { Put(&c, 1); }
    // As "%.0<digits>li": at least `digits` digits, a minus sign in front.
    void Num(long v, int digits = 1) {
        wchar_t t[24];
        wchar_t* end = t + 24;
        wchar_t* p = Digits(v, end);
        while (end - p < digits) *--p = L'0';
        if (v < 0) *--p = L'-';
        Put(p, static_cast<size_t>(end - p));
    }
    // As lKommaStr(v, decimals), for 0 to 8 decimals.
    void Komma(long v, int decimals) {
        wchar_t t[32];
        wchar_t* end = t + 32;
        wchar_t* p = Digits(v, end);
        while (end - p <= decimals) *--p = L'0';
        if (decimals > 0) {
            // Move the integer part one place left to open the comma's place.
            wchar_t* comma = end - decimals;
            for (wchar_t* q = p; q < comma; ++q) q[-1] = q[0];
            --p;
            comma[-1] = L',';
        }
        if (v < 0) *--p = L'-';
        Put(p, static_cast<size_t>(end - p));
    }
    size_t Count() const { return count_; }
    void Flush() {
        if (out_ && used_ > 0) out_->append(buf_, used_);
        used_ = 0;
    }

private:
    // The magnitude's decimal digits, ending at end; returns their start.
    static wchar_t* Digits(long v, wchar_t* end) {
        // Negates through unsigned arithmetic, so the most negative long still yields its correct
        // magnitude.
        unsigned long mag = v < 0 ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
        wchar_t* p = end;
        do {
            *--p = static_cast<wchar_t>(L'0' + mag % 10);
            mag /= 10;
        } while (mag != 0);
        return p;
    }

    // Size of the staging buffer; out_ receives text in appends of up to this many characters.
    static const size_t kBuffer = 4096;
    wxString* out_;
    size_t count_ = 0;
    size_t used_ = 0;
    wchar_t buf_[kBuffer];
};

// One statistic: minimum and maximum start from the first counted value, so
// negative values come out right.
struct Stat {
    // Only count decides whether min and max hold values; their starting values are printed
    // unchanged when nothing was added.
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
void StatLine(ReportWriter& w, const wchar_t* label, const Stat& s, int decimals, const wchar_t* unit) {
    w.Put(label);
    w.Lit(L"Min: ");
    w.Komma(s.min, decimals);
    w.Put(unit);
    w.Lit(L", \tMax: ");
    w.Komma(s.max, decimals);
    w.Put(unit);
    if (s.count > 0) {
        w.Lit(L", \tDurchschnitt ");
        w.Num(s.count);
        w.Lit(L" gültiger Messwert(e): ");
        w.Komma(s.sum / s.count, decimals);
        w.Put(unit);
    }
}

// Writes the four sections of a report: each a walk over the records of its
// type, so the text comes out in its final order without section copies.
class LogSections {
public:
    // Holds references only, so the inputs, the records and the configuration text must outlive
    // the object; BuildLogReport keeps all of them alive for both runs.
    LogSections(const LogReportInputs& in, const std::vector<LogRecord>& records, const wxString& config)
        : in_(in), records_(records), config_(config) {}

    // The sections, each followed by "\n" when it is not empty.
    void Write(ReportWriter& w) const {
        WriteMess(w);
        w.Lit(L"\n");
        if (WriteOther(w, LOG_STATUS, L"\n\nSatzNr, Tag.Monat. Zeit, Status+Switches", &LogSections::StatusLine))
            w.Lit(L"\n");
        if (WriteOther(w, LOG_DIMMER, L"\n\nSatzNr, Tag.Monat. Zeit, Dimmerwerte der Lichter",
                       &LogSections::DimmerLine))
            w.Lit(L"\n");
        WriteOther(w, LOG_SYSTEM, L"\n\nSatzNr, Tag.Monat. Zeit, SysRunHours, LogAnz, SysEvent",
                   &LogSections::SystemLine);
        w.Put(config_);
        w.Lit(L"\n");
    }

private:
    using LineWriter = void (LogSections::*)(ReportWriter&, const LogRecord&) const;

    // "\n<number>, <dd>.<mm>. <hh>"
    static void LineStart(ReportWriter& w, long number, const LogRecord& r) {
        w.Lit(L"\n");
        w.Num(number, 4);
        w.Lit(L", ");
        w.Num(r.lDay, 2);
        w.Char(L'.');
        w.Num(r.lMonth, 2);
        w.Lit(L". ");
        w.Num(r.lHour, 2);
    }
    // ":<mm>" or ":<ss>"
    static void Clock(ReportWriter& w, long value) {
        w.Char(L':');
        w.Num(value, 2);
    }

    // A section whose header repeats every 24 lines; false when it has no line.
    bool WriteOther(ReportWriter& w, long type, const wchar_t* header, LineWriter line) const {
        long number = 1;
        long countdown = 0;
        for (const LogRecord& r : records_) {
            if (r.lType != type) continue;
            if (countdown <= 0) {
                w.Put(header);
                countdown = kOtherHeaderLines;
            }
            LineStart(w, number, r);
            Clock(w, r.lMinute);
            (this->*line)(w, r);
            ++number;
            --countdown;
        }
        return number > 1;
    }

    // With the warning bit set, bits 0 to 5 of the outputs are named as alarms instead of as
    // outputs. A switch bit b names strip b/4+1 and socket b%4+1; bit 5, for example, gives ",
    // Leiste2-Dose2".
    void StatusLine(ReportWriter& w, const LogRecord& r) const {
        Clock(w, r.lSecond);
        bool warning = (r.lStateB & kWarningBit) != 0;
        if (warning) w.Lit(L", WarnCondON");
        const wchar_t* const* low = warning ? kAlarmTexts : kOutputTexts;
        for (int i = 0; i < 6; ++i) {
            if (r.lOutputs & (1L << i)) w.Put(low[i]);
        }
        if (r.lOutputs & 0x40) w.Lit(L", FilterON");
        if (r.lOutputs & 0x80) w.Lit(L", CoolerON");
        for (int i = 0; i < 8; ++i) {
            if (kStateBTexts[i] && (r.lStateB & (1L << i))) w.Put(kStateBTexts[i]);
        }
        for (int bit = 0; bit < 12; ++bit) {
            if (!(r.lSwitches & (1L << bit))) continue;
            w.Lit(L", Leiste");
            w.Char(static_cast<wchar_t>(L'1' + bit / 4));
            w.Lit(L"-Dose");
            w.Char(static_cast<wchar_t>(L'1' + bit % 4));
        }
        for (int i = 0; i < 4; ++i) {
            if (r.lSwitches & (1L << (12 + i))) w.Put(kInputTexts[i]);
        }
    }

    // Only lights with a value above 0 are listed, so a line may end right after its time.
    void DimmerLine(ReportWriter& w, const LogRecord& r) const {
        for (int n = 0; n < 6; ++n) {
            if (r.lLight[n] <= 0) continue;
            w.Lit(L", Licht");
            w.Char(static_cast<wchar_t>(L'1' + n));
            w.Lit(L": ");
            w.Num(r.lLight[n]);
            w.Char(L'%');
        }
    }

    // An event byte of 0 is reported as a system reset and nothing else. With bit 7 set, the log
    // size is lLogMaxAnz/128 kB; for example, 4096 gives 32kB.
    void SystemLine(ReportWriter& w, const LogRecord& r) const {
        Clock(w, r.lSecond);
        w.Lit(L", ");
        w.Num(r.lRunHours);
        w.Lit(L"h, ");
        w.Num(r.lLogCount);
        if (r.lEvents == 0) {
            w.Lit(L", System-Reset");
            return;
        }
        for (int i = 0; i < 7; ++i) {
            if (r.lEvents & (1L << i)) w.Put(kEventTexts[i]);
        }
        if (r.lEvents & 0x80) {
            w.Lit(L", Logbuch-Reset, LogMem: ");
            w.Num(in_.lLogMaxAnz / 128);
            w.Lit(L"kB");
        }
    }

    // The measurements and their statistics.
    void WriteMess(ReportWriter& w) const {
        long number = 1;
        long countdown = 0;
        long lastHour = 0;
        unsigned char headerHead[2] = {0, 0};
        Stat temp{1270, 0, 0, 0}, ph{0, 0, 0, 0}, lw{0, 0, 0, 0}, option{0, 0, 0, 0};
        for (const LogRecord& r : records_) {
            if (r.lType != LOG_MESSWERTE) continue;
            // A new header after 240 lines or on a new day, but never twice
            // for the same record head in a row.
            bool due = countdown <= 0 || r.lHour < lastHour;
            // Comparing the head bytes with those of the record that received the last header
            // avoids writing a header twice in a row for the same record head.
            bool sameHead = r.ucHead[0] == headerHead[0] && r.ucHead[1] == headerHead[1];
            if (due && !sameHead) {
                w.Lit(L"\n\nSatzNr, Tag.Monat. Zeit, Temperatur, pH-Wert, Leitwert, ");
                if (in_.bOptionFitted)
                    w.Lit(L"Option");
                else
                    w.Lit(L"pH-Abweichung");
                countdown = kMessHeaderLines;
                headerHead[0] = r.ucHead[0];
                headerHead[1] = r.ucHead[1];
            }
            lastHour = r.lHour;

            LineStart(w, number, r);
            w.Lit(L":00, ");
            w.Komma(r.lTemperature, 1);
            w.Lit(L"°C, ");
            w.Komma(r.lPh, 2);
            w.Lit(L"pH, ");
            w.Num(r.lConductivity);
            w.Lit(L"µS/cm, ");
            if (in_.bOptionFitted) {
                w.Num(r.lOption);
            } else {
                w.Komma(r.lOption, 2);
                w.Lit(L"pH");
            }

            temp.Add(r.lTemperature);
            // Values of 0 stand for "no value" in pH, conductivity and option, so they are kept
            // out of the statistics; every temperature is counted.
            if (r.lPh != 0) ph.Add(r.lPh);
            if (r.lConductivity != 0) lw.Add(r.lConductivity);
            if (r.lOption != 0) option.Add(r.lOption);
            ++number;
            --countdown;
        }
        // With nothing counted the temperature shows 127,0 to 0,0.
        w.Lit(L"\n\nStatistik über ");
        w.Num(number - 1);
        w.Lit(L" Datensätze:");
        StatLine(w, L"\nTemperatur \t", temp, 1, L"°C");
        StatLine(w, L"\nPH-Wert    \t", ph, 2, L"pH");
        StatLine(w, L"\nLeitwert   \t", lw, 0, L"µS/cm");
        if (in_.bOptionFitted)
            StatLine(w, L"\nOption   \t\t", option, 0, L"");
        else
            StatLine(w, L"\npH-Abweichung\t", option, 2, L"pH");
    }

    const LogReportInputs& in_;
    const std::vector<LogRecord>& records_;
    const wxString& config_;
};

// Each entry goes on its own line with a date from MakeDateString and a two-digit time. The list
// is written even when no entry was valid.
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

// The first two bytes are rejected when month and day bits are all zero, when either is 0xFF, or
// when the second byte is 0. Example head 0x5D 0x62: type 1, month 7, day 1 | (2 << 2) = 9, hour
// 12.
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
        // The temperature is a 9-bit magnitude in tenths, with bit 1 of byte 3 as its sign: b[2] =
        // 245 and b[3] = 0x02 give -245, shown as -24,5.
        long magnitude = b[2] | (Bits(b[3], 0, 1) << 8);
        r->lTemperature = (b[3] & 0x02) ? -magnitude : magnitude; // sign and magnitude
        long ph = Bits(b[3], 2, 6) | (Bits(b[4], 0, 4) << 6);
        // pH is a 10-bit value; anything outside 377..1023 becomes 0 and is then left out of the
        // pH statistics.
        r->lPh = (ph >= 377 && ph <= 1023) ? ph : 0;
        // A 16-bit field spread over bytes 4 to 6, doubled.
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
    // Six 7-bit dim values are packed across bytes 2 to 7. A record whose lights are all 0 is
    // rejected after it has been filled; the caller keeps only records for which true is returned.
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

// The date word holds the day in 5 bits, the month in 4 bits and the year since 2000 above them.
// The time word counts 2-second steps: 30615 gives 30615/1800 = 17 h, (30615/30)%60 = 0 min and
// (30615%30)*2 = 30 s.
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
    // Years after currentYear are rejected, as are out-of-range fields; nothing is written to *w
    // unless every check passes.
    if (d.lYear < 1 || d.lYear > 99 || 2000 + d.lYear > currentYear) return false;
    if (d.lMonth < 1 || d.lMonth > 12 || d.lDay < 1 || d.lDay > 31) return false;
    if (d.lHour > 23 || d.lMinute > 59 || d.lSecond > 59) return false;
    *w = d;
    return true;
}

LogReplyLayout InspectLogReply(const unsigned char* data, long len) {
    // lCount stays -1 when there is no data or the reply is shorter than its head.
    LogReplyLayout l{-1, false};
    if (!data || len < LOG_HEAD_BYTES) return l;
    l.lCount = ReadBigEndian16(data);
    // A byte too many is as bad as one too few: it shifts every record after
    // it, and the reply cannot say which of them are still whole.
    l.bComplete = len == LOG_REPLY_BYTES(l.lCount);
    return l;
}

wxString LogReportTitle(const LogReportInputs& in) {
    return wxString::Format(wxT("Langzeitprotokoll vom %.02i.%.02i.%.04i um %.02i:%.02i:%.02i"),
                            in.iDay, in.iMonth, in.iYear, in.iHour, in.iMinute, in.iSecond) +
           wxString(L" des Gerätes: ") + in.sIdent;
}

wxString LogConfigBlock(const LogReportInputs& in) {
    // Bit 0 of hw picks the CPU type digit, bit 1 the clock of 40 or 20 MHz, bit 3 the RTC type
    // together with an I2C clock of 400 or 100 kHz, and bits 4 to 7 give the log memory in steps
    // of 32 kB.
    const unsigned hw = in.ucHwConfig;
    const bool mcpClock = (hw & 0x08) != 0;
    // The low 16 bits of the offset hold a two's complement count of tenths: 0xFFF6 gives 65536 -
    // 65526 = 10, printed as "-1,0".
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
    // The firmware line shows the FIRMWARE_VERSION constant, not a value read from the device; the
    // build number is the low seven bits of ucFwBuild.
    t << wxString::Format(wxT("kB\n  Firmware :\t") wxT(FIRMWARE_VERSION)
                              wxT("\n  FW-Build :\t%li\n\n"),
                          static_cast<long>(in.ucFwBuild & 0x7F));
    return t;
}

LogReply DecodeLogReply(const unsigned char* data, long len, bool optionFitted,
                        long currentYear) {
    LogReply r;
    r.layout = InspectLogReply(data, len);
    // An incomplete or empty reply returns no records and no water changes, leaving only the
    // layout for the caller to check.
    if (!r.layout.bComplete || r.layout.lCount == 0) return r;
    const unsigned char* records = data + LOG_HEAD_BYTES;
    r.records.reserve(static_cast<size_t>(r.layout.lCount));
    LogRecord rec;
    for (long i = 0; i < r.layout.lCount; ++i) {
        if (DecodeLogRecord(records + LOG_RECORD_BYTES * i, optionFitted, &rec))
            r.records.push_back(rec);
    }
    // The water-change block starts right after the last record slot, counting rejected records
    // too, because its position depends on lCount only.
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
    // Without a complete, non-empty reply the report holds only the title and the configuration
    // block, with no water-change list.
    if (!reply.layout.bComplete || reply.layout.lCount == 0) {
        t << LogConfigBlock(in) << wxT("\n");
        return t;
    }
    t << WaterChangeList(reply.waterChanges);
    const wxString config = LogConfigBlock(in);
    const LogSections sections(in, reply.records, config);
    size_t length;
    {
        ReportWriter counter(nullptr);
        sections.Write(counter);
        length = counter.Count();
    }
    // The count covers only the sections, so the reserve adds it to the title and water-change
    // text that are already in t.
    t.reserve(t.length() + length);
    ReportWriter w(&t);
    sections.Write(w);
    // Flushing here places the buffered tail in t before it is returned, without relying on when
    // w's destructor runs.
    w.Flush();
    return t;
}

// The report's year is also the limit used to reject water-change dates that lie in the future.
wxString BuildLogReport(const LogReportInputs& in, const unsigned char* data, long len) {
    return BuildLogReport(in, DecodeLogReply(data, len, in.bOptionFitted, in.iYear));
}

// The dump is placed as given between the heading and the configuration block, with no record
// decoding.
wxString BuildLogRawReport(const LogReportInputs& in, const wxString& dump) {
    wxString t = wxT("Inhalt des ExtE2");
    t << dump << LogConfigBlock(in) << wxT("\n");
    return t;
}
