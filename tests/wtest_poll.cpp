// The main timer, the status poll, the port choice, the busy state and the
// start-up sequence, against the fake controller on a pseudo-terminal that
// the desktop lists as the one USB adapter. Ticks are delivered by calling
// the timer's handler, so each test sees exactly the ticks it asks for.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/hyperlink.h>
#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "ComboText.h"
#include "FakeClockDevice.h"
#include "FakeController.h"
#include "FakeEepromDevice.h"
#include "FakeStatusDevice.h"
#include "Korvane-ControlFrm.h"
#include "Korvane-Interface.h"
#include "LayoutCheck.h"
#include "PollWorld.h"
#include "RecordingDesktop.h"
#include "RecordingReporter.h"
#include "Traffic.h"

namespace {
using Frm = Korvane_ControlFrm;

// The traffic of the pieces of a tick.
const std::string kConfig = "E7";
// Joins two pieces of expected traffic with one space, the form in which the tests compare them
// against Hex(fake->Commands()); nested calls read left to right, so Then(Then(a, b), c) gives "a
// b c".
std::string Then(const std::string& a, const std::string& b) { return a + " " + b; }

// Events that one of the window's handlers would take, counted while the
// window is being built.
struct Peek : Frm {
    // Derives from the frame only to reach its static event table sm_eventTable from outside; it
    // is never constructed.
    static const wxEventTable& Table() { return sm_eventTable; }
};
// Registers itself as a global wxWidgets event filter for exactly its own lifetime, and counts
// each event whose type and id match an entry of the frame's static event table. An entry with
// wxID_ANY matches any id.
class HandlerEventCounter : public wxEventFilter {
public:
    HandlerEventCounter() { wxEvtHandler::AddFilter(this); }
    ~HandlerEventCounter() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        // The table ends with an entry of type wxEVT_NULL, which stops the scan.
        for (const wxEventTableEntry* e = Peek::Table().entries; e->m_eventType != wxEVT_NULL; ++e)
            if (e->m_eventType == event.GetEventType() && (e->m_id == wxID_ANY || e->m_id == event.GetId())) {
                // The break makes an event that matches several entries count only once.
                ++count;
                break;
            }
        // Event_Skip lets wxWidgets go on processing the event as usual, so counting never changes
        // what the window does.
        return Event_Skip;
    }
    int count = 0;
};

// What the window showed right after its constructor returned.
struct StartUpSeen {
    // Each field starts at a value the start-up expectations reject: -1 handler events, -1 port
    // reads, 99 messages. A snapshot that was never filled in therefore fails the start-up test
    // instead of passing.
    int handlerEvents = -1;
    bool timerRunning = false, timerOneShot = false;
    int timerInterval = 0;
    bool firstRead = false;
    long dimScale = 0;
    std::string traffic;
    int portListReads = -1;
    size_t messages = 99;
    // Each box's text, and whether its list held it: later tests read
    // configurations into the boxes and rebuild lists.
    struct Box {
        wxString text;
        unsigned entries = 0;
        bool listed = false;
    };
    // Keyed by the box's address. The tests read it with operator[], so a box missing from the
    // snapshot yields a default Box with no entries, and the list check skips it.
    std::map<const wxComboBox*, Box> boxes;
};

