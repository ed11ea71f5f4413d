// Commands of the Setup page's communication box: read and write the
// controller's configuration, set its clock, rename its ident, the
// communication timeout, and the temperature-sensor calibration.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textdlg.h>

#include "ComboText.h"
#include "Korvane-ControlFrm.h"
#include "ValueListTexts.h"
#include "ModalDialogs.h"
#include "link/DeviceClock.h"
#include "link/FirmwareGate.h"
#include "link/Korvane-E2Names.h"
#include "link/Korvane-Interface.h"
#include "platform/Cp1252.h"
#include "platform/Reporter.h"

namespace {
const wxChar* const kE2Caption = wxT("E2-Konfiguration");
const long kIdentLength = 12;
const long kMinComTimeOut = 5;

using valuelists::LeadingNumber;

// A number with one decimal as its tenths: "-1,5" gives -15.
long Tenths(wxString text) {
    text.Replace(wxT(","), wxEmptyString);
    return LeadingNumber(text);
}
} // namespace

void Korvane_ControlFrm::WxButtonSetupPICKommunikationWriteConfigClick(wxCommandEvent& event) {
    DeviceAction guard(*this);
    SetBusyStatus(true);
    const wxString port = WxComboBoxSetupPCInterfaceComPortWert->GetValue();
    // The pages are checked into a copy first: a value that does not fit
    // stops the write before the port is opened (the save has told the
    // user). The image takes the copy only when the write goes ahead, so a
    // refused write leaves it as the controller has it.
    long before[E2_IMAGE_ANZ];
    std::copy(std::begin(pInterface->lE2Values), std::end(pInterface->lE2Values), before);
    long pages[E2_IMAGE_ANZ];
    if (SaveE2WerteTo(pages) && IsComPortOK() && IsVersionOK()) {
        const bool clockOk = !WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig->GetValue() ||
                             pInterface->Korvane_SetTimeDate(port, CLOCK_IGN_CALIBRATE, 0);
        if (clockOk) {
            // Only what the pages changed: the status read of the port check
            // has refreshed slots (the clock offset) the copy holds old.
            for (long i = 0; i < E2_IMAGE_ANZ; ++i)
                if (pages[i] != before[i]) pInterface->lE2Values[i] = pages[i];
            if (pInterface->Korvane_WriteIntE2(port))
                ReportMessage(wxString(L"Übertragung der Konfiguration war OK.."), kE2Caption,
                              wxOK | wxICON_INFORMATION | wxSTAY_ON_TOP);
        }
    }
    SetBusyStatus(false);
}

void Korvane_ControlFrm::WxButtonSetupPICKommunikationReadConfigClick(wxCommandEvent& event) { ReadE2Config(); }

void Korvane_ControlFrm::WxButtonSetupPICKommunikationTimeSetClick(wxCommandEvent& event) {
    DeviceAction guard(*this);
    wxComboBox* function = WxComboBoxSetupPICKommunikationTimeSetFunction;
    wxComboBox* offset = WxComboBoxSetupPICKommunikationTimeSetOffsetWert;
    const long mode = ComboTextPosition(function);
    pInterface->Korvane_SetTimeDate(WxComboBoxSetupPCInterfaceComPortWert->GetValue(), mode, Tenths(offset->GetValue()));
    // An offset is sent once; the boxes go back to a function without one.
    const int back = mode == CLOCK_IGN_CALIBRATE ? CLOCK_IGN_CALIBRATE : CLOCK_AUTOCALIBRATE;
    if (static_cast<int>(function->GetCount()) > back) SetComboText(function, function->GetString(back));
    SetComboText(offset, wxT("0,0"));
    offset->Enable(false);
    UpdateStatusRead(true);
}

