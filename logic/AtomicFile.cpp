/*
 * Saves a byte string by writing a wxTempFile and committing it over the target. It also creates a
 * file's missing folder chain, with wx logging silenced so a failure shows only as false.
 */
#include "AtomicFile.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace atomicfile {

bool WriteFileAtomic(const wxString& fileName, const std::string& bytes) {
    wxLogNull quiet;
    wxTempFile file;
    if (fileName.empty() || !file.Open(fileName)) return false;
    // On a failed write or flush, the temporary file is discarded, so the target file keeps its
    // old contents.
    if (!file.Write(bytes.data(), bytes.size()) || !file.Flush()) {
        file.Discard();
        return false;
    }
    return file.Commit();
}

bool MakeFolderFor(const wxString& fileName) {
    wxLogNull quiet;
    const wxString folder = wxFileName(fileName).GetPath();
    return folder.empty() || wxFileName::DirExists(folder) ||
           wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

} // namespace atomicfile
