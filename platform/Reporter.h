// The link library shows no dialogs itself: every message goes through the
// installed reporter (a wxMessageBox in the window, a recorder in tests).
#pragma once
#include <wx/defs.h>
#include <wx/string.h>

// wxSTAY_ON_TOP lives in the GUI headers; the link builds without them.
#ifndef wxSTAY_ON_TOP
#define wxSTAY_ON_TOP 0x8000
#endif

// The two styles of the program's message boxes.
const long MSG_STYLE_ERROR = wxOK | wxICON_ERROR | wxSTAY_ON_TOP;
const long MSG_STYLE_EXCLAMATION = wxOK | wxICON_EXCLAMATION | wxSTAY_ON_TOP;

class Reporter {
public:
    virtual ~Reporter() {}
    // style: wxOK | wxICON_... | wxSTAY_ON_TOP, as for wxMessageBox.
    virtual int Message(const wxString& text, const wxString& caption, long style) = 0;
};

// Installs r (not owned); nullptr restores the silent default.
void SetReporter(Reporter* r);
Reporter& GetReporter();
int ReportMessage(const wxString& text, const wxString& caption, long style);
