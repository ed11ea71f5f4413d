// The Status page: clock and measured values, sockets, inputs, signal lamps,
// the command box, one row per light and the moon.
#include "Korvane-ControlFrm.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "CompactStyle.h"
#include "LayoutKit.h"
#include "LayoutRows.h"

// Same short name as on the other pages, for the rows::Row tables here.
#define M KORVANE_ROW_MEMBER

namespace {
using F = Korvane_ControlFrm;
// Fills a LampRow's first two fields: the member pointer and the member's name as a string
// literal, so the two cannot drift apart.
#define MEMBER(m) &F::m, #m

// The page's frames, created before anything they hold. The top row tiles across the width:
// Messwerte 5 to 215, then three strips and the inputs 95 px wide with 5 px gaps, ending at 615.
// All top-row boxes end at y 134, where Signale and Licht - Dimmer begin. Kommando (y 312 to 350)
// lies inside Signale, below the signal lamps.
const rows::Row kBoxes[] = {
    {M(WxStaticBoxStatusMesswerte), 1011, L"Messwerte", 5, 5, 210, 129},
    {M(WxStaticBoxStatusSchaltleiste1), 1012, L"Schaltleiste1", 220, 5, 95, 129},
    {M(WxStaticBoxStatusSchaltleiste2), 1013, L"Schaltleiste2", 320, 5, 95, 129},
    {M(WxStaticBoxStatusSchaltleiste3), 1014, L"Schaltleiste3", 420, 5, 95, 129},
    {M(WxStaticBoxStatusEingaenge), 1015, L"Eingänge", 520, 5, 95, 129},
    {M(WxStaticBoxStatusSignale), 1016, L"Signale", 5, 134, 210, 221},
    {M(WxStaticBoxStatusKommando), 1638, L"Kommando", 10, 312, 200, 38},
    {M(WxStaticBoxStatusLichtDimmer), 1066, L"Licht - Dimmer", 220, 134, 395, 221},
};

// The clock and date, then a row every 22 px for each value: label ending at x 95, value from 100
// and unit from 178. The Option label starts at 10 and is 85 wide, so it also ends at 95.
const rows::Row kMesswerte[] = {
    {M(WxStaticTextStatusMesswerteZeit), 1428, L"17:45:44", 10, 21, 75, 19, kit::kLamp},
    {M(WxStaticTextStatusMesswerteDatum), 1496, L"Do, 01.November 2012", 88, 21, 122, 19, kit::kLamp},
    {M(WxStaticTextStatusMesswerteTe), 1050, L"Temperatur :", 20, 44, 75, 19, kit::kRight},
    {M(WxStaticTextStatusMesswerteTeWert), 1095, L"28,4 ", 100, 44, 75, 19, kit::kValue},
    {M(WxStaticTextStatusMesswerteTeEinheit), 1099, L"°C", 178, 44, 20, 19, kit::kLeft},
    {M(WxStaticTextStatusMesswertePh), 1051, L"pH-Wert :", 20, 66, 75, 19, kit::kRight},
    {M(WxStaticTextStatusMesswertePhWert), 1096, L"7,55 ", 100, 66, 75, 19, kit::kValue},
    {M(WxStaticTextStatusMesswertePhEinheit), 1630, L"pH", 178, 66, 20, 19, kit::kLeft},
    {M(WxStaticTextStatusMesswerteLw), 1052, L"Leitwert :", 20, 88, 75, 19, kit::kRight},
    {M(WxStaticTextStatusMesswerteLwWert), 1097, L"999999 ", 100, 88, 75, 19, kit::kValue},
    {M(WxStaticTextStatusMesswerteLwEinheit), 1100, L"µS", 178, 88, 20, 19, kit::kLeft},
    {M(WxStaticTextStatusMesswerteOp), 1053, L"Option :", 10, 110, 85, 19, kit::kRight},
    {M(WxStaticTextStatusMesswerteOpWert), 1098, L"9999,99 ", 100, 110, 75, 19, kit::kValue},
    {M(WxStaticTextStatusMesswerteOpEinheit), 1101, L"mV", 178, 110, 20, 19, kit::kLeft},
};

// Socket buttons, strip by strip; their names and ids follow from strip and socket.
wxButton* F::* const kSocketButtons[12] = {
    &F::WxButtonStatusSchaltleiste1Dose1, &F::WxButtonStatusSchaltleiste1Dose2,
    &F::WxButtonStatusSchaltleiste1Dose3, &F::WxButtonStatusSchaltleiste1Dose4,
    &F::WxButtonStatusSchaltleiste2Dose1, &F::WxButtonStatusSchaltleiste2Dose2,
    &F::WxButtonStatusSchaltleiste2Dose3, &F::WxButtonStatusSchaltleiste2Dose4,
    &F::WxButtonStatusSchaltleiste3Dose1, &F::WxButtonStatusSchaltleiste3Dose2,
    &F::WxButtonStatusSchaltleiste3Dose3, &F::WxButtonStatusSchaltleiste3Dose4,
};

// One lamp-style text: where it is stored, its window name, its id and its label; CreatePageStatus
// supplies position and width.
struct LampRow {
    wxStaticText* F::*member;
    const char* name;
    int id;
    const wchar_t* text;
};

// Placed by index n at x 530, y 27 + 26n, which matches the socket rows beside them.
const LampRow kInputs[4] = {
    {MEMBER(WxStaticTextStatusInputOptoIn1), 1067, L"1 Pegel Low"},
    {MEMBER(WxStaticTextStatusInputOptoIn2), 1068, L"2 Pegel High"},
    {MEMBER(WxStaticTextStatusInputOptoIn3), 1069, L"3 kein Zufluss"},
    {MEMBER(WxStaticTextStatusInputOptoIn4), 1070, L"4 Überlauf"},
};

// Row by row, three lamps per row.
const LampRow kSignals[24] = {
    {MEMBER(WxStaticTextStatusSignaleFilter), 1847, L"Filter"},
    {MEMBER(WxStaticTextStatusSignaleMoonLight), 1046, L"Mondlicht"},
    {MEMBER(WxStaticTextStatusSignaleService), 1047, L"Service"},
    {MEMBER(WxStaticTextStatusSignaleHeizung1), 1042, L"Heizung1"},
    {MEMBER(WxStaticTextStatusSignaleInDayTime), 1872, L"Tag aktiv"},
    {MEMBER(WxStaticTextStatusSignaleWarn), 1048, L"Warnung"},
    {MEMBER(WxStaticTextStatusSignaleHeizung2), 1043, L"Heizung2"},
    {MEMBER(WxStaticTextStatusSignaleDimmerDemo), 1853, L"DimmDemo"},
    {MEMBER(WxStaticTextStatusSignaleAlarmOnPF), 1878, L"Log ist voll"},
    {MEMBER(WxStaticTextStatusSignaleCooler), 1044, L"Kühlung"},
    {MEMBER(WxStaticTextStatusSignaleWaterChPause), 1227, L"WW-Pause"},
    {MEMBER(WxStaticTextStatusSignaleAlarmOnTE), 1873, L"AlarmOnTE"},
    {MEMBER(WxStaticTextStatusSignalePhCO2), 1045, L"CO2-Anlage"},
    {MEMBER(WxStaticTextStatusSignaleFutterPause), 1049, L"Futterpause"},
    {MEMBER(WxStaticTextStatusSignaleAlarmOnPH), 1874, L"AlarmOnPH"},
    {MEMBER(WxStaticTextStatusSignalePhAlk), 1848, L"Alkalisieren"},
    {MEMBER(WxStaticTextStatusSignaleWasserpumpe), 1234, L"Wasserpum"},
    {MEMBER(WxStaticTextStatusSignaleAlarmOnLW), 1875, L"AlarmOnLW"},
    {MEMBER(WxStaticTextStatusSignaleLwHi), 1849, L"Leitwert HI"},
    {MEMBER(WxStaticTextStatusSignaleOpHi), 1851, L"Option HI"},
    {MEMBER(WxStaticTextStatusSignaleAlarmOnOP), 1876, L"AlarmOnOP"},
    {MEMBER(WxStaticTextStatusSignaleLwLo), 1850, L"Leitwert LO"},
    {MEMBER(WxStaticTextStatusSignaleOpLo), 1852, L"Option LO"},
    {MEMBER(WxStaticTextStatusSignaleAlarmOnLM), 1877, L"AlarmOnLM"},
};

// The ten texts of a light's row after its button, left to right.
struct LightColumn {
    // Appended to "WxStaticTextStatusDimmerLicht<n>" to form the window name, e.g. light 2's
    // DimAnz becomes WxStaticTextStatusDimmerLicht2DimAnz.
    const char* suffix;
    // x is the same for every light; only light 3's unit column overrides w.
    int x, w;
    const wchar_t* text; // nullptr: the light's direction letter
    // Passed unchanged to kit::Text.
    long style;
    // When set, TightenLetters is applied to the created text; only the Dim column sets it.
    bool tight = false;
};
// The button spans x 225 to 295, and each column starts after the previous one ends: 298 + 36 =
// 334 before 337, 337 + 20 = 357 before 362, and so on up to Pause, which ends at 608 inside the
// box's right edge at 615.
const LightColumn kLightColumns[10] = {
    {"RunHours", 298, 36, L"65535", kit::kValue},
    {"RunHoursEinheit", 337, 20, L"Std.", kit::kLeft},
    {"Dim", 362, 42, L"Dimmer :", kit::kRight, true},
    {"DimAnz", 406, 22, L"100", kit::kValue},
    {"DimEinheit", 429, 10, L"%", kit::kLeft},
    {"DimStat", 440, 10, nullptr, kit::kLeft},
    {"Einbrennen", 451, 65, L"Einbrennen :", kit::kRight},
    {"EinbrennenStunden", 518, 24, L"255", kit::kValue},
    {"EinbrennenStundenEinheit", 545, 20, L"Std.", kit::kLeft},
    {"Pause", 570, 38, L"Pause", kit::kLamp},
};
// Indexed by light number minus one; this is the DimStat column's text, since that column's own
// text is nullptr.
const wchar_t* const kLightDirections[6] = {L"U", L"D", L"M", L"U", L"D", L"M"};

// Everything that differs per light; the shared column geometry lives in kLightColumns.
struct LightRow {
    wxButton* F::*button;
    int buttonId;
    // texts[c], ids[c] and kLightColumns[c] describe the same control, so all three must keep one
    // order.
    wxStaticText* F::*texts[10]; // in the order of kLightColumns
    int ids[10];
};
// Pastes the light number into the ten text member names in kLightColumns order; reordering
// columns means reordering this list too.
#define LIGHT_TEXTS(n)                                                                             \
    {&F::WxStaticTextStatusDimmerLicht##n##RunHours, &F::WxStaticTextStatusDimmerLicht##n##RunHoursEinheit, \
     &F::WxStaticTextStatusDimmerLicht##n##Dim, &F::WxStaticTextStatusDimmerLicht##n##DimAnz,               \
     &F::WxStaticTextStatusDimmerLicht##n##DimEinheit, &F::WxStaticTextStatusDimmerLicht##n##DimStat,       \
     &F::WxStaticTextStatusDimmerLicht##n##Einbrennen,                                                    \
     &F::WxStaticTextStatusDimmerLicht##n##EinbrennenStunden,                                             \
     &F::WxStaticTextStatusDimmerLicht##n##EinbrennenStundenEinheit,                                      \
     &F::WxStaticTextStatusDimmerLicht##n##Pause}
// The ids follow no single step, e.g. light 5's Einbrennen is 1093 while its Pause is 1090, so
// they are listed per column and not computed.
const LightRow kLights[6] = {
    {&F::WxButtonStatusDimmerLicht1, ID_WxButtonStatusDimmerLicht1, LIGHT_TEXTS(1), {1823, 1824, 1072, 1102, 1108, 1898, 1073, 1612, 1616, 1074}},
    {&F::WxButtonStatusDimmerLicht2, ID_WxButtonStatusDimmerLicht2, LIGHT_TEXTS(2), {1825, 1830, 1076, 1103, 1109, 1899, 1077, 1613, 1617, 1078}},
    {&F::WxButtonStatusDimmerLicht3, ID_WxButtonStatusDimmerLicht3, LIGHT_TEXTS(3), {1826, 1831, 1080, 1104, 1110, 1900, 1081, 1614, 1618, 1082}},
    {&F::WxButtonStatusDimmerLicht4, ID_WxButtonStatusDimmerLicht4, LIGHT_TEXTS(4), {1827, 1832, 1084, 1105, 1111, 1901, 1085, 1615, 1619, 1086}},
    {&F::WxButtonStatusDimmerLicht5, ID_WxButtonStatusDimmerLicht5, LIGHT_TEXTS(5), {1828, 1833, 1089, 1106, 1112, 1902, 1093, 1623, 1625, 1090}},
    {&F::WxButtonStatusDimmerLicht6, ID_WxButtonStatusDimmerLicht6, LIGHT_TEXTS(6), {1829, 1834, 1092, 1107, 1113, 1903, 1094, 1624, 1626, 1091}},
};
#undef LIGHT_TEXTS

// Created after the first light texts.
const rows::Row kMoon[] = {
    {M(WxStaticBoxStatusMondstatus), 1897, L"Mondstatus", 225, 312, 385, 38},
    {M(WxStaticTextStatusSignaleMoonStatPhase), 1904, L"Phase :", 230, 327, 40, 19, kit::kRight},
    {M(WxStaticTextStatusSignaleMoonStatPhaseWert), 1905, L"100", 270, 327, 22, 19, kit::kRight},
    {M(WxStaticTextStatusSignaleMoonStatPhaseEinheit), 1906, L"%", 293, 327, 10, 19, kit::kLeft},
    {M(WxStaticTextStatusSignaleMoonStatPhaseText), 1910, L"VOLL", 304, 327, 40, 19, kit::kCentre},
    {M(WxStaticTextStatusSignaleMoonStatIllumn), 1907, L"Licht :", 345, 327, 30, 19, kit::kRight},
    {M(WxStaticTextStatusSignaleMoonStatIllumnWert), 1908, L"100", 375, 327, 22, 19, kit::kRight},
    {M(WxStaticTextStatusSignaleMoonStatIllumnEinheit), 1909, L"%", 397, 327, 10, 19, kit::kLeft},
};

// Sits inside the Kommando box (x 10 to 210, y 312 to 350) below the last row of signal lamps.
const rows::Row kCommand[] = {
    {M(WxButtonStatusSignaleCommandExec), ID_WxButtonStatusSignaleCommandExec, L"Ausführen :", 15, 327, 65, 19},
    {M(WxComboBoxStatusSignaleCommandChoice), ID_WxComboBoxStatusSignaleCommandChoice, L"Status-Update", 85, 325, 120, 21},
};
#undef MEMBER
} // namespace

// Creates the page's controls in this order: boxes, measured values, sockets, inputs, signal
// lamps, command, lights and the moon. Each control is stored in its frame member through a member
// pointer.
void Korvane_ControlFrm::CreatePageStatus(wxPanel* page) {
    // Stores a lamp text in its member with the fixed height 19 and kLamp style, naming the window
    // after the member.
    auto lamp = [&](const LampRow& l, int x, int y, int w) {
        this->*l.member = kit::Text(page, l.id, l.text, x, y, w, 19, kit::kLamp, wxString::FromAscii(l.name));
    };
    rows::Build(*this, page, kBoxes);
    rows::Build(*this, page, kMesswerte);

    // k is the strip (1 to 3) and j the socket (1 to 4), both counted from 1 because they appear
    // in the names.
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 4; ++j) {
            // Strip 2, socket 3 gives 4·1 + 2 = 6: kSocketButtons[6] is Schaltleiste2Dose3, with
            // id Dose1 + 6 at x 330, y 79 and the label Steckdose3.
            const int index = 4 * (k - 1) + (j - 1);
            // The socket buttons' ids count on from socket 1's.
            this->*kSocketButtons[index] =
                kit::Button(page, ID_WxButtonStatusSchaltleiste1Dose1 + index, wxString::Format(wxT("Steckdose%i"), j),
                            230 + 100 * (k - 1), 27 + 26 * (j - 1), 75, 19,
                            wxString::Format(wxT("WxButtonStatusSchaltleiste%iDose%i"), k, j));
        }
    // The inputs go at y 27, 53, 79 and 105, inside Eingänge (x 520 to 615).
    for (int n = 0; n < 4; ++n) lamp(kInputs[n], 530, 27 + 26 * n, 75);
    static const int kSignalX[3] = {9, 77, 145};
    // i % 3 picks the column and i / 3 the row, e.g. i = 10 (WW-Pause) goes at x 77, y 211. The
    // eighth row, at y 291, ends at 310, just above the Kommando box at 312.
    for (int i = 0; i < 24; ++i) lamp(kSignals[i], kSignalX[i % 3], 151 + 20 * (i / 3), 65);

