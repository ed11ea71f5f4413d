// The user's documents folder: "Eigene Dateien" in the home folder, by that
// name whatever the system's language. The settings file, the automatic log
// saves and the two marker files lie there.
#pragma once
#include <wx/string.h>

namespace documents {

// <home>/Eigene Dateien/<name>
wxString Path(const wxString& name);

} // namespace documents
