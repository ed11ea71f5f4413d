/*
 * Fakes the five status reads 0xE1 to 0xE5. Each handler copies the FakeStatus held in a shared
 * Shared and answers the block Encode builds for its command. Tests change that state through Set
 * or Update between exchanges. CaptureStatus reads what a Korvane_Interface holds after decoding.
 * ExpectedStatus derives the same members from a FakeStatus, cut to the widths Encode puts on the
 * wire. The two results compare with == and print with << when they differ.
 */
#include "FakeStatusDevice.h"

#include <cstdlib>
#include <iomanip>
#include <tuple>

#include "Korvane-Interface.h"
#include "Korvane-E2Names.h"
#include "StatusDecode.h"

namespace {
unsigned char Lo(int v) { return static_cast<unsigned char>(v & 0xFF); }
unsigned char Hi(int v) { return static_cast<unsigned char>((v >> 8) & 0xFF); }
// High byte first: 0x1234 goes out as 0x12, then 0x34.
void PutWord(Bytes& b, int v) {
    b.push_back(Hi(v));
    b.push_back(Lo(v));
}
// Cuts or pads with spaces to exactly len bytes; no terminator goes on the wire.
void PutText(Bytes& b, const std::string& text, size_t len) {
    for (size_t i = 0; i < len; ++i)
        b.push_back(i < text.size() ? static_cast<unsigned char>(text[i]) : ' ');
}
// len characters plus one '\0', in the form compared against the captured fixed-size text buffers.
std::string Padded(const std::string& text, size_t len) {
    std::string s = text.substr(0, len);
    s.resize(len, ' ');
    return s + std::string(1, '\0');
}
// The year is stored as an offset from 2000: 15.6.2024 gives 15 | 6<<5 | 24<<9 = 0x30CF.
int PackedDate(int day, int month, int year) {
    return (day & 0x1F) | ((month & 0x0F) << 5) | (((year - 2000) & 0x7F) << 9);
}

const unsigned char kStatusCmds[] = {0xE1, 0xE2, 0xE3, 0xE4, 0xE5};
}

FakeStatusDevice::FakeStatusDevice(FakeController& fc, const FakeStatus& start)
    : shared_(std::make_shared<Shared>()) {
    shared_->state = start;
    for (unsigned char cmd : kStatusCmds) {
        std::shared_ptr<Shared> shared = shared_;
        // cmd is captured by value, so each of the five handlers encodes its own block.
        fc.SetHandler(cmd, [shared, cmd](FakeController::Session& s) {
            if (!s.Ack()) return;
            // The state is copied under the lock; encoding and the reply happen after it is
            // released.
            FakeStatus st;
            {
                std::lock_guard<std::mutex> l(shared->mu);
                st = shared->state;
            }
            s.Reply(Encode(cmd, st));
        });
    }
}

FakeStatus FakeStatusDevice::Get() const {
    std::lock_guard<std::mutex> l(shared_->mu);
    return shared_->state;
}

void FakeStatusDevice::Set(const FakeStatus& s) {
    std::lock_guard<std::mutex> l(shared_->mu);
    shared_->state = s;
}

// change runs while mu is held, so it must not call Get, Set or Update.
void FakeStatusDevice::Update(const std::function<void(FakeStatus&)>& change) {
    std::lock_guard<std::mutex> l(shared_->mu);
    change(shared_->state);
}

// An unknown command gives no data, so its reply is END_BYTE alone.
Bytes FakeStatusDevice::Encode(unsigned char cmd, const FakeStatus& s) {
    Bytes b;
    switch (cmd) {
    case 0xE1:
        // 7 + 12 + 2 + 1 + 1 = 23 bytes.
        PutText(b, s.firmware, 7);
        PutText(b, s.ident, 12);
        PutWord(b, s.cpuDevId);
        b.push_back(Lo(s.hwConfig));
        b.push_back(Lo(s.fwBuild));
        break;
    case 0xE2:
        b.push_back(Lo(s.statusBitsA));
        b.push_back(Lo(s.statusBitsB));
        b.push_back(Lo(s.alarmBits));
        PutWord(b, s.switchBits);
        PutWord(b, s.logMaxAnz);
        PutWord(b, s.logAnz);
        PutWord(b, PackedDate(s.wwDay, s.wwMonth, s.wwYear));
        break;
    // The wire order is te, ph, lw, op, while StatusMembers keeps te, lw, ph, op.
    case 0xE3:
        PutWord(b, s.temperature);
        PutWord(b, s.ph);
        PutWord(b, s.conductivity);
        PutWord(b, s.option);
        break;
    case 0xE4:
        // Eight single bytes, then 4 bytes per light: dim value, burn hours and a 2-byte run-hours
        // word.
        for (int m : {s.lightOnMask, s.lightDimMask, s.lightDimUpMask, s.lightPauseMask,
                      s.lightRMask, s.lightMMask, s.moonPhase, s.moonIllum})
            b.push_back(Lo(m));
        for (const FakeLight& l : s.lights) {
            b.push_back(Lo(l.dimValue));
            b.push_back(Lo(l.burnHours));
            PutWord(b, l.runHours);
        }
        break;
    case 0xE5: {
        // The offset is taken as 16 bits, so -1 becomes 0xFFFF. Its top nibble fills bits 4 to 7
        // of byte 3, the next nibble fills bits 4 to 7 of the month byte, and the low byte comes
        // last. So 0x1234 puts 1 in byte 3, 2 beside the month and 0x34 at the end.
        int offset = s.clockOffset & 0xFFFF;
        b.push_back(Lo(s.hour));
        b.push_back(Lo(s.minute));
        b.push_back(Lo(s.second));
        // Bits 0 to 2 hold the weekday and bit 3 the summer-time flag.
        b.push_back(Lo((s.weekDay & 0x07) | (s.summerTime ? 0x08 : 0) | ((offset >> 12) << 4)));
        b.push_back(Lo(s.day));
        b.push_back(Lo((s.month & 0x0F) | (((offset >> 8) & 0x0F) << 4)));
        b.push_back(Lo(s.year - 2000));
        b.push_back(Lo(offset));
        break;
    }
    default:
        break;
    }
    return b;
}