void Korvane_ControlFrm::WxComboBoxSetupPICKommunikationCfgCommTimerOutWertUpdated(wxCommandEvent& event) {
    long timeout = LeadingNumber(WxComboBoxSetupPICKommunikationCfgCommTimerOutWert->GetValue());
    if (timeout < kMinComTimeOut) {
        timeout = kMinComTimeOut;
        SetComboText(WxComboBoxSetupPICKommunikationCfgCommTimerOutWert, wxString::Format(wxT("%.03li"), timeout));
    }
    pInterface->lComTimeOut = timeout;
}

void Korvane_ControlFrm::WxButtonSetupPICKommunikationKennungWertClick(wxCommandEvent& event) {
    DeviceAction guard(*this);
    wxButton* button = WxButtonSetupPICKommunikationKennungWert;
    const wxString current = button->GetLabelText().BeforeFirst(' ');
    wxString text;
    {
        wxTextEntryDialog dialog(this, current, wxT("Korvane-Kennung"), current, wxOK | wxCANCEL | wxCENTRE);
        if (GetModalDialogs().ShowTextEntry(dialog, &text) != wxID_OK) return;
    }
    text.Trim(true).Trim(false);
    if (text.empty()) text = wxT("Korvane+-001");
    const long timeout = pInterface->plComTimeOut ? *pInterface->plComTimeOut : 0;
    button->SetLabelText(text + wxString::Format(wxT("  %li"), timeout));

    // One byte per character: what cp1252 cannot hold becomes "?".
    std::string ident = cp1252::Encode(text.Left(kIdentLength));
    ident.resize(kIdentLength, ' ');
    std::memcpy(pInterface->szKennung, ident.data(), kIdentLength);
    pInterface->szKennung[kIdentLength] = '\0';
    // Stored as the text reader stores characters: signed bytes.
    for (long i = 0; i < kIdentLength; ++i)
        pInterface->lE2Values[E2_APPIDENT + i] = static_cast<signed char>(ident[i]);
}

void Korvane_ControlFrm::WxComboBoxSetupPICKommunikationTimeSetFunctionUpdated(wxCommandEvent& event) {
    const int function = ComboTextPosition(WxComboBoxSetupPICKommunikationTimeSetFunction);
    WxComboBoxSetupPICKommunikationTimeSetOffsetWert->Enable(function > CLOCK_RESET_OFFSET);
}

void Korvane_ControlFrm::WxButtonSetupPICApplicationsControlTempKalibExecClick(wxCommandEvent& event) {
    DeviceAction guard(*this);
    const long value = Tenths(WxComboBoxSetupPICApplicationsControlTempKalibWert->GetValue());
    if (!IsComPortOK()) return;
    pInterface->Korvane_DS18x20_Calib(WxComboBoxSetupPCInterfaceComPortWert->GetValue(), value);
}

bool Korvane_ControlFrm::IsVersionOK() {
    if (FirmwareVersionMatches(pInterface->fFirmwareVersion)) return true;
    // The probe reads the ident block, and with it the version, again.
    if (IsComPortOK()) UpdateStatusWerte();
    if (FirmwareVersionMatches(pInterface->fFirmwareVersion)) return true;
    const char* firmware = pInterface->szFirmware;
    const wxString version =
        cp1252::Decode(reinterpret_cast<const unsigned char*>(firmware), strnlen(firmware, 7));
    ReportMessage(wxString::Format(wxT("Die Firmware-Version: %s ist nicht kompatibel.."), version),
                  wxT("IsVersionOK"), MSG_STYLE_EXCLAMATION);
    return false;
}

void Korvane_ControlFrm::ReadE2Config() {
    DeviceAction guard(*this);
    if (!IsComPortOK()) return;
    // A failed read has left the image as it was; names, pages and status
    // are brought up to date all the same.
    if (!pInterface->Korvane_ReadIntE2(WxComboBoxSetupPCInterfaceComPortWert->GetValue()))
        ReportMessage(wxT("Lesen der Konfiguration ist fehlgeschlagen.."), kE2Caption,
                      MSG_STYLE_EXCLAMATION);
    Load_UserData();
    ShowE2Werte();
    UpdateStatusRead(true);
}
