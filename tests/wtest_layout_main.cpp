// The Status, Schalter, Protokoll, About and flow pages as built by the
// layout half of the main window, against tables of the expected controls.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/hyperlink.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <set>
#include <vector>

#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"
#include "SharedFrameTest.h"

namespace {
// Style words the rows expect on static texts, named by use: kLeft for units and captions, kRight
// for right-aligned labels, kCentre for centred texts, kLamp for lamp and clock texts, kValue for
// measured values and kSunken for the log counters. Their bits are compared as given.
const long kLeft = 0x00000001, kRight = 0x00000201, kCentre = 0x00000901, kLamp = 0x04000901,
           kValue = 0x01000201, kSunken = 0x08000201;

// Static-text row; the argument order follows the fields of ExpectedControl: class, id, name,
// text, x, y, width, height, style.
ExpectedControl T(int id, const wxString& name, const wxString& text, int x, int y, int w, int h, long style) {
    return {"wxStaticText", id, name, text, x, y, w, h, style};
}
// Every static box is named "groupBox", so the title goes in the text field; only the About box
// passes a style, its raised border.
ExpectedControl Box(int id, const wxString& title, int x, int y, int w, int h, long style = 0) {
    return {"wxStaticBox", id, wxT("groupBox"), title, x, y, w, h, style};
}
// Buttons are expected with style 0.
ExpectedControl Btn(int id, const wxString& name, const wxString& text, int x, int y, int w, int h) {
    return {"wxButton", id, name, text, x, y, w, h, 0};
}
// The style defaults to 0; only the log's reset box passes wxCB_READONLY.
ExpectedControl Cb(int id, const wxString& name, const wxString& text, int x, int y, int w, int h, long style = 0) {
    return {"wxComboBox", id, name, text, x, y, w, h, style};
}
ExpectedControl Chk(int id, const wxString& name, const wxString& text, int x, int y, int w, int h) {
    return {"wxCheckBox", id, name, text, x, y, w, h, 0};
}
// Formats one or two numbers into a name or text, for example F(L"Schaltleiste%iDose%i", 2, 3)
// gives "Schaltleiste2Dose3".
wxString F(const wchar_t* format, int a) { return wxString::Format(format, a); }
wxString F(const wchar_t* format, int a, int b) { return wxString::Format(format, a, b); }

// 36 fixed rows, then 12 socket buttons, 24 signal lamps and 6 light rows of 11 controls each: 36
// + 12 + 24 + 66 = 138, the count StatusPage expects.
std::vector<ExpectedControl> StatusRows() {
    std::vector<ExpectedControl> r = {
        Box(1011, wxT("Messwerte"), 5, 5, 210, 129),
        Box(1012, wxT("Schaltleiste1"), 220, 5, 95, 129),
        Box(1013, wxT("Schaltleiste2"), 320, 5, 95, 129),
        Box(1014, wxT("Schaltleiste3"), 420, 5, 95, 129),
        Box(1015, L"Eingänge", 520, 5, 95, 129),
        Box(1016, wxT("Signale"), 5, 134, 210, 221),
        Box(1638, wxT("Kommando"), 10, 312, 200, 38),
        Box(1066, wxT("Licht - Dimmer"), 220, 134, 395, 221),
        Box(1897, wxT("Mondstatus"), 225, 312, 385, 38),
        T(1428, wxT("WxStaticTextStatusMesswerteZeit"), wxT("17:45:44"), 10, 21, 75, 19, kLamp),
        T(1496, wxT("WxStaticTextStatusMesswerteDatum"), wxT("Do, 01.November 2012"), 88, 21, 122, 19, kLamp),
        T(1050, wxT("WxStaticTextStatusMesswerteTe"), wxT("Temperatur :"), 20, 44, 75, 19, kRight),
        T(1095, wxT("WxStaticTextStatusMesswerteTeWert"), wxT("28,4 "), 100, 44, 75, 19, kValue),
        T(1099, wxT("WxStaticTextStatusMesswerteTeEinheit"), L"°C", 178, 44, 20, 19, kLeft),
        T(1051, wxT("WxStaticTextStatusMesswertePh"), wxT("pH-Wert :"), 20, 66, 75, 19, kRight),
        T(1096, wxT("WxStaticTextStatusMesswertePhWert"), wxT("7,55 "), 100, 66, 75, 19, kValue),
        T(1630, wxT("WxStaticTextStatusMesswertePhEinheit"), wxT("pH"), 178, 66, 20, 19, kLeft),
        T(1052, wxT("WxStaticTextStatusMesswerteLw"), wxT("Leitwert :"), 20, 88, 75, 19, kRight),
        T(1097, wxT("WxStaticTextStatusMesswerteLwWert"), wxT("999999 "), 100, 88, 75, 19, kValue),
        T(1100, wxT("WxStaticTextStatusMesswerteLwEinheit"), L"µS", 178, 88, 20, 19, kLeft),
        T(1053, wxT("WxStaticTextStatusMesswerteOp"), wxT("Option :"), 10, 110, 85, 19, kRight),
        T(1098, wxT("WxStaticTextStatusMesswerteOpWert"), wxT("9999,99 "), 100, 110, 75, 19, kValue),
        T(1101, wxT("WxStaticTextStatusMesswerteOpEinheit"), wxT("mV"), 178, 110, 20, 19, kLeft),
        T(1067, wxT("WxStaticTextStatusInputOptoIn1"), wxT("1 Pegel Low"), 530, 27, 75, 19, kLamp),
        T(1068, wxT("WxStaticTextStatusInputOptoIn2"), wxT("2 Pegel High"), 530, 53, 75, 19, kLamp),
        T(1069, wxT("WxStaticTextStatusInputOptoIn3"), wxT("3 kein Zufluss"), 530, 79, 75, 19, kLamp),
        T(1070, wxT("WxStaticTextStatusInputOptoIn4"), L"4 Überlauf", 530, 105, 75, 19, kLamp),
        Btn(1231, wxT("WxButtonStatusSignaleCommandExec"), L"Ausführen :", 15, 327, 65, 19),
        Cb(1637, wxT("WxComboBoxStatusSignaleCommandChoice"), wxT("Status-Update"), 85, 325, 120, 21),
        T(1904, wxT("WxStaticTextStatusSignaleMoonStatPhase"), wxT("Phase :"), 230, 327, 40, 19, kRight),
        T(1905, wxT("WxStaticTextStatusSignaleMoonStatPhaseWert"), wxT("100"), 270, 327, 22, 19, kRight),
        T(1906, wxT("WxStaticTextStatusSignaleMoonStatPhaseEinheit"), wxT("%"), 293, 327, 10, 19, kLeft),
        T(1910, wxT("WxStaticTextStatusSignaleMoonStatPhaseText"), wxT("VOLL"), 304, 327, 40, 19, kCentre),
        T(1907, wxT("WxStaticTextStatusSignaleMoonStatIllumn"), wxT("Licht :"), 345, 327, 30, 19, kRight),
        T(1908, wxT("WxStaticTextStatusSignaleMoonStatIllumnWert"), wxT("100"), 375, 327, 22, 19, kRight),
        T(1909, wxT("WxStaticTextStatusSignaleMoonStatIllumnEinheit"), wxT("%"), 397, 327, 10, 19, kLeft),
    };
    // Socket button id is 1053 + 4(k-1) + j, so strip 2, socket 3 gets 1060 at x = 330, y = 79,
    // labelled "Steckdose3"; the twelve ids run 1054 to 1065.
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 4; ++j)
            r.push_back(Btn(1053 + 4 * (k - 1) + j, F(L"WxButtonStatusSchaltleiste%iDose%i", k, j),
                            F(L"Steckdose%i", j), 230 + 100 * (k - 1), 27 + 26 * (j - 1), 75, 19));
    // Signal lamps: name, id, text by row, columns at x = 9, 77, 145.
    const struct { const wchar_t* name; int id; const wchar_t* text; } lamps[8][3] = {
        {{L"Filter", 1847, L"Filter"}, {L"MoonLight", 1046, L"Mondlicht"}, {L"Service", 1047, L"Service"}},
        {{L"Heizung1", 1042, L"Heizung1"}, {L"InDayTime", 1872, L"Tag aktiv"}, {L"Warn", 1048, L"Warnung"}},
        {{L"Heizung2", 1043, L"Heizung2"}, {L"DimmerDemo", 1853, L"DimmDemo"}, {L"AlarmOnPF", 1878, L"Log ist voll"}},
        {{L"Cooler", 1044, L"Kühlung"}, {L"WaterChPause", 1227, L"WW-Pause"}, {L"AlarmOnTE", 1873, L"AlarmOnTE"}},
        {{L"PhCO2", 1045, L"CO2-Anlage"}, {L"FutterPause", 1049, L"Futterpause"}, {L"AlarmOnPH", 1874, L"AlarmOnPH"}},
        {{L"PhAlk", 1848, L"Alkalisieren"}, {L"Wasserpumpe", 1234, L"Wasserpum"}, {L"AlarmOnLW", 1875, L"AlarmOnLW"}},
        {{L"LwHi", 1849, L"Leitwert HI"}, {L"OpHi", 1851, L"Option HI"}, {L"AlarmOnOP", 1876, L"AlarmOnOP"}},
        {{L"LwLo", 1850, L"Leitwert LO"}, {L"OpLo", 1852, L"Option LO"}, {L"AlarmOnLM", 1877, L"AlarmOnLM"}},
    };
    // Lamp y is 151 + 20 per row, so the last row sits at 291; every lamp is 65 by 19 with the
    // lamp style.
    const int columnX[3] = {9, 77, 145};
    for (int row = 0; row < 8; ++row)
        for (int c = 0; c < 3; ++c)
            r.push_back(T(lamps[row][c].id, wxString(L"WxStaticTextStatusSignale") + lamps[row][c].name,
                          lamps[row][c].text, columnX[c], 151 + 20 * row, 65, 19, kLamp));
    // Light rows: ids per column for lights 1 to 6.
    const int buttonIds[6] = {1941, 1942, 1943, 1944, 1945, 1946};
    // One static text per column for each light, placed at the column's x with its width and
    // style; the id comes from the column's list by light number.
    const struct { const wchar_t* suffix; int x, w; const wchar_t* text; long style; int ids[6]; } columns[] = {
        {L"RunHours", 298, 36, L"65535", kValue, {1823, 1825, 1826, 1827, 1828, 1829}},
        {L"RunHoursEinheit", 337, 20, L"Std.", kLeft, {1824, 1830, 1831, 1832, 1833, 1834}},
        {L"Dim", 362, 42, L"Dimmer :", kRight, {1072, 1076, 1080, 1084, 1089, 1092}},
        {L"DimAnz", 406, 22, L"100", kValue, {1102, 1103, 1104, 1105, 1106, 1107}},
        {L"DimEinheit", 429, 10, L"%", kLeft, {1108, 1109, 1110, 1111, 1112, 1113}},
        {L"DimStat", 440, 10, nullptr, kLeft, {1898, 1899, 1900, 1901, 1902, 1903}},
        {L"Einbrennen", 451, 65, L"Einbrennen :", kRight, {1073, 1077, 1081, 1085, 1093, 1094}},
        {L"EinbrennenStunden", 518, 24, L"255", kValue, {1612, 1613, 1614, 1615, 1623, 1624}},
        {L"EinbrennenStundenEinheit", 545, 20, L"Std.", kLeft, {1616, 1617, 1618, 1619, 1625, 1626}},
        {L"Pause", 570, 38, L"Pause", kLamp, {1074, 1078, 1082, 1086, 1090, 1091}},
    };
    // The DimStat column has no fixed text: it shows the letter for its light, U, D, M and again
    // U, D, M.
    const wchar_t* directions[6] = {L"U", L"D", L"M", L"U", L"D", L"M"};
    for (int n = 1; n <= 6; ++n) {
        // Rows are 28 apart: light 1 at y = 151, light 6 at 291, all 19 high, with the light's
        // button at x = 225.
        const int y = 151 + 28 * (n - 1);
        r.push_back(Btn(buttonIds[n - 1], F(L"WxButtonStatusDimmerLicht%i", n), F(L"Licht%i", n), 225, y, 70, 19));
        for (const auto& c : columns) {
            // The one width that breaks the column: light 3's run-hours unit is 24 wide instead of
            // 20.
            const int w = (n == 3 && wxString(c.suffix) == wxT("RunHoursEinheit")) ? 24 : c.w;
            // For light 2 the Dim column gives "WxStaticTextStatusDimmerLicht2Dim" with id 1076
            // and text "Dimmer :".
            r.push_back(T(c.ids[n - 1], F(L"WxStaticTextStatusDimmerLicht%i", n) + c.suffix,
                          c.text ? c.text : directions[n - 1], c.x, y, w, 19, c.style));
        }
    }
    return r;
}

