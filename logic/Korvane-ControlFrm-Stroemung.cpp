// The flow-pump page's display: which of its controls can be set, by its
// check boxes and pump mode, and the fixed power values of the wave mode.
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "ComboText.h"
#include "ControlState.h"
#include "Korvane-ControlFrm.h"

namespace {
// Positions in the pump mode box.
const int kModeInterval = 1;
// Compared with ComboTextPosition of the pump mode box; a mode at any other position enables
// neither the interval nor the sequential fields.
const int kModeSequential = 2;
} // namespace

// Event entry point; passes straight to the display update below.
void Korvane_ControlFrm::WxCheckBoxStreamPumpControlUpdateDisplayEvent(wxCommandEvent& event) {
    WxCheckBoxStreamPumpControlUpdateDisplay(true);
}

// Recomputes which flow-page controls are enabled from the current check boxes and pump mode, and
// in wave mode also writes the fixed power values of pumps 3 and 4. The order matters: the wave
// block checks pumps 3 and 4 before `any` is counted, so a page in wave mode always counts as
// having an active pump.
void Korvane_ControlFrm::WxCheckBoxStreamPumpControlUpdateDisplay(bool update) {
    struct Pump {
        wxCheckBox* enable;
        wxComboBox* power1;
        wxStaticText* power1Text;
        wxComboBox* power2;
        wxStaticText* power2Text;
    };
#define PUMP(p)                                                                                           \
    {WxCheckBoxStreamPumpControlPump##p##Enable, WxComboBoxStreamPumpControlPump##p##Power1Wert,          \
     WxComboBoxStreamPumpControlPump##p##Power1Text, WxComboBoxStreamPumpControlPump##p##Power2Wert,      \
     WxComboBoxStreamPumpControlPump##p##Power2Text}
    // Indexes 0 to 3 hold pumps 1 to 4; the loops below treat indexes 0 and 1 as the free pumps
    // and 2 and 3 as the wave pair.
    const Pump pumps[4] = {PUMP(1), PUMP(2), PUMP(3), PUMP(4)};
#undef PUMP
    const auto enablePower = [](const Pump& p, bool on) {
        EnableAll(on, {p.power1, p.power1Text, p.power2, p.power2Text});
    };

    // These frames and the first two pump check boxes are always enabled; pumps 1 and 2 never
    // depend on wave mode.
    EnableAll(true,
              {WxStaticBoxStreamPumpenleistung, WxStaticBoxStreamPumpControlPump1, WxStaticBoxStreamPumpControlPump2,
               WxStaticBoxStreamPumpControlPump3, WxStaticBoxStreamPumpControlPump4,
               WxCheckBoxStreamPumpControlPump1Enable, WxCheckBoxStreamPumpControlPump2Enable});
    for (int p = 0; p < 2; ++p) enablePower(pumps[p], pumps[p].enable->GetValue());

    // Pumps 3 and 4 run against each other in wave mode, at fixed power.
    const bool wave = WxCheckBoxStreamWaveControlOn->GetValue();
    WxCheckBoxStreamWaveControlInvers->Enable(wave);
    if (wave) {
        // The full value follows the dimmer scale setting: 100 when dimmer values are shown as
        // percent, else 255.
        const wxString full = WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->GetValue() ? wxT("100") : wxT("255");
        const wxString off = wxT("0");
        const bool inverted = WxCheckBoxStreamWaveControlInvers->GetValue();
        SetComboText(WxComboBoxStreamPumpControlPump3Power1Wert, full);
        SetComboText(WxComboBoxStreamPumpControlPump3Power2Wert, off);
        // Without inversion pump 4 gets the same values as pump 3 (power1 full, power2 0);
        // inverted it gets them swapped, so on the byte scale pump 3 shows 255/0 and pump 4 shows
        // 0/255.
        SetComboText(WxComboBoxStreamPumpControlPump4Power1Wert, inverted ? off : full);
        SetComboText(WxComboBoxStreamPumpControlPump4Power2Wert, inverted ? full : off);
    }
    EnableAll(wave, {WxComboBoxStreamWaveControlZeitWert, WxStaticTextStreamWaveControlZeitText});
    for (int p = 2; p < 4; ++p) {
        // In wave mode pumps 3 and 4 cannot be switched, and an unchecked one is checked; leaving
        // wave mode enables their boxes again but leaves them checked.
        pumps[p].enable->Enable(!wave);
        if (wave && !pumps[p].enable->GetValue()) pumps[p].enable->SetValue(true);
    }
    // Power boxes of pumps 3 and 4 stay locked in wave mode, because their values were set above.
    for (int p = 2; p < 4; ++p) enablePower(pumps[p], pumps[p].enable->GetValue() && !wave);

    bool any = false;
    // Counted after the wave block, so pumps checked there are included.
    for (const Pump& p : pumps) any = any || p.enable->GetValue();
    // With no pump checked, every flow, wave and option control below is disabled, the wave check
    // box included.
    WxStaticBoxStreamPumpControl->Enable(any);
    // The flow time only applies while random flow is off.
    EnableAll(any && !WxCheckBoxStreamPumpControlFlowRandom->GetValue(),
              {WxComboBoxStreamPumpControlFlowZeitWert, WxStaticTextStreamPumpControlFlowZeitText});
    EnableAll(any, {WxComboBoxStreamPumpControlFlowRampZeitWert, WxStaticTextStreamPumpControlFlowRampZeitText,
                    WxCheckBoxStreamPumpControlFlowRandom, WxStaticBoxStreamWaveControl, WxCheckBoxStreamWaveControlOn,
                    WxStaticBoxStreamOptions, WxStaticTextStreamOptionsModusText, WxComboBoxStreamOptionsModusWert,
                    WxCheckBoxStreamOptionsNightMode, WxCheckBoxStreamOptionsMinFlow4OffPumps,
                    WxCheckBoxStreamOptionsStormCycleOn});
    // The storm cycle's days and hours also need its own check box.
    EnableAll(any && WxCheckBoxStreamOptionsStormCycleOn->GetValue(),
              {WxComboBoxStreamOptionsStormCycleDaysWert, WxStaticTextStreamOptionsStormCycleDaysText,
               WxComboBoxStreamOptionsStormCycleHoursWert, WxStaticTextStreamOptionsStormCycleHoursText});

    const int mode = ComboTextPosition(WxComboBoxStreamOptionsModusWert);
    EnableAll(any && mode == kModeInterval,
              {WxComboBoxStreamOptionsIntervallStundenWert, WxStaticTextStreamOptionsIntervallDelim,
               WxComboBoxStreamOptionsIntervallMinutenWert, WxStaticTextStreamOptionsIntervallText});
    EnableAll(any && mode == kModeSequential,
              {WxComboBoxStreamOptionsSequencialSecondsWert, WxStaticTextStreamOptionsSequencialSecondsText});
}
