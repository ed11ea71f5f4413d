/*
 * Changes a combo box's selection, text or list while a wxEventBlocker holds back the box's
 * events.
 */
#include "ComboText.h"

#include <wx/combobox.h>
#include <wx/event.h>

void SetComboText(wxComboBox* box, const wxString& text) {
    wxEventBlocker quiet(box);
    const int position = box->FindString(text, true);
    if (position != wxNOT_FOUND) {
        box->SetSelection(position);
    } else {
        // Clears any earlier selection before ChangeValue sets a text that is not in the list.
        box->SetSelection(wxNOT_FOUND);
        box->ChangeValue(text);
    }
}

int ComboTextPosition(const wxComboBox* box) { return box->FindString(box->GetValue(), true); }

void ReplaceComboList(wxComboBox* box, const wxArrayString& items) {
    wxEventBlocker quiet(box);
    box->Clear();
    if (!items.empty()) box->Append(items);
}
