/*
 * Turns layout table rows into controls: each row becomes one ResolvedRow, then std::visit picks
 * the Create overload from the type of the frame member the row names, stores the new control
 * there and applies the row's flags. Family rows are resolved once per number k, which picks id,
 * member and creation text from six-element arrays and offsets the position from that box's
 * corner.
 */
#include "LayoutRows.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/valtext.h>

#include "LayoutKit.h"

namespace rows {
namespace {
// Family rows carry no entries, so each is resolved with this empty list, which outlives every
// ResolvedRow that refers to it.
const EntryList kNoEntries;

// One control with everything resolved: number, position and texts.
struct ResolvedRow {
    int id;
    wxString text, name;
    int x, y, w, h;
    long style;
    unsigned flags;
    const EntryList& entries;
};

wxWindow* Create(wxWindow* page, wxStaticBox*& slot, const ResolvedRow& s) {
    return slot = kit::Box(page, s.id, s.text, s.x, s.y, s.w, s.h, s.style);
}
wxWindow* Create(wxWindow* page, wxStaticText*& slot, const ResolvedRow& s) {
    return slot = kit::Text(page, s.id, s.text, s.x, s.y, s.w, s.h, s.style, s.name);
}
wxWindow* Create(wxWindow* page, wxComboBox*& slot, const ResolvedRow& s) {
    wxArrayString entries;
    for (std::size_t i = 0; i < s.entries.count; ++i) entries.Add(s.entries.texts[i]);
    slot = kit::Combo(page, s.id, s.text, s.x, s.y, s.w, s.h, s.name, s.style, entries);
    // The validator is set after creation and replaces the one the combo box was built with; typed
    // characters that are not numeric are then filtered out.
    if (s.flags & kNumericOnly) slot->SetValidator(wxTextValidator(wxFILTER_NUMERIC));
    return slot;
}
wxWindow* Create(wxWindow* page, wxCheckBox*& slot, const ResolvedRow& s) {
    return slot = kit::Check(page, s.id, s.text, s.x, s.y, s.w, s.h, s.name, (s.flags & kTicked) != 0);
}
wxWindow* Create(wxWindow* page, wxButton*& slot, const ResolvedRow& s) {
    return slot = kit::Button(page, s.id, s.text, s.x, s.y, s.w, s.h, s.name);
}
wxWindow* Create(wxWindow* page, wxToggleButton*& slot, const ResolvedRow& s) {
    return slot = kit::Toggle(page, s.id, s.text, s.x, s.y, s.w, s.h, s.name);
}

template <class T> void CreateInto(wxWindow* page, T*& slot, const ResolvedRow& s) {
    wxWindow* w = Create(page, slot, s);
    // Every Create overload returns the control as a wxWindow, so one flag check serves all six
    // control types.
    if (s.flags & kDisabled) w->Disable();
}

} // namespace

void Build(Frm& frame, wxWindow* page, const Row* rows, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const Row& r = rows[i];
        const ResolvedRow s{r.id, r.text, r.name, r.x, r.y, r.w, r.h, r.style, r.flags, r.entries};
        // The generic lambda gets the member pointer's own type, so frame.*member is a reference
        // to a field of that control type and overload resolution picks the matching Create.
        std::visit([&](auto member) { CreateInto(page, frame.*member, s); }, r.member);
    }
}

// Worked values: k = 1 gives (5, 5), k = 2 gives (5, 180), k = 3 gives (210, 5), k = 6 gives (415,
// 180); odd numbers sit on the top row, even ones below.
wxPoint FamilyCorner(int k) { return wxPoint(5 + 205 * ((k - 1) / 2), 5 + 175 * ((k - 1) % 2)); }

void BuildFamilyMember(Frm& frame, wxWindow* page, const FamilyRow* rows, std::size_t count, int k,
                       wxPoint corner) {
    const wxString number = wxString::Format(wxT("%i"), k);
    for (std::size_t i = 0; i < count; ++i) {
        const FamilyRow& r = rows[i];
        // With kOddNumbers (0x15), k = 3 tests bit 2 (0x04), which is set, so box 3 gets
        // otherText; k = 2 tests 0x02, which is clear.
        wxString text = (r.otherNumbers & (1u << (k - 1))) ? r.otherText : r.text;
        if (r.flags & kNumberedTitle) text += number;
        // Ids and members are indexed by k - 1, so k must be 1 to 6; the window name joins prefix,
        // number and item.
        const ResolvedRow s{r.ids[k - 1], text, wxString(r.prefix) + number + r.item, corner.x + r.dx,
                     corner.y + r.dy, r.w, r.h, r.style, r.flags, kNoEntries};
        std::visit([&](const auto& six) { CreateInto(page, frame.*six[k - 1], s); }, r.members);
    }
}

} // namespace rows
