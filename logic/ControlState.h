// Small reads and writes of control state that the window's rules share.
#pragma once
#include <wx/checkbox.h>
#include <wx/window.h>

#include <initializer_list>

// Enables or greys out every control of the list; a control that is not
// there (null) is passed over.
inline void EnableAll(bool on, std::initializer_list<wxWindow*> controls) {
    for (wxWindow* w : controls)
        if (w) w->Enable(on);
}

// A check box that is there and ticked.
inline bool Ticked(const wxCheckBox* box) { return box && box->GetValue(); }
