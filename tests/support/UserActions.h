// Window tests: what the user does to the controls, delivered as the toolkit
// would deliver it.
#pragma once
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/tglbtn.h>

#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"

// The user clicks the button; true when a handler took the click.
inline bool Click(wxButton* button) {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    return button->GetEventHandler()->ProcessEvent(click);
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

// The user types into a box: its text changes and its handler runs.
inline void Type(wxComboBox* box, const wxString& text) {
    box->ChangeValue(text);
    wxCommandEvent event(wxEVT_TEXT, box->GetId());
    event.SetEventObject(box);
    event.SetString(text);
    box->GetEventHandler()->ProcessEvent(event);
}

// The user presses or releases the toggle.
inline void Press(wxToggleButton* toggle, bool pressed) {
    toggle->SetValue(pressed);
    wxCommandEvent event(wxEVT_TOGGLEBUTTON, toggle->GetId());
    event.SetEventObject(toggle);
    event.SetInt(pressed ? 1 : 0);
    toggle->GetEventHandler()->ProcessEvent(event);
}
