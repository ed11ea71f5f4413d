/*
 * Builds <home>/Eigene Dateien/<name>: AppendDir inserts the folder between the home folder and
 * the name, which stays the file part.
 */
#include "Documents.h"

#include <wx/filename.h>
#include <wx/utils.h>

namespace documents {

wxString Path(const wxString& name) {
    wxFileName file(wxGetHomeDir(), name);
    file.AppendDir(wxT("Eigene Dateien"));
    return file.GetFullPath();
}

} // namespace documents