// Three strip boxes, then twelve socket boxes each holding two labels, two combo boxes and two
// check boxes: 3 + 12 × 7 = 87.
std::vector<ExpectedControl> SchalterRows() {
    std::vector<ExpectedControl> r;
    // Per socket: "Auslöser :", event box, "WW-Aktion :", action box, "Invers", "AUS in Futterpause".
    const int ids[12][6] = {
        {1367, 1370, 1368, 1371, 1835, 1369}, {1372, 1375, 1373, 1376, 1836, 1374},
        {1377, 1380, 1378, 1381, 1837, 1379}, {1382, 1385, 1383, 1386, 1838, 1384},
        {1387, 1403, 1388, 1404, 1839, 1405}, {1389, 1406, 1390, 1407, 1840, 1408},
        {1391, 1409, 1392, 1410, 1841, 1411}, {1393, 1412, 1394, 1413, 1842, 1414},
        {1395, 1415, 1396, 1416, 1843, 1417}, {1397, 1418, 1398, 1419, 1844, 1420},
        {1399, 1421, 1400, 1422, 1845, 1423}, {1401, 1424, 1402, 1425, 1846, 1426},
    };
    const int stripIds[3] = {1030, 1031, 1032};
    for (int k = 1; k <= 3; ++k) {
        r.push_back(Box(stripIds[k - 1], F(L"Schaltleiste%i", k), 5 + 205 * (k - 1), 5, 200, 355));
        for (int j = 1; j <= 4; ++j) {
            // Socket index 0 to 11 across strips, so strip 2, socket 1 reads row 4 of the id
            // table.
            const int i = 4 * (k - 1) + (j - 1);
            // Box corner per socket: strips are 205 apart and sockets 85 apart, so strip 3, socket
            // 4 starts at 420, 275; every control inside is placed from this corner.
            const int bx = 10 + 205 * (k - 1), by = 20 + 85 * (j - 1);
            const wxString s = F(L"Schaltleiste%iSteckdose%i", k, j);
            // Socket box id is 1354 + 4(k-1) + j, from 1355 for strip 1, socket 1 to 1366 for
            // strip 3, socket 4.
            r.push_back(Box(1354 + 4 * (k - 1) + j, F(L"Steckdose%i", j), bx, by, 190, 80));
            // Labels are 17 high and right-aligned, five pixels in; the combo boxes start at +75
            // and sit four or five pixels higher than their label.
            r.push_back(T(ids[i][0], wxT("WxStaticTextSchalter") + s + wxT("SchaltEvent"), L"Auslöser :", bx + 5, by + 15, 65, 17, kRight));
            r.push_back(Cb(ids[i][1], wxT("WxComboBoxSchalter") + s + wxT("SchaltEventWert"), wxT("CO2-Abschaltung"), bx + 75, by + 11, 110, 21));
            r.push_back(T(ids[i][2], wxT("WxStaticTextSchalter") + s + wxT("WWAktion"), wxT("WW-Aktion :"), bx + 5, by + 40, 65, 17, kRight));
            r.push_back(Cb(ids[i][3], wxT("WxComboBoxSchalter") + s + wxT("WWAktionWert"), wxT("ignorieren"), bx + 75, by + 36, 80, 21));
            r.push_back(Chk(ids[i][4], wxT("WxCheckBoxSchalter") + s + wxT("Invers"), wxT("Invers"), bx + 10, by + 58, 50, 17));
            r.push_back(Chk(ids[i][5], wxT("WxCheckBoxSchalter") + s + wxT("FutterpauseAus"), wxT("AUS in Futterpause"), bx + 75, by + 58, 110, 17));
        }
    }
    return r;
}

