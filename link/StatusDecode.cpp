#include "StatusDecode.h"

#include <cstdio>
#include <string>

#include "Korvane-E2Names.h"

namespace {
// Two-byte fields of the status blocks come high byte first.
long Word(const unsigned char* p) { return (static_cast<long>(p[0]) << 8) | p[1]; }

void CopyText(char* dst, const unsigned char* src, size_t len) {
    for (size_t i = 0; i < len; ++i) dst[i] = static_cast<char>(src[i]);
    dst[len] = '\0';
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsBlank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}

float ParseFirmwareVersion(const char* text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (IsBlank(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    // Integer mantissa and a power of ten: one correctly rounded division,
    // the same value strtod gives, whatever LC_NUMERIC says.
    double mantissa = 0.0;
    double scale = 1.0;
    bool digits = false;
    for (; IsDigit(*p); ++p, digits = true) mantissa = mantissa * 10.0 + (*p - '0');
    if (*p == '.') {
        for (++p; IsDigit(*p); ++p, digits = true) {
            mantissa = mantissa * 10.0 + (*p - '0');
            scale *= 10.0;
        }
    }
    if (!digits) return 0.0f;
    double v = mantissa / scale;
    return static_cast<float>(negative ? -v : v);
}

bool DecodeStatusIdent(const unsigned char* d, size_t n, Korvane_Interface& k) {
    if (!d || n < STATUS_IDENT_ANZ) return false;
    CopyText(k.szFirmware, d, 7);
    CopyText(k.szKennung, d + 7, 12);
    k.lCpuDevId = Word(d + 19);
    k.ucHwConfig = d[21];
    k.ucFwBuild = d[22];
    k.fFirmwareVersion = ParseFirmwareVersion(k.szFirmware);
    return true;
}

bool DecodeStatusState(const unsigned char* d, size_t n, Korvane_Interface& k) {
    if (!d || n < STATUS_STATE_ANZ) return false;
    k.lStatusBitsA = d[0];
    k.lStatusBitsB = d[1];
    k.lAlarmBits = d[2];
    k.lSwitchBits = Word(d + 3);
    k.lLogMaxAnz = Word(d + 5);
    k.lLogAnz = Word(d + 7);
    k.lLastWWDate = Word(d + 9);
    return true;
}

bool DecodeStatusMesswerte(const unsigned char* d, size_t n, Korvane_Interface& k) {
    if (!d || n < STATUS_MESSWERTE_ANZ) return false;
    // Held as 0..65535; the readers take the sign where a value has one.
    k.lTeWert = Word(d);
    k.lPhWert = Word(d + 2);
    k.lLwWert = Word(d + 4);
    k.lOpWert = Word(d + 6);
    return true;
}

bool DecodeStatusLights(const unsigned char* d, size_t n, Korvane_Interface& k) {
    if (!d || n < STATUS_LIGHTS_ANZ) return false;
    k.lLightOnMask = d[0];
    k.lLightDimMask = d[1];
    k.lLightDimUpMask = d[2];
    k.lLightPauseMask = d[3];
    k.lLightRMask = d[4];
    k.lLightMMask = d[5];
    k.lMoonPhase = d[6];
    k.lMoonIllum = d[7];
    for (int i = 0; i < 6; ++i) {
        const unsigned char* l = d + 8 + 4 * i;
        k.LightStatus[i].lDimValue = l[0];
        k.LightStatus[i].lBurnHours = l[1];
        k.LightStatus[i].lRunHours = Word(l + 2);
    }
    return true;
}

bool DecodeStatusRtc(const unsigned char* d, size_t n, Korvane_Interface& k) {
    if (!d || n < STATUS_RTC_ANZ) return false;
    k.lRtcHour = d[0];
    k.lRtcMinute = d[1];
    k.lRtcSecond = d[2];
    k.lRtcWeekDay = d[3] & 0x0F; // weekday and summer-time bit
    k.lRtcDay = d[4];
    k.lRtcMonth = d[5] & 0x0F;
    k.lRtcYear = d[6];
    // The clock offset rides in the high nibbles of weekday and month; the
    // image keeps it as the parameter's value.
    k.lE2Values[E2_RTC_TIME_OFFS] = (d[3] >> 4) * 4096L + (d[5] >> 4) * 256L + d[7];
    return true;
}

long StatusBlockAnz(long cmd) {
    switch (cmd) {
    case CMD_STATUS_IDENT:
        return STATUS_IDENT_ANZ;
    case CMD_STATUS_STATE:
        return STATUS_STATE_ANZ;
    case CMD_STATUS_MESSWERTE:
        return STATUS_MESSWERTE_ANZ;
    case CMD_STATUS_LIGHTS:
        return STATUS_LIGHTS_ANZ;
    case CMD_STATUS_RTC:
        return STATUS_RTC_ANZ;
    default:
        return 0;
    }
}

bool DecodeStatusBlock(long cmd, const unsigned char* data, size_t n, Korvane_Interface& k) {
    switch (cmd) {
    case CMD_STATUS_IDENT:
        return DecodeStatusIdent(data, n, k);
    case CMD_STATUS_STATE:
        return DecodeStatusState(data, n, k);
    case CMD_STATUS_MESSWERTE:
        return DecodeStatusMesswerte(data, n, k);
    case CMD_STATUS_LIGHTS:
        return DecodeStatusLights(data, n, k);
    case CMD_STATUS_RTC:
        return DecodeStatusRtc(data, n, k);
    default:
        return false;
    }
}

wxString HexDump(const unsigned char* data, size_t n) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "\nAddr  00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F  0123456789ABCDEF\n";
    out.reserve(out.size() + (n / 16 + 1) * 74);
    size_t offset = 0;
    do {
        char addr[24];
        std::snprintf(addr, sizeof(addr), "%.04lX  ", static_cast<unsigned long>(offset));
        out += addr;
        for (size_t i = 0; i < 16; ++i) {
            if (offset + i < n) {
                unsigned char b = data[offset + i];
                out += kHex[b >> 4];
                out += kHex[b & 0x0F];
            } else {
                out += "  ";
            }
            out += ' ';
        }
        out += ' ';
        for (size_t i = 0; i < 16 && offset + i < n; ++i) {
            unsigned char b = data[offset + i];
            out += (b >= 0x20 && b <= 0x7F) ? static_cast<char>(b) : '.';
        }
        out += '\n';
        offset += 16;
    } while (offset < n);
    return wxString::FromAscii(out.c_str(), out.size());
}
