// Value lists: the table of which list each combo box gets at start-up. The
// window's loader and cache are its methods, defined in ValueLists.cpp; the
// lists' texts are in ValueListTexts.
#pragma once
#include <vector>
#include <wx/chartype.h>

#include "ValueListTexts.h"

class Korvane_ControlFrm;
class wxComboBox;
// Create_wxArrayTableNums with the list's parameters.
int LoadNumList(Korvane_ControlFrm& frame, wxComboBox* box, const valuelists::NumList& list, int index);

namespace valuelists {

// The list one combo box gets at start-up: a numeric list with the selection
// to show (1 on: that entry, -1 the last, else the first) and a text shown
// after it, or a fixed list's builder.
struct StartUpLoad {
    wxComboBox* box;
    const NumList* numeric;
    int index;
    void (Korvane_ControlFrm::*fixed)(wxComboBox*);
    const wxChar* text;
};
// Every box that gets a list at start-up, in load order: the one place that
// says which list a box holds. The boxes whose entries the layout gives, the
// option sensor's boxes (their lists follow the kind), the command box and
// the port box are not in it.
std::vector<StartUpLoad> StartUpLoads(const Korvane_ControlFrm& frame);

} // namespace valuelists
