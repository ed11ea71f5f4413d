#include "ValueLists.h"

#include <cstdlib>

namespace valuelists {

wxString FixedText(double value, int width, int decimals) {
    wxString text = wxString::FromCDouble(value, decimals);
    const bool negative = text.StartsWith(wxT("-"));
    const size_t digitsAt = negative ? 1 : 0;
    if (width > 0 && text.length() < static_cast<size_t>(width))
        text.insert(digitsAt, wxString(wxT('0'), width - text.length()));
    return text;
}

wxArrayString NumberTexts(float from, float to, float step, int width, int decimals) {
    wxArrayString items;
    const float end = to + step;
    if (end - from < step / 2) return items;
    float v = from;
    double sum;
    do {
        wxString text = FixedText(v, width, decimals);
        double read = 0;
        text.ToCDouble(&read);
        if (read == 0) text.Replace(wxT("-"), wxEmptyString);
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
        if (100 * v - 255 * q > 127) ++q;
    } else if (toByte) {
        q = (255 * v) / 100;
        if (255 * v - 100 * q >= 50) ++q;
    }
    return wxString::Format(plain ? wxT("%li") : wxT("%.02li"), q & 0xFF);
}

long ByteFromText(const wxString& text, bool percent) {
    long v = std::strtol(text.utf8_str(), nullptr, 10);
    if (percent) v = v * 255 / 100;
    return v & 0xFF;
}

} // namespace valuelists
