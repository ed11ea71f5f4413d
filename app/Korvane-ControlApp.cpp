// The application: creates the main window and shows it.
#include <wx/app.h>
#include <clocale>

#include "Korvane-ControlFrm.h"
#include "MessageBoxReporter.h"

class Korvane_ControlFrmApp : public wxApp {
public:
    ~Korvane_ControlFrmApp() override {}
    bool OnInit() override;
    int OnExit() override;
};

IMPLEMENT_APP(Korvane_ControlFrmApp)

bool Korvane_ControlFrmApp::OnInit() {
    // The program takes no options, so the base's command-line parsing is skipped.
    // Numbers never follow the user's locale; the toolkit has just taken it.
    std::setlocale(LC_NUMERIC, "C");
    static MessageBoxReporter reporter;
    SetReporter(&reporter);
    Korvane_ControlFrm* frame = new Korvane_ControlFrm(nullptr, 1, wxT("Korvane-Control"),
                                                       wxDefaultPosition, wxDefaultSize,
                                                       KORVANE_FRAME_STYLE);
    SetTopWindow(frame);
    frame->Show(true);
    return true;
}

int Korvane_ControlFrmApp::OnExit() { return 0; }
