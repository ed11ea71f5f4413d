// Socket and light names: the rename dialogs of the status-page buttons and
// the names' text in the controller's user area.
#include "Korvane-ControlFrm.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/textdlg.h>

#include "Korvane-Interface.h"
#include "ModalDialogs.h"

namespace {
// The field separator of the user-area text.
const wxChar kSeparator = wxT('|');

// The name the user entered, or false on Cancel. A separator in it would
// split the name in two when the user area is read back.
bool AskName(wxWindow* parent, const wxString& message, const wxString& title, const wxString& proposed,
             wxString* name) {
    wxTextEntryDialog dialog(parent, message, title, proposed, wxOK | wxCANCEL | wxCENTRE, wxDefaultPosition);
    if (GetModalDialogs().ShowTextEntry(dialog, name) != wxID_OK) return false;
    name->Replace(wxString(kSeparator), wxEmptyString);
    return true;
}

wxString Field(const wxChar* prefix, long index, wxString name) {
    name.Replace(wxString(kSeparator), wxEmptyString);
    return wxString::Format(wxT("%s%li"), prefix, index) + name + kSeparator;
}

// The next field of the text, taken off it; without a separator the whole
// text, which then stays.
wxString NextField(wxString& text) {
    const int at = text.Find(kSeparator);
    if (at == wxNOT_FOUND) return text;
    const wxString field = text.Left(at);
    text.erase(0, at + 1);
    return field;
}

// The field's name without its own prefix; empty: no name given.
wxString NameIn(wxString field, const wxChar* prefix, long index) {
    field.Replace(wxString::Format(wxT("%s%li"), prefix, index), wxEmptyString, false);
    return field;
}
} // namespace

void Korvane_ControlFrm::WxButtonStatusSchaltleisteDoseClick(wxCommandEvent& event) {
    for (SwitchesBlock& s : SwitchList) {
        if (s.lButtonId != event.GetId()) continue;
        wxString message = s.sName;
        message.Replace(wxT("-"), wxT(", "));
        wxString name;
        if (AskName(this, message, wxT("Steckdosen-Name"), s.pLabel->GetLabelText(), &name)) {
            s.pLabel->SetLabelText(name);
            s.pGroupBox->SetLabelText(s.pLabel->GetLabelText());
        }
        return;
    }
}

void Korvane_ControlFrm::WxButtonStatusLichtClick(wxCommandEvent& event) {
    for (StatusDimmerBlock& l : StatusDimmerList) {
        if (l.lButtonId != event.GetId()) continue;
        wxString name;
        if (AskName(this, l.sName, wxT("Licht-Name"), l.sName, &name)) {
            l.pButton->SetLabelText(name);
            l.pGroupBox->SetLabelText(name);
        }
        return;
    }
}

wxString Korvane_ControlFrm::UserDataText() {
    wxString text;
    long i = 0;
    for (const SwitchesBlock& s : SwitchList) text += Field(wxT("S"), i++, s.pLabel->GetLabelText());
    i = 0;
    for (const StatusDimmerBlock& l : StatusDimmerList) text += Field(wxT("L"), i++, l.pButton->GetLabelText());
    return text;
}

void Korvane_ControlFrm::TakeUserDataText(wxString text) {
    // Fields go by position; a prefix is only taken off where it is found.
    long i = 0;
    for (SwitchesBlock& s : SwitchList) {
        const wxString name = NameIn(NextField(text), wxT("S"), i++);
        if (name.empty()) continue;
        s.pLabel->SetLabelText(name);
        s.pGroupBox->SetLabelText(name);
    }
    i = 0;
    for (StatusDimmerBlock& l : StatusDimmerList) {
        const wxString name = NameIn(NextField(text), wxT("L"), i++);
        if (name.empty()) continue;
        l.pButton->SetLabelText(name);
        l.pGroupBox->SetLabelText(name);
    }
}

void Korvane_ControlFrm::Save_UserData() {
    const wxString port = WxComboBoxSetupPCInterfaceComPortWert->GetValue();
    if (port.empty()) return;
    DeviceAction guard(*this);
    SetBusyStatus(true);
    pInterface->Korvane_WriteUserArea(port, UserDataText());
    SetBusyStatus(false);
}

void Korvane_ControlFrm::Load_UserData() {
    const wxString port = WxComboBoxSetupPCInterfaceComPortWert->GetValue();
    if (port.empty()) return;
    DeviceAction guard(*this);
    SetBusyStatus(true);
    const wxString text = pInterface->Korvane_ReadUserArea(port);
    if (!text.empty()) TakeUserDataText(text);
    SetBusyStatus(false);
}
