/*
 * Sets up a shared file dialog for one use and returns the confirmed path, or an empty string
 * otherwise.
 */
#include "FileDialogs.h"

#include <wx/filedlg.h>

#include "ModalDialogs.h"

wxString AskFilePath(wxFileDialog* dialog, const wxString& message, const wxString& wildcard,
                     const wxString& proposed) {
    dialog->SetMessage(message);
    dialog->SetWildcard(wildcard);
    dialog->SetFilterIndex(0);
    dialog->SetFilename(proposed);
    wxString path;
    if (GetModalDialogs().ShowFileDialog(*dialog, &path) != wxID_OK) return wxString();
    return path;
}
