// The status page's command box against the fake controller, which the
// desktop lists as the one USB adapter, and the About page's mail link. The
// desktop records the waits asked for and the URL opened, so nothing waits
// and no mail program starts.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include <string>
#include <vector>

#include "ComboText.h"
#include "FakeController.h"
#include "FakeStatusDevice.h"
#include "FakeUserAreaDevice.h"
#include "Korvane-ControlFrm.h"
#include "Korvane-Interface.h"
#include "LayoutCheck.h"
#include "PollWorld.h"
#include "RecordingDesktop.h"
#include "RecordingReporter.h"
#include "TestWorld.h"
#include "UserActions.h"

namespace {
using Frm = Korvane_ControlFrm;

// One wait the window asked for, with what the window showed meanwhile.
struct Wait {
    // Length of the wait in milliseconds, as the window passed it to Sleep.
    long ms;
    // Whether the command button itself was enabled when the wait was asked for. IsThisEnabled
    // ignores the parents' state. False while no frame is set.
    bool buttonEnabled;
    // The frame's lDeviceDepth at the wait, or -1 while no frame is set.
    long deviceDepth;
    // Compares field by field, so EXPECT_EQ can compare whole vectors of waits.
    bool operator==(const Wait& o) const {
        return ms == o.ms && buttonEnabled == o.buttonEnabled && deviceDepth == o.deviceDepth;
    }
};
// gtest finds PrintTo by argument-dependent lookup in this namespace, so a failed comparison
// prints each wait as {ms, button, depth} instead of raw bytes.
void PrintTo(const Wait& w, std::ostream* os) {
    *os << "{" << w.ms << " ms, button " << (w.buttonEnabled ? "on" : "off") << ", depth " << w.deviceDepth << "}";
}

class CommandDesktop : public RecordingDesktop {
public:
    // The base class records the wait as usual first; then the window's state at that moment is
    // appended.
    void Sleep(long ms) override {
        RecordingDesktop::Sleep(ms);
        waits.push_back({ms, frame && frame->WxButtonStatusSignaleCommandExec->IsThisEnabled(),
                         frame ? frame->lDeviceDepth : -1});
    }
    std::vector<Wait> waits;
    // Null until the suite set-up assigns it after the window is built, so waits asked for during
    // construction record "off" and -1.
    Frm* frame = nullptr;
};

// Counting this byte in the fake's traffic shows whether a full poll followed a command, apart
// from the command bytes themselves.
const long kStatusPoll = CMD_STATUS_STATE; // read only by the full status poll

// One world and one window serve every test; SetUp puts back each setting a test may change.
class StatusCommandsTest : public ::testing::Test {
protected:
    using World = TestWorld<CommandDesktop>;
    static void SetUpTestSuite() {
        // "Save-IniFile" stores the names in the user area.
        world = std::make_unique<World>(kStatusDevice | kUserAreaDevice);
        // Listed before the window is built, so its start finds the fake as the port.
        world->desktop.OnePort(world->port);
        frame = world->frame = NewStartedFrame();
        // Stopped so that no timer tick adds traffic the tests then count.
        frame->WxTimerMain->Stop();
        world->desktop.frame = frame;
        // The settings file lives in a folder of its own, where Save-IniFile writes and SetUp
        // deletes it.
        frame->sProgIniFile = world->NewFolder("commands") + wxT("Korvane-Control.ini");
    }
    static void TearDownTestSuite() {
        // The window belongs to the world, so the pointer is cleared once the world is gone.
        world.reset();
        frame = nullptr;
    }

    void SetUp() override {
        frame->WxTimerMain->Stop();
        world->desktop.OnePort(world->port);
        // Interval "000": the status is not polled on a timer, which keeps the "Status-Update"
        // row's button enabled.
        SetComboText(frame->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, wxT("000"));
        frame->WxCheckBoxSetupPICApplicationsControlSetTimeWithStatusUpdate->SetValue(false);
        SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, world->port);
        frame->pInterface->lComTimeOut = 20;
        frame->bFirstRead = false;
        // Only a file written during the current test can then exist.
        if (wxFileExists(frame->sProgIniFile)) wxRemoveFile(frame->sProgIniFile);
        // Faults, received bytes, desktop records and messages are cleared so each test counts
        // only its own.
        world->fake.ClearFaults();
        world->fake.ClearReceived();
        world->desktop.Reset();
        world->desktop.waits.clear();
        world->reporter.messages.clear();
    }
    // Ends every unmatched busy cursor, since wxIsBusy stays true while any begin is open; a test
    // that fails mid-command would otherwise hand a busy cursor to the next.
    void TearDown() override {
        frame->WxTimerMain->Stop();
        while (wxIsBusy()) wxEndBusyCursor();
    }

