// Window tests: the whole main window as the program builds it, and what the
// user does to its controls, delivered as the toolkit would deliver it.
#pragma once
#include <wx/checkbox.h>
#include <wx/combobox.h>

#include "Korvane-ControlFrm.h"

// The main window with its start-up sequence, not shown.
inline Korvane_ControlFrm* NewStartedFrame() {
    Korvane_ControlFrm::BuildOptions options;
    options.sAppDir = wxString::FromUTF8(KORVANE_BUILD_DIR "/tests/appdir/");
    return new Korvane_ControlFrm(nullptr, 1, wxT("Korvane-Control"), wxDefaultPosition, wxDefaultSize,
                                  KORVANE_FRAME_STYLE, options);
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
