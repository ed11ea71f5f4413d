// Checks of chosen values: time boxes, minimum/maximum pairs, switching
// events.
#include <cstdlib>
#include <wx/button.h>
#include <wx/combobox.h>

#include "ComboText.h"
#include "Korvane-ControlFrm.h"

namespace {
// The number a box shows, its decimal comma read as a point; 0 for none.
double ShownNumber(const wxComboBox* box) {
    wxString text = box->GetValue();
    text.Replace(wxT(","), wxT("."));
    return std::strtod(text.utf8_str(), nullptr);
}

// Moves the box's selection (the position of its text in its list) one step;
// false when it has none or is at the end.
bool Step(wxComboBox* box, int by) {
    const int s = ComboTextPosition(box);
    const int to = s + by;
    if (s == wxNOT_FOUND || to < 0 || to >= static_cast<int>(box->GetCount())) return false;
    SetComboText(box, box->GetString(to));
    return true;
}
} // namespace

// Every time the lists offer is valid; nothing to check.
void Korvane_ControlFrm::WxComboBoxUpdatedValidateChoiceTimer(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxComboBoxUpdatedValidateChoiceDimmer(wxCommandEvent& event) {}

void Korvane_ControlFrm::WxComboBoxUpdatedValidateChoiceMinMaxTable(wxCommandEvent& event) {
    const long id = event.GetId();
    const MinMaxBlock* pair = nullptr;
    for (const MinMaxBlock& p : MinMaxList)
        if (p.lMinId == id || p.lMaxId == id) {
            pair = &p;
            break;
        }
    if (!pair || !pair->pMin || !pair->pMax || pair->pMin->GetCount() == 0 || pair->pMax->GetCount() == 0) return;

    // The lists ascend: the box the user did not touch gives way first, the
    // touched one only when the other is at the end of its list.
    const bool fromMin = pair->lMinId == id;
    while (ShownNumber(pair->pMin) >= ShownNumber(pair->pMax)) {
        const bool moved = fromMin ? (Step(pair->pMax, +1) || Step(pair->pMin, -1))
                                   : (Step(pair->pMin, -1) || Step(pair->pMax, +1));
        if (!moved) return;
    }
}

void Korvane_ControlFrm::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated(wxCommandEvent& event) {
    for (const SwitchesBlock& socket : SwitchList)
        if (socket.lSchaltEventWertId == event.GetId()) {
            // the event's name stands on the socket's status button until a caption is set again
            socket.pLabel->SetLabelText(socket.pSchaltEventWert->GetValue());
            return;
        }
}
