// The main timer and status poll, and the choice of the serial port.
#include <cstdlib>
#include <vector>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/timer.h>
#include <wx/tglbtn.h>

#include "ComboText.h"
#include "Korvane-ControlFrm.h"
#include "Korvane-Interface.h"
#include "ValueListTexts.h"
#include "platform/Desktop.h"
#include "platform/Documents.h"
#include "platform/Reporter.h"

namespace {
// The layout's text of the port box before any port list was built.
const wxChar* const kPortPlaceholder = wxT("COMxx");
const wxChar* const kConnectScript = wxT("Connect2USBIP.cmd");

const long kFirstReadDelayMs = 500;
const long kAfterScriptSleepMs = 250;
const long kAfterOnDelayMs = 2500;
const long kAfterOffDelayMs = 250;

// "\Device\VCP<n>", n from 0 to 99 in decimal without leading zeros.
bool IsVirtualPortName(const wxString& name) {
    const wxString prefix = wxT("\\Device\\VCP");
    wxString number;
    if (!name.StartsWith(prefix, &number) || number.empty() || number.length() > 2) return false;
    for (wxUniChar c : number)
        if (c < '0' || c > '9') return false;
    return number.length() == 1 || number[0] != '0';
}

// The marker that lets the user calibrate the temperature sensor.
bool CalibrationMarkerExists() { return wxFileExists(documents::Path(wxT("Korvane-Control.fix"))); }

const unsigned char kHwCalibration = 0x04;
} // namespace

void Korvane_ControlFrm::WxTimerMainTimer(wxTimerEvent& event) {
    // A tick while a device action waits in one of its message boxes would
    // open the port under it, and one before the start-up has finished would
    // talk to the controller before the window is there: try again shortly.
    if (lDeviceDepth > 0 || !StartUpFinished()) {
        WxTimerMain->StartOnce(kFirstReadDelayMs);
        return;
    }
    DeviceAction action(*this);
    if (bFirstRead) {
        bFirstRead = false;
        ReadE2Config();
        ShowSignaleCommand();
    }
    UpdateStatusRead(true);
}

bool Korvane_ControlFrm::StartUpFinished() const { return !bStartUpRunning && (bOnScreen || !IsShown()); }

void Korvane_ControlFrm::WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWertUpdated(wxCommandEvent& event) {
    StartMainTimer(false);
}

void Korvane_ControlFrm::WxToggleButtonSetupPCInterfaceComPortUSBIPClick(wxCommandEvent& event) {
    ConnectUSBIP(WxToggleButtonSetupPCInterfaceComPortUSBIP->GetValue());
}

void Korvane_ControlFrm::WxButtonSetupPCInterfaceComPortAutoSetClick(wxCommandEvent& event) {
    CreateComPortList();
    SetBusyStatus(false);
}

void Korvane_ControlFrm::WxComboBoxSetupPCInterfaceComPortWertUpdated(wxCommandEvent& event) { InitFirstRead(); }

long Korvane_ControlFrm::StatusUpdateInterval() {
    return valuelists::LeadingNumber(WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert->GetValue());
}

void Korvane_ControlFrm::StartMainTimer(bool first) {
    if (WxTimerMain->IsRunning()) WxTimerMain->Stop();
    if (first) {
        bFirstRead = true;
        lDimScale = 255;
        WxTimerMain->StartOnce(kFirstReadDelayMs);
    } else {
        const long seconds = StatusUpdateInterval();
        if (seconds > 1) WxTimerMain->StartOnce(static_cast<int>(seconds * 1000 - 1000));
    }
    ShowSignaleCommand();
}

void Korvane_ControlFrm::InitFirstRead() {
    bFirstRead = true;
    if (StatusUpdateInterval() == 0) WxTimerMain->StartOnce(kFirstReadDelayMs);
}

