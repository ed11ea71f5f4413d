/*
 * Decodes the five status blocks from their data bytes, each into a local or output record. Each
 * decoder checks for null data and a short length before reading anything. Two-byte fields are
 * read high byte first through ReadBigEndian16. The file also parses firmware text into a number,
 * maps a status command to its block size, and formats bytes as a hex dump.
 */
#include "StatusDecode.h"

#include <cstdio>
#include <string>

#include "WireBytes.h"

namespace {
long Word(const unsigned char* p) { return ReadBigEndian16(p); }

// Writes len + 1 characters, so dst must have room for the terminator: szFirmware[8] takes 7 bytes
// and szKennung[13] takes 12.
void CopyText(char* dst, const unsigned char* src, size_t len) {
    for (size_t i = 0; i < len; ++i) dst[i] = static_cast<char>(src[i]);
    dst[len] = '\0';
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// Counts space and the control characters 0x09 to 0x0D (tab to carriage return) as blanks.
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
    // No digit on either side of the point, as in "abc" or ".", gives 0; "-.5" still gives -0.5.
    if (!digits) return 0.0f;
    // "201.008" gives mantissa 201008 and scale 1000, so v = 201.008.
    double v = mantissa / scale;
    return static_cast<float>(negative ? -v : v);
}

bool DecodeStatusIdent(const unsigned char* d, size_t n, StatusIdentBlock* out) {
    if (!d || n < STATUS_IDENT_ANZ) return false;
    StatusIdentBlock b;
    // The layout is 7 firmware bytes, 12 ident bytes, a word at 19 and 20, then bytes 21 and 22:
    // 23 bytes in all.
    CopyText(b.szFirmware, d, 7);
    CopyText(b.szKennung, d + 7, 12);
    b.lCpuDevId = Word(d + 19);
    b.ucHwConfig = d[21];
    b.ucFwBuild = d[22];
    b.fFirmwareVersion = ParseFirmwareVersion(b.szFirmware);
    *out = b;
    return true;
}

bool DecodeStatusState(const unsigned char* d, size_t n, StatusStateBlock* out) {
    if (!d || n < STATUS_STATE_ANZ) return false;
    *out = StatusStateBlock{d[0], d[1], d[2], Word(d + 3), Word(d + 5), Word(d + 7), Word(d + 9)};
    return true;
}

bool DecodeStatusMesswerte(const unsigned char* d, size_t n, StatusMesswerteBlock* out) {
    if (!d || n < STATUS_MESSWERTE_ANZ) return false;
    // Held as 0..65535; the readers take the sign where a value has one. The
    // conductivity comes after the pH on the wire.
    out->lTeWert = Word(d);
    out->lPhWert = Word(d + 2);
    out->lLwWert = Word(d + 4);
    out->lOpWert = Word(d + 6);
    return true;
}

bool DecodeStatusLights(const unsigned char* d, size_t n, StatusLightsBlock* out) {
    if (!d || n < STATUS_LIGHTS_ANZ) return false;
    StatusLightsBlock b;
    b.lLightOnMask = d[0];
    b.lLightDimMask = d[1];
    b.lLightDimUpMask = d[2];
    b.lLightPauseMask = d[3];
    b.lLightRMask = d[4];
    b.lLightMMask = d[5];
    b.lMoonPhase = d[6];
    b.lMoonIllum = d[7];
    // Six 4-byte light entries start after the 8 mask and moon bytes: 8 + 6 × 4 = 32 bytes.
    for (int i = 0; i < 6; ++i) {
        const unsigned char* l = d + 8 + 4 * i;
        b.LightStatus[i] = LightStatusBlock{l[0], l[1], Word(l + 2)};
    }
    *out = b;
    return true;
}

bool DecodeStatusRtc(const unsigned char* d, size_t n, StatusRtcBlock* out) {
    if (!d || n < STATUS_RTC_ANZ) return false;
    out->lRtcHour = d[0];
    out->lRtcMinute = d[1];
    out->lRtcSecond = d[2];
    out->lRtcWeekDay = d[3] & 0x0F; // weekday and summer-time bit
    out->lRtcDay = d[4];
    out->lRtcMonth = d[5] & 0x0F;
    out->lRtcYear = d[6];
    // The clock offset rides in the high nibbles of weekday and month.
    out->lRtcTimeOffs = (d[3] >> 4) * 4096L + (d[5] >> 4) * 256L + d[7];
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

wxString HexDump(const unsigned char* data, size_t n) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "\nAddr  00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F  0123456789ABCDEF\n";
    out.reserve(out.size() + (n / 16 + 1) * 74);
    size_t offset = 0;
    do {
        char addr[24];
        // The precision pads the offset to at least four hex digits, so offset 16 prints as
        // "0010".
        std::snprintf(addr, sizeof(addr), "%.04lX  ", static_cast<unsigned long>(offset));
        out += addr;
        for (size_t i = 0; i < 16; ++i) {
            if (offset + i < n) {
                unsigned char b = data[offset + i];
                out += kHex[b >> 4];
                out += kHex[b & 0x0F];
            } else {
                // Blanks stand in for missing bytes in the last, partial row, which keeps the
                // character column aligned with the full rows.
                out += "  ";
            }
            out += ' ';
        }
        out += ' ';
        for (size_t i = 0; i < 16 && offset + i < n; ++i) {
            unsigned char b = data[offset + i];
            // Bytes 0x20 to 0x7F appear as themselves; every other byte appears as a dot.
            out += (b >= 0x20 && b <= 0x7F) ? static_cast<char>(b) : '.';
        }
        out += '\n';
        offset += 16;
    } while (offset < n);
    return wxString::FromAscii(out.c_str(), out.size());
}
