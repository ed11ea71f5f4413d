// Every modal dialog of the window (the file dialogs and the text entries)
// is shown through one object, so tests answer them instead of a user.
#pragma once
#include <wx/string.h>

class wxFileDialog;
class wxTextEntryDialog;

class ModalDialogs {
public:
    virtual ~ModalDialogs() {}
    // The dialog's result (wxID_OK, wxID_CANCEL) and the chosen path.
    virtual int ShowFileDialog(wxFileDialog& dialog, wxString* path);
    // The dialog's result and the text it holds when it closes.
    virtual int ShowTextEntry(wxTextEntryDialog& dialog, wxString* value);
};

// Installs d (not owned); nullptr restores the real dialogs.
void SetModalDialogs(ModalDialogs* d);
ModalDialogs& GetModalDialogs();
