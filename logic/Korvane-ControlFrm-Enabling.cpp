// Which controls are enabled, following the check boxes that switch a
// function on or off. Each box applies its own rule; the lights and timers
// have one handler per number.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::WxCheckBoxSetupPICEinstellungenAutoDayLightClick(wxCommandEvent& event) {
    ApplySummerTimeRule();
}
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwareMondLichtClick(wxCommandEvent& event) { UpdateStatusAnzeigen(); }
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwareOptionClick(wxCommandEvent& event) { UpdateStatusAnzeigen(); }
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwareLWClick(wxCommandEvent& event) { UpdateStatusAnzeigen(); }
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwarePHClick(wxCommandEvent& event) { UpdateStatusAnzeigen(); }
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwareTwoHeatersClick(wxCommandEvent& event) { UpdateStatusAnzeigen(); }
// Bound to no control.
void Korvane_ControlFrm::WxCheckBoxSensorenPhWertEinstellungenCO2SteuerungClick(wxCommandEvent& event) {
    UpdateStatusAnzeigen();
}
void Korvane_ControlFrm::WxCheckBoxSetupPICEinstellungenAlarmClick(wxCommandEvent& event) { UpdateStatusAnzeigen(); }

// Light and timer n (1 to 6) apply the rule to index n - 1. The two methods
// named after a light are reached by no event.
#define KORVANE_NUMBERED_RULES(n)                                                                  \
    void Korvane_ControlFrm::wxCheckBoxDimmerLicht##n##AvailClick(wxCommandEvent&) { ShowDimmerDisplay(n - 1); } \
    void Korvane_ControlFrm::WxCheckBoxDimmerLicht##n##DimBarClick(wxCommandEvent&) {               \
        ShowDimmerDimbarDisplay(n - 1);                                                            \
    }                                                                                              \
    void Korvane_ControlFrm::WxCheckBoxDimmerLicht##n##LichtPauseClick(wxCommandEvent&) {           \
        ShowDimmerLichtPauseDisplay(n - 1);                                                        \
    }                                                                                              \
    void Korvane_ControlFrm::WxCheckBoxTimersTimer##n##AvailClick(wxCommandEvent&) { ShowTimerDisplay(n - 1); } \
    void Korvane_ControlFrm::WxCheckBoxTimersTimer##n##IntervallAvailClick(wxCommandEvent&) {       \
        ShowTimerDisplay(n - 1);                                                                   \
    }                                                                                              \
    void Korvane_ControlFrm::CheckBoxDimmerLicht##n##DimBarStatus() { ShowDimmerDimbarDisplay(n - 1); } \
    void Korvane_ControlFrm::CheckBoxDimmerLicht##n##Status() { ShowDimmerLichtPauseDisplay(n - 1); }
KORVANE_NUMBERED_RULES(1)
KORVANE_NUMBERED_RULES(2)
KORVANE_NUMBERED_RULES(3)
KORVANE_NUMBERED_RULES(4)
KORVANE_NUMBERED_RULES(5)
KORVANE_NUMBERED_RULES(6)
#undef KORVANE_NUMBERED_RULES