// Twelve rows: one box, six buttons, a toggle button, the read-only reset box, three counter texts
// and the multi-line log view.
std::vector<ExpectedControl> ProtokollRows() {
    return {
        Box(1033, wxT("Langzeitprotokoll-Optionen"), 5, 5, 610, 55),
        Btn(1035, wxT("WxButtonProtokollRead"), wxT("Einlesen"), 15, 25, 50, 25),
        Btn(1036, wxT("WxButtonProtokollSave"), wxT("Save"), 75, 25, 50, 25),
        Btn(1037, wxT("WxButtonProtokollLoad"), wxT("Load"), 130, 25, 50, 25),
        {"wxToggleButton", 1038, wxT("WxToggleButtonProtokollEdit"), wxT("Edit"), 190, 25, 50, 25, 0},
        Btn(1628, wxT("WxButtonProtokollClear"), wxT("Clear"), 245, 25, 50, 25),
        Btn(1039, wxT("WxButtonProtokollReset"), wxT("LogReset"), 305, 25, 55, 25),
        Cb(2009, wxT("WxComboBoxProtokollResetItem"), wxT("Alles"), 365, 27, 80, 21, wxCB_READONLY),
        T(1621, wxT("WxStaticTextProtokollOptionenAnzahlDatenSetsWert"), wxT("99999"), 450, 29, 35, 17, kSunken),
        T(1620, wxT("WxStaticTextProtokollOptionenAnzahlDatenSets"), L"Datensätze von", 490, 31, 78, 17, kLeft),
        T(1926, wxT("WxStaticTextProtokollOptionenAnzahlDatenMaxAnz"), wxT("99999"), 570, 29, 35, 17, kSunken),
        {"wxTextCtrl", 1034, wxT("WxMemoProtokollText"), wxT("ProtokollText"), 5, 65, 610, 290,
         long(wxVSCROLL | wxHSCROLL | wxTE_MULTILINE | wxTE_READONLY)},
    };
}

// The credit line, the notice and the address are free wording: the rows
// take what is there for those and check everything else.
std::vector<ExpectedControl> AboutRows(wxWindow* page) {
    // Reads the text the control with that id holds now, so those rows match on whatever wording
    // is there and still check class, name, place, size and style.
    auto text = [&](int id) { return ControlText(FindById(page, id)); };
    return {
        Box(1644, wxT(""), 2, 0, 618, 358, wxBORDER_RAISED),
        T(1641, wxT("WxStaticTextAboutAppName"), wxT("Korvane-Control+"), 10, 30, 602, 40, kCentre),
        T(1642, wxT("WxStaticTextAboutBy"), wxT("von"), 10, 60, 602, 32, kCentre),
        T(1643, wxT("WxStaticTextAboutAuthor"), text(1643), 10, 90, 602, 32, kCentre),
        T(1645, wxT("WxStaticTextAboutCopyRight"), text(1645), 10, 120, 602, 32, kCentre),
        {"wxTextCtrl", 1922, wxT("WxMemoAboutDisclaimer"), wxT("WxMemoAboutDisclaimer"), 17, 160, 588, 100,
         long(wxTE_MULTILINE | wxTE_READONLY)},
        {"wxHyperlinkCtrl", 1640, wxT("WxHyperLinkCtrlAbouteMail"), text(1640), 240, 270, 145, 25,
         long(wxNO_BORDER | wxHL_CONTEXTMENU | wxHL_ALIGN_LEFT)},
        T(1647, wxT("WxStaticTextAboutVersion"), wxT("Programmversion: v2.0"), 7, 330, 608, 25, kCentre),
    };
}

