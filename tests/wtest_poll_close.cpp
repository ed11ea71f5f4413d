// Closing the window: the USB-over-IP script runs " OFF" once when a port is
// chosen and the toggle is pressed, and no timer tick follows. Each case ends
// its window, so each builds one.
#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <string>
#include <vector>

#include "ComboText.h"
#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"
#include "PollWorld.h"
#include "RecordingDesktop.h"
#include "RecordingReporter.h"
#include "UserActions.h"

namespace {
TEST(CloseWindow, RunsTheOffScriptOnlyWithAPortAndThePressedToggle) {
    const wxString home = UseEmptyHome();
    const ScriptFolder scripts(NewTempFolder("prog"));
    RecordingDesktop desktop;
    RecordingReporter reporter;
    const struct {
        const char* name;
        const wxChar* port;
        bool pressed;
        std::vector<std::string> calls; // what the script saw at the close
    } cases[] = {
        {"pressed, placeholder port", wxT("COMxx"), true, {"1 <OFF>"}},
        {"pressed, no port", wxT(""), true, {}},
        {"released", wxT("COMxx"), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Korvane_ControlFrm* frame = NewPollFrame(scripts.dir);
        SetComboText(frame->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, wxT("000"));
        SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, c.port);
        wxToggleButton* toggle = frame->WxToggleButtonSetupPCInterfaceComPortUSBIP;
        // The user presses the toggle: " ON", and a poll is due 2500 ms later.
        frame->WxTimerMain->Stop();
        Press(toggle, true);
        EXPECT_TRUE(frame->WxTimerMain->IsRunning());
        frame->WxTimerMain->StartOnce(300); // sooner, so the test need not wait that long
        toggle->SetValue(c.pressed);
        scripts.ClearCalls();
        desktop.Reset();

        CloseFrame(frame);
        EXPECT_EQ(scripts.Calls(), c.calls);
        ASSERT_EQ(desktop.runs.size(), c.calls.size());
        if (!c.calls.empty()) {
            EXPECT_TRUE(desktop.runs[0].quiet);
        }
        // The tick that was due would rebuild the port list first.
        PumpEvents(600);
        EXPECT_EQ(desktop.portListReads, 0);
        EXPECT_EQ(desktop.runs.size(), c.calls.size());
        EXPECT_TRUE(reporter.messages.empty());
    }
    RemoveTempFolder(home);
}
} // namespace
