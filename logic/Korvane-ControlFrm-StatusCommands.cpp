// The status page's command box and the About page's mail link.
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/hyperlink.h>

#include "ComboText.h"
#include "Korvane-ControlFrm.h"
#include "Korvane-Interface.h"
#include "platform/Desktop.h"

namespace {
// Time for the controller to act on a key or reset command before the
// status read that follows.
const long kAfterCommandMs = 1000;
// The firmware-update reset restarts the controller: it is left alone for
// this long, and not polled.
const long kAfterFirmwareUpdateMs = 10000;

// Shown beside the support address in the mail program's "To" line.
const wxChar* const kContactName = wxT("Korvane-Control Support");
} // namespace

int Korvane_ControlFrm::ChosenStatusCommand() {
    return ComboTextPosition(WxComboBoxStatusSignaleCommandChoice);
}

void Korvane_ControlFrm::WxComboBoxStatusSignaleCommandUpdated(wxCommandEvent& event) {
    const int chosen = ChosenStatusCommand();
    if (chosen != wxNOT_FOUND) WxButtonStatusSignaleCommandExec->SetToolTip(pCommandTable[chosen].sCmdToolTip);
    ShowSignaleCommand();
}

void Korvane_ControlFrm::WxButtonStatusSignaleStatusUpdateClick(wxCommandEvent& event) {
    DeviceAction guard(*this);
    const int chosen = ChosenStatusCommand();
    if (chosen == wxNOT_FOUND) {
        // Nothing to run; the button stays off until a command is chosen.
        ShowSignaleCommand();
        return;
    }
    const long code = pCommandTable[chosen].lCmdCode;

    WxButtonStatusSignaleCommandExec->Disable();
    if (code == 0) {
        // Row 0 is the plain status update, which only polls below.
        if (chosen != 0) SaveProgInits();
    } else if (IsComPortOK()) {
        pInterface->Korvane_SendSimpleCmd(WxComboBoxSetupPCInterfaceComPortWert->GetValue(), code);
        GetDesktop().Sleep(kAfterCommandMs);
    }
    WxButtonStatusSignaleCommandExec->Enable();

    if (code == CMD_FIRMWARE_UPDATE) GetDesktop().Sleep(kAfterFirmwareUpdateMs);
    else UpdateStatusRead(true);
}

wxString Korvane_ControlFrm::SupportMailUrl() {
    const wxString version =
        wxString::Format(L"Programmversion: %i.%i%i  Build %i  für die Korvane-Firmware: v%s", 2, 0, 5, 5,
                         wxT(FIRMWARE_VERSION));
    wxString name = kContactName;
    name.Replace(wxT(" "), wxT("%20"));
    // The version line goes in as the About page shows it, blanks and umlaut
    // unencoded.
    wxString url;
    url << wxT("mailto:") << wxT("%20") << name << wxT("%20<") << WxHyperLinkCtrlAbouteMail->GetURL() << wxT(">?")
        << wxT("subject=Korvane&") << wxT("body=Korvane-Control+%20%20") << version << wxT("%0D%0A%0D%0A");
    return url;
}

void Korvane_ControlFrm::WxHyperLinkCtrlAbouteMailHyperLink(wxHyperlinkEvent& event) {
    // Handled here, so the link does not open its URL on its own as well.
    GetDesktop().OpenUrl(SupportMailUrl());
}