// 32 fixed rows plus four pumps of five controls each gives 52, the count
// FlowPageIsBuiltWithoutATab expects.
std::vector<ExpectedControl> StroemungRows() {
    std::vector<ExpectedControl> r = {
        Box(1955, wxT("Pumpenleistung"), 5, 5, 610, 140),
        Box(1956, L"Wellenkontrolle für Pumpen 3 und 4", 5, 260, 300, 95),
        Box(1957, L"Strömungsoptionen", 315, 155, 300, 200),
        Box(1958, wxT("Pumpe 1"), 10, 20, 145, 120),
        Box(1959, wxT("Pumpe 2"), 160, 20, 145, 120),
        Box(1960, wxT("Pumpe 3"), 315, 20, 145, 120),
        Box(1961, wxT("Pumpe 4"), 465, 20, 145, 120),
        Box(1987, wxT("Pumpenkontrolle"), 5, 155, 300, 95),
        Cb(1988, wxT("WxComboBoxStreamPumpControlFlowZeitWert"), wxT("0,30"), 20, 180, 75, 21),
        Chk(1990, wxT("WxCheckBoxStreamPumpControlFlowRandom"), wxT("Zufalls-FlowPuls"), 200, 180, 100, 17),
        T(1989, wxT("WxStaticTextStreamPumpControlFlowZeitText"), wxT("Sekunden FlowPuls"), 100, 182, 95, 17, kLeft),
        Cb(1991, wxT("WxComboBoxStreamPumpControlFlowRampZeitWert"), wxT("0,00"), 20, 215, 75, 21),
        T(1992, wxT("WxStaticTextStreamPumpControlFlowRampZeitText"), wxT("Sekunden FlowRamp"), 100, 217, 105, 17, kLeft),
        Chk(1983, wxT("WxCheckBoxStreamWaveControlOn"), wxT("Wellen-Kontrolle EIN"), 20, 285, 130, 17),
        Chk(1984, wxT("WxCheckBoxStreamWaveControlInvers"), wxT("Wellen-Kontrolle Invers"), 160, 285, 130, 17),
        Cb(1985, wxT("WxComboBoxStreamWaveControlZeitWert"), wxT("0,30"), 20, 320, 75, 21),
        T(1986, wxT("WxStaticTextStreamWaveControlZeitText"), wxT("Sekunden Wellenintervall"), 100, 322, 125, 17, kLeft),
        Cb(1993, wxT("WxComboBoxStreamOptionsModusWert"), wxT("Nur Puls"), 410, 180, 80, 21),
        T(1994, wxT("WxStaticTextStreamOptionsModusText"), wxT("Pumpen-Modus :"), 325, 182, 85, 17, kLeft),
        Chk(1995, wxT("WxCheckBoxStreamOptionsNightMode"), wxT("Nacht-Modus verwenden"), 325, 210, 140, 17),
        Chk(1996, wxT("WxCheckBoxStreamOptionsMinFlow4OffPumps"), L"MinFlow für ausgeschaltete Pumpen verwenden", 325, 235, 250, 17),
        Cb(1998, wxT("WxComboBoxStreamOptionsStormCycleDaysWert"), wxT("0"), 415, 257, 45, 21),
        Cb(2000, wxT("WxComboBoxStreamOptionsStormCycleHoursWert"), wxT("0"), 495, 257, 45, 21),
        Chk(1997, wxT("WxCheckBoxStreamOptionsStormCycleOn"), wxT("Sturm-Zyklus :"), 325, 260, 85, 17),
        T(1999, wxT("WxStaticTextStreamOptionsStormCycleDaysText"), wxT("Tage"), 465, 260, 30, 17, kLeft),
        T(2001, wxT("WxStaticTextStreamOptionsStormCycleHoursText"), wxT("Stunden"), 545, 260, 40, 17, kLeft),
        Cb(2002, wxT("WxComboBoxStreamOptionsIntervallStundenWert"), wxT("00"), 325, 290, 35, 21),
        Cb(2004, wxT("WxComboBoxStreamOptionsIntervallMinutenWert"), wxT("00"), 365, 290, 35, 21),
        T(2003, wxT("WxStaticTextStreamOptionsIntervallDelim"), wxT(":"), 361, 292, 3, 17, kCentre),
        T(2005, wxT("WxStaticTextStreamOptionsIntervallText"), L"Zeit für Intervall-Modus in Std:Min", 405, 292, 170, 17, kLeft),
        Cb(2006, wxT("WxComboBoxStreamOptionsSequencialSecondsWert"), wxT("00"), 325, 320, 60, 21),
        T(2007, wxT("WxStaticTextStreamOptionsSequencialSecondsText"), L"Zeit für Sequentiell-Modus in Sekunden", 390, 323, 190, 17, kLeft),
    };
    // Pumps: check box and combo boxes at x = 20, texts at 75, shifted per pump.
    const int shift[4] = {0, 150, 305, 455};
    const int enableIds[4] = {1962, 1963, 1964, 1965};
    const int power1[4] = {1966, 1969, 1971, 1973}, power2[4] = {1967, 1970, 1972, 1974};
    const int text1[4] = {1975, 1977, 1979, 1981}, text2[4] = {1976, 1978, 1980, 1982};
    for (int p = 1; p <= 4; ++p) {
        // Each pump moves by its shift: pump 3 has its check box and combo boxes at x = 325 and
        // its texts at 380.
        const int s = shift[p - 1];
        r.push_back(Chk(enableIds[p - 1], F(L"WxCheckBoxStreamPumpControlPump%iEnable", p), F(L"Ein (statt DimmLicht%i)", p), 20 + s, 40, 125, 17));
        r.push_back(Cb(power1[p - 1], F(L"WxComboBoxStreamPumpControlPump%iPower1Wert", p), wxT("0"), 20 + s, 70, 50, 21));
        // This row expects a wxStaticText under the name given, though that name starts with
        // WxComboBox.
        r.push_back(T(text1[p - 1], F(L"WxComboBoxStreamPumpControlPump%iPower1Text", p), wxT("Flow-Leistung 1"), 75 + s, 72, 75, 17, kLeft));
        r.push_back(Cb(power2[p - 1], F(L"WxComboBoxStreamPumpControlPump%iPower2Wert", p), wxT("0"), 20 + s, 105, 50, 21));
        r.push_back(T(text2[p - 1], F(L"WxComboBoxStreamPumpControlPump%iPower2Text", p), wxT("Flow-Leistung 2"), 75 + s, 107, 75, 17, kLeft));
    }
    return r;
}

// The tests share one frame, so a test that changes a control sets it back before it ends.
class PagesTest : public SharedFrameTest<FrameKind::kLayout> {
protected:
    // Every row matches, and the page holds exactly these controls, shown and enabled.
    static void ExpectPage(wxPanel* page, const std::vector<ExpectedControl>& rows, size_t objects) {
        // The table must have exactly as many rows as the page count, so a lost or doubled row
        // fails even if every row matches.
        EXPECT_EQ(objects, rows.size());
        for (const ExpectedControl& row : rows) EXPECT_TRUE(MatchesRow(page, row, page));
        // Comparing the child count as well catches a control no row describes, as long as each
        // row names a different control.
        EXPECT_EQ(objects, page->GetChildren().GetCount());
        // Every child must also be shown and enabled as built.
        for (wxWindow* w : page->GetChildren()) {
            EXPECT_TRUE(w->IsShown()) << w->GetName();
            EXPECT_TRUE(w->IsEnabled()) << w->GetName();
        }
    }
};
} // namespace

// 138 controls; the command button has its own background colour and the command list starts
// empty.
TEST_F(PagesTest, StatusPage) {
    ExpectPage(frame->WxPanelStatus, StatusRows(), 138);
    EXPECT_EQ(wxColour(128, 255, 255), frame->WxButtonStatusSignaleCommandExec->GetBackgroundColour());
    EXPECT_EQ(0u, frame->WxComboBoxStatusSignaleCommandChoice->GetCount());
}

// After the build every check box is cleared and every combo box holds no entries.
TEST_F(PagesTest, SchalterPage) {
    ExpectPage(frame->WxPanelSchalter, SchalterRows(), 87);
    for (wxWindow* w : frame->WxPanelSchalter->GetChildren()) {
        if (auto* box = dynamic_cast<wxCheckBox*>(w)) {
            EXPECT_FALSE(box->GetValue()) << w->GetName();
        }
        if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
            EXPECT_EQ(0u, combo->GetCount()) << w->GetName();
        }
    }
}

// Six buttons carry tool tips, the edit toggle starts off, the reset box holds its single entry
// selected, and the log view cannot be edited.
TEST_F(PagesTest, ProtokollPage) {
    ExpectPage(frame->WxPanelProtokoll, ProtokollRows(), 12);
    const struct { wxWindow* w; const wchar_t* tip; } tips[] = {
        {frame->WxButtonProtokollRead, L"Protokoll vom Korvane einlesen"},
        {frame->WxButtonProtokollSave, L"Protokoll in Datei sichern"},
        {frame->WxButtonProtokollLoad, L"Protokoll aus Datei laden"},
        {frame->WxToggleButtonProtokollEdit, L"Protokoll wird veränderbar"},
        {frame->WxButtonProtokollClear, L"Protokoll wird gelöscht"},
        {frame->WxButtonProtokollReset, L"Protokoll im Korvane zurücksetzen"},
    };
    for (const auto& t : tips) EXPECT_EQ(wxString(t.tip), t.w->GetToolTipText()) << t.w->GetName();
    EXPECT_FALSE(frame->WxToggleButtonProtokollEdit->GetValue());
    // GTK's read-only box can show only a list entry: "Alles" is its one entry until the start-up.
    ASSERT_EQ(1u, frame->WxComboBoxProtokollResetItem->GetCount());
    EXPECT_EQ(0, frame->WxComboBoxProtokollResetItem->GetSelection());
    EXPECT_FALSE(frame->WxMemoProtokollText->IsEditable());
}