// One frame, one fake controller and its three devices serve the whole suite. SetUp puts back a
// known state before each test: timer stopped, no faults, interval "000", and the one fake port
// listed and chosen.
class PollTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        home = new wxString(UseEmptyHome());
        scripts = new ScriptFolder(NewTempFolder("prog"));
        fake = new FakeController();
        FakeStatus state;
        // 0x2A, used later, differs from this value only in the 0x04 bit; the calibration test
        // clears and sets that bit.
        state.hwConfig = 0x2E; // no user area; calibration supported
        status = new FakeStatusDevice(*fake, state);
        eeprom = new FakeEepromDevice(*fake);
        clock = new FakeClockDevice(*fake);
        desktop = new RecordingDesktop();
        reporter = new RecordingReporter();
        // The fake controller's pseudo-terminal path, which the recording desktop then lists as
        // the only port.
        port = new wxString(wxString::FromUTF8(fake->Path().c_str()));
        desktop->OnePort(*port);
        {
            // The counter's scope covers only the frame's construction. Its destructor removes the
            // filter at the end of the block, so handlerEvents counts events from the constructor
            // alone.
            HandlerEventCounter counter;
            frame = NewPollFrame(scripts->dir);
            seen.handlerEvents = counter.count;
        }
        // The snapshot is taken before any test can touch the frame. The timer is stopped only
        // after it, so timerRunning records the state the constructor left.
        seen.timerRunning = frame->WxTimerMain->IsRunning();
        seen.timerOneShot = frame->WxTimerMain->IsOneShot();
        seen.timerInterval = frame->WxTimerMain->GetInterval();
        seen.firstRead = frame->bFirstRead;
        seen.dimScale = frame->lDimScale;
        seen.traffic = Hex(fake->Commands());
        seen.portListReads = desktop->portListReads;
        seen.messages = reporter->messages.size();
        // Records each combo box's text, its list size, and whether the text is an exact,
        // case-sensitive entry of that list.
        for (wxWindow* w : Descendants(frame))
            if (auto* box = dynamic_cast<wxComboBox*>(w))
                seen.boxes[box] = {box->GetValue(), box->GetCount(),
                                   box->FindString(box->GetValue(), true) != wxNOT_FOUND};
        frame->WxTimerMain->Stop(); // ticks come from the tests alone
    }
    // The frame is closed before the fakes it talks to are deleted, and the temporary home is
    // removed last.
    static void TearDownTestSuite() {
        CloseFrame(frame);
        delete reporter;
        delete desktop;
        delete clock;
        delete eeprom;
        delete status;
        delete fake;
        delete port;
        delete scripts;
        RemoveTempFolder(*home);
        delete home;
    }

    // Stops the timer first, so no tick can land while the state is being reset.
    void SetUp() override {
        frame->WxTimerMain->Stop();
        fake->ClearFaults();
        fake->ClearReceived();
        reporter->messages.clear();
        reporter->onMessage = nullptr;
        desktop->Reset();
        desktop->duringRun = nullptr;
        desktop->OnePort(*port);
        // A fixed timeout, so tests with silent or faulty replies do not depend on a timeout an
        // earlier test left.
        frame->pInterface->lComTimeOut = 20;
        SetComboText(frame->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, wxT("000"));
        frame->WxCheckBoxSetupPICApplicationsControlSetTimeWithStatusUpdate->SetValue(false);
        // Rebuilds the port list from the desktop's one port, and then chooses that port, so every
        // test starts with the fake port selected.
        frame->CreateComPortList();
        SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, *port);
        // Both are reset after CreateComPortList, because that call can mark a first read and arm
        // the timer, as PortListCases shows.
        frame->bFirstRead = false;
        frame->WxTimerMain->Stop();
        // Puts the connect script back, which MissingScriptDisablesTheToggleAndRunsNothing
        // deletes, and forgets the calls recorded so far.
        scripts->Install();
        scripts->ClearCalls();
        // SetValue on a toggle sends no event, so releasing it here runs no script.
        frame->WxToggleButtonSetupPCInterfaceComPortUSBIP->SetValue(false);
    }
    void TearDown() override {
        // wxBeginBusyCursor calls nest, and each needs its own end. A cursor left begun by a test,
        // as the busy-state test leaves one, would otherwise make the next test's wxIsBusy checks
        // fail.
        frame->WxTimerMain->Stop();
        while (wxIsBusy()) wxEndBusyCursor();
    }

    // Calls the timer handler directly with an event built from the main timer. No real timer
    // fires, so each test gets exactly the ticks it makes.
    static void Tick() {
        wxTimerEvent event(*frame->WxTimerMain);
        frame->WxTimerMainTimer(event);
    }
    static wxString PortBox() { return frame->WxComboBoxSetupPCInterfaceComPortWert->GetValue(); }
    // Field 1 holds the port and state text, such as " COM5 Bereit" or " Keine COM".
    static wxString Field(int i) { return frame->WxStatusBarMain->GetStatusText(i); }
    static void SetInterval(const wxChar* text) {
        SetComboText(frame->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, text);
    }
    // The timer's state: "off" or "<ms> once".
    static std::string Timer() {
        wxTimer* t = frame->WxTimerMain;
        if (!t->IsRunning()) return "off";
        return std::to_string(t->GetInterval()) + (t->IsOneShot() ? " once" : " periodic");
    }
    // Converts the status bitmap to an image so that one pixel's red, green and blue can be read.
    static wxColour LampPixel(int x, int y) {
        wxImage image = frame->pStatusBitmap->GetBitmap().ConvertToImage();
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    // For the 20-pixel-wide first field the lamp fills, x is 10.
    static wxColour LampCentre() {
        const wxSize size = frame->pStatusBitmap->GetBitmap().GetSize();
        return LampPixel(size.x / 2, size.y / 2);
    }

    // Created in SetUpTestSuite and deleted in TearDownTestSuite; every test shares them.
    static Frm* frame;
    static wxString* home;
    static ScriptFolder* scripts;
    static FakeController* fake;
    static FakeStatusDevice* status;
    static FakeEepromDevice* eeprom;
    static FakeClockDevice* clock;
    static RecordingDesktop* desktop;
    static RecordingReporter* reporter;
    static wxString* port;
    static StartUpSeen seen;
};
Frm* PollTest::frame = nullptr;
wxString* PollTest::home = nullptr;
ScriptFolder* PollTest::scripts = nullptr;
FakeController* PollTest::fake = nullptr;
FakeStatusDevice* PollTest::status = nullptr;
FakeEepromDevice* PollTest::eeprom = nullptr;
FakeClockDevice* PollTest::clock = nullptr;
RecordingDesktop* PollTest::desktop = nullptr;
RecordingReporter* PollTest::reporter = nullptr;
wxString* PollTest::port = nullptr;
StartUpSeen PollTest::seen;