StatusMembers CaptureStatus(const Korvane_Interface& k) {
    StatusMembers m;
    // The whole buffers are copied, terminator and anything after the text included.
    m.ident = {std::string(k.szFirmware, sizeof(k.szFirmware)),
               std::string(k.szKennung, sizeof(k.szKennung)),
               k.lCpuDevId,
               k.ucHwConfig,
               k.ucFwBuild,
               k.fFirmwareVersion};
    m.state = {k.lStatusBitsA, k.lStatusBitsB, k.lAlarmBits, k.lSwitchBits,
               k.lLogMaxAnz,   k.lLogAnz,      k.lLastWWDate};
    m.messwerte = {k.lTeWert, k.lLwWert, k.lPhWert, k.lOpWert};
    m.lights = {k.lLightOnMask, k.lLightDimMask, k.lLightDimUpMask, k.lLightPauseMask,
                k.lLightRMask,  k.lLightMMask,   k.lMoonPhase,      k.lMoonIllum,
                {},             {},              {}};
    for (int i = 0; i < 6; ++i) {
        m.lights.dimValue[i] = k.LightStatus[i].lDimValue;
        m.lights.burnHours[i] = k.LightStatus[i].lBurnHours;
        m.lights.runHours[i] = k.LightStatus[i].lRunHours;
    }
    // The offset comes from the EEPROM value array, not from an RTC member.
    m.rtc = {k.lRtcHour, k.lRtcMinute, k.lRtcSecond, k.lRtcWeekDay,
             k.lRtcDay,  k.lRtcMonth,  k.lRtcYear,   k.lE2Values[E2_RTC_TIME_OFFS]};
    return m;
}

StatusMembers ExpectedStatus(const FakeStatus& s) {
    StatusMembers m;
    std::string fw = Padded(s.firmware, 7);
    // The version is whatever number leads the padded firmware text: "1.23   " gives 1.23f, and
    // text with no leading number gives 0.
    m.ident = {fw,
               Padded(s.ident, 12),
               s.cpuDevId & 0xFFFF,
               s.hwConfig & 0xFF,
               s.fwBuild & 0xFF,
               static_cast<float>(std::strtod(fw.c_str(), nullptr))};
    // Each member keeps only the bits the wire carries: a statusBitsA of 0x1FF is expected as
    // 0xFF.
    m.state = {s.statusBitsA & 0xFF, s.statusBitsB & 0xFF, s.alarmBits & 0xFF,
               s.switchBits & 0xFFFF, s.logMaxAnz & 0xFFFF, s.logAnz & 0xFFFF,
               PackedDate(s.wwDay, s.wwMonth, s.wwYear) & 0xFFFF};
    // Conductivity goes in the lw slot, matching what CaptureStatus reads from lLwWert.
    m.messwerte = {s.temperature & 0xFFFF, s.conductivity & 0xFFFF, s.ph & 0xFFFF,
                   s.option & 0xFFFF};
    m.lights = {s.lightOnMask & 0xFF, s.lightDimMask & 0xFF, s.lightDimUpMask & 0xFF,
                s.lightPauseMask & 0xFF, s.lightRMask & 0xFF, s.lightMMask & 0xFF,
                s.moonPhase & 0xFF, s.moonIllum & 0xFF, {}, {}, {}};
    for (int i = 0; i < 6; ++i) {
        m.lights.dimValue[i] = s.lights[i].dimValue & 0xFF;
        m.lights.burnHours[i] = s.lights[i].burnHours & 0xFF;
        m.lights.runHours[i] = s.lights[i].runHours & 0xFFFF;
    }
    m.rtc = {s.hour & 0xFF,
             s.minute & 0xFF,
             s.second & 0xFF,
             (s.weekDay & 0x07) | (s.summerTime ? 0x08 : 0),
             s.day & 0xFF,
             s.month & 0x0F,
             (s.year - 2000) & 0xFF,
             s.clockOffset & 0xFFFF};
    return m;
}