// Each listed control has its own point size; only the mail link is underlined, and none is italic
// or bold.
TEST_F(PagesTest, AboutPage) {
    wxPanel* page = frame->WxPanelAbout;
    ExpectPage(page, AboutRows(page), 8);
    const struct { int id; int points; bool underlined; } fonts[] = {
        {1641, 20, false}, {1642, 16, false}, {1643, 18, false}, {1645, 14, false},
        {1640, 12, true}, {1647, 12, false},
    };
    for (const auto& f : fonts) {
        const wxFont font = FindById(page, f.id)->GetFont();
        EXPECT_EQ(f.points, font.GetPointSize()) << f.id;
        EXPECT_EQ(f.underlined, font.GetUnderlined()) << f.id;
        EXPECT_EQ(wxFONTSTYLE_NORMAL, font.GetStyle()) << f.id;
        EXPECT_EQ(wxFONTWEIGHT_NORMAL, font.GetWeight()) << f.id;
    }
    // Free wording, but nothing left empty; the contact is an e-mail address.
    EXPECT_FALSE(frame->WxStaticTextAboutAuthor->GetLabel().empty());
    // The notice must hold "20".
    EXPECT_TRUE(frame->WxStaticTextAboutCopyRight->GetLabel().Contains(wxT("20")));
    EXPECT_TRUE(frame->WxHyperLinkCtrlAbouteMail->GetLabel().Contains(wxT("@")));
    EXPECT_FALSE(frame->WxHyperLinkCtrlAbouteMail->GetURL().empty());
    EXPECT_FALSE(frame->WxMemoAboutDisclaimer->IsEditable());
}

// The flow panel is a child of the notebook yet not one of its pages; its mode box holds three
// entries in this order.
TEST_F(PagesTest, FlowPageIsBuiltWithoutATab) {
    wxPanel* page = frame->WxPanelStroemung;
    ExpectPage(page, StroemungRows(), 52);
    EXPECT_EQ(frame->WxNotebookMain, page->GetParent());
    EXPECT_EQ(wxNOT_FOUND, frame->WxNotebookMain->FindPage(page));
    wxComboBox* mode = frame->WxComboBoxStreamOptionsModusWert;
    ASSERT_EQ(3u, mode->GetCount());
    EXPECT_EQ(wxT("Nur Puls"), mode->GetString(0));
    EXPECT_EQ(wxT("Intervall"), mode->GetString(1));
    EXPECT_EQ(wxT("Sequentiell"), mode->GetString(2));
    // Its controls keep what is written into them.
    frame->WxCheckBoxStreamPumpControlPump3Enable->SetValue(true);
    // ChangeValue sets the text without sending a text event, so no handler of the frame runs.
    frame->WxComboBoxStreamPumpControlFlowZeitWert->ChangeValue(wxT("1,20"));
    EXPECT_TRUE(frame->WxCheckBoxStreamPumpControlPump3Enable->GetValue());
    EXPECT_EQ(wxT("1,20"), frame->WxComboBoxStreamPumpControlFlowZeitWert->GetValue());
    // Puts back the values StroemungRows expects, so later tests on the shared frame see the page
    // as built.
    frame->WxCheckBoxStreamPumpControlPump3Enable->SetValue(false);
    frame->WxComboBoxStreamPumpControlFlowZeitWert->ChangeValue(wxT("0,30"));
}

