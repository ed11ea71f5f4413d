/*
 * Converts between cp1252 bytes and Unicode code points one character at a time. ToUnicode and
 * FromUnicode share the kHigh table for bytes 0x80..0x9F, and every other byte equals its code
 * point. Decode and Encode apply them across whole buffers. Encode and FirstUnheld both go through
 * ByteOf, so they agree on which characters cp1252 cannot hold.
 */
#include "Cp1252.h"

namespace cp1252 {
namespace {
// 0x80..0x9F; the five undefined bytes keep their C1 control code point.
const wchar_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool ByteOf(wxUniChar ch, unsigned char* b) {
    // Code points above U+FFFF are refused before the cast to wchar_t, so no narrowing can turn
    // one into a code point the table holds.
    return ch.GetValue() <= 0xFFFF && FromUnicode(static_cast<wchar_t>(ch.GetValue()), b);
}
}

wchar_t ToUnicode(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
    return static_cast<wchar_t>(b);
}

bool FromUnicode(wchar_t c, unsigned char* b) {
    if ((c < 0x80) || (c >= 0xA0 && c <= 0xFF)) {
        *b = static_cast<unsigned char>(c);
        return true;
    }
    // Linear search of the 32 table entries. For example, U+20AC matches at i = 0 and gives byte
    // 0x80, and U+0081 matches at i = 1 and gives 0x81, so the five undefined bytes round-trip
    // too.
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c) {
            *b = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

wxString Decode(const unsigned char* bytes, size_t n) {
    wxString s;
    s.reserve(n);
    for (size_t i = 0; i < n; ++i) s += ToUnicode(bytes[i]);
    return s;
}

wxString Decode(const std::string& bytes) {
    return Decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string Encode(const wxString& text) {
    std::string out;
    out.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        unsigned char b;
        out += ByteOf(*it, &b) ? static_cast<char>(b) : '?';
    }
    return out;
}

size_t FirstUnheld(const wxString& text) {
    size_t at = 0;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it, ++at) {
        unsigned char b;
        if (!ByteOf(*it, &b)) return at;
    }
    return wxString::npos;
}
}
