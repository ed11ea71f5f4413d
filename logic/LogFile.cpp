/*
 * Builds the log page's file names from a date, and writes and reads the report file. Writing
 * makes the folder first and then replaces the file atomically with the cp1252 bytes; reading
 * collects the bytes in chunks, drops NUL bytes and decodes them from cp1252.
 */
#include "LogFile.h"

#include <algorithm>
#include <string>
#include <wx/ffile.h>
#include <wx/log.h>

#include "AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Documents.h"

namespace logfile {
namespace {
wxString DatePart(const wxDateTime& day) {
    // GetMonth counts January as 0, hence the + 1; year, month and day are zero-padded to four,
    // two and two digits.
    return wxString::Format(wxT("_%.04i-%.02i-%.02i"), day.GetYear(), static_cast<int>(day.GetMonth()) + 1,
                            static_cast<int>(day.GetDay()));
}
} // namespace

wxString ProposedSaveName(const wxDateTime& day) { return wxT("Korvane+") + DatePart(day) + wxT(".log"); }

wxString AutoSaveName(const wxString& prefix, const wxDateTime& day) {
    return prefix + DatePart(day) + wxT("_AutoSave.log");
}

wxString RawReadMarker() { return documents::Path(wxT("Korvane-Control.dbg")); }

bool WriteReport(const wxString& fileName, const wxString& text) {
    // The caller reports a failure itself.
    if (fileName.empty() || !atomicfile::MakeFolderFor(fileName)) return false;
    return atomicfile::WriteFileAtomic(fileName, cp1252::Encode(text));
}

bool ReadReport(const wxString& fileName, wxString* text) {
    // Silences wxWidgets' own error messages for this scope, so an unreadable file only yields
    // false.
    wxLogNull quiet;
    wxFFile file;
    if (!file.Open(fileName, wxT("rb"))) return false;
    std::string bytes;
    char buf[65536];
    for (;;) {
        const size_t n = file.Read(buf, sizeof buf);
        bytes.append(buf, n);
        // A short read ends the loop, both at end of file and on an error; Error() below tells the
        // two apart.
        if (n < sizeof buf) break;
    }
    if (file.Error()) return false;
    // GTK's text field takes no text with a NUL byte in it: it would stay empty.
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
    *text = cp1252::Decode(bytes);
    return true;
}

} // namespace logfile