// The lamp's colours: red while busy or without a port, green when ready, grey at the corner
// outside the lamp.
const wxColour kRed(255, 0, 0), kGreen(0, 255, 0), kGrey(192, 192, 192);

// ---- start-up ----

TEST_F(PollTest, StartUpTouchesNoDeviceRunsNoHandlerAndArmsTheFirstRead) {
    // The constructor neither ran a handler, nor talked to the controller, nor showed a message.
    // It only armed a one-shot 500 ms timer and set the first-read mark.
    EXPECT_EQ(seen.handlerEvents, 0);
    EXPECT_EQ(seen.traffic, "");
    EXPECT_EQ(seen.portListReads, 0); // the ports are first looked at by the tick
    EXPECT_EQ(seen.messages, 0u);
    EXPECT_TRUE(seen.timerRunning);
    EXPECT_TRUE(seen.timerOneShot);
    EXPECT_EQ(seen.timerInterval, 500);
    EXPECT_TRUE(seen.firstRead);
    EXPECT_EQ(seen.dimScale, 255);
}

TEST_F(PollTest, StartUpStatusBarPathsAndSettingsTable) {
    // Three fields: the lamp (20), the port and state (90), and the rest (518).
    wxStatusBar* bar = frame->WxStatusBarMain;
    ASSERT_EQ(bar->GetFieldsCount(), 3);
    EXPECT_EQ(bar->GetStatusWidth(0), 20);
    EXPECT_EQ(bar->GetStatusWidth(1), 90);
    EXPECT_EQ(bar->GetStatusWidth(2), 518);
    ASSERT_NE(frame->pStatusBitmap, nullptr);
    EXPECT_EQ(frame->pStatusBitmap->GetParent(), bar);
    EXPECT_EQ(frame->pStatusBitmap->GetName(), wxT("staticBitmap"));

    // Both paths sit in the documents folder under the empty home that UseEmptyHome gave.
    EXPECT_EQ(frame->sDataFilePrefix, *home + wxT("Eigene Dateien/Korvane"));
    EXPECT_EQ(frame->sProgIniFile, *home + wxT("Eigene Dateien/Korvane-Control.ini"));

    const struct {
        const wxChar* name;
        const wxChar* def;
    } keys[] = {{wxT("ComTimeOut"), wxT("50")},          {wxT("DimValsAsPercent"), wxT("true")},
                {wxT("SoftAlarm"), wxT("false")},        {wxT("DefaultBurnHours"), wxT("80")},
                {wxT("StatusUpdateIntervall"), wxT("000")}, {wxT("SaveLogOnAlarm"), wxT("true")},
                {wxT("SetTimeWithConfig"), wxT("true")}, {wxT("SetTimeWithIgnoreCal"), wxT("false")},
                {wxT("UseUSBIP"), wxT("false")}};
    // The settings table is TmpIniValues. Each of its nine entries pairs a key and its default
    // with the sIniValues text of the same index.
    ASSERT_EQ(frame->pIniValues, frame->TmpIniValues);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frame->pIniValues[i].sName, keys[i].name);
        EXPECT_EQ(frame->pIniValues[i].sDefault, keys[i].def);
        EXPECT_EQ(frame->pIniValues[i].pValue, &frame->sIniValues[i]);
    }

    // The mail link's target is the same text as its label.
    EXPECT_EQ(frame->WxHyperLinkCtrlAbouteMail->GetURL(), frame->WxHyperLinkCtrlAbouteMail->GetLabel());
    EXPECT_FALSE(frame->WxCheckBoxSetupPICHardwareTwoHeaters->IsThisEnabled());
    EXPECT_FALSE(frame->WxCheckBoxSetupPICHardwarePE->IsThisEnabled());
    EXPECT_FALSE(frame->WxCheckBoxSetupPICHardwareDCF->IsThisEnabled());
    EXPECT_EQ(frame->WxMemoProtokollText->GetValue(), wxT(""));
    const wxString disclaimer = frame->WxMemoAboutDisclaimer->GetValue();
    // The disclaimer starts with a line break and holds five in all.
    EXPECT_TRUE(disclaimer.StartsWith(wxT("\n")));
    EXPECT_EQ(disclaimer.Freq('\n'), 5);
}

