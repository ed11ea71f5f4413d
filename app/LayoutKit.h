// Small helpers that create one control of the fixed layout from one line of
// values. Every text given to a window (label, initial text, title, name)
// passes through wxGetTranslation here.
#pragma once
#include <wx/arrstr.h>
#include <wx/defs.h>
#include <wx/string.h>

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxStaticBox;
class wxStaticText;
class wxToggleButton;
class wxWindow;

namespace kit {

// Label styles of static texts by their layout codes.
enum LabelStyle : long {
    kLeft = 0x00000001,   // wxST_NO_AUTORESIZE
    kRight = 0x00000201,  // | wxALIGN_RIGHT
    kCentre = 0x00000901, // | wxALIGN_CENTRE
    kLamp = 0x04000901,   // | wxALIGN_CENTRE | wxBORDER_RAISED
    kValue = 0x01000201,  // | wxALIGN_RIGHT | wxBORDER_STATIC
    kSunken = 0x08000201, // | wxALIGN_RIGHT | wxBORDER_SUNKEN
    kPlain = 0            // sizes itself: pass w and h of -1
};

wxString Tr(const wxString& text);

// A group box; its window name is always "groupBox".
wxStaticBox* Box(wxWindow* page, wxWindowID id, const wxString& title, int x, int y, int w, int h,
                 long style = 0);
wxStaticText* Text(wxWindow* page, wxWindowID id, const wxString& text, int x, int y, int w, int h,
                   long labelStyle, const wxString& name);
// An editable drop-down list (style 0) unless style says otherwise.
wxComboBox* Combo(wxWindow* page, wxWindowID id, const wxString& text, int x, int y, int w, int h,
                  const wxString& name, long style = 0, const wxArrayString& choices = wxArrayString());
wxCheckBox* Check(wxWindow* page, wxWindowID id, const wxString& text, int x, int y, int w, int h,
                  const wxString& name, bool ticked = false);
wxButton* Button(wxWindow* page, wxWindowID id, const wxString& text, int x, int y, int w, int h,
                 const wxString& name);
wxToggleButton* Toggle(wxWindow* page, wxWindowID id, const wxString& text, int x, int y, int w, int h,
                       const wxString& name);

} // namespace kit
