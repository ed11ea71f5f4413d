// Commands that read and write the controller's configuration and clock.
// Empty until the configuration commands are built.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::WxButtonSetupPICKommunikationWriteConfigClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxButtonSetupPICKommunikationReadConfigClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxButtonSetupPICKommunikationTimeSetClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxComboBoxSetupPICKommunikationCfgCommTimerOutWertUpdated(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxButtonSetupPICKommunikationKennungWertClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxComboBoxSetupPICKommunikationTimeSetFunctionUpdated(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxButtonSetupPICApplicationsControlTempKalibExecClick(wxCommandEvent& event) {}

bool Korvane_ControlFrm::IsVersionOK() { return false; }
void Korvane_ControlFrm::ReadE2Config() {}
