// Checks of chosen values: time boxes, minimum/maximum pairs, switching
// events. Empty until these checks are built.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::WxComboBoxUpdatedValidateChoiceTimer(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxComboBoxUpdatedValidateChoiceDimmer(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxComboBoxUpdatedValidateChoiceMinMaxTable(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated(wxCommandEvent& event) {}
