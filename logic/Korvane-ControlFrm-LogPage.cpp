// The Protokoll page: reading the controller's log into the text field,
// saving and loading it as a report file, editing and clearing the field,
// resetting the controller's log, and the automatic save of a full log.
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include "ComboText.h"
#include "FileDialogs.h"
#include "Korvane-ControlFrm.h"
#include "LogFile.h"
#include "link/Korvane-Interface.h"
#include "platform/Reporter.h"
#include "platform/TimeSource.h"

namespace {
const wxChar* const kLogWildcard = wxT("Korvane+*.log");
const long kResetAll = 0; // "Alles"
} // namespace

void Korvane_ControlFrm::WxButtonProtokollResetClick(wxCommandEvent& event) {
    DeviceAction guard(*this);
    // The position of the box's text in its list is the selector.
    const int selector = ComboTextPosition(WxComboBoxProtokollResetItem);
    if (selector == wxNOT_FOUND) return; // nothing the controller knows
    ResetProtokoll(selector);
}

void Korvane_ControlFrm::WxButtonProtokollClearClick(wxCommandEvent& event) {
    WxMemoProtokollText->ChangeValue(wxEmptyString);
}

void Korvane_ControlFrm::WxToggleButtonProtokollEditClick(wxCommandEvent& event) {
    WxMemoProtokollText->SetEditable(WxToggleButtonProtokollEdit->GetValue());
}

void Korvane_ControlFrm::WxButtonProtokollLoadClick(wxCommandEvent& event) {
    const wxString path =
        AskFilePath(WxOpenFileDialog, wxT("Protokoll laden"), kLogWildcard, wxT("Korvane+.log"));
    // A file that vanished after the dialog is passed over, as is one that
    // cannot be read whole: the field keeps its text.
    wxString text;
    if (path.empty() || !wxFileExists(path) || !logfile::ReadReport(path, &text)) return;
    WxMemoProtokollText->ChangeValue(text);
}

void Korvane_ControlFrm::WxButtonProtokollSaveClick(wxCommandEvent& event) { SaveProtokoll(false); }

void Korvane_ControlFrm::WxButtonProtokollReadClick(wxCommandEvent& event) {
    DeviceAction guard(*this);
    ReadProtokoll(wxFileExists(logfile::RawReadMarker()));
}

bool Korvane_ControlFrm::ReadProtokoll(bool raw) {
    if (!IsComPortOK()) return false;
    SetBusyStatus(true);
    const wxString port = WxComboBoxSetupPCInterfaceComPortWert->GetValue();
    const wxString dumps = pInterface->Korvane_ReadStatus(port, true);
    if (raw) WxMemoProtokollText->AppendText(wxT(" <") + port + wxT("> ") + dumps + wxT("\n"));
    UpdateStatusWerte();
    // The multi-line field has no length limit of its own, so the report is never cut.
    WxMemoProtokollText->AppendText(pInterface->Korvane_ReadExtE2(port, raw));
    SetBusyStatus(false);
    return pInterface->bLogReadOk;
}

bool Korvane_ControlFrm::SaveProtokoll(bool autoSave) {
    const wxDateTime today = NowLocal();
    if (!autoSave) {
        const wxString path =
            AskFilePath(WxSaveFileDialog, wxT("Protokoll sichern"), kLogWildcard, logfile::ProposedSaveName(today));
        if (path.empty()) return false;
        if (logfile::WriteReport(path, WxMemoProtokollText->GetValue())) return true;
        ReportFileNotWritten(path, wxT("Save-Protokoll"));
        return false;
    }

    // The controller's log is cleared only once its records are on disk:
    // a failed read or write leaves it, and no box is shown for either.
    DeviceAction guard(*this);
    if (!IsComPortOK()) return false;
    WxMemoProtokollText->ChangeValue(wxEmptyString);
    // A failed read writes nothing, so an earlier save of the day stays.
    if (!ReadProtokoll(false)) return false;
    if (!logfile::WriteReport(logfile::AutoSaveName(sDataFilePrefix, today), WxMemoProtokollText->GetValue()))
        return false;
    if (!IsComPortOK()) return false;
    if (!pInterface->Korvane_ResetExtE2(kResetAll, WxComboBoxSetupPCInterfaceComPortWert->GetValue()))
        return false;
    UpdateStatusRead(true);
    return true;
}

void Korvane_ControlFrm::ResetProtokoll(long selector) {
    if (!IsComPortOK()) return;
    if (pInterface->Korvane_ResetExtE2(selector, WxComboBoxSetupPCInterfaceComPortWert->GetValue()))
        UpdateStatusRead(true);
}