    static void ChooseCommand(int row) { Choose(frame->WxComboBoxStatusSignaleCommandChoice, row); }
    static void Execute() { Click(frame->WxButtonStatusSignaleCommandExec); }
    // The command bytes the fake saw, beside those of status reads.
    static std::vector<int> SentCommands() {
        // Each code is repeated as often as the fake counted it, in this fixed order; one "Taste
        // F3" gives {0xF3}. The order in which bytes were sent is not kept.
        std::vector<int> sent;
        for (int code : {0xEB, 0xEF, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7})
            for (int n = world->fake.CommandCount(static_cast<unsigned char>(code)); n > 0; --n) sent.push_back(code);
        return sent;
    }
    static wxString Tooltip() {
        // A button without a tooltip gives an empty string.
        wxToolTip* tip = frame->WxButtonStatusSignaleCommandExec->GetToolTip();
        return tip ? tip->GetTip() : wxString();
    }

    static std::unique_ptr<World> world;
    static Frm* frame; // the world's
};
std::unique_ptr<StatusCommandsTest::World> StatusCommandsTest::world;
Frm* StatusCommandsTest::frame = nullptr;

// One row of the command box, at the same index as in the box.
struct RowCase {
    const char* name; // the row's text in the box
    int code;         // byte sent, 0 for none
    const char* tooltip;
    // Whether one full status poll follows the command.
    bool polls;
};
const RowCase kRows[] = {
    {"Status-Update", 0, "Status-Update", true},  {"Save-IniFile", 0, "Save-IniFile", true},
    {"Taste F1", 0xF1, "Futterpause", true},       {"Taste F2", 0xF2, "Wasserwechsel", true},
    {"Taste F3", 0xF3, "Licht-Demo", true},        {"Taste F4", 0xF4, "DimDisplay", true},
    {"Taste F5", 0xF5, "Sommer/Winterzeit", true}, {"Taste F6", 0xF6, "Kalibrier-Menue", true},
    {"Taste F7", 0xF7, "Escape", true},            {"Reset WW-Log", 0xEB, "WW-Log löschen", true},
    {"Firmware-Update", 0xEF, "Reset", false},
};

TEST_F(StatusCommandsTest, EachRowSendsItsByteWaitsAndPolls) {
    // The table must cover every row of the box, so a row added there fails here first.
    ASSERT_EQ(sizeof kRows / sizeof kRows[0], frame->WxComboBoxStatusSignaleCommandChoice->GetCount());
    for (int row = 0; row < static_cast<int>(sizeof kRows / sizeof kRows[0]); ++row) {
        const RowCase& c = kRows[row];
        SCOPED_TRACE(c.name);
        world->fake.ClearReceived();
        world->desktop.waits.clear();
        ChooseCommand(row);
        EXPECT_EQ(wxString::FromUTF8(c.name), frame->WxComboBoxStatusSignaleCommandChoice->GetValue());
        EXPECT_EQ(wxString::FromUTF8(c.tooltip), Tooltip());
        ASSERT_TRUE(frame->WxButtonStatusSignaleCommandExec->IsThisEnabled());
        Execute();

        // A row with code 0 expects no command byte at all.
        EXPECT_EQ(c.code ? std::vector<int>{c.code} : std::vector<int>{}, SentCommands());
        // The button is off during the command and its one-second wait; the long
        // wait after the firmware reset comes after it is on again.
        std::vector<Wait> waits;
        // "Taste F1" expects exactly {1000 ms, off, depth 1}. Firmware-Update adds {10000 ms, on,
        // depth 1}; Save-IniFile and Status-Update expect no wait.
        if (c.code) waits.push_back({1000, false, 1});
        if (c.code == 0xEF) waits.push_back({10000, true, 1});
        EXPECT_EQ(waits, world->desktop.waits);
        // Firmware-Update is the only row expecting no poll afterwards.
        EXPECT_EQ(c.polls ? 1 : 0, world->fake.CommandCount(kStatusPoll));
        EXPECT_TRUE(frame->WxButtonStatusSignaleCommandExec->IsThisEnabled());
        EXPECT_EQ(0, frame->lDeviceDepth);
        // front() is reached only when the list is not empty, because gtest builds the streamed
        // text only on failure.
        EXPECT_TRUE(world->reporter.messages.empty()) << world->reporter.messages.front().text;
    }
}

