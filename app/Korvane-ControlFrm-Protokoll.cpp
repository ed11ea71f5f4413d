// The Protokoll page (the device's measurement log as text, with its
// commands) and the About page.
#include "Korvane-ControlFrm.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/font.h>
#include <wx/hyperlink.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include "LayoutKit.h"

namespace {
using F = Korvane_ControlFrm;

// One Protokoll button: its frame member, window name, id, text, left edge and width; the top (25)
// and height (25) are the same for all rows. A null member marks the one row that becomes the
// toggle, stored in WxToggleButtonProtokollEdit.
struct LogButton {
    wxButton* F::*button; // null: the toggle
    const char* name;
    int id;
    const wchar_t* text;
    int x, w;
    const wchar_t* tip;
};
// The rows are created in this order; Reset ends at 305 + 55 = 360, just left of the reset-item
// box at 365.
const LogButton kLogButtons[] = {
    {&F::WxButtonProtokollRead, "WxButtonProtokollRead", ID_WxButtonProtokollRead, L"Einlesen", 15, 50, L"Protokoll vom Korvane einlesen"},
    {&F::WxButtonProtokollSave, "WxButtonProtokollSave", ID_WxButtonProtokollSave, L"Save", 75, 50, L"Protokoll in Datei sichern"},
    {&F::WxButtonProtokollLoad, "WxButtonProtokollLoad", ID_WxButtonProtokollLoad, L"Load", 130, 50, L"Protokoll aus Datei laden"},
    {nullptr, "WxToggleButtonProtokollEdit", ID_WxToggleButtonProtokollEdit, L"Edit", 190, 50, L"Protokoll wird veränderbar"},
    {&F::WxButtonProtokollClear, "WxButtonProtokollClear", ID_WxButtonProtokollClear, L"Clear", 245, 50, L"Protokoll wird gelöscht"},
    {&F::WxButtonProtokollReset, "WxButtonProtokollReset", ID_WxButtonProtokollReset, L"LogReset", 305, 55, L"Protokoll im Korvane zurücksetzen"},
};

// The text fields start with the designer's text; the start-up clears it.
void SetUpMemo(wxTextCtrl* memo, const wxString& designerText) {
    // No SetMaxLength: GTK's multi-line control has no limit and asserts on one.
    memo->AppendText(designerText);
    // Each call moves the focus, so the memo set up last keeps it, with its caret after the
    // appended text.
    memo->SetFocus();
    memo->SetInsertionPointEnd();
}

// Swiss family, normal style and weight; an empty face leaves the choice of face to the family.
wxFont AboutFont(int points, bool underlined = false, const wxString& face = wxEmptyString) {
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, underlined, face);
}

// One About line: the frame member the loop fills, window name, id, text, bounds, and the point
// size set after creation.
struct AboutText {
    wxStaticText* F::*member;
    const char* name;
    int id;
    const wchar_t* text;
    int x, y, w, h;
    int points;
};
// All four lines are centred in the same 602-pixel width from x 10, stepping 30 pixels down from y
// 30.
const AboutText kAboutTexts[] = {
    {&F::WxStaticTextAboutAppName, "WxStaticTextAboutAppName", 1641, L"Korvane-Control+", 10, 30, 602, 40, 20},
    {&F::WxStaticTextAboutBy, "WxStaticTextAboutBy", 1642, L"von", 10, 60, 602, 32, 16},
    {&F::WxStaticTextAboutAuthor, "WxStaticTextAboutAuthor", 1643, L"den Entwicklern von Korvane-Control", 10, 90, 602, 32, 18},
    {&F::WxStaticTextAboutCopyRight, "WxStaticTextAboutCopyRight", 1645,
     L"Copyright (C) 2012 Korvane-Control-Projekt", 10, 120, 602, 32, 14},
};
} // namespace