TEST_F(PagesTest, EveryControlIsReachableByItsMember) {
// Turns a member name into its string and its pointer, so a failure message names the member being
// checked.
#define M(m) {#m, frame->m}
    const struct { const char* name; wxWindow* w; } members[] = {
        M(WxStaticBoxAbout),
        M(WxStaticTextAboutAppName),
        M(WxStaticTextAboutBy),
        M(WxStaticTextAboutAuthor),
        M(WxStaticTextAboutCopyRight),
        M(WxMemoAboutDisclaimer),
        M(WxHyperLinkCtrlAbouteMail),
        M(WxStaticTextAboutVersion),
        M(WxStaticBoxProtokollOptionen),
        M(WxButtonProtokollRead),
        M(WxButtonProtokollSave),
        M(WxButtonProtokollLoad),
        M(WxToggleButtonProtokollEdit),
        M(WxButtonProtokollClear),
        M(WxButtonProtokollReset),
        M(WxComboBoxProtokollResetItem),
        M(WxStaticTextProtokollOptionenAnzahlDatenSetsWert),
        M(WxStaticTextProtokollOptionenAnzahlDatenSets),
        M(WxStaticTextProtokollOptionenAnzahlDatenMaxAnz),
        M(WxMemoProtokollText),
        M(WxStaticBoxSchalterSchaltleiste1),
        M(WxStaticBoxSchalterSchaltleiste1Steckdose1),
        M(WxStaticTextSchalterSchaltleiste1Steckdose1SchaltEvent),
        M(WxComboBoxSchalterSchaltleiste1Steckdose1SchaltEventWert),
        M(WxStaticTextSchalterSchaltleiste1Steckdose1WWAktion),
        M(WxComboBoxSchalterSchaltleiste1Steckdose1WWAktionWert),
        M(WxCheckBoxSchalterSchaltleiste1Steckdose1Invers),
        M(WxCheckBoxSchalterSchaltleiste1Steckdose1FutterpauseAus),
        M(WxStaticBoxSchalterSchaltleiste1Steckdose2),
        M(WxStaticTextSchalterSchaltleiste1Steckdose2SchaltEvent),
        M(WxComboBoxSchalterSchaltleiste1Steckdose2SchaltEventWert),
        M(WxStaticTextSchalterSchaltleiste1Steckdose2WWAktion),
        M(WxComboBoxSchalterSchaltleiste1Steckdose2WWAktionWert),
        M(WxCheckBoxSchalterSchaltleiste1Steckdose2Invers),
        M(WxCheckBoxSchalterSchaltleiste1Steckdose2FutterpauseAus),
        M(WxStaticBoxSchalterSchaltleiste1Steckdose3),
        M(WxStaticTextSchalterSchaltleiste1Steckdose3SchaltEvent),
        M(WxComboBoxSchalterSchaltleiste1Steckdose3SchaltEventWert),
        M(WxStaticTextSchalterSchaltleiste1Steckdose3WWAktion),
        M(WxComboBoxSchalterSchaltleiste1Steckdose3WWAktionWert),
        M(WxCheckBoxSchalterSchaltleiste1Steckdose3Invers),
        M(WxCheckBoxSchalterSchaltleiste1Steckdose3FutterpauseAus),
        M(WxStaticBoxSchalterSchaltleiste1Steckdose4),
        M(WxStaticTextSchalterSchaltleiste1Steckdose4SchaltEvent),
        M(WxComboBoxSchalterSchaltleiste1Steckdose4SchaltEventWert),
        M(WxStaticTextSchalterSchaltleiste1Steckdose4WWAktion),
        M(WxComboBoxSchalterSchaltleiste1Steckdose4WWAktionWert),
        M(WxCheckBoxSchalterSchaltleiste1Steckdose4Invers),
        M(WxCheckBoxSchalterSchaltleiste1Steckdose4FutterpauseAus),
        M(WxStaticBoxSchalterSchaltleiste2),
        M(WxStaticBoxSchalterSchaltleiste2Steckdose1),
        M(WxStaticTextSchalterSchaltleiste2Steckdose1SchaltEvent),
        M(WxComboBoxSchalterSchaltleiste2Steckdose1SchaltEventWert),
        M(WxStaticTextSchalterSchaltleiste2Steckdose1WWAktion),
        M(WxComboBoxSchalterSchaltleiste2Steckdose1WWAktionWert),
        M(WxCheckBoxSchalterSchaltleiste2Steckdose1Invers),
        M(WxCheckBoxSchalterSchaltleiste2Steckdose1FutterpauseAus),
        M(WxStaticBoxSchalterSchaltleiste2Steckdose2),
        M(WxStaticTextSchalterSchaltleiste2Steckdose2SchaltEvent),
        M(WxComboBoxSchalterSchaltleiste2Steckdose2SchaltEventWert),
        M(WxStaticTextSchalterSchaltleiste2Steckdose2WWAktion),
        M(WxComboBoxSchalterSchaltleiste2Steckdose2WWAktionWert),
        M(WxCheckBoxSchalterSchaltleiste2Steckdose2Invers),
        M(WxCheckBoxSchalterSchaltleiste2Steckdose2FutterpauseAus),
        M(WxStaticBoxSchalterSchaltleiste2Steckdose3),
        M(WxStaticTextSchalterSchaltleiste2Steckdose3SchaltEvent),
        M(WxComboBoxSchalterSchaltleiste2Steckdose3SchaltEventWert),
        M(WxStaticTextSchalterSchaltleiste2Steckdose3WWAktion),
        M(WxComboBoxSchalterSchaltleiste2Steckdose3WWAktionWert),
        M(WxCheckBoxSchalterSchaltleiste2Steckdose3Invers),
        M(WxCheckBoxSchalterSchaltleiste2Steckdose3FutterpauseAus),
        M(WxStaticBoxSchalterSchaltleiste2Steckdose4),
        M(WxStaticTextSchalterSchaltleiste2Steckdose4SchaltEvent),
        M(WxComboBoxSchalterSchaltleiste2Steckdose4SchaltEventWert),
        M(WxStaticTextSchalterSchaltleiste2Steckdose4WWAktion),
        M(WxComboBoxSchalterSchaltleiste2Steckdose4WWAktionWert),
        M(WxCheckBoxSchalterSchaltleiste2Steckdose4Invers),
        M(WxCheckBoxSchalterSchaltleiste2Steckdose4FutterpauseAus),
        M(WxStaticBoxSchalterSchaltleiste3),
        M(WxStaticBoxSchalterSchaltleiste3Steckdose1),
        M(WxStaticTextSchalterSchaltleiste3Steckdose1SchaltEvent),
        M(WxComboBoxSchalterSchaltleiste3Steckdose1SchaltEventWert),
        M(WxStaticTextSchalterSchaltleiste3Steckdose1WWAktion),
        M(WxComboBoxSchalterSchaltleiste3Steckdose1WWAktionWert),
        M(WxCheckBoxSchalterSchaltleiste3Steckdose1Invers),
        M(WxCheckBoxSchalterSchaltleiste3Steckdose1FutterpauseAus),
        M(WxStaticBoxSchalterSchaltleiste3Steckdose2),
        M(WxStaticTextSchalterSchaltleiste3Steckdose2SchaltEvent),
        M(WxComboBoxSchalterSchaltleiste3Steckdose2SchaltEventWert),
        M(WxStaticTextSchalterSchaltleiste3Steckdose2WWAktion),
        M(WxComboBoxSchalterSchaltleiste3Steckdose2WWAktionWert),
        M(WxCheckBoxSchalterSchaltleiste3Steckdose2Invers),
        M(WxCheckBoxSchalterSchaltleiste3Steckdose2FutterpauseAus),
        M(WxStaticBoxSchalterSchaltleiste3Steckdose3),
        M(WxStaticTextSchalterSchaltleiste3Steckdose3SchaltEvent),
        M(WxComboBoxSchalterSchaltleiste3Steckdose3SchaltEventWert),
        M(WxStaticTextSchalterSchaltleiste3Steckdose3WWAktion),
        M(WxComboBoxSchalterSchaltleiste3Steckdose3WWAktionWert),
        M(WxCheckBoxSchalterSchaltleiste3Steckdose3Invers),
        M(WxCheckBoxSchalterSchaltleiste3Steckdose3FutterpauseAus),
        M(WxStaticBoxSchalterSchaltleiste3Steckdose4),
        M(WxStaticTextSchalterSchaltleiste3Steckdose4SchaltEvent),
        M(WxComboBoxSchalterSchaltleiste3Steckdose4SchaltEventWert),
        M(WxStaticTextSchalterSchaltleiste3Steckdose4WWAktion),
        M(WxComboBoxSchalterSchaltleiste3Steckdose4WWAktionWert),
        M(WxCheckBoxSchalterSchaltleiste3Steckdose4Invers),
        M(WxCheckBoxSchalterSchaltleiste3Steckdose4FutterpauseAus),
        M(WxStaticBoxStreamPumpenleistung),
        M(WxStaticBoxStreamWaveControl),
        M(WxStaticBoxStreamOptions),
        M(WxStaticBoxStreamPumpControlPump1),
        M(WxStaticBoxStreamPumpControlPump2),
        M(WxStaticBoxStreamPumpControlPump3),
        M(WxStaticBoxStreamPumpControlPump4),
        M(WxStaticBoxStreamPumpControl),
        M(WxCheckBoxStreamPumpControlPump1Enable),
        M(WxCheckBoxStreamPumpControlPump2Enable),
        M(WxCheckBoxStreamPumpControlPump3Enable),
        M(WxCheckBoxStreamPumpControlPump4Enable),
        M(WxComboBoxStreamPumpControlPump1Power1Wert),
        M(WxComboBoxStreamPumpControlPump2Power1Wert),
        M(WxComboBoxStreamPumpControlPump3Power1Wert),
        M(WxComboBoxStreamPumpControlPump4Power1Wert),
        M(WxComboBoxStreamPumpControlPump1Power1Text),
        M(WxComboBoxStreamPumpControlPump2Power1Text),
        M(WxComboBoxStreamPumpControlPump3Power1Text),
        M(WxComboBoxStreamPumpControlPump4Power1Text),
        M(WxComboBoxStreamPumpControlPump1Power2Wert),
        M(WxComboBoxStreamPumpControlPump2Power2Wert),
        M(WxComboBoxStreamPumpControlPump3Power2Wert),
        M(WxComboBoxStreamPumpControlPump4Power2Wert),
        M(WxComboBoxStreamPumpControlPump1Power2Text),
        M(WxComboBoxStreamPumpControlPump2Power2Text),
        M(WxComboBoxStreamPumpControlPump3Power2Text),
        M(WxComboBoxStreamPumpControlPump4Power2Text),
        M(WxComboBoxStreamPumpControlFlowZeitWert),
        M(WxCheckBoxStreamPumpControlFlowRandom),
        M(WxStaticTextStreamPumpControlFlowZeitText),
        M(WxComboBoxStreamPumpControlFlowRampZeitWert),
        M(WxStaticTextStreamPumpControlFlowRampZeitText),
        M(WxCheckBoxStreamWaveControlOn),
        M(WxCheckBoxStreamWaveControlInvers),
        M(WxComboBoxStreamWaveControlZeitWert),
        M(WxStaticTextStreamWaveControlZeitText),
        M(WxComboBoxStreamOptionsModusWert),
        M(WxStaticTextStreamOptionsModusText),
        M(WxCheckBoxStreamOptionsNightMode),
        M(WxCheckBoxStreamOptionsMinFlow4OffPumps),
        M(WxComboBoxStreamOptionsStormCycleDaysWert),
        M(WxComboBoxStreamOptionsStormCycleHoursWert),
        M(WxCheckBoxStreamOptionsStormCycleOn),
        M(WxStaticTextStreamOptionsStormCycleDaysText),
        M(WxStaticTextStreamOptionsStormCycleHoursText),
        M(WxComboBoxStreamOptionsIntervallStundenWert),
        M(WxComboBoxStreamOptionsIntervallMinutenWert),
        M(WxStaticTextStreamOptionsIntervallDelim),
        M(WxStaticTextStreamOptionsIntervallText),
        M(WxComboBoxStreamOptionsSequencialSecondsWert),
        M(WxStaticTextStreamOptionsSequencialSecondsText),
        M(WxStaticBoxStatusMesswerte),
        M(WxStaticBoxStatusSchaltleiste1),
        M(WxStaticBoxStatusSchaltleiste2),
        M(WxStaticBoxStatusSchaltleiste3),
        M(WxStaticBoxStatusEingaenge),
        M(WxStaticBoxStatusSignale),
        M(WxStaticBoxStatusKommando),
        M(WxStaticBoxStatusLichtDimmer),
        M(WxStaticBoxStatusMondstatus),
        M(WxStaticTextStatusMesswerteZeit),
        M(WxStaticTextStatusMesswerteDatum),
        M(WxStaticTextStatusMesswerteTe),
        M(WxStaticTextStatusMesswerteTeWert),
        M(WxStaticTextStatusMesswerteTeEinheit),
        M(WxStaticTextStatusMesswertePh),
        M(WxStaticTextStatusMesswertePhWert),
        M(WxStaticTextStatusMesswertePhEinheit),
        M(WxStaticTextStatusMesswerteLw),
        M(WxStaticTextStatusMesswerteLwWert),
        M(WxStaticTextStatusMesswerteLwEinheit),
        M(WxStaticTextStatusMesswerteOp),
        M(WxStaticTextStatusMesswerteOpWert),
        M(WxStaticTextStatusMesswerteOpEinheit),
        M(WxButtonStatusSchaltleiste1Dose1),
        M(WxButtonStatusSchaltleiste1Dose2),
        M(WxButtonStatusSchaltleiste1Dose3),
        M(WxButtonStatusSchaltleiste1Dose4),
        M(WxButtonStatusSchaltleiste2Dose1),
        M(WxButtonStatusSchaltleiste2Dose2),
        M(WxButtonStatusSchaltleiste2Dose3),
        M(WxButtonStatusSchaltleiste2Dose4),
        M(WxButtonStatusSchaltleiste3Dose1),
        M(WxButtonStatusSchaltleiste3Dose2),
        M(WxButtonStatusSchaltleiste3Dose3),
        M(WxButtonStatusSchaltleiste3Dose4),
        M(WxStaticTextStatusInputOptoIn1),
        M(WxStaticTextStatusInputOptoIn2),
        M(WxStaticTextStatusInputOptoIn3),
        M(WxStaticTextStatusInputOptoIn4),
        M(WxStaticTextStatusSignaleFilter),
        M(WxStaticTextStatusSignaleMoonLight),
        M(WxStaticTextStatusSignaleService),
        M(WxStaticTextStatusSignaleHeizung1),
        M(WxStaticTextStatusSignaleInDayTime),
        M(WxStaticTextStatusSignaleWarn),
        M(WxStaticTextStatusSignaleHeizung2),
        M(WxStaticTextStatusSignaleDimmerDemo),
        M(WxStaticTextStatusSignaleAlarmOnPF),
        M(WxStaticTextStatusSignaleCooler),
        M(WxStaticTextStatusSignaleWaterChPause),
        M(WxStaticTextStatusSignaleAlarmOnTE),
        M(WxStaticTextStatusSignalePhCO2),
        M(WxStaticTextStatusSignaleFutterPause),
        M(WxStaticTextStatusSignaleAlarmOnPH),
        M(WxStaticTextStatusSignalePhAlk),
        M(WxStaticTextStatusSignaleWasserpumpe),
        M(WxStaticTextStatusSignaleAlarmOnLW),
        M(WxStaticTextStatusSignaleLwHi),
        M(WxStaticTextStatusSignaleOpHi),
        M(WxStaticTextStatusSignaleAlarmOnOP),
        M(WxStaticTextStatusSignaleLwLo),
        M(WxStaticTextStatusSignaleOpLo),
        M(WxStaticTextStatusSignaleAlarmOnLM),
        M(WxButtonStatusSignaleCommandExec),
        M(WxComboBoxStatusSignaleCommandChoice),
        M(WxButtonStatusDimmerLicht1),
        M(WxStaticTextStatusDimmerLicht1RunHours),
        M(WxStaticTextStatusDimmerLicht1RunHoursEinheit),
        M(WxStaticTextStatusDimmerLicht1Dim),
        M(WxStaticTextStatusDimmerLicht1DimAnz),
        M(WxStaticTextStatusDimmerLicht1DimEinheit),
        M(WxStaticTextStatusDimmerLicht1DimStat),
        M(WxStaticTextStatusDimmerLicht1Einbrennen),
        M(WxStaticTextStatusDimmerLicht1EinbrennenStunden),
        M(WxStaticTextStatusDimmerLicht1EinbrennenStundenEinheit),
        M(WxStaticTextStatusDimmerLicht1Pause),
        M(WxButtonStatusDimmerLicht2),
        M(WxStaticTextStatusDimmerLicht2RunHours),
        M(WxStaticTextStatusDimmerLicht2RunHoursEinheit),
        M(WxStaticTextStatusDimmerLicht2Dim),
        M(WxStaticTextStatusDimmerLicht2DimAnz),
        M(WxStaticTextStatusDimmerLicht2DimEinheit),
        M(WxStaticTextStatusDimmerLicht2DimStat),
        M(WxStaticTextStatusDimmerLicht2Einbrennen),
        M(WxStaticTextStatusDimmerLicht2EinbrennenStunden),
        M(WxStaticTextStatusDimmerLicht2EinbrennenStundenEinheit),
        M(WxStaticTextStatusDimmerLicht2Pause),
        M(WxButtonStatusDimmerLicht3),
        M(WxStaticTextStatusDimmerLicht3RunHours),
        M(WxStaticTextStatusDimmerLicht3RunHoursEinheit),
        M(WxStaticTextStatusDimmerLicht3Dim),
        M(WxStaticTextStatusDimmerLicht3DimAnz),
        M(WxStaticTextStatusDimmerLicht3DimEinheit),
        M(WxStaticTextStatusDimmerLicht3DimStat),
        M(WxStaticTextStatusDimmerLicht3Einbrennen),
        M(WxStaticTextStatusDimmerLicht3EinbrennenStunden),
        M(WxStaticTextStatusDimmerLicht3EinbrennenStundenEinheit),
        M(WxStaticTextStatusDimmerLicht3Pause),
        M(WxButtonStatusDimmerLicht4),
        M(WxStaticTextStatusDimmerLicht4RunHours),
        M(WxStaticTextStatusDimmerLicht4RunHoursEinheit),
        M(WxStaticTextStatusDimmerLicht4Dim),
        M(WxStaticTextStatusDimmerLicht4DimAnz),
        M(WxStaticTextStatusDimmerLicht4DimEinheit),
        M(WxStaticTextStatusDimmerLicht4DimStat),
        M(WxStaticTextStatusDimmerLicht4Einbrennen),
        M(WxStaticTextStatusDimmerLicht4EinbrennenStunden),
        M(WxStaticTextStatusDimmerLicht4EinbrennenStundenEinheit),
        M(WxStaticTextStatusDimmerLicht4Pause),
        M(WxButtonStatusDimmerLicht5),
        M(WxStaticTextStatusDimmerLicht5RunHours),
        M(WxStaticTextStatusDimmerLicht5RunHoursEinheit),
        M(WxStaticTextStatusDimmerLicht5Dim),
        M(WxStaticTextStatusDimmerLicht5DimAnz),
        M(WxStaticTextStatusDimmerLicht5DimEinheit),
        M(WxStaticTextStatusDimmerLicht5DimStat),
        M(WxStaticTextStatusDimmerLicht5Einbrennen),
        M(WxStaticTextStatusDimmerLicht5EinbrennenStunden),
        M(WxStaticTextStatusDimmerLicht5EinbrennenStundenEinheit),
        M(WxStaticTextStatusDimmerLicht5Pause),
        M(WxButtonStatusDimmerLicht6),
        M(WxStaticTextStatusDimmerLicht6RunHours),
        M(WxStaticTextStatusDimmerLicht6RunHoursEinheit),
        M(WxStaticTextStatusDimmerLicht6Dim),
        M(WxStaticTextStatusDimmerLicht6DimAnz),
        M(WxStaticTextStatusDimmerLicht6DimEinheit),
        M(WxStaticTextStatusDimmerLicht6DimStat),
        M(WxStaticTextStatusDimmerLicht6Einbrennen),
        M(WxStaticTextStatusDimmerLicht6EinbrennenStunden),
        M(WxStaticTextStatusDimmerLicht6EinbrennenStundenEinheit),
        M(WxStaticTextStatusDimmerLicht6Pause),
        M(WxStaticTextStatusSignaleMoonStatPhase),
        M(WxStaticTextStatusSignaleMoonStatPhaseWert),
        M(WxStaticTextStatusSignaleMoonStatPhaseEinheit),
        M(WxStaticTextStatusSignaleMoonStatPhaseText),
        M(WxStaticTextStatusSignaleMoonStatIllumn),
        M(WxStaticTextStatusSignaleMoonStatIllumnWert),
        M(WxStaticTextStatusSignaleMoonStatIllumnEinheit),
    };
#undef M
    // A pointer seen twice means two members lead to the same control.
    std::set<wxWindow*> seen;
    for (const auto& m : members) {
        ASSERT_TRUE(m.w) << m.name;
        EXPECT_TRUE(seen.insert(m.w).second) << m.name << " points at another member's control";
        // Static boxes are all named "groupBox"; every other control must carry the member's own
        // name.
        const wxString expected =
            dynamic_cast<wxStaticBox*>(m.w) ? wxString(wxT("groupBox")) : wxString::FromAscii(m.name);
        EXPECT_EQ(expected, m.w->GetName()) << m.name;
    }
    // The distinct controls must number the five page counts together: 138 + 87 + 12 + 8 + 52 =
    // 297.
    EXPECT_EQ(138u + 87u + 12u + 8u + 52u, seen.size());
}