// Without a port too.
TEST_F(StatusCommandsTest, SaveIniFileWritesTheSettingsFile) {
    world->desktop.ports.clear();
    SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, wxEmptyString);
    ChooseCommand(1);
    Execute();
    EXPECT_TRUE(wxFileExists(frame->sProgIniFile));
    EXPECT_TRUE(world->fake.Received().empty());
}

TEST_F(StatusCommandsTest, NoChosenRowRunsNothing) {
    // ChangeValue sends no event, so the text event that typing would send is processed by hand.
    // "Taste F9" matches no row.
    frame->WxComboBoxStatusSignaleCommandChoice->ChangeValue(wxT("Taste F9"));
    wxCommandEvent typed(wxEVT_TEXT, frame->WxComboBoxStatusSignaleCommandChoice->GetId());
    frame->WxComboBoxStatusSignaleCommandChoice->GetEventHandler()->ProcessEvent(typed);
    EXPECT_FALSE(frame->WxButtonStatusSignaleCommandExec->IsThisEnabled());

    Execute(); // as if the button were pressed anyway
    EXPECT_TRUE(world->fake.Received().empty());
    EXPECT_TRUE(world->desktop.waits.empty());
    EXPECT_FALSE(wxFileExists(frame->sProgIniFile));
    EXPECT_FALSE(frame->WxButtonStatusSignaleCommandExec->IsThisEnabled());
    EXPECT_EQ(0, frame->lDeviceDepth);
}

// "Status-Update" by hand only while the status is not polled on a timer.
TEST_F(StatusCommandsTest, ButtonFollowsIntervalAndRow) {
    // A non-zero interval means the status is polled on a timer, so row 0 disables the button
    // while row 2 ("Taste F1") keeps it enabled.
    SetComboText(frame->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, wxT("010"));
    ChooseCommand(0);
    EXPECT_FALSE(frame->WxButtonStatusSignaleCommandExec->IsThisEnabled());
    ChooseCommand(2);
    EXPECT_TRUE(frame->WxButtonStatusSignaleCommandExec->IsThisEnabled());
    SetComboText(frame->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, wxT("000"));
    ChooseCommand(0);
    EXPECT_TRUE(frame->WxButtonStatusSignaleCommandExec->IsThisEnabled());
}

TEST_F(StatusCommandsTest, KeyWithoutPortSendsNothingAndStillPolls) {
    world->desktop.ports.clear();
    SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, wxEmptyString);
    ChooseCommand(4); // "Taste F3"
    // Cleared first, so " Keine COM" can only come from the poll this click runs.
    frame->WxStatusBarMain->SetStatusText(wxEmptyString, 1);
    Execute();
    EXPECT_TRUE(world->fake.Received().empty());
    EXPECT_EQ(wxT(" Keine COM"), frame->WxStatusBarMain->GetStatusText(1)); // the poll ran and found no port
    // No byte was sent, so no one-second wait follows.
    EXPECT_TRUE(world->desktop.waits.empty());
    EXPECT_TRUE(frame->WxButtonStatusSignaleCommandExec->IsThisEnabled());
    EXPECT_TRUE(world->reporter.messages.empty());
}

TEST_F(StatusCommandsTest, MailLinkOpensThePreparedMail) {
    wxHyperlinkCtrl* link = frame->WxHyperLinkCtrlAbouteMail;
    // The event the link sends when clicked, carrying its own URL.
    wxHyperlinkEvent event(link, link->GetId(), link->GetURL());
    EXPECT_TRUE(link->GetEventHandler()->ProcessEvent(event)); // handled: no second launch by the link
    const wxString expected = wxString::FromUTF8(
        "mailto:%20Korvane-Control%20Support%20<kv@example.org>?subject=Korvane&"
        "body=Korvane-Control+%20%20Programmversion: 2.05  Build 5  für die Korvane-Firmware: v201.008%0D%0A%0D%0A");
    // Exactly one URL was handed to the desktop, so the mail program would have been started once.
    ASSERT_EQ(1u, world->desktop.urls.size());
    EXPECT_EQ(expected, world->desktop.urls[0]);
    EXPECT_TRUE(world->fake.Received().empty());
}
} // namespace
