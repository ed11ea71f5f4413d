// The Protokoll page: reading, loading, saving and resetting the log.
// Empty until the log page is built.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::WxButtonProtokollResetClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxButtonProtokollClearClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxToggleButtonProtokollEditClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxButtonProtokollLoadClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxButtonProtokollSaveClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxButtonProtokollReadClick(wxCommandEvent& event) {}

void Korvane_ControlFrm::ReadProtokoll(bool raw) {}
bool Korvane_ControlFrm::SaveProtokoll(bool autoSave) { return false; }
void Korvane_ControlFrm::ResetProtokoll(long selector) {}
