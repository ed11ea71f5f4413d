// The main timer and status poll, and the choice of the serial port.
// Empty until the poll and port handling are built.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::WxTimerMainTimer(wxTimerEvent& event) {}
void Korvane_ControlFrm::WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWertUpdated(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxToggleButtonSetupPCInterfaceComPortUSBIPClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxButtonSetupPCInterfaceComPortAutoSetClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxComboBoxSetupPCInterfaceComPortWertUpdated(wxCommandEvent& event) {}

void Korvane_ControlFrm::StartMainTimer(bool first) {}
void Korvane_ControlFrm::InitFirstRead() {}
void Korvane_ControlFrm::ShowSignaleCommand() {}
bool Korvane_ControlFrm::IsComPortOK() { return false; }
void Korvane_ControlFrm::UpdateStatusRead(bool full) {}
bool Korvane_ControlFrm::CreateComPortList() { return false; }
wxString Korvane_ControlFrm::ConnectUSBIPName() { return wxString(); }
void Korvane_ControlFrm::ConnectUSBIP(bool on) {}
