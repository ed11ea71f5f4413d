// What runs once the window is built, and what runs when it goes.
#include "Korvane-ControlFrm.h"

#include <iterator>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/hyperlink.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include "platform/Documents.h"

namespace {
const wchar_t* const kDisclaimer =
    L"\nDie Benutzung dieses Programms und der Firmware des Korvane+ erfolgt auf eigene Gefahr.\n"
    L"Der Hersteller des Programms übernimmt keinerlei Haftung für Schäden jeder Art.\n"
    L"Unterstützung und Fehlermeldungen bitte an die unten angegebene e-Mail-Adresse.\n"
    L"\n"
    L"Viel Freude mit Korvane-Control!";

// Field 0 the lamp, field 1 the port and busy word, field 2 the alerts.
const int kStatusWidths[] = {20, 90, 518};
} // namespace

void Korvane_ControlFrm::RunStartUpSequence() {
    WxStatusBarMain->SetFieldsCount(static_cast<int>(std::size(kStatusWidths)), kStatusWidths);
    pStatusBitmap = nullptr; // the first busy change creates the lamp

    CreateValueLists();

    WxHyperLinkCtrlAbouteMail->SetURL(WxHyperLinkCtrlAbouteMail->GetLabel());
    // Hardware options the user cannot set.
    for (wxCheckBox* box : {WxCheckBoxSetupPICHardwareTwoHeaters, WxCheckBoxSetupPICHardwarePE,
                            WxCheckBoxSetupPICHardwareDCF})
        box->Enable(false);
    // ChangeValue: the program's own text changes raise no event.
    WxMemoProtokollText->ChangeValue(wxEmptyString);
    WxMemoAboutDisclaimer->ChangeValue(wxString(kDisclaimer));

    SetBusyStatus(false);

    sDataFilePrefix = documents::Path(wxT("Korvane"));
    CreateIniValues();
    sProgIniFile = sDataFilePrefix + wxT("-Control.ini");

    LoadProgInits();
    StartMainTimer(true);
}

void Korvane_ControlFrm::ShutDownConnection() {
    // The timer is stopped already; the script's run must not start it again.
    if (!WxComboBoxSetupPCInterfaceComPortWert->GetValue().empty() &&
        WxToggleButtonSetupPCInterfaceComPortUSBIP->GetValue())
        RunConnectUSBIP(false, false);
}