TEST_F(PollTest, StartUpComboTexts) {
    // The texts the start-up gives before any device or settings file was read
    // (burn hours and timeout as the settings loader gives them without a file).
    const struct {
        const char* name;
        wxComboBox* box;
        const wxChar* text;
    } cases[] = {
        {"temperature max", frame->WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert, wxT("51,1")},
        {"pH max", frame->WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert, wxT("13,75")},
        {"calibration", frame->WxComboBoxSetupPICApplicationsControlTempKalibWert, wxT("0,0")},
        {"clock offset", frame->WxComboBoxSetupPICKommunikationTimeSetOffsetWert, wxT("0,0")},
        {"day temperature", frame->WxComboBoxSensorenTemperaturEinstellungenSollTagWert, wxT("0,0")},
        {"hour", frame->WxComboBoxSensorenTemperaturNachtzeitAnfangStunde, wxT("00")},
        {"clock-set function", frame->WxComboBoxSetupPICKommunikationTimeSetFunction, wxT("AutoCalibrate")},
        {"command", frame->WxComboBoxStatusSignaleCommandChoice, wxT("Status-Update")},
        {"burn hours", frame->WxComboBoxSetupPICEinstellungenLichtBurnHoursWert, wxT("00")},
        {"timeout", frame->WxComboBoxSetupPICKommunikationCfgCommTimerOutWert, wxT("250")},
    };
    // Reads the snapshot from construction, not the boxes as they are now.
    for (const auto& c : cases) EXPECT_EQ(seen.boxes[c.box].text, c.text) << c.name;
    // Every box with a list shows one of its entries, except the port box,
    // whose list the first tick builds (SetUp built it already).
    for (wxWindow* w : Descendants(frame)) {
        auto* box = dynamic_cast<wxComboBox*>(w);
        // Skips the port box, and boxes whose list was empty at start, where "listed" means
        // nothing.
        if (!box || box == frame->WxComboBoxSetupPCInterfaceComPortWert || seen.boxes[box].entries == 0)
            continue;
        EXPECT_TRUE(seen.boxes[box].listed)
            << box->GetName().utf8_str() << " shows \"" << seen.boxes[box].text.utf8_str() << "\"";
    }
}

// ---- ticks and polls ----

TEST_F(PollTest, FirstTicksReadTheConfigurationAndPollTwice) {
    // An empty port list and the placeholder text, with the mark, a 10-second interval and the
    // clock set with each poll: the state before a first start finds its port.
    ReplaceComboList(frame->WxComboBoxSetupPCInterfaceComPortWert, wxArrayString());
    SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, wxT("COMxx"));
    frame->bFirstRead = true;
    SetInterval(wxT("010"));
    frame->WxCheckBoxSetupPICApplicationsControlSetTimeWithStatusUpdate->SetValue(true);

    // The placeholder gives way to the listed port, which marks the next tick.
    Tick();
    // A first read sends the probe and the configuration read, then two polls, each of which sets
    // the clock because the checkbox is ticked.
    const std::string firstRead = Then(Then(Then(kProbe, kConfig), Poll(true)), Poll(true));
    EXPECT_EQ(Hex(fake->Commands()), firstRead);
    EXPECT_EQ(PortBox(), *port);
    EXPECT_TRUE(frame->bFirstRead);
    // With the interval at "010" the timer is re-armed once at 9000 ms, as "005" gives 4000 in the
    // interval rules.
    EXPECT_EQ(Timer(), "9000 once");
    EXPECT_EQ(Field(1), wxT(" ") + *port + wxT(" Bereit"));
    EXPECT_FALSE(wxIsBusy());
    // The clock device received bytes because the clock is set with each status poll.
    EXPECT_FALSE(clock->ClockBytes().empty());

    // The first tick changed the port, so the mark stays and the second tick reads the
    // configuration again. Only after that is the mark cleared.
    fake->ClearReceived();
    Tick();
    EXPECT_EQ(Hex(fake->Commands()), firstRead);
    EXPECT_FALSE(frame->bFirstRead);

    fake->ClearReceived();
    // With the clock checkbox off and no mark, a tick is one plain poll.
    frame->WxCheckBoxSetupPICApplicationsControlSetTimeWithStatusUpdate->SetValue(false);
    Tick();
    EXPECT_EQ(Hex(fake->Commands()), Poll(false));
    EXPECT_EQ(Timer(), "9000 once");
    EXPECT_TRUE(reporter->messages.empty());
}

