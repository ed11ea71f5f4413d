// The log page's files without the window: their names, the debug marker,
// and the report file itself, which holds the field's text in cp1252.
#pragma once
#include <wx/datetime.h>
#include <wx/string.h>

namespace logfile {

// "Korvane+_2015-03-05.log" for 5 March 2015.
wxString ProposedSaveName(const wxDateTime& day);
// prefix + "_2015-03-05_AutoSave.log".
wxString AutoSaveName(const wxString& prefix, const wxDateTime& day);
// Korvane-Control.dbg in the documents folder: while it exists, a log read
// gives the raw form.
wxString RawReadMarker();

// Writes the text as cp1252 to a temporary file beside fileName, then
// renames it over the old one; the file's folder is made when missing.
// False on any failure, an old file then untouched.
bool WriteReport(const wxString& fileName, const wxString& text);
// The file's cp1252 text without its NUL bytes; false when it cannot be
// read whole.
bool ReadReport(const wxString& fileName, wxString* text);

} // namespace logfile
