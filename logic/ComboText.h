// The program's own changes of a combo box. GTK's combo box raises a text
// event on SetValue and Clear; a handler bound to it would take the change
// for the user's. Every change the program makes goes through here and
// raises none.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

class wxComboBox;

// Sets the box's text and selects its position in the box's list (no
// selection when the text is not in the list).
void SetComboText(wxComboBox* box, const wxString& text);

// The position of the box's text in its list (matching case), wxNOT_FOUND
// when the text is not in the list. The program sets texts without a
// selection event, so the text is what counts, not the box's selection.
int ComboTextPosition(const wxComboBox* box);

// Replaces the box's list; the text is left empty.
void ReplaceComboList(wxComboBox* box, const wxArrayString& items);
