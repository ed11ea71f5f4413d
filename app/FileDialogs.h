// The window's file dialogs are two shared ones (open and save); each use
// sets one up for itself before it is shown.
#pragma once
#include <wx/string.h>

class wxFileDialog;

// Sets the dialog's message, wildcard (first filter chosen) and proposed file
// name, and shows it through the modal dialogs; the chosen path, or an empty
// text when the dialog was not confirmed.
wxString AskFilePath(wxFileDialog* dialog, const wxString& message, const wxString& wildcard,
                     const wxString& proposed);
