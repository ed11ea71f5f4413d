// Starts of the main window against the fake controller with the first tick
// due as early as it can be: whenever any event loop runs (a yield, the wait
// for the USB-over-IP script, a message box, the main loop) while the main
// timer is armed, its tick comes at once. The window is shown as wxGTK shows
// it under a window manager: marked shown at once, on screen (with its show
// event) only when the manager has answered. Every start must read the
// controller only once the window is on screen, and then show it.
#include <gtest/gtest.h>
#include <glib.h>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <fstream>
#include <string>

#include "FakeClockDevice.h"
#include "FakeController.h"
#include "FakeEepromDevice.h"
#include "FakeStatusDevice.h"
#include "FakeUserAreaDevice.h"
#include "Korvane-ControlFrm.h"
#include "Korvane-Interface.h"
#include "LayoutCheck.h"
#include "PollWorld.h"
#include "RecordingDesktop.h"
#include "RecordingReporter.h"
#include "TestWorld.h"
#include "Traffic.h"

namespace {
using Frm = Korvane_ControlFrm;

// The main window being built or shown, found among the top-level windows
// (the test has no pointer to it before its constructor returns).
Frm* TheFrame() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* f = dynamic_cast<Frm*>(w)) return f;
    return nullptr;
}

// A source of the main context that is ready whenever the window's main
// timer runs: the timer falls due the moment it is armed, in the next
// iteration of whatever event loop runs. At most `budget` ticks, so a tick
// that re-arms the timer cannot keep a yield going for ever.
struct EarlyTicks {
    struct Source {
        GSource base;
        EarlyTicks* owner;
    };
    static bool Due(GSource* s) {
        EarlyTicks* t = reinterpret_cast<Source*>(s)->owner;
        Frm* f = TheFrame();
        return t->budget > 0 && f && f->WxTimerMain && f->WxTimerMain->IsRunning();
    }
    static gboolean Prepare(GSource* s, gint* timeout) {
        *timeout = -1;
        return Due(s);
    }
    static gboolean Check(GSource* s) { return Due(s); }
    static gboolean Dispatch(GSource* s, GSourceFunc, gpointer) {
        EarlyTicks* t = reinterpret_cast<Source*>(s)->owner;
        if (!Due(s)) return G_SOURCE_CONTINUE;
        --t->budget;
        ++t->ticks;
        wxTimer* timer = TheFrame()->WxTimerMain;
        timer->Stop(); // a one-shot timer is stopped when it fires
        timer->Notify();
        return G_SOURCE_CONTINUE;
    }

    EarlyTicks() {
        static GSourceFuncs funcs = {Prepare, Check, Dispatch, nullptr, nullptr, nullptr};
        source = g_source_new(&funcs, sizeof(Source));
        reinterpret_cast<Source*>(source)->owner = this;
        g_source_set_priority(source, G_PRIORITY_HIGH);
        g_source_attach(source, nullptr);
    }
    ~EarlyTicks() {
        g_source_destroy(source);
        g_source_unref(source);
    }
    GSource* source;
    int budget = 0;
    int ticks = 0;
};

// A few iterations of the event loop.
void RunLoop() {
    for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);
}

const std::string kSettingsHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Korvane-Control Version=\"201.008\">\n";
const std::string kSettingsTail = "</Korvane-Control>\n";

class StartUp : public ::testing::Test {
protected:
    using World = TestWorld<>;
    static void SetUpTestSuite() {
        // The status device's controller has a user area.
        world = std::make_unique<World>(kStatusDevice | kEepromDevice | kUserAreaDevice | kClockDevice);
        Korvane_Interface fresh;
        world->eeprom->SetEeprom(FakeEepromDevice::ImageBytes(fresh));
        world->userArea->SetStored("S0Filter|S1Heizer|L0Tageslicht|");
    }
    static void TearDownTestSuite() { world.reset(); }

    static std::unique_ptr<World> world;
};
std::unique_ptr<StartUp::World> StartUp::world;

TEST_F(StartUp, TheFirstTickWaitsUntilTheWindowIsOnScreenAndReadsTheController) {
    const struct {
        const char* name;
        const char* settings; // elements of the settings file; nullptr: none
        bool script;
        const char* startMessage; // the box the start-up shows, if any
    } starts[] = {
        {"no settings file, no script", nullptr, false, nullptr},
        {"script run OFF", "", true, nullptr},
        {"script run ON", "  <UseUSBIP Value=\"true\"/>\n", true, nullptr},
        {"polling every 5 s, script run ON", "  <StatusUpdateIntervall Value=\"5\"/>\n  <UseUSBIP Value=\"true\"/>\n",
         true, nullptr},
        {"unreadable settings file", "<", true, "XML"},
    };
    for (const auto& s : starts) {
        SCOPED_TRACE(s.name);
        const wxString home = UseEmptyHome();
        ScriptFolder scripts(NewTempFolder("prog"));
        if (!s.script) scripts.Remove();
        if (s.settings) {
            const wxString folder = home + wxT("Eigene Dateien");
            wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            std::ofstream((folder + wxT("/Korvane-Control.ini")).fn_str())
                << kSettingsHead << s.settings << kSettingsTail;
        }
        world->desktop.OnePort(world->port);
        world->fake.ClearReceived();
        world->reporter.messages.clear();
        // A message box runs the event loop while it is up.
        world->reporter.onMessage = [] { RunLoop(); };

        EarlyTicks early;
        early.budget = 3;
        Frm* frame = NewPollFrame(scripts.dir);
        wxTheApp->SetTopWindow(frame);
        // Shown, as far as the window knows, but not on screen yet: the
        // window manager has not answered. Loops run meanwhile.
        frame->wxWindowBase::Show(true);
        RunLoop();
        EXPECT_EQ(early.ticks, 3); // each waited
        EXPECT_EQ(Hex(world->fake.Commands()), "") << "the controller was read before the window was on screen";
        EXPECT_TRUE(frame->bFirstRead);
        EXPECT_TRUE(frame->WxTimerMain->IsRunning());
        if (s.startMessage) {
            ASSERT_EQ(world->reporter.messages.size(), 1u);
            EXPECT_TRUE(world->reporter.messages[0].text.Contains(wxString::FromUTF8(s.startMessage)))
                << world->reporter.messages[0].text.utf8_str();
        } else {
            EXPECT_TRUE(world->reporter.messages.empty());
        }
        world->reporter.messages.clear();

        // The manager answers: the toolkit shows the window and sends its show event.
        frame->wxWindowBase::Show(false);
        frame->Show(true);
        early.budget = 1;
        const int before = early.ticks;
        RunLoop();
        EXPECT_EQ(early.ticks, before + 1);

        const std::string traffic = Hex(world->fake.Commands());
        EXPECT_EQ(traffic.rfind("E5 E1 E7 E0", 0), 0u) << traffic; // probe, configuration, names
        EXPECT_EQ(world->fake.CommandCount(0xE7), 1);
        for (const auto& m : world->reporter.messages) ADD_FAILURE() << "message: " << m.text.utf8_str();
        EXPECT_EQ(frame->WxStaticTextMain->GetLabel(), wxT("Korvane+-001"));
        EXPECT_TRUE(frame->WxStaticTextMain->IsShown());
        EXPECT_EQ(frame->WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert->GetValue(), wxT("33,0"));
        EXPECT_EQ(frame->SwitchList[0].pLabel->GetLabelText(), wxT("Filter"));

        world->reporter.onMessage = nullptr;
        frame->WxTimerMain->Stop();
        CloseFrame(frame);
        RemoveTempFolder(home);
    }
}
} // namespace
