/*
 * Keeps the one installed reporter behind a file-scope pointer. It starts at a reporter that shows
 * nothing and answers every message with wxOK, so messages sent before any installation are
 * dropped.
 */
#include "Reporter.h"
#include <wx/defs.h>

namespace {
class SilentReporter : public Reporter {
public:
    int Message(const wxString&, const wxString&, long) override { return wxOK; }
};
SilentReporter gSilent;
Reporter* gReporter = &gSilent;
}

void SetReporter(Reporter* r) { gReporter = r ? r : &gSilent; }
Reporter& GetReporter() { return *gReporter; }
int ReportMessage(const wxString& text, const wxString& caption, long style) {
    return gReporter->Message(text, caption, style);
}
