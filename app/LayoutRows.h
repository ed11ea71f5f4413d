// Table-driven building of the settings pages: one table row per control, or
// per control of a family of six (lights, timers) placed at the same offset in
// each of six group boxes. A row names the frame member that receives the
// control; the member's name is also the control's window name.
#pragma once
#include <array>
#include <cstddef>
#include <variant>
#include <wx/chartype.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "Korvane-ControlFrm.h"

namespace rows {

using Frm = Korvane_ControlFrm;

// Entries a combo box gets at its creation. Every other list comes from the
// start-up's list loads or the run-time rules in logic/.
struct EntryList {
    const wxChar* const* texts = nullptr;
    std::size_t count = 0;
};
template <std::size_t n> constexpr EntryList Entries(const wxChar* const (&texts)[n]) { return {texts, n}; }

// State and extras a control gets right after its creation.
enum Flags : unsigned {
    kTicked = 1,       // check box starts ticked
    kDisabled = 2,     // starts disabled
    kNumericOnly = 4,  // combo box filters typed characters to digits
    kNumberedTitle = 8 // family box: its title is the text followed by the family number
};

// The frame member that receives a control.
using Member = std::variant<wxStaticBox* Frm::*, wxStaticText* Frm::*, wxComboBox* Frm::*,
                            wxCheckBox* Frm::*, wxButton* Frm::*, wxToggleButton* Frm::*>;

// One control. `style` is the label style of a static text and the window
// style of every other control; w and h of -1 give the default size.
struct Row {
    Member member;
    const wxChar* name;
    int id;
    const wxChar* text;
    int x, y, w, h;
    long style = 0;
    unsigned flags = 0;
    EntryList entries = {};
};

// Member pointer and window name from one designer name.
#define KORVANE_ROW_MEMBER(name) &Korvane_ControlFrm::name, wxT(#name)

void Build(Frm& frame, wxWindow* page, const Row* rows, std::size_t count);
template <std::size_t n> void Build(Frm& frame, wxWindow* page, const Row (&rows)[n]) {
    Build(frame, page, rows, n);
}

// Families of six: member k - 1 of the array belongs to number k.
template <class T> using Six = std::array<T* Frm::*, 6>;
using FamilyMembers = std::variant<Six<wxStaticBox>, Six<wxStaticText>, Six<wxComboBox>, Six<wxCheckBox>>;

// Which family numbers get a row's other creation text.
enum Numbers : unsigned {
    kOddNumbers = 0x15, // 1, 3, 5
    kFirstNumber = 0x01
};

// One control of each family member, at an offset from its box's corner. The
// window name is prefix, number, item ("WxComboBoxDimmerLicht" 3 "EinStunde").
struct FamilyRow {
    FamilyMembers members;
    const wxChar* prefix;
    const wxChar* item;
    std::array<int, 6> ids;
    const wxChar* text;
    int dx, dy, w, h;
    long style = 0;
    unsigned flags = 0;
    unsigned otherNumbers = 0; // bit k - 1 set: number k is created with otherText
    const wxChar* otherText = nullptr;
};

// The six members prefix<k>item of a family, k = 1 to 6.
#define KORVANE_SIX_MEMBERS(prefix, item)                                                          \
    std::array{&Korvane_ControlFrm::prefix##1##item, &Korvane_ControlFrm::prefix##2##item,         \
               &Korvane_ControlFrm::prefix##3##item, &Korvane_ControlFrm::prefix##4##item,         \
               &Korvane_ControlFrm::prefix##5##item, &Korvane_ControlFrm::prefix##6##item}
// The window ids ID_prefix<k>item of a family, k = 1 to 6.
#define KORVANE_SIX_IDS(prefix, item)                                                              \
    std::array<int, 6> {ID_##prefix##1##item, ID_##prefix##2##item, ID_##prefix##3##item,          \
                        ID_##prefix##4##item, ID_##prefix##5##item, ID_##prefix##6##item}
// The six members of a family and the parts of their window names.
#define KORVANE_FAMILY_MEMBERS(prefix, item) KORVANE_SIX_MEMBERS(prefix, item), wxT(#prefix), wxT(#item)

// The top-left corner of family member k's box: two rows of three boxes.
wxPoint FamilyCorner(int k);

// Creates family member k (1 to 6) from all rows, its box's corner at `corner`.
void BuildFamilyMember(Frm& frame, wxWindow* page, const FamilyRow* rows, std::size_t count, int k,
                       wxPoint corner);
template <std::size_t n>
void BuildFamily(Frm& frame, wxWindow* page, const FamilyRow (&rows)[n]) {
    for (int k = 1; k <= 6; ++k) BuildFamilyMember(frame, page, rows, n, k, FamilyCorner(k));
}

} // namespace rows
