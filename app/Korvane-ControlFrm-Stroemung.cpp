// The flow-pump page. It is built like every page and then taken out of the
// notebook; its controls still carry the flow settings.
#include "Korvane-ControlFrm.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "LayoutKit.h"
#include "LayoutRows.h"

// Same short name as on the other pages, for the rows::Row tables here.
#define M KORVANE_ROW_MEMBER

namespace {
using F = Korvane_ControlFrm;

// Pumpenleistung spans the full width, x 5 to 615 and y 5 to 145. Below it, Wellenkontrolle takes
// x 5 to 305, y 260 to 355, and Strömungsoptionen x 315 to 615, y 155 to 355. The pump-control box
// is created later, as the first row of kControls.
const rows::Row kOuterBoxes[] = {
    {M(WxStaticBoxStreamPumpenleistung), 1955, L"Pumpenleistung", 5, 5, 610, 140},
    {M(WxStaticBoxStreamWaveControl), 1956, L"Wellenkontrolle für Pumpen 3 und 4", 5, 260, 300, 95},
    {M(WxStaticBoxStreamOptions), 1957, L"Strömungsoptionen", 315, 155, 300, 200},
};

// Per pump: its box, enable box, the two power values and their texts.
struct PumpRow {
    // Where the pump's box is stored; the shift places it.
    wxStaticBox* F::*box;
    wxCheckBox* F::*enable;
    wxComboBox* F::*power[2];
    wxStaticText* F::*powerText[2];
    // Ids in the same order as the members above; power and powerText ids are indexed by value 0
    // or 1.
    int boxId, enableId, powerId[2], powerTextId[2];
    // With x 10 + shift and width 145, the boxes cover 10–155, 160–305, 315–460 and 465–610.
    int shift; // to the right of pump 1
};
// Pastes the pump number into the box, enable, value and text member names. Both halves must stay
// in the order of PumpRow's fields.
#define PUMP_MEMBERS(p)                                                                            \
    &F::WxStaticBoxStreamPumpControlPump##p, &F::WxCheckBoxStreamPumpControlPump##p##Enable,         \
        {&F::WxComboBoxStreamPumpControlPump##p##Power1Wert, &F::WxComboBoxStreamPumpControlPump##p##Power2Wert}, \
        {&F::WxComboBoxStreamPumpControlPump##p##Power1Text, &F::WxComboBoxStreamPumpControlPump##p##Power2Text}
// The ids do not follow one step (pump 1's values are 1966 and 1967, pump 2's 1969 and 1970), so
// they are listed per pump.
const PumpRow kPumps[4] = {
    {PUMP_MEMBERS(1), 1958, ID_WxCheckBoxStreamPumpControlPump1Enable, {1966, 1967}, {1975, 1976}, 0},
    {PUMP_MEMBERS(2), 1959, ID_WxCheckBoxStreamPumpControlPump2Enable, {1969, 1970}, {1977, 1978}, 150},
    {PUMP_MEMBERS(3), 1960, ID_WxCheckBoxStreamPumpControlPump3Enable, {1971, 1972}, {1979, 1980}, 305},
    {PUMP_MEMBERS(4), 1961, ID_WxCheckBoxStreamPumpControlPump4Enable, {1973, 1974}, {1981, 1982}, 455},
};
#undef PUMP_MEMBERS

// The Modus combo's entries; its initial text "Nur Puls" matches the first of them.
const wxChar* const kModes[] = {wxT("Nur Puls"), wxT("Intervall"), wxT("Sequentiell")};

// The pump control box, then its controls and the wave control's, then the
// options.
const rows::Row kControls[] = {
    {M(WxStaticBoxStreamPumpControl), 1987, L"Pumpenkontrolle", 5, 155, 300, 95},
    {M(WxComboBoxStreamPumpControlFlowZeitWert), 1988, L"0,30", 20, 180, 75, 21},
    {M(WxComboBoxStreamPumpControlFlowRampZeitWert), 1991, L"0,00", 20, 215, 75, 21},
    {M(WxComboBoxStreamWaveControlZeitWert), 1985, L"0,30", 20, 320, 75, 21},
    {M(WxComboBoxStreamOptionsStormCycleDaysWert), 1998, L"0", 415, 257, 45, 21},
    {M(WxComboBoxStreamOptionsStormCycleHoursWert), 2000, L"0", 495, 257, 45, 21},
    {M(WxComboBoxStreamOptionsIntervallStundenWert), 2002, L"00", 325, 290, 35, 21},
    {M(WxComboBoxStreamOptionsIntervallMinutenWert), 2004, L"00", 365, 290, 35, 21},
    {M(WxComboBoxStreamOptionsSequencialSecondsWert), 2006, L"00", 325, 320, 60, 21},
    {M(WxCheckBoxStreamPumpControlFlowRandom), ID_WxCheckBoxStreamPumpControlFlowRandom, L"Zufalls-FlowPuls", 200, 180, 100, 17},
    {M(WxCheckBoxStreamWaveControlOn), ID_WxCheckBoxStreamWaveControlOn, L"Wellen-Kontrolle EIN", 20, 285, 130, 17},
    {M(WxCheckBoxStreamWaveControlInvers), ID_WxCheckBoxStreamWaveControlInvers, L"Wellen-Kontrolle Invers", 160, 285, 130, 17},
    {M(WxCheckBoxStreamOptionsNightMode), 1995, L"Nacht-Modus verwenden", 325, 210, 140, 17},
    {M(WxCheckBoxStreamOptionsMinFlow4OffPumps), 1996, L"MinFlow für ausgeschaltete Pumpen verwenden", 325, 235, 250, 17},
    {M(WxCheckBoxStreamOptionsStormCycleOn), ID_WxCheckBoxStreamOptionsStormCycleOn, L"Sturm-Zyklus :", 325, 260, 85, 17},
    {M(WxStaticTextStreamPumpControlFlowZeitText), 1989, L"Sekunden FlowPuls", 100, 182, 95, 17, kit::kLeft},
    {M(WxStaticTextStreamPumpControlFlowRampZeitText), 1992, L"Sekunden FlowRamp", 100, 217, 105, 17, kit::kLeft},
    {M(WxStaticTextStreamWaveControlZeitText), 1986, L"Sekunden Wellenintervall", 100, 322, 125, 17, kit::kLeft},
    {M(WxStaticTextStreamOptionsModusText), 1994, L"Pumpen-Modus :", 325, 182, 85, 17, kit::kLeft},
    {M(WxStaticTextStreamOptionsStormCycleDaysText), 1999, L"Tage", 465, 260, 30, 17, kit::kLeft},
    {M(WxStaticTextStreamOptionsStormCycleHoursText), 2001, L"Stunden", 545, 260, 40, 17, kit::kLeft},
    {M(WxStaticTextStreamOptionsIntervallDelim), 2003, L":", 361, 292, 3, 17, kit::kCentre},
    {M(WxStaticTextStreamOptionsIntervallText), 2005, L"Zeit für Intervall-Modus in Std:Min", 405, 292, 170, 17, kit::kLeft},
    {M(WxStaticTextStreamOptionsSequencialSecondsText), 2007, L"Zeit für Sequentiell-Modus in Sekunden", 390, 323, 190, 17, kit::kLeft},
    {M(WxComboBoxStreamOptionsModusWert), ID_WxComboBoxStreamOptionsModusWert, L"Nur Puls", 410, 180, 80, 21, 0, 0, rows::Entries(kModes)},
};
} // namespace

// Creates the outer boxes first, then the four pump boxes, then each pump's contents, and finally
// kControls. So every box is made before the controls inside it.
void Korvane_ControlFrm::CreatePageStroemung(wxPanel* page) {
    rows::Build(*this, page, kOuterBoxes);
    // The pump number comes from the row's position in kPumps, &p - kPumps + 1, so the table order
    // fixes "Pumpe 1" to "Pumpe 4".
    for (const PumpRow& p : kPumps)
        this->*p.box = kit::Box(page, p.boxId, wxString::Format(wxT("Pumpe %i"), int(&p - kPumps) + 1),
                                10 + p.shift, 20, 145, 120);
    // A second loop, so all four pump boxes exist before the first pump's check box and values.
    for (const PumpRow& p : kPumps) {
        const int n = int(&p - kPumps) + 1;
        // Set in from its box by 10 px (x 20 + shift against the box's 10 + shift).
        this->*p.enable = kit::Check(page, p.enableId, wxString::Format(wxT("Ein (statt DimmLicht%i)"), n),
                                     20 + p.shift, 40, 125, 17,
                                     wxString::Format(wxT("WxCheckBoxStreamPumpControlPump%iEnable"), n));
        for (int s = 0; s < 2; ++s) {
            // The first value sits at y 70 and the second at 105; each text is 2 px lower to line
            // up with its 21 px combo.
            const int y = s == 0 ? 70 : 105;
            // For example, pump 2's second value gives WxComboBoxStreamPumpControlPump2Power2;
            // "Wert" and "Text" complete the two window names.
            const wxString stem = wxString::Format(wxT("WxComboBoxStreamPumpControlPump%iPower%i"), n, s + 1);
            // Each value starts at 0, in a combo from 20 + shift to 70 + shift; its text follows
            // at 75 + shift.
            this->*p.power[s] = kit::Combo(page, p.powerId[s], wxT("0"), 20 + p.shift, y, 50, 21, stem + wxT("Wert"));
            this->*p.powerText[s] = kit::Text(page, p.powerTextId[s], wxString::Format(wxT("Flow-Leistung %i"), s + 1),
                                              75 + p.shift, y + 2, 75, 17, kit::kLeft, stem + wxT("Text"));
        }
    }
    rows::Build(*this, page, kControls); // the box before the controls it frames
}