// Creates the page's controls and stores each in its frame member.
void Korvane_ControlFrm::CreatePageProtokoll(wxPanel* page) {
    WxStaticBoxProtokollOptionen = kit::Box(page, 1033, wxT("Langzeitprotokoll-Optionen"), 5, 5, 610, 55);
    for (const LogButton& b : kLogButtons) {
        wxWindow* control;
        if (b.button) {
            // The chained assignment fills the frame's member and control alike, so both kinds get
            // their tooltip below.
            control = this->*b.button = kit::Button(page, b.id, b.text, b.x, 25, b.w, 25, wxString::FromAscii(b.name));
        } else {
            control = WxToggleButtonProtokollEdit =
                kit::Toggle(page, b.id, b.text, b.x, 25, b.w, 25, wxString::FromAscii(b.name));
        }
        control->SetToolTip(kit::Tr(b.tip));
    }
    // A read-only box on GTK shows only an entry of its list, so its first text
    // comes as a one-entry list; the start-up replaces the list.
    WxComboBoxProtokollResetItem = kit::Combo(page, 2009, wxT("Alles"), 365, 27, 80, 21,
                                              wxT("WxComboBoxProtokollResetItem"), wxCB_READONLY,
                                              wxArrayString(1, wxT("Alles")));
    // The two sunken counters bracket the label and read as "count Datensätze von maximum".
    WxStaticTextProtokollOptionenAnzahlDatenSetsWert =
        kit::Text(page, 1621, wxT("99999"), 450, 29, 35, 17, kit::kSunken,
                  wxT("WxStaticTextProtokollOptionenAnzahlDatenSetsWert"));
    WxStaticTextProtokollOptionenAnzahlDatenSets =
        kit::Text(page, 1620, L"Datensätze von", 490, 31, 78, 17, kit::kLeft,
                  wxT("WxStaticTextProtokollOptionenAnzahlDatenSets"));
    WxStaticTextProtokollOptionenAnzahlDatenMaxAnz =
        kit::Text(page, 1926, wxT("99999"), 570, 29, 35, 17, kit::kSunken,
                  wxT("WxStaticTextProtokollOptionenAnzahlDatenMaxAnz"));
    // The memo spans the box's 610-pixel width below it and scrolls both ways.
    WxMemoProtokollText = new wxTextCtrl(page, 1034, wxEmptyString, wxPoint(5, 65), wxSize(610, 290),
                                         wxVSCROLL | wxHSCROLL | wxTE_MULTILINE | wxTE_READONLY,
                                         wxDefaultValidator, kit::Tr(wxT("WxMemoProtokollText")));
    SetUpMemo(WxMemoProtokollText, kit::Tr(wxT("ProtokollText")));
}

void Korvane_ControlFrm::CreatePageAbout(wxPanel* page) {
    // A titleless raised box covers the whole page.
    WxStaticBoxAbout = kit::Box(page, 1644, wxEmptyString, 2, 0, 618, 358, wxBORDER_RAISED);
    for (const AboutText& t : kAboutTexts) {
        // As with the buttons, the member is filled by the chained assignment.
        wxStaticText* text = this->*t.member = kit::Text(page, t.id, t.text, t.x, t.y, t.w, t.h, kit::kCentre,
                                                         wxString::FromAscii(t.name));
        text->SetFont(AboutFont(t.points));
    }
    WxMemoAboutDisclaimer = new wxTextCtrl(page, 1922, wxEmptyString, wxPoint(17, 160), wxSize(588, 100),
                                           wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator,
                                           kit::Tr(wxT("WxMemoAboutDisclaimer")));
    SetUpMemo(WxMemoAboutDisclaimer, kit::Tr(wxT("WxMemoAboutDisclaimer")));
    // The start-up points the link at its own text, the address it shows.
    WxHyperLinkCtrlAbouteMail = new wxHyperlinkCtrl(
        page, ID_WxHyperLinkCtrlAbouteMail, kit::Tr(wxT("kv@example.org")), kit::Tr(wxT("https://example.org/korvane-control")),
        wxPoint(240, 270), wxSize(145, 25), wxNO_BORDER | wxHL_CONTEXTMENU | wxHL_ALIGN_LEFT,
        kit::Tr(wxT("WxHyperLinkCtrlAbouteMail")));
    // The designer's "MS Sans Serif" is the default sans-serif face here.
    WxHyperLinkCtrlAbouteMail->SetFont(AboutFont(12, true, wxT("Sans")));
    // The version line sits at the page's foot, below the link.
    WxStaticTextAboutVersion = kit::Text(page, 1647, wxT("Programmversion: v2.0"), 7, 330, 608, 25, kit::kCentre,
                                         wxT("WxStaticTextAboutVersion"));
    WxStaticTextAboutVersion->SetFont(AboutFont(12));
}
