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

// A two-state control set as the user sets it, and its event sent.
template <class TwoState>
void SetAndSend(TwoState* control, wxEventType type, bool on) {
    control->SetValue(on);
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(on ? 1 : 0);
    control->GetEventHandler()->ProcessEvent(event);
}

// The user ticks or clears the box.
inline void Click(wxCheckBox* box, bool ticked) { SetAndSend(box, wxEVT_CHECKBOX, ticked); }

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
inline void Press(wxToggleButton* toggle, bool pressed) { SetAndSend(toggle, wxEVT_TOGGLEBUTTON, pressed); }