namespace {
// Tuples compare member by member in this order; the float version must match exactly.
auto Tie(const StatusMembers::Ident& m) {
    return std::tie(m.firmware, m.kennung, m.cpuDevId, m.hwConfig, m.fwBuild, m.version);
}
auto Tie(const StatusMembers::State& m) {
    return std::tie(m.bitsA, m.bitsB, m.alarm, m.switchBits, m.logMaxAnz, m.logAnz,
                    m.lastWWDate);
}
auto Tie(const StatusMembers::Messwerte& m) { return std::tie(m.te, m.lw, m.ph, m.op); }
auto Tie(const StatusMembers::Lights& m) {
    return std::tie(m.on, m.dim, m.dimUp, m.pause, m.r, m.m, m.moonPhase, m.moonIllum,
                    m.dimValue, m.burnHours, m.runHours);
}
auto Tie(const StatusMembers::Rtc& m) {
    return std::tie(m.hour, m.minute, m.second, m.weekDay, m.day, m.month, m.year, m.offset);
}

std::ostream& Text(std::ostream& os, const std::string& s) {
    os << '"';
    for (unsigned char c : s) {
        // Printable ASCII is shown as is and everything else as \xNN, so padding and the '\0' show
        // in failure messages.
        if (c >= 0x20 && c < 0x7F)
            os << c;
        else
            os << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int(c) << std::dec;
    }
    return os << '"';
}
template <size_t N> std::ostream& List(std::ostream& os, const std::array<long, N>& a) {
    os << '{';
    for (size_t i = 0; i < N; ++i) os << (i ? "," : "") << a[i];
    return os << '}';
}
}

bool operator==(const StatusMembers::Ident& a, const StatusMembers::Ident& b) {
    return Tie(a) == Tie(b);
}
bool operator==(const StatusMembers::State& a, const StatusMembers::State& b) {
    return Tie(a) == Tie(b);
}
bool operator==(const StatusMembers::Messwerte& a, const StatusMembers::Messwerte& b) {
    return Tie(a) == Tie(b);
}
bool operator==(const StatusMembers::Lights& a, const StatusMembers::Lights& b) {
    return Tie(a) == Tie(b);
}
bool operator==(const StatusMembers::Rtc& a, const StatusMembers::Rtc& b) {
    return Tie(a) == Tie(b);
}
bool operator==(const StatusMembers& a, const StatusMembers& b) {
    return a.ident == b.ident && a.state == b.state && a.messwerte == b.messwerte &&
           a.lights == b.lights && a.rtc == b.rtc;
}

std::ostream& operator<<(std::ostream& os, const StatusMembers::Ident& m) {
    os << "ident{fw ";
    Text(os, m.firmware) << " kennung ";
    Text(os, m.kennung) << " cpu " << m.cpuDevId << " hw " << m.hwConfig << " build "
                        << m.fwBuild << " version " << std::setprecision(9) << m.version
                        << '}';
    return os;
}
std::ostream& operator<<(std::ostream& os, const StatusMembers::State& m) {
    return os << "state{A " << m.bitsA << " B " << m.bitsB << " alarm " << m.alarm
              << " switch " << m.switchBits << " logMax " << m.logMaxAnz << " log "
              << m.logAnz << " ww " << m.lastWWDate << '}';
}
std::ostream& operator<<(std::ostream& os, const StatusMembers::Messwerte& m) {
    return os << "messwerte{te " << m.te << " lw " << m.lw << " ph " << m.ph << " op " << m.op
              << '}';
}
std::ostream& operator<<(std::ostream& os, const StatusMembers::Lights& m) {
    os << "lights{on " << m.on << " dim " << m.dim << " up " << m.dimUp << " pause " << m.pause
       << " R " << m.r << " M " << m.m << " moon " << m.moonPhase << '/' << m.moonIllum
       << " dimValue ";
    List(os, m.dimValue) << " burn ";
    List(os, m.burnHours) << " run ";
    return List(os, m.runHours) << '}';
}
std::ostream& operator<<(std::ostream& os, const StatusMembers::Rtc& m) {
    return os << "rtc{" << m.hour << ':' << m.minute << ':' << m.second << " wd " << m.weekDay
              << ' ' << m.day << '.' << m.month << '.' << m.year << " offset " << m.offset
              << '}';
}
// All five groups print on one line, separated by spaces.
std::ostream& operator<<(std::ostream& os, const StatusMembers& m) {
    return os << m.ident << ' ' << m.state << ' ' << m.messwerte << ' ' << m.lights << ' '
              << m.rtc;
}