void Korvane_ControlFrm::ShowSignaleCommand() {
    const int chosen = ComboTextPosition(WxComboBoxStatusSignaleCommandChoice);
    // With no command chosen there is nothing the button could run.
    const bool enable = chosen != wxNOT_FOUND && (StatusUpdateInterval() == 0 || chosen != 0);
    WxButtonStatusSignaleCommandExec->Enable(enable);
}

bool Korvane_ControlFrm::IsComPortOK() {
    CreateComPortList();
    const wxString port = WxComboBoxSetupPCInterfaceComPortWert->GetValue();
    if (port.empty()) {
        bFirstRead = true;
        SetBusyStatus(false);
        return false;
    }
    // With the cycle at 0 the short read takes the clock and the identity.
    pInterface->lStatusCycle = 0;
    pInterface->Korvane_ReadStatus(port, false);
    return true;
}

void Korvane_ControlFrm::UpdateStatusRead(bool full) {
    SetBusyStatus(true);
    WxTimerMain->Stop();
    if (IsComPortOK()) {
        const wxString port = WxComboBoxSetupPCInterfaceComPortWert->GetValue();
        if (WxCheckBoxSetupPICApplicationsControlSetTimeWithStatusUpdate->GetValue())
            pInterface->Korvane_SetTimeDate(port, 1, 0);
        pInterface->Korvane_ReadStatus(port, full);
        // Once shown, the calibration stays offered for the rest of the run.
        if ((pInterface->ucHwConfig & kHwCalibration) && CalibrationMarkerExists()) {
            WxComboBoxSetupPICApplicationsControlTempKalibWert->Show(true);
            WxButtonSetupPICApplicationsControlTempKalibExec->Show(true);
        }
        UpdateStatusWerte();
        Chk4Alerts();
    }
    UpdateDimValsAsProzent();
    StartMainTimer(false);
    SetBusyStatus(false);
}

bool Korvane_ControlFrm::CreateComPortList() {
    wxComboBox* box = WxComboBoxSetupPCInterfaceComPortWert;
    wxString current = box->GetValue();
    if (current == kPortPlaceholder) current.clear();

    // The adapters present now; the list always follows them, so an adapter
    // that was unplugged leaves no port to open.
    wxArrayString ports;
    wxString first;
    bool found = false;
    for (const SerialPortEntry& entry : GetDesktop().SerialPorts()) {
        if (!IsVirtualPortName(entry.sName)) continue;
        ports.Add(entry.sPath);
        if (entry.sPath == current) found = true;
        else if (first.empty()) first = entry.sPath;
    }
    ReplaceComboList(box, ports);

    wxString choice = found || first.empty() ? current : first;
    if (ports.empty()) choice.clear();
    SetComboText(box, choice);

    if (!choice.empty() && choice != current) {
        bFirstRead = true;
        if (StatusUpdateInterval() == 0) WxTimerMain->StartOnce(kFirstReadDelayMs);
    }
    return !choice.empty();
}

wxString Korvane_ControlFrm::ConnectUSBIPName() {
    const wxString path = sAppDir + kConnectScript;
    WxToggleButtonSetupPCInterfaceComPortUSBIP->Enable(wxFileExists(path));
    return path;
}

void Korvane_ControlFrm::ConnectUSBIP(bool on) { RunConnectUSBIP(on, true); }

void Korvane_ControlFrm::RunConnectUSBIP(bool on, bool armTimer) {
    const wxString path = ConnectUSBIPName();
    if (!wxFileExists(path)) return;
    // The path is one argument whatever it holds; no shell parses it.
    const std::vector<wxString> argv = {wxT("/bin/sh"), path, on ? wxT("ON") : wxT("OFF")};
    Desktop& desktop = GetDesktop();
    if (on) desktop.RunAndWait(argv);
    else desktop.RunAndWaitQuiet(argv);
    desktop.Sleep(kAfterScriptSleepMs);
    if (armTimer && StatusUpdateInterval() == 0 && !WxTimerMain->IsRunning())
        WxTimerMain->StartOnce(on ? kAfterOnDelayMs : kAfterOffDelayMs);
}
