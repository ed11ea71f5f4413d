/*
 * Passes each Reporter message straight to wxMessageBox and returns its answer.
 */
#include "MessageBoxReporter.h"

#include <wx/msgdlg.h>

int MessageBoxReporter::Message(const wxString& text, const wxString& caption, long style) {
    return wxMessageBox(text, caption, style);
}
