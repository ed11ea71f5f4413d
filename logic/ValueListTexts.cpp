/*
 * Turns numbers into the texts the value lists show and back: locale-independent fixed-point
 * formatting, stepped lists written with a decimal comma, byte/percent conversion with rounding,
 * and the split of seconds into hours, minutes and seconds. Each function depends on its arguments
 * alone.
 */
#include "ValueListTexts.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string>
#include <system_error>

namespace valuelists {

long LeadingNumber(const wxString& text) { return std::strtol(text.utf8_str(), nullptr, 10); }

wxString FixedText(double value, int width, int decimals) {
    // std::to_chars rounds as printf does but never looks at the locale.
    char digits[512];
    const std::to_chars_result r =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, std::clamp(decimals, 0, 100));
    if (r.ec != std::errc()) return wxString();
    std::string text(digits, r.ptr);
    // Zero padding goes after a leading minus: -5 with width 4 and no decimals becomes -005.
    const std::size_t digitsAt = text[0] == '-' ? 1 : 0;
    if (width > 0 && text.length() < static_cast<std::size_t>(width))
        text.insert(digitsAt, static_cast<std::size_t>(width) - text.length(), '0');
    return wxString::FromAscii(text.c_str());
}

wxArrayString NumberTexts(float from, float to, float step, int width, int decimals) {
    wxArrayString items;
    // The list includes `to`: for kHours end is 24, and the loop stops after 23 because 24 - 24 is
    // below half a step, giving 24 entries.
    const float end = to + step;
    if (end - from < step / 2) return items;
    float v = from;
    double sum;
    do {
        wxString text = FixedText(v, width, decimals);
        // A text that reads as zero shows without a minus sign.
        if (text.find_first_of(wxT("123456789")) == wxString::npos) text.Replace(wxT("-"), wxEmptyString);
        text.Replace(wxT("."), wxT(","));
        items.Add(text);
        sum = static_cast<double>(v) + static_cast<double>(step);
        v = static_cast<float>(sum);
    } while (static_cast<double>(end) - sum >= static_cast<double>(step / 2));
    return items;
}

wxString ByteText(long value, bool toPercent, bool plain, bool toByte) {
    const long v = value & 0xFF;
    long q = v;
    if (toPercent) {
        q = (100 * v) / 255;
        // Rounds on the remainder: 2 gives 200 / 255 = 0 with remainder 200 > 127, so 1; 128 gives
        // 50 with remainder 50, so 50.
        if (100 * v - 255 * q > 127) ++q;
    } else if (toByte) {
        q = (255 * v) / 100;
        // Same rounding towards bytes: 50 gives 12750 / 100 = 127 with remainder 50, so 128.
        if (255 * v - 100 * q >= 50) ++q;
    }
    return wxString::Format(plain ? wxT("%li") : wxT("%.02li"), q & 0xFF);
}

long ByteFromText(const wxString& text, bool percent) {
    long v = LeadingNumber(text);
    if (percent) {
        const long bound = LONG_MAX / 255; // scaling a larger number overflows
        v = std::clamp(v, -bound, bound) * 255 / 100;
    }
    return v & 0xFF;
}

TimeTexts TimeSplitTexts(long seconds) {
    // For example, 3725 seconds give 01, 02 and 05.
    return {wxString::Format(wxT("%.02li"), seconds / 3600), wxString::Format(wxT("%.02li"), (seconds % 3600) / 60),
            wxString::Format(wxT("%.02li"), (seconds % 3600) % 60)};
}

wxString RescaledDimText(const wxString& shown, bool percent) {
    return ByteText(LeadingNumber(shown), percent, false, !percent);
}

} // namespace valuelists
