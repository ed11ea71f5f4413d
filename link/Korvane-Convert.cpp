// Value texts and byte movers: fixed-point numbers with a decimal comma and
// German dates (free functions, the protocol object's members forward to
// them), the configuration text of each parameter kind, and the byte movers
// between a reply, the image and the wire (their bytes by E2ParamCodec.h).
//
// Nothing here may depend on the locale: the texts go into configuration
// files and onto the wire, so every conversion works on digits.
#include <algorithm>
#include <climits>
#include <string>
#include <wx/defs.h>

#include "E2ParamCodec.h"
#include "Korvane-Interface.h"
#include "PortSession.h"
#include "ValueText.h"
#include "platform/Cp1252.h"
#include "platform/Reporter.h"

namespace {
// Far more decimals than a long has digits, and exponents far beyond any
// long, bound what the digit arithmetic below has to count.
const long kMaxDecimals = 1000;
const long kMaxExponent = 1000000;

long Clamped(long v, long lo, long hi) { return v < lo ? lo : v > hi ? hi : v; }

bool IsDigit(wxUniChar c) { return c >= '0' && c <= '9'; }

long HexDigit(wxUniChar c) {
    if (c >= '0' && c <= '9') return static_cast<long>(c.GetValue() - '0');
    if (c >= 'a' && c <= 'f') return static_cast<long>(c.GetValue() - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<long>(c.GetValue() - 'A' + 10);
    return -1;
}

// Only ASCII letters: the words and hex digits that matter are ASCII, and
// towlower would make the result depend on the locale.
wxString AsciiLower(const wxString& s) {
    wxString out;
    out.reserve(s.length());
    for (wxUniChar c : s) out += (c >= 'A' && c <= 'Z') ? wxUniChar(c.GetValue() + 32) : c;
    return out;
}

wxString Trimmed(wxString s) {
    s.Trim(true);
    s.Trim(false);
    return s;
}

// Leading hex digits; none gives 0, too many the largest long.
long LeadingHex(const wxString& s) {
    unsigned long v = 0;
    for (wxUniChar c : s) {
        long d = HexDigit(c);
        if (d < 0) break;
        if (v > (static_cast<unsigned long>(LONG_MAX) - d) / 16) return LONG_MAX;
        v = v * 16 + d;
    }
    return static_cast<long>(v);
}

// Leading decimal integer with an optional sign (as atol reads it, without
// its undefined overflow); none gives 0.
long LeadingDec(const wxString& s) {
    size_t i = 0;
    bool neg = false;
    if (i < s.length() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    unsigned long v = 0;
    const unsigned long limit = neg ? static_cast<unsigned long>(LONG_MAX) + 1 : LONG_MAX;
    for (; i < s.length() && IsDigit(s[i]); ++i) {
        unsigned long d = s[i].GetValue() - '0';
        if (v > (limit - d) / 10) return neg ? LONG_MIN : LONG_MAX;
        v = v * 10 + d;
    }
    if (!neg) return static_cast<long>(v);
    return v == static_cast<unsigned long>(LONG_MAX) + 1 ? LONG_MIN : -static_cast<long>(v);
}

// Reads the whole text as a decimal number (sign, digits, point, digits,
// exponent) and gives it times 10^decimals, further decimals cut off toward
// zero, computed on the digits so that no binary fraction creeps in.
// False for anything that is not such a number or does not fit a long.
bool ParseScaled(const wxString& s, long decimals, long* out) {
    size_t i = 0, n = s.length();
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    std::string digits; // significant digits, leading zeros dropped
    long pointPos = 0;  // digits before the point, counted in `digits`
    bool any = false, seenPoint = false;
    for (; i < n; ++i) {
        if (IsDigit(s[i])) {
            any = true;
            if (digits.empty() && s[i] == '0') {
                if (seenPoint) --pointPos; // 0,05: the point moves left
                continue;
            }
            digits += static_cast<char>(s[i].GetValue());
            if (!seenPoint) ++pointPos;
        } else if (s[i] == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!any) return false;
    long exp = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool eneg = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) eneg = s[j++] == '-';
        if (j >= n || !IsDigit(s[j])) return false;
        for (; j < n && IsDigit(s[j]); ++j)
            exp = Clamped(exp * 10 + (s[j].GetValue() - '0'), 0, kMaxExponent);
        if (eneg) exp = -exp;
        i = j;
    }
    if (i != n) return false;
    if (digits.empty()) {
        *out = 0;
        return true;
    }
    // Digits that land before the point after scaling.
    long whole = pointPos + exp + decimals;
    if (whole <= 0) {
        *out = 0;
        return true;
    }
    if (whole > 19) return false; // beyond any long
    const unsigned long limit = neg ? static_cast<unsigned long>(LONG_MAX) + 1 : LONG_MAX;
    unsigned long v = 0;
    for (long k = 0; k < whole; ++k) {
        unsigned long d = k < static_cast<long>(digits.size()) ? digits[k] - '0' : 0;
        if (v > (limit - d) / 10) return false;
        v = v * 10 + d;
    }
    if (!neg) *out = static_cast<long>(v);
    else *out = v == static_cast<unsigned long>(LONG_MAX) + 1 ? LONG_MIN : -static_cast<long>(v);
    return true;
}

bool IsCharKind(long type) {
    return type == E2TYPE_BYTES || type == E2TYPE_TEXT || type == E2TYPE_BYTES_DASH;
}

bool IsHexItem(const wxString& s) {
    return (s.length() == 1 || s.length() == 2) && HexDigit(s[0]) >= 0 &&
           HexDigit(s[s.length() - 1]) >= 0;
}

// True when t is exactly n byte items in one of the two list forms the
// configuration writer produces: 1f-2a-03 or 0x1f,0x2a,0x03.
bool IsStrictHexList(const wxString& t, long n) {
    if (n < 1) return false;
    const bool dash = t.find('-') == 2;
    if (!dash && !t.StartsWith(wxT("0x"))) return false;
    const wxUniChar sep = dash ? '-' : ',';
    long count = 0;
    size_t start = 0;
    for (;;) {
        size_t end = t.find(sep, start);
        wxString item = t.substr(start, end == wxString::npos ? wxString::npos : end - start);
        if (!dash) {
            if (!item.StartsWith(wxT("0x"))) return false;
            item = item.Mid(2);
        }
        if (!IsHexItem(item)) return false;
        ++count;
        if (end == wxString::npos) break;
        start = end + 1;
    }
    return count == n;
}

// One signed cp1252 byte per long, blanks beyond the text's end.
void StoreChars(long* values, long n, const wxString& t) {
    const std::string bytes = cp1252::Encode(t);
    for (long i = 0; i < n; ++i)
        values[i] = i < static_cast<long>(bytes.size()) ? static_cast<signed char>(bytes[i]) : 32;
}

// The dash form, the list form and, failing both, the characters.
void StoreByteArray(long* values, long n, wxString t) {
    if (t.find('-') == 2) {
        t.Replace(wxT("-"), wxT(",0x"));
        t = wxT("0x") + t;
    }
    if (!t.StartsWith(wxT("0x"))) {
        StoreChars(values, n, t);
        return;
    }
    for (long i = 0; i < n; ++i) {
        if (t.empty()) {
            values[i] = 0;
            continue;
        }
        if (t.StartsWith(wxT("0x"))) t.erase(0, 2);
        size_t comma = t.find(',');
        wxString item = (comma == wxString::npos || comma == 0) ? t : t.Left(comma);
        t.erase(0, item.length());
        if (t.StartsWith(wxT(","))) t.erase(0, 1);
        values[i] = LeadingHex(item);
    }
}

long ParseNumber(long type, const wxString& t, Korvane_Interface* k) {
    if (t == wxT("true") || t == wxT("ja")) return 1;
    if (t == wxT("false") || t == wxT("nein")) return 0;
    if (t.StartsWith(wxT("0x"))) return LeadingHex(t.Mid(2));
    if (type == E2TYPE_FIX1) return k->DecK2L(t, 1);
    if (type == E2TYPE_FIX2) return k->DecK2L(t, 2);
    return LeadingDec(t);
}

const wchar_t* const kDayNames[7] = {L"So", L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa"};
const wchar_t* const kMonthNames[12] = {L"Januar",    L"Februar", L"März",     L"April",
                                        L"Mai",       L"Juni",    L"Juli",     L"August",
                                        L"September", L"Oktober", L"November", L"Dezember"};
} // namespace

wxString lKommaStr(long value, long decimals) {
    decimals = Clamped(decimals, 0, kMaxDecimals);
    unsigned long mag = value < 0 ? 0UL - static_cast<unsigned long>(value)
                                  : static_cast<unsigned long>(value);
    std::string digits = std::to_string(mag);
    if (static_cast<long>(digits.size()) <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - decimals, 1, ',');
    if (value < 0) digits.insert(0, 1, '-');
    return wxString::FromAscii(digits.c_str());
}

wxString Korvane_Interface::lKommaStr(long value, long decimals) {
    return ::lKommaStr(value, decimals);
}

long Korvane_Interface::DecK2L(wxString text, long decimals) {
    decimals = Clamped(decimals, -kMaxDecimals, kMaxDecimals);
    wxString t = Trimmed(text);
    t.Replace(wxT(","), wxT("."));
    long v = 0;
    return ParseScaled(t, decimals, &v) ? v : 0;
}

wxString MakeDateString(unsigned char weekday, unsigned char day, unsigned char month,
                        unsigned char year, bool longForm, const wxString& fallback) {
    if (day < 1 || day > 31 || month < 1 || month > 12 || year > 126) return fallback;
    const int fullYear = 2000 + year;
    if (!longForm) return wxString::Format(wxT("%.02i.%.02i.%.04i"), (int)day, (int)month, fullYear);
    const wxString monthName(kMonthNames[month - 1]);
    const wxString date = wxString::Format(wxT("%.02i."), (int)day) + monthName +
                          wxString::Format(wxT(" %.04i"), fullYear);
    if ((weekday & 7) == 7) return date;
    return wxString(kDayNames[weekday & 7]) + wxT(", ") + date;
}

wxString Korvane_Interface::MakeDateString(unsigned char weekday, unsigned char day,
                                           unsigned char month, unsigned char year, bool longForm,
                                           wxString fallback) {
    return ::MakeDateString(weekday, day, month, year, longForm, fallback);
}

wxString Korvane_Interface::MakeDefaultStr(const Korvane_IntE2ParmStru* param) {
    if (param->lType == E2TYPE_TEXT) return param->sText;
    if (param->lType == E2TYPE_HEX_DASH) {
        const unsigned int b = static_cast<unsigned int>(param->lDefault);
        wxString s = wxString::Format(wxT("0x%.02X"), b);
        for (long i = 1; i < param->lByteAnz; ++i) s += wxString::Format(wxT(",0x%.02X"), b);
        return s;
    }
    return wxString::Format(wxT("%li"), param->lDefault);
}

void Korvane_Interface::WriteE2(const Korvane_IntE2ParmStru* param, const wxString* text) {
    if (!param || !param->plValue) return;
    wxString t = text ? *text : wxString();
    if (t.empty()) t = MakeDefaultStr(param);

    if (E2IsByteSlotKind(param->lType)) {
        const long n = E2SlotCount(*param);
        wxString list = t;
        list.Replace(wxT("\\0x"), wxT("0x"));
        if (param->lType == E2TYPE_BYTES_DASH || param->lType == E2TYPE_HEX_DASH)
            list = Trimmed(AsciiLower(list));
        // A text stored as characters is only read as hex when it is exactly
        // such a list, so an ident like "AB-Aquarium1" comes back as itself.
        if (IsCharKind(param->lType) && !IsStrictHexList(list, n))
            StoreChars(param->plValue, n, t);
        else
            StoreByteArray(param->plValue, n, list);
        return;
    }

    t.Replace(wxT("\\0x"), wxT("0x"));
    t = Trimmed(AsciiLower(t));
    t.Replace(wxT(","), wxT("."));
    *param->plValue = ParseNumber(param->lType, t, this);
}

void Korvane_Interface::GetBuf(const Korvane_IntE2ParmStru* param) {
    if (!param || !param->plValue) return;
    *param->plValue = 0;
    lE2Addr = param->lAddr;
    const long have = pComPort->lReadAnz;
    if (lE2Addr < 0 || lE2Addr >= have) return;

    // A short reply gives 0 for the rest rather than reading past it.
    std::vector<unsigned char> bytes;
    for (long a = lE2Addr; a < lE2Addr + E2ByteCount(*param); ++a)
        bytes.push_back(a < have ? static_cast<unsigned char>(pComPort->ReadByte(pComPort->ucReadBuffer, a)) : 0);
    std::vector<long> value;
    if (!E2ValueFromBytes(*param, bytes, &value)) {
        ReportFailure(*this, wxString::Format(L"Nicht unterstützte Byte-Anzahl: %li", param->lByteAnz),
                      wxT("GetBuf-Parameter"), MSG_STYLE_EXCLAMATION);
        return;
    }
    std::copy(value.begin(), value.end(), param->plValue);
    for (unsigned char b : bytes) lE2CheckSum += b;
    lE2Addr += static_cast<long>(bytes.size());
}

bool Korvane_Interface::SendParam(const Korvane_IntE2ParmStru* param, bool* everyEcho) {
    if (!param || !param->plValue) return false;
    lE2Addr = param->lAddr;
    bool sent = false;
    for (unsigned char b : E2ParamBytes(*param)) {
        if (SendStep(b)) {
            lE2CheckSum += b;
            sent = true;
        } else {
            *everyEcho = false;
        }
        ++lE2Addr;
    }
    return sent;
}

bool Korvane_Interface::PutBuf(const Korvane_IntE2ParmStru* param) {
    bool everyEcho = true;
    return SendParam(param, &everyEcho);
}
