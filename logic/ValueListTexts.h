// The texts of the value lists, as functions of their arguments alone: the
// numeric lists' parameters, the number and byte texts (a decimal comma,
// whatever the locale), the time split and the dimmer values' scale. Needs
// wxBase only; the window's loaders are in ValueLists.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

namespace valuelists {

// A numeric list's parameters.
struct NumList {
    float from, to, step;
    int width, decimals;
};
inline constexpr NumList kTemperature{0, 51.1f, 0.1f, 2, 1};
inline constexpr NumList kTemperatureHyst{0.1f, 12.7f, 0.1f, 1, 1};
inline constexpr NumList kHours{0, 23, 1, 2, 0};
inline constexpr NumList kMinutes{0, 59, 1, 2, 0};
inline constexpr NumList kRepeats{0, 63, 1, 2, 0};
inline constexpr NumList kBytes{0, 255, 1, 2, 0};
inline constexpr NumList kPercent{0, 100, 1, 2, 0};
inline constexpr NumList kEighths{0, 7, 1, 1, 0};
inline constexpr NumList kPh{1, 13.75f, 0.05f, 1, 2};
inline constexpr NumList kPhHyst{0.05f, 0.75f, 0.05f, 1, 2};
inline constexpr NumList kMilliseconds{0, 995, 5, 3, 0};
inline constexpr NumList kWarnDays{0, 31, 1, 2, 0};
inline constexpr NumList kTempCalibration{-3.1f, 3.1f, 0.1f, 2, 1};
inline constexpr NumList kClockOffset{-9.9f, 9.9f, 0.1f, 3, 1};

// from, from + step, ... up to to (within half a step), each written with at
// least `width` characters (zero-padded) and `decimals` decimals. The values
// are summed in single precision, as the controller's lists were made; a
// value whose text reads as zero loses its minus sign.
wxArrayString NumberTexts(float from, float to, float step, int width, int decimals);

// The whole number the text starts with, as strtol reads it in base 10:
// leading blanks and a sign allowed, 0 when there is none, LONG_MIN or
// LONG_MAX when it does not fit.
long LeadingNumber(const wxString& text);

// One value as printf's "%0<width>.<decimals>f" writes it in the C locale,
// whatever the locale is.
wxString FixedText(double value, int width, int decimals);

// The low byte of value, optionally as a rounded percentage (toPercent) or a
// percentage turned back into a byte (toByte); "%li" when plain, else at
// least two digits.
wxString ByteText(long value, bool toPercent, bool plain, bool toByte);

// LeadingNumber of the text; a percentage becomes value * 255 / 100 (truncated), the
// value first bounded to +-(LONG_MAX / 255) so the product fits. The low byte.
long ByteFromText(const wxString& text, bool percent);

// Seconds as hours, minutes and seconds of at least two digits each.
struct TimeTexts {
    wxString hh, mm, ss;
};
TimeTexts TimeSplitTexts(long seconds);

// The dimmer values' scale: 100 as percentages, else 255 (bytes), and the
// list their boxes then hold.
inline long DimScale(bool percent) { return percent ? 100 : 255; }
inline const NumList& DimList(bool percent) { return percent ? kPercent : kBytes; }
// A dimmer box's text once the scale turned to percent, or back to bytes.
wxString RescaledDimText(const wxString& shown, bool percent);

} // namespace valuelists