// Interval texts: "000" and unreadable text switch polling off and enable the status-update
// button; "001" and "1" switch it off but disable the button; "005" and "010" arm 4000 and 9000
// ms.
TEST_F(PollTest, IntervalRulesForTheTimerAndTheCommandButton) {
    wxComboBox* interval = frame->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert;
    wxButton* exec = frame->WxButtonStatusSignaleCommandExec;
    wxComboBox* command = frame->WxComboBoxStatusSignaleCommandChoice;
    const struct {
        const wxChar* interval;
        const char* timer;
        bool buttonWithStatusUpdate;
    } cases[] = {
        {wxT("000"), "off", true}, {wxT("001"), "off", false}, {wxT("1"), "off", false},
        {wxT("005"), "4000 once", false}, {wxT("abc"), "off", true}, {wxT("010"), "9000 once", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString(c.interval).utf8_str());
        // Arms the timer with a value no rule gives, so an "off" result shows that the handler
        // stopped it.
        frame->WxTimerMain->StartOnce(123456);
        Type(interval, c.interval); // the handler re-arms at once
        EXPECT_EQ(Timer(), c.timer);
        EXPECT_EQ(exec->IsThisEnabled(), c.buttonWithStatusUpdate);
        // After a poll the same rule holds.
        frame->UpdateStatusRead(true);
        EXPECT_EQ(Timer(), c.timer);
    }
    // Another command chosen: the button works whatever the interval; none chosen: it is off.
    SetInterval(wxT("010"));
    // Index 1 is any command other than "Status-Update", at index 0.
    SetComboText(command, command->GetString(1));
    frame->ShowSignaleCommand();
    EXPECT_TRUE(exec->IsThisEnabled());
    SetComboText(command, wxT("nichts davon"));
    SetInterval(wxT("000"));
    frame->ShowSignaleCommand();
    EXPECT_FALSE(exec->IsThisEnabled());
    // Puts "Status-Update" back for the tests that follow.
    SetComboText(command, command->GetString(0));
}

TEST_F(PollTest, NoPortMeansNoTrafficAndAFirstReadOnEveryTick) {
    // No port listed. The main text is shown first so that the tick's hiding of it can be seen.
    desktop->ports.clear();
    frame->WxStaticTextMain->Show(true);
    Tick();
    EXPECT_EQ(Hex(fake->Commands()), "");
    EXPECT_EQ(PortBox(), wxT(""));
    EXPECT_EQ(Field(1), wxT(" Keine COM"));
    EXPECT_TRUE(frame->bFirstRead);
    EXPECT_FALSE(frame->WxStaticTextMain->IsShown());
    EXPECT_FALSE(wxIsBusy());
    EXPECT_TRUE(reporter->messages.empty());

    // The adapter is plugged in: the next tick reads the configuration, and so
    // will the one after it (the chosen port changed).
    desktop->OnePort(*port);
    Tick();
    EXPECT_EQ(Hex(fake->Commands()), Then(Then(Then(kProbe, kConfig), Poll(false)), Poll(false)));
    EXPECT_EQ(PortBox(), *port);
    EXPECT_TRUE(frame->bFirstRead);
}

TEST_F(PollTest, APortThatVanishesBetweenPolls) {
    Tick();
    // A plain poll lights the lamp green.
    EXPECT_EQ(Hex(fake->Commands()), Poll(false));
    EXPECT_EQ(LampCentre(), kGreen);

    fake->ClearReceived();
    desktop->ports.clear();
    Tick();
    EXPECT_EQ(Hex(fake->Commands()), "");
    EXPECT_EQ(PortBox(), wxT(""));
    EXPECT_EQ(Field(1), wxT(" Keine COM"));
    EXPECT_TRUE(frame->bFirstRead);
    EXPECT_EQ(LampCentre(), kRed); // red from the poll's start, until a port is back
    EXPECT_FALSE(wxIsBusy());
}

// The configuration read (0xE7, kConfig) gets a reply with a wrong end. The failure is reported
// once, and both polls are still sent.
TEST_F(PollTest, AFailedConfigurationReadIsReportedAndThePollsStillRun) {
    frame->bFirstRead = true;
    fake->Misbehave(0xE7, FakeController::Fault::WrongEnd, 0x00);
    Tick();
    EXPECT_EQ(Hex(fake->Commands()), Then(Then(Then(kProbe, kConfig), Poll(false)), Poll(false)));
    ASSERT_EQ(reporter->messages.size(), 1u);
    EXPECT_EQ(reporter->messages[0].text, wxT("Lesen der Konfiguration ist fehlgeschlagen.."));
    EXPECT_EQ(reporter->messages[0].caption, wxT("E2-Konfiguration"));
    EXPECT_EQ(reporter->messages[0].style, wxOK | wxICON_EXCLAMATION | wxSTAY_ON_TOP);
}

// Every message box shown during the poll runs a tick inside it. Stopping the timer first lets
// Timer() show what that nested tick armed.
TEST_F(PollTest, ATickDuringAFailingCommandWaitsAndNeverNests) {
    frame->bFirstRead = true;
    SetInterval(wxT("000"));
    fake->Misbehave(0xE3, FakeController::Fault::Silent, 0, -1);
    std::vector<std::string> during;
    reporter->onMessage = [&] {
        const size_t before = fake->Commands().size();
        frame->WxTimerMain->Stop();
        Tick();
        during.push_back(std::to_string(fake->Commands().size() - before) + " " + Timer() + " " +
                         (frame->bFirstRead ? "first" : "plain"));
    };
    Tick();
    // Each message about the silent measurement block met one tick, which sent
    // nothing, re-armed for 500 ms and left the first-read mark as it was.
    ASSERT_EQ(during.size(), 4u); // two boxes for each of the two polls
    // A nested tick sends nothing and re-arms for 500 ms, so a poll is never started inside
    // another.
    for (const std::string& d : during) EXPECT_EQ(d, "0 500 once plain");
    EXPECT_EQ(Hex(fake->Commands()), Then(Then(Then(kProbe, kConfig), Poll(false)), Poll(false)));
    // The device nesting depth is back at zero once every exchange has unwound.
    EXPECT_EQ(frame->lDeviceDepth, 0);
    EXPECT_EQ(Timer(), "off"); // the poll's own end decides
}