// With the compact style every text of these pages fits its control.
TEST_F(PagesTest, NoTextIsCut) {
    wxPanel* pages[] = {frame->WxPanelStatus, frame->WxPanelSchalter, frame->WxPanelProtokoll,
                        frame->WxPanelAbout, frame->WxPanelStroemung};
    for (wxPanel* page : pages) {
        // Each cut names the control and the width its text needs; Describe turns the list into
        // the failure message.
        const std::vector<CutText> cuts = FindCutTexts(page);
        EXPECT_TRUE(cuts.empty()) << page->GetId() << ":\n" << Describe(cuts).utf8_str();
    }
}

// A page built by hand: a 20-wide text with a long label, a text that fits, and a 30-wide check
// box with a long label. Exactly the two narrow ones must be found, in the order they were made.
TEST(CutTextTest, FindsATextWiderThanItsControl) {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxT("cut"));
    wxPanel* page = new wxPanel(frame);
    // The text is right-aligned with the same style the page rows use for labels.
    new wxStaticText(page, 1, wxT("Dimmer : Dimmer :"), wxPoint(0, 0), wxSize(20, 19), kRight, wxT("cut"));
    new wxStaticText(page, 2, wxT("ok"), wxPoint(0, 20), wxSize(60, 19), kRight, wxT("fits"));
    new wxCheckBox(page, 3, wxT("AUS in Futterpause"), wxPoint(0, 40), wxSize(30, 17), 0,
                   wxDefaultValidator, wxT("cutcheck"));
    const std::vector<CutText> cuts = FindCutTexts(page);
    ASSERT_EQ(2u, cuts.size()) << Describe(cuts).utf8_str();
    EXPECT_EQ(wxT("cut"), cuts[0].name);
    // The width it reports is larger than the 20 the text was given.
    EXPECT_GT(cuts[0].needed, 20);
    EXPECT_EQ(wxT("cutcheck"), cuts[1].name);
    CloseFrame(frame);
}

// Each page is saved as a PNG of the whole frame, 636 by 442; the PNG handler is added only if
// none is registered.
TEST_F(PagesTest, ScreenshotsOfThePages) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const struct { wxPanel* page; const wchar_t* file; } shots[] = {
        {frame->WxPanelStatus, L"page-status"},       {frame->WxPanelSchalter, L"page-schalter"},
        {frame->WxPanelProtokoll, L"page-protokoll"}, {frame->WxPanelAbout, L"page-about"},
        {frame->WxPanelStroemung, L"page-stroemung"},
    };
    for (const auto& s : shots) {
        const wxString file = SavePageScreenshot(frame, s.page, s.file);
        // An empty path means the shot could not be saved.
        ASSERT_FALSE(file.empty()) << s.file;
        wxImage image(file, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(image.IsOk()) << file;
        EXPECT_EQ(wxSize(636, 442), image.GetSize());
    }
    // The flow page goes back to having no tab.
    EXPECT_EQ(8u, frame->WxNotebookMain->GetPageCount());
    EXPECT_EQ(wxNOT_FOUND, frame->WxNotebookMain->FindPage(frame->WxPanelStroemung));
    EXPECT_FALSE(frame->WxPanelStroemung->IsShown());
    frame->Show(false);
}
