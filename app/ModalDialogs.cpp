/*
 * Routes modal dialogs through one replaceable object: GetModalDialogs returns the installed one,
 * or the built-in instance that shows the real dialog.
 */
#include "ModalDialogs.h"

#include <wx/filedlg.h>
#include <wx/textdlg.h>

namespace {
ModalDialogs gRealDialogs;
ModalDialogs* gDialogs = nullptr;
} // namespace

int ModalDialogs::ShowFileDialog(wxFileDialog& dialog, wxString* path) {
    int result = dialog.ShowModal();
    // The path is read whatever the result, also after a cancel; callers check the result first.
    if (path) *path = dialog.GetPath();
    return result;
}

int ModalDialogs::ShowTextEntry(wxTextEntryDialog& dialog, wxString* value) {
    int result = dialog.ShowModal();
    if (value) *value = dialog.GetValue();
    return result;
}

void SetModalDialogs(ModalDialogs* d) { gDialogs = d; }
ModalDialogs& GetModalDialogs() { return gDialogs ? *gDialogs : gRealDialogs; }