// The tick arrives while the connect script is being run, and it polls normally.
TEST_F(PollTest, ATickDuringTheConnectScriptPolls) {
    desktop->runScripts = false;
    desktop->duringRun = [] { Tick(); };
    Press(frame->WxToggleButtonSetupPCInterfaceComPortUSBIP, true);
    desktop->runScripts = true;
    EXPECT_EQ(Hex(fake->Commands()), Poll(false));
    // The nested tick did not run the script a second time.
    ASSERT_EQ(desktop->runs.size(), 1u);
}

TEST_F(PollTest, CalibrationControlsNeedTheMarkerAndTheHardwareBit) {
    wxComboBox* value = frame->WxComboBoxSetupPICApplicationsControlTempKalibWert;
    wxButton* exec = frame->WxButtonSetupPICApplicationsControlTempKalibExec;
    const wxString folder = *home + wxT("Eigene Dateien");
    const wxString marker = folder + wxT("/Korvane-Control.fix");
    // Makes the documents folder, so the marker file can be written into it.
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);

    // Calibration controls are shown only when the marker file exists and the status reports the
    // hardware bit.
    frame->UpdateStatusRead(true); // bit set, no marker
    EXPECT_FALSE(value->IsShown());

    { std::ofstream(marker.fn_str()) << ""; }
    status->Update([](FakeStatus& s) { s.hwConfig = 0x2A; });
    frame->UpdateStatusRead(true); // marker, bit clear
    EXPECT_FALSE(value->IsShown());

    status->Update([](FakeStatus& s) { s.hwConfig = 0x2E; });
    frame->UpdateStatusRead(true);
    EXPECT_TRUE(value->IsShown());
    EXPECT_TRUE(exec->IsShown());

    wxRemoveFile(marker); // nothing hides them again
    frame->UpdateStatusRead(true);
    EXPECT_TRUE(value->IsShown());
    // Hidden by hand, since nothing in the frame hides them, so later tests see the layout as
    // before.
    value->Show(false);
    exec->Show(false);
}

// ---- port list ----

TEST_F(PollTest, PortListCases) {
    using E = SerialPortEntry;
    // Only "\Device\VCP<n>" entries count as adapters; the "\Device\Serial0" entry is left out of
    // every list.
    const std::vector<E> registry = {
        {wxT("\\Device\\VCP0"), wxT("COM5")}, {wxT("\\Device\\Serial0"), wxT("COM1")},
        {wxT("\\Device\\VCP1"), wxT("COM7")}};
    // "no leading zeros, at most 99" drops VCP100, VCP07 and a bare VCP, and keeps VCP99, so COM4
    // alone is listed. A box text not in the list, compared case-sensitively, gives way to the
    // first entry and marks a first read.
    const struct {
        const char* name;
        std::vector<E> ports;
        const wxChar* box;
        const wxChar* list;   // the box's list, "|" between entries
        const wxChar* chosen;
        bool marked;          // the next tick reads the configuration
    } cases[] = {
        {"placeholder", registry, wxT("COMxx"), wxT("COM5|COM7"), wxT("COM5"), true},
        {"listed port stays", registry, wxT("COM7"), wxT("COM5|COM7"), wxT("COM7"), false},
        {"typed name replaced", registry, wxT("COM1"), wxT("COM5|COM7"), wxT("COM5"), true},
        {"case counts", registry, wxT("com5"), wxT("COM5|COM7"), wxT("COM5"), true},
        {"no leading zeros, at most 99",
         {{wxT("\\Device\\VCP100"), wxT("COM9")}, {wxT("\\Device\\VCP07"), wxT("COM8")},
          {wxT("\\Device\\VCP99"), wxT("COM4")}, {wxT("\\Device\\VCP"), wxT("COM3")}},
         wxT("COMxx"), wxT("COM4"), wxT("COM4"), true},
        {"no virtual port", {{wxT("\\Device\\Serial0"), wxT("COM1")}}, wxT("COM5"), wxT(""), wxT(""), false},
        {"no adapter at all", {}, wxT("COM5"), wxT(""), wxT(""), false},
        {"empty box, adapter found", registry, wxT(""), wxT("COM5|COM7"), wxT("COM5"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop->ports = c.ports;
        SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, c.box);
        // Resets the mark and the timer, so each case shows only what its own CreateComPortList
        // did.
        frame->bFirstRead = false;
        frame->WxTimerMain->Stop();
        const bool result = frame->CreateComPortList();
        wxString list;
        for (unsigned i = 0; i < frame->WxComboBoxSetupPCInterfaceComPortWert->GetCount(); ++i)
            list += (i ? wxT("|") : wxT("")) + frame->WxComboBoxSetupPCInterfaceComPortWert->GetString(i);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(PortBox(), c.chosen);
        // The call reports whether any port was chosen.
        EXPECT_EQ(result, wxString(c.chosen) != wxT(""));
        EXPECT_EQ(frame->bFirstRead, c.marked);
        // With the interval at 0 a changed port is read 500 ms later.
        EXPECT_EQ(Timer(), c.marked ? "500 once" : "off");
    }
    // Building the port list never talks to the controller.
    EXPECT_EQ(Hex(fake->Commands()), "");
}

TEST_F(PollTest, AChangedPortIsReadAgainOnlyByTheTimerWhenPollingIsOff) {
    // With a 10-second interval a changed port is marked but the timer is not armed; the next
    // regular tick reads it.
    desktop->ports = {{wxT("\\Device\\VCP0"), wxT("COM5")}};
    SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, wxT("COMxx"));
    SetInterval(wxT("010"));
    frame->CreateComPortList();
    EXPECT_TRUE(frame->bFirstRead);
    EXPECT_EQ(Timer(), "off");

    // The user types a port: a first read, 500 ms later only with the interval at 0.
    frame->bFirstRead = false;
    // Type goes through the box's handler as the user's typing would, and a typed port marks a
    // first read.
    Type(frame->WxComboBoxSetupPCInterfaceComPortWert, wxT("COM9"));
    EXPECT_TRUE(frame->bFirstRead);
    EXPECT_EQ(Timer(), "off");
    // Only with polling off does the change arm the 500 ms timer for the read.
    SetInterval(wxT("000"));
    Type(frame->WxComboBoxSetupPCInterfaceComPortWert, wxT("COM5"));
    EXPECT_EQ(Timer(), "500 once");
}

