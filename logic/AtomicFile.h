// Writing a file so that a failed save leaves the old one as it was: the
// configuration and settings files and the log reports all go through here.
#pragma once
#include <string>
#include <wx/string.h>

namespace atomicfile {

// Writes the bytes to a temporary file beside fileName and renames it over
// the old one; false on any failure, the old file then untouched.
bool WriteFileAtomic(const wxString& fileName, const std::string& bytes);
// Makes the folder of fileName, and any above it, when missing; false when
// it cannot be made. Logs nothing.
bool MakeFolderFor(const wxString& fileName);

} // namespace atomicfile
