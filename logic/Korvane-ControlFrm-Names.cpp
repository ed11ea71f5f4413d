// Socket and light names: the rename dialogs of the status-page buttons and
// the names' text in the controller's user area.
#include "Korvane-ControlFrm.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/textdlg.h>

#include "Korvane-Interface.h"
#include "ModalDialogs.h"
#include "platform/Cp1252.h"
#include "platform/Reporter.h"

namespace {
// The field separator of the user-area text.
const wxChar kSeparator = wxT('|');

// The name without what a name cannot hold: a separator would split it in two
// when the user area is read back, and a control character would leave a
// settings file the next start refuses.
wxString Storable(const wxString& name) {
    wxString kept;
    for (wxUniChar c : name) {
        const wxUniChar::value_type v = c.GetValue();
        if (c == kSeparator || v < 0x20 || (v >= 0x7F && v <= 0x9F)) continue;
        kept += c;
    }
    return kept;
}

// The name the user entered, or false on Cancel. A character the controller's
// code page lacks would come back from the user area as "?": the user is told
// and the name offered again.
bool AskName(wxWindow* parent, const wxString& message, const wxString& title, const wxString& proposed,
             wxString* name) {
    wxString offer = proposed;
    for (;;) {
        wxTextEntryDialog dialog(parent, message, title, offer, wxOK | wxCANCEL | wxCENTRE, wxDefaultPosition);
        if (GetModalDialogs().ShowTextEntry(dialog, name) != wxID_OK) return false;
        *name = Storable(*name);
        const size_t at = cp1252::FirstUnheld(*name);
        if (at == wxString::npos) return true;
        const wxUniChar c = (*name)[at];
        ReportMessage(wxString::Format(wxT("Das Zeichen \"%s\" (U+%04X) kann der Korvane nicht speichern.."),
                                       wxString(c), static_cast<unsigned>(c.GetValue())),
                      title, MSG_STYLE_EXCLAMATION);
        offer = *name;
    }
}

wxString Field(const wxChar* prefix, long index, const wxString& name) {
    return wxString::Format(wxT("%s%li"), prefix, index) + Storable(name) + kSeparator;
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
    return Storable(field);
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