TEST_F(PollTest, AutoSetRefreshesTheStatusBarOnly) {
    frame->WxStatusBarMain->SetStatusText(wxT("alt"), 1);
    // The click is sent through the button's own event handler, as a real click is.
    wxCommandEvent click(wxEVT_BUTTON, frame->WxButtonSetupPCInterfaceComPortAutoSet->GetId());
    click.SetEventObject(frame->WxButtonSetupPCInterfaceComPortAutoSet);
    frame->WxButtonSetupPCInterfaceComPortAutoSet->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(PortBox(), *port);
    // The chosen port stays the same, so no first read is marked and nothing is sent.
    EXPECT_FALSE(frame->bFirstRead);
    EXPECT_EQ(Field(1), wxT(" ") + *port + wxT(" Bereit"));
    EXPECT_EQ(Hex(fake->Commands()), "");

    desktop->ports.clear();
    frame->WxButtonSetupPCInterfaceComPortAutoSet->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(Field(1), wxT(" Keine COM"));
}

// Symlinks to /dev/null stand for character devices, and a regular file does not count. Names with
// leading zeros or above 99 are dropped, and the rest are sorted by number, so ttyUSB2 comes
// before ttyUSB10.
TEST(UsbSerialPorts, CharacterDevicesOnlySortedByNumber) {
    const wxString dir = NewTempFolder("dev");
    auto link = [&](const char* name) {
        ASSERT_EQ(symlink("/dev/null", (dir + wxString::FromUTF8(name)).fn_str()), 0);
    };
    link("ttyUSB10");
    link("ttyUSB2");
    link("ttyUSB100");
    link("ttyUSB07");
    { std::ofstream((dir + wxT("ttyUSB5")).fn_str()) << "not a device"; }
    // dir ends in a slash, as the paths built from it show, so BeforeLast('/') gives the folder
    // itself.
    const std::vector<SerialPortEntry> ports = ListUsbSerialPorts(dir.BeforeLast('/'));
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_EQ(ports[0].sName, wxT("\\Device\\VCP2"));
    EXPECT_EQ(ports[0].sPath, dir + wxT("ttyUSB2"));
    EXPECT_EQ(ports[1].sName, wxT("\\Device\\VCP10"));
    EXPECT_EQ(ports[1].sPath, dir + wxT("ttyUSB10"));
    RemoveTempFolder(dir);
}

// ---- USB over IP ----

