// main() of the window tests: a GUI application whose event loop runs the
// tests, so idle deletion, timers and yields behave as in the program. Any
// wx assert fails the test; nothing logged pops a dialog.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/log.h>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "CompactStyle.h"
#include "LayoutCheck.h"

namespace {
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "wx assert: " << cond.utf8_str() << " in " << func.utf8_str() << ": " << msg.utf8_str();
}

int gResult = 1;
} // namespace

class WindowTestApp : public wxApp {
public:
    bool OnInit() override {
        wxSetAssertHandler(FailOnAssert);
        delete wxLog::SetActiveTarget(new wxLogStderr);
        SetExitOnFrameDelete(false);
        std::setlocale(LC_NUMERIC, "C"); // after the toolkit took the environment's locale
        ApplyCompactStyle();
        CallAfter([this] {
            gResult = RUN_ALL_TESTS();
            CloseSharedFrames();
            ExitMainLoop();
        });
        return true;
    }
};

wxIMPLEMENT_APP_NO_MAIN(WindowTestApp);

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display (and leaves no toolkit leaks to report).
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "window tests need a display: run them under xvfb-run\n");
        return 2;
    }
    int rc = wxEntry(argc, argv);
    return rc != 0 ? rc : gResult;
}
