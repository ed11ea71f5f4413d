/*
 * Creates each control of the fixed layout at an absolute position and size on the given page,
 * passing every label, initial text, title and window name through Tr first. Each helper returns
 * the new control so the caller can store it; the page is its wxWidgets parent.
 */
#include "LayoutKit.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>

namespace kit {

// Looks the text up in the loaded wxWidgets message catalogs; a text with no translation comes
// back unchanged.
wxString Tr(const wxString& text) { return wxGetTranslation(text); }

wxStaticBox* Box(wxWindow* page, wxWindowID id, const wxString& title, int x, int y, int w, int h,
                 long style) {
    return new wxStaticBox(page, id, Tr(title), wxPoint(x, y), wxSize(w, h), style, wxT("groupBox"));
}

wxStaticText* Text(wxWindow* page, wxWindowID id, const wxString& text, int x, int y, int w, int h,
                   long labelStyle, const wxString& name) {
    // The window name is translated too, so a lookup by window name sees the translated form.
    return new wxStaticText(page, id, Tr(text), wxPoint(x, y), wxSize(w, h), labelStyle, Tr(name));
}

wxComboBox* Combo(wxWindow* page, wxWindowID id, const wxString& text, int x, int y, int w, int h,
                  const wxString& name, long style, const wxArrayString& choices) {
    wxArrayString translated;
    // Each choice is translated into a fresh array, leaving the caller's list as given; no choices
    // gives an empty drop-down.
    for (const wxString& c : choices) translated.Add(Tr(c));
    return new wxComboBox(page, id, Tr(text), wxPoint(x, y), wxSize(w, h), translated, style,
                          wxDefaultValidator, Tr(name));
}

wxCheckBox* Check(wxWindow* page, wxWindowID id, const wxString& text, int x, int y, int w, int h,
                  const wxString& name, bool ticked) {
    wxCheckBox* box = new wxCheckBox(page, id, Tr(text), wxPoint(x, y), wxSize(w, h), 0,
                                     wxDefaultValidator, Tr(name));
    // A new check box starts unticked, so only the ticked case needs a call.
    if (ticked) box->SetValue(true);
    return box;
}

wxButton* Button(wxWindow* page, wxWindowID id, const wxString& text, int x, int y, int w, int h,
                 const wxString& name) {
    return new wxButton(page, id, Tr(text), wxPoint(x, y), wxSize(w, h), 0, wxDefaultValidator,
                        Tr(name));
}

wxToggleButton* Toggle(wxWindow* page, wxWindowID id, const wxString& text, int x, int y, int w, int h,
                       const wxString& name) {
    return new wxToggleButton(page, id, Tr(text), wxPoint(x, y), wxSize(w, h), 0, wxDefaultValidator,
                              Tr(name));
}

} // namespace kit