TEST_F(PollTest, ConnectScriptGetsOnAndOffAsItsOneArgument) {
    // Each press runs the script through /bin/sh with "ON" or "OFF" as its one argument. "OFF"
    // runs quietly, and each run is followed by a 250 ms sleep.
    wxToggleButton* toggle = frame->WxToggleButtonSetupPCInterfaceComPortUSBIP;
    Press(toggle, true);
    Press(toggle, false);
    ASSERT_EQ(desktop->runs.size(), 2u);
    EXPECT_EQ(desktop->runs[0].argv, (std::vector<wxString>{wxT("/bin/sh"), scripts->script, wxT("ON")}));
    EXPECT_FALSE(desktop->runs[0].quiet);
    EXPECT_EQ(desktop->runs[1].argv, (std::vector<wxString>{wxT("/bin/sh"), scripts->script, wxT("OFF")}));
    EXPECT_TRUE(desktop->runs[1].quiet);
    // The installed script records its argument count and its argument.
    EXPECT_EQ(scripts->Calls(), (std::vector<std::string>{"1 <ON>", "1 <OFF>"}));
    EXPECT_EQ(desktop->sleeps, (std::vector<long>{250, 250}));
    EXPECT_EQ(Hex(fake->Commands()), "");
}

TEST_F(PollTest, ConnectScriptArmsAnIdleTimerOnlyWithPollingOff) {
    // Only with the interval at "000" does the script arm a one-shot poll: 2500 ms after "ON", 250
    // ms after "OFF". A timer already running is left at its 9999 ms.
    const struct {
        const wxChar* interval;
        bool on;
        bool timerRunning;
        const char* timer;
    } cases[] = {
        {wxT("000"), true, false, "2500 once"}, {wxT("000"), false, false, "250 once"},
        {wxT("005"), false, false, "off"},      {wxT("000"), true, true, "9999 once"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(wxString(c.interval).utf8_str()) + (c.on ? " ON" : " OFF"));
        SetInterval(c.interval);
        frame->WxTimerMain->Stop();
        if (c.timerRunning) frame->WxTimerMain->StartOnce(9999);
        frame->ConnectUSBIP(c.on);
        EXPECT_EQ(Timer(), c.timer);
        // Connecting never marks a first read.
        EXPECT_FALSE(frame->bFirstRead);
    }
}

TEST_F(PollTest, MissingScriptDisablesTheToggleAndRunsNothing) {
    wxToggleButton* toggle = frame->WxToggleButtonSetupPCInterfaceComPortUSBIP;
    // With the script gone, its name still resolves but the toggle is disabled, and ConnectUSBIP
    // runs and sleeps nothing.
    scripts->Remove();
    EXPECT_EQ(frame->ConnectUSBIPName(), scripts->script);
    EXPECT_FALSE(toggle->IsThisEnabled());
    toggle->SetValue(true);
    frame->ConnectUSBIP(true);
    EXPECT_TRUE(desktop->runs.empty());
    EXPECT_TRUE(desktop->sleeps.empty());
    EXPECT_TRUE(toggle->GetValue()); // keeps its state
    EXPECT_EQ(Timer(), "off");

    scripts->Install();
    // Looking the name up again re-enables the toggle once the script is back.
    frame->ConnectUSBIPName();
    EXPECT_TRUE(toggle->IsThisEnabled());
}

// ---- busy state ----

TEST_F(PollTest, BusyStateLampTextAndCountedCursor) {
    SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, wxT("COM5"));
    const wxSize lamp = frame->pStatusBitmap->GetBitmap().GetSize();
    wxRect field;
    frame->WxStatusBarMain->GetFieldRect(0, field);
    // The lamp bitmap is exactly the size of status field 0.
    EXPECT_EQ(lamp, field.GetSize());

    frame->SetBusyStatus(true);
    EXPECT_TRUE(wxIsBusy());
    EXPECT_EQ(Field(1), wxT(" COM5 Busy"));
    EXPECT_EQ(LampCentre(), kRed);
    EXPECT_EQ(LampPixel(0, 0), kGrey);

    // Busy phases are counted: the inner end turns the lamp green and the text ready, but the
    // cursor stays busy until the outer end.
    frame->SetBusyStatus(true); // a nested phase
    frame->SetBusyStatus(false);
    EXPECT_TRUE(wxIsBusy());
    EXPECT_EQ(LampCentre(), kGreen);
    EXPECT_EQ(Field(1), wxT(" COM5 Bereit"));
    frame->SetBusyStatus(false);
    EXPECT_FALSE(wxIsBusy());
    // An end with no phase begun does not go below zero, so one later begin makes the cursor busy
    // again.
    frame->SetBusyStatus(false); // an end with nothing begun
    EXPECT_FALSE(wxIsBusy());
    frame->SetBusyStatus(true);
    EXPECT_TRUE(wxIsBusy());

    // Without a port: the cursor ends, the lamp stays, the ident goes.
    frame->WxStaticTextMain->Show(true);
    // Without a port, even a busy begin ends the cursor, shows " Keine COM", keeps the lamp red
    // and hides the main text.
    SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, wxT(""));
    frame->SetBusyStatus(true);
    EXPECT_FALSE(wxIsBusy());
    EXPECT_EQ(Field(1), wxT(" Keine COM"));
    EXPECT_EQ(LampCentre(), kRed);
    EXPECT_FALSE(frame->WxStaticTextMain->IsShown());
}
} // namespace
