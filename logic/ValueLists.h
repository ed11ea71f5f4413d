// Value lists: the texts of the numeric lists and of byte values (a decimal
// comma, whatever the locale), the numeric lists the window uses, and the
// table of which list each combo box gets at start-up. The window's loader
// and cache are its methods, defined in ValueLists.cpp.
#pragma once
#include <vector>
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

// One value as printf's "%0<width>.<decimals>f" writes it in the C locale,
// whatever the locale is.
wxString FixedText(double value, int width, int decimals);

// The low byte of value, optionally as a rounded percentage (toPercent) or a
// percentage turned back into a byte (toByte); "%li" when plain, else at
// least two digits.
wxString ByteText(long value, bool toPercent, bool plain, bool toByte);

// atol of the text; a percentage becomes value * 255 / 100 (truncated), the
// value first bounded to +-(LONG_MAX / 255) so the product fits. The low byte.
long ByteFromText(const wxString& text, bool percent);

} // namespace valuelists

class Korvane_ControlFrm;
class wxComboBox;
// Create_wxArrayTableNums with the list's parameters.
int LoadNumList(Korvane_ControlFrm& frame, wxComboBox* box, const valuelists::NumList& list, int index);

namespace valuelists {

// The list one combo box gets at start-up: a numeric list with the selection
// to show (1 on: that entry, -1 the last, else the first) and a text shown
// after it, or a fixed list's builder.
struct StartUpLoad {
    wxComboBox* box;
    const NumList* numeric;
    int index;
    void (Korvane_ControlFrm::*fixed)(wxComboBox*);
    const wxChar* text;
};
// Every box that gets a list at start-up, in load order: the one place that
// says which list a box holds. The boxes whose entries the layout gives, the
// option sensor's boxes (their lists follow the kind), the command box and
// the port box are not in it.
std::vector<StartUpLoad> StartUpLoads(const Korvane_ControlFrm& frame);

} // namespace valuelists
