// The main timer and status poll, and the choice of the serial port.
// Empty until the poll and port handling are built.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::WxTimerMainTimer(wxTimerEvent& event) {}
void Korvane_ControlFrm::WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWertUpdated(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxToggleButtonSetupPCInterfaceComPortUSBIPClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxButtonSetupPCInterfaceComPortAutoSetClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxComboBoxSetupPCInterfaceComPortWertUpdated(wxCommandEvent& event) {}
