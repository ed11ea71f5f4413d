// Window tests: what the user does to the controls, delivered as the toolkit
// would deliver it.
#pragma once
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>

#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"

// The user clicks the button.
inline void Click(wxButton* button) {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// The user ticks or clears the box.
inline void Click(wxCheckBox* box, bool ticked) {
    box->SetValue(ticked);
    wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
    click.SetEventObject(box);
    click.SetInt(ticked ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(click);
}

// The user picks entry `index` of the box's list.
inline void Choose(wxComboBox* box, int index) {
    box->SetSelection(index);
    wxCommandEvent text(wxEVT_TEXT, box->GetId());
    text.SetEventObject(box);
    text.SetString(box->GetValue());
    box->GetEventHandler()->ProcessEvent(text);
}