    rows::Build(*this, page, kCommand);
    // Only the command button gets a background colour. The button exists only after Build, so
    // this has to follow it.
    WxButtonStatusSignaleCommandExec->SetBackgroundColour(wxColour(128, 255, 255));

    // n counts from 1 because it goes into the button label and the window names.
    for (int n = 1; n <= 6; ++n) {
        const LightRow& row = kLights[n - 1];
        // Rows are 28 px apart from the signal lamps' top, 151; light 6 at 291 ends at 310, above
        // the Mondstatus box at 312.
        const int y = 151 + 28 * (n - 1);
        this->*row.button = kit::Button(page, row.buttonId, wxString::Format(wxT("Licht%i"), n), 225, y,
                                        70, 19, wxString::Format(wxT("WxButtonStatusDimmerLicht%i"), n));
        for (int c = 0; c < 10; ++c) {
            const LightColumn& col = kLightColumns[c];
            // The unit column of light 3 grows from 20 to 24 px, ending at 361, still before Dim
            // at 362.
            const int w = (n == 3 && c == 1) ? 24 : col.w; // light 3's unit is wider
            // Stores the text in its member and also keeps it locally for the tightening step.
            wxStaticText* text = this->*row.texts[c] = kit::Text(
                page, row.ids[c], col.text ? col.text : kLightDirections[n - 1], col.x, y, w, 19, col.style,
                wxString::Format(wxT("WxStaticTextStatusDimmerLicht%i"), n) + wxString::FromAscii(col.suffix));
            if (col.tight) TightenLetters(text);
        }
    }

    // Mondstatus is created last; it starts at y 312, below light 6's row.
    rows::Build(*this, page, kMoon);
}
