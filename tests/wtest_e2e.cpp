// An evening with the program: the real main window, started as the program
// starts it, against the fake controller on a pseudo-terminal that the desktop
// lists as the one USB adapter once it is "plugged in". From an empty home
// folder: the port appears and is chosen, the first tick reads configuration,
// names and status; the user renames, edits, writes the configuration, saves
// and loads it as XML and as raw image, sees a limit alarm run the alarm
// script, the full log saved automatically, reads and saves the log by hand,
// saves the settings file, quits and starts again. Every step checks what the
// pages and the status bar show. Screenshots of every page as the evening
// leaves them go to the build folder's screenshots/. Then, in a world of its
// own, every handler of the event table is shown to do something when its
// event comes, but the two that do nothing by design.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/tooltip.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ComboText.h"
#include "FakeClockDevice.h"
#include "FakeController.h"
#include "FakeEepromDevice.h"
#include "FakeLogDevice.h"
#include "FakeStatusDevice.h"
#include "FakeUserAreaDevice.h"
#include "Korvane-ControlFrm.h"
#include "Korvane-Interface.h"
#include "LayoutCheck.h"
#include "ModalDialogs.h"
#include "PollWorld.h"
#include "RecordingDesktop.h"
#include "RecordingReporter.h"
#include "Traffic.h"
#include "TestWorld.h"
#include "UserActions.h"
#include "link/Korvane-E2Names.h"
#include "platform/Cp1252.h"
#include "platform/TimeSource.h"

namespace {
using Frm = Korvane_ControlFrm;

std::string FileBytes(const wxString& path) {
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FixedClock : public TimeSource {
public:
    wxDateTime Now() override { return wxDateTime(17, wxDateTime::Nov, 2014, 20, 15, 0); }
};

// Answers the dialogs in the order the test queued the answers, and notes
// what each dialog showed.
class ScriptedDialogs : public ModalDialogs {
public:
    struct Answer {
        int result;
        wxString text; // the path or the entered text
    };
    struct Shown {
        wxString title;    // text entry: its title; file dialog: its message
        wxString message;  // text entry: its message; file dialog: its wildcard
        wxString proposed; // the text or file name it proposed
    };
    int ShowFileDialog(wxFileDialog& dialog, wxString* path) override {
        shown.push_back({dialog.GetMessage(), dialog.GetWildcard(), dialog.GetFilename()});
        return Take(path);
    }
    int ShowTextEntry(wxTextEntryDialog& dialog, wxString* value) override {
        wxString message;
        for (wxWindow* w : Descendants(&dialog))
            if (auto* t = dynamic_cast<wxStaticText*>(w)) message += t->GetLabel();
        shown.push_back({dialog.GetTitle(), message, dialog.GetValue()});
        return Take(value);
    }
    void Queue(int result, const wxString& text = wxString()) { answers.push_back({result, text}); }

    std::deque<Answer> answers;
    std::vector<Shown> shown;
    bool expectAnswers = true; // false: a dialog without a queued answer is cancelled quietly

private:
    int Take(wxString* text) {
        if (answers.empty()) {
            if (expectAnswers) ADD_FAILURE() << "a dialog the test did not expect";
            return wxID_CANCEL;
        }
        const Answer a = answers.front();
        answers.pop_front();
        if (text) *text = a.text;
        return a.result;
    }
};

// Records as the poll tests' desktop does; started scripts really run.
class EveningDesktop : public RecordingDesktop {
public:
    bool Start(const std::vector<wxString>& argv) override {
        RecordingDesktop::Start(argv);
        return Desktop::Start(argv);
    }
};

// The names the controller's user area holds before the evening.
const char* const kDeviceSockets[12] = {"Filter", "Heizer",  "CO2",     "Kühler", "Licht", "Pumpe2",
                                        "Reserve", "Dose8",  "Nachts",  "Tags",   "Alarm", "Leer"};
const char* const kDeviceLights[6] = {"Tageslicht", "Blau", "Rot", "Weiss", "Sonne", "Mond"};

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// The user-area text of the given captions.
wxString UserText(const std::vector<wxString>& sockets, const std::vector<wxString>& lights) {
    wxString text;
    for (size_t i = 0; i < sockets.size(); ++i) text << wxString::Format(wxT("S%zu"), i) << sockets[i] << wxT("|");
    for (size_t i = 0; i < lights.size(); ++i) text << wxString::Format(wxT("L%zu"), i) << lights[i] << wxT("|");
    return text;
}

// Records whose report lines the steps look for.
const FakeLogDevice::Mess kMess = {{1, 4, 1}, -284, 755, 1234, 4095};
const FakeLogDevice::Dimmer kDimmer = {{3, 12, 8}, 15, {50, 0, 0, 100, 0, 0}};
const wchar_t* const kMessLine = L"\n0001, 04.01. 01:00, -28,4°C, 7,55pH, 1234µS/cm, -0,01pH";
const wchar_t* const kDimmerLine = L"\n0001, 12.03. 08:15, Licht1: 50%, Licht4: 100%";
const wchar_t* const kLogTitle = L"Langzeitprotokoll vom 17.11.2014 um 20:15:00 des Gerätes: Korvane+-001";

const wxColour kGood(0, 255, 0), kWarning(255, 192, 203);
const long kInfo = wxOK | wxICON_INFORMATION | wxSTAY_ON_TOP;

// The program, the home folder, the program folder and the controller of
// one test: the evening's steps share one, the handler check has its own.
struct World : TestWorld<EveningDesktop, ScriptedDialogs> {
    wxString progDir = NewFolder("prog");
    Bytes startEeprom;

    World() : TestWorld(kStatusDevice | kEepromDevice | kLogDevice | kUserAreaDevice | kClockDevice) {
        UseTime(std::make_unique<FixedClock>());
        // The alarm script notes each run as its argument count and its arguments in <>.
        std::ofstream script((progDir + wxT("RangeError.cmd")).fn_str());
        script << "n=$#\nfor a in \"$@\"; do n=\"$n <$a>\"; done\n"
               << "echo \"$n\" >> \"$(dirname \"$0\")/alarms.txt\"\n";
        // The controller keeps the image that the pages show and save unchanged.
        Korvane_Interface fresh;
        startEeprom = FakeEepromDevice::ImageBytes(fresh);
        eeprom->SetEeprom(startEeprom);
        std::vector<wxString> sockets, lights;
        for (const char* s : kDeviceSockets) sockets.push_back(U(s));
        for (const char* l : kDeviceLights) lights.push_back(U(l));
        userArea->SetStored(cp1252::Encode(UserText(sockets, lights)));
        // The status follows the log: a whole reset empties it.
        log->OnReset([this](long selector) {
            if (selector == 0) status->Update([](FakeStatus& s) { s.logAnz = 0; });
        });
    }

    // As the application's start: the window with no parent, id 1, its title
    // and style, made the top window and shown. Only the program folder is
    // the test's.
    void StartProgram() {
        Frm::BuildOptions options;
        options.sAppDir = progDir;
        frame = new Frm(nullptr, 1, wxT("Korvane-Control"), wxDefaultPosition, wxDefaultSize, KORVANE_FRAME_STYLE,
                        options);
        wxTheApp->SetTopWindow(frame);
        frame->Show(true);
    }
    // The close box.
    bool Quit() {
        wxWeakRef<wxWindow> ref(frame);
        CloseFrame(frame);
        frame = nullptr;
        return !ref;
    }

    wxString Docs(const wxString& name) const { return home + wxT("Eigene Dateien/") + name; }
    std::vector<std::string> AlarmRuns() const {
        std::vector<std::string> lines;
        std::ifstream in((progDir + wxT("alarms.txt")).fn_str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};
std::unique_ptr<World> world; // the running test's

Frm* F() { return world->frame; }
wxString Field(int i) { return F()->WxStatusBarMain->GetStatusText(i); }
std::string Traffic() { return Hex(world->fake.Commands()); }

// A tick of the main timer, delivered through the window's event table.
void Tick() {
    F()->WxTimerMain->Stop();
    wxTimerEvent event(*F()->WxTimerMain);
    F()->GetEventHandler()->ProcessEvent(event);
}

// The user picks the entry that reads `text`.
void ChooseText(wxComboBox* box, const wxString& text) {
    const int at = box->FindString(text, true);
    ASSERT_NE(at, wxNOT_FOUND) << box->GetName().utf8_str() << " has no " << text.utf8_str();
    Choose(box, at);
}

wxString Label(wxControl* w) { return w->GetLabelText(); }

// What the pages show of the settings the evening changes.
struct ShownSettings {
    wxString lightOnHour, timerOnHour, tempMax;
    bool operator==(const ShownSettings& o) const {
        return lightOnHour == o.lightOnHour && timerOnHour == o.timerOnHour && tempMax == o.tempMax;
    }
};
std::ostream& operator<<(std::ostream& os, const ShownSettings& s) {
    return os << "light " << s.lightOnHour.utf8_str() << ", timer " << s.timerOnHour.utf8_str() << ", max "
              << s.tempMax.utf8_str();
}
ShownSettings Shown() {
    return {F()->WxComboBoxDimmerLicht1EinStunde->GetValue(), F()->WxComboBoxTimersTimer1EinStundeWert->GetValue(),
            F()->WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert->GetValue()};
}
void Edit(const ShownSettings& s) {
    ChooseText(F()->WxComboBoxDimmerLicht1EinStunde, s.lightOnHour);
    ChooseText(F()->WxComboBoxTimersTimer1EinStundeWert, s.timerOnHour);
    ChooseText(F()->WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert, s.tempMax);
}
const ShownSettings kStartSettings = {wxT("09"), wxT("09"), wxT("33,0")};
const ShownSettings kEveningSettings = {wxT("10"), wxT("05"), wxT("30,0")};

// The captions the status page shows.
std::vector<wxString> SocketCaptions() {
    std::vector<wxString> out;
    for (const auto& s : F()->SwitchList) out.push_back(Label(s.pLabel));
    return out;
}
std::vector<wxString> LightCaptions() {
    std::vector<wxString> out;
    for (const auto& l : F()->StatusDimmerList) out.push_back(Label(l.pButton));
    return out;
}
// Each caption also stands on its settings page's group box.
void ExpectCaptionsOnBothPlaces() {
    for (const auto& s : F()->SwitchList) EXPECT_EQ(Label(s.pGroupBox), Label(s.pLabel)) << s.sName.utf8_str();
    for (const auto& l : F()->StatusDimmerList) EXPECT_EQ(Label(l.pGroupBox), Label(l.pButton)) << l.sName.utf8_str();
}
std::vector<wxString> Names(const char* const* names, size_t n) {
    std::vector<wxString> out;
    for (size_t i = 0; i < n; ++i) out.push_back(U(names[i]));
    return out;
}

// One world per test, made before it and gone after it.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<World>();
        world->StartProgram();
    }
    void TearDown() override {
        world.reset();
    }
};

// The first tick, from the event loop, has read the configuration and the
// names and polled the status twice.
void AwaitTheFirstRead() {
    wxStopWatch watch;
    while (world->fake.CommandCount(0xE4) < 2 && watch.Time() < 30000) PumpEvents(50);
    PumpEvents(50);
}

// The evening is one story: each step needs what the steps before it left,
// so the steps run in order inside one test and each reports itself.
class Evening : public WorldTest {
protected:
    using Step = void (Evening::*)();
    void Run(const char* name, Step step) {
        SCOPED_TRACE(name);
        world->fake.ClearReceived();
        world->reporter.messages.clear();
        world->dialogs.shown.clear();
        world->desktop.Reset();
        (this->*step)();
        EXPECT_TRUE(world->dialogs.answers.empty()) << "a dialog the step expected did not come";
        world->dialogs.answers.clear();
        if (F()) {
            EXPECT_EQ(F()->lDeviceDepth, 0);
        }
        EXPECT_FALSE(wxIsBusy()) << "busy state left set";
    }

public: // the steps, named by the test in the evening's order
    void S01_StartsInAnEmptyHomeWithTheSettingsOfNoFile();
    void S02_WithoutAnAdapterTheTickFindsNoPort();
    void S03_TheAdapterAppearsAndTheFirstTickReadsEverything();
    void S04_RenamesASocketAndALight();
    void S05_EditsAndWritesTheConfiguration();
    void S06_SavesAsXmlAndRawImageAndLoadsEachBack();
    void S07_ATemperatureAboveItsLimitRunsTheAlarmScript();
    void S08_TheFullLogIsSavedAutomaticallyAndReset();
    void S09_ReadsAndSavesTheLogByHand();
    void S10_SavesTheSettingsFile();
    void S11_QuitsAndStartsAgainWithEverySettingAndName();

protected:
    ShownSettings written; // what the pages showed when the configuration was written
    std::vector<long> writtenImage;
};

// Pictures of every page as the evening left them, kept in the build folder
// for a person to look at.
void SaveScreenshotsOfEveryPage() {
    Frm* f = F();
    const struct {
        wxPanel* page;
        const char* name;
    } pages[] = {{f->WxPanelStatus, "status"},     {f->WxPanelSensoren, "sensoren"}, {f->WxPanelDimmer, "dimmer"},
                 {f->WxPanelTimer, "timer"},       {f->WxPanelSchalter, "schalter"}, {f->WxPanelProtokoll, "protokoll"},
                 {f->WxPanelSetup, "setup"},       {f->WxPanelAbout, "about"},       {f->WxPanelStroemung, "stroemung"}};
    for (const auto& p : pages) {
        f->WxTimerMain->Stop(); // no tick while the pictures are taken
        if (SavePageScreenshot(f, p.page, wxT("e2e-") + wxString::FromAscii(p.name)).empty())
            std::fprintf(stderr, "no screenshot of the page %s\n", p.name);
    }
}
} // namespace

#define STEP(name) {#name, &Evening::name}

TEST_F(Evening, FromAnEmptyHomeToTheNextStart) {
    const struct {
        const char* name;
        Step step;
    } steps[] = {STEP(S01_StartsInAnEmptyHomeWithTheSettingsOfNoFile),
                 STEP(S02_WithoutAnAdapterTheTickFindsNoPort),
                 STEP(S03_TheAdapterAppearsAndTheFirstTickReadsEverything),
                 STEP(S04_RenamesASocketAndALight),
                 STEP(S05_EditsAndWritesTheConfiguration),
                 STEP(S06_SavesAsXmlAndRawImageAndLoadsEachBack),
                 STEP(S07_ATemperatureAboveItsLimitRunsTheAlarmScript),
                 STEP(S08_TheFullLogIsSavedAutomaticallyAndReset),
                 STEP(S09_ReadsAndSavesTheLogByHand),
                 STEP(S10_SavesTheSettingsFile),
                 STEP(S11_QuitsAndStartsAgainWithEverySettingAndName)};
    for (const auto& s : steps) {
        Run(s.name, s.step);
        if (HasFatalFailure()) break; // the later steps would start from a broken evening
    }
    if (F()) SaveScreenshotsOfEveryPage();
}

void Evening::S01_StartsInAnEmptyHomeWithTheSettingsOfNoFile() {
    Frm* f = F();
    EXPECT_TRUE(f->IsShown());
    EXPECT_EQ(wxTheApp->GetTopWindow(), f);
    EXPECT_EQ(f->GetTitle(), wxT("Korvane-Control"));
    EXPECT_EQ(Field(1), wxT(" COMxx Bereit"));
    EXPECT_EQ(Traffic(), "");
    // No settings file: the settings take their empty texts.
    EXPECT_EQ(f->WxComboBoxSetupPICKommunikationCfgCommTimerOutWert->GetValue(), wxT("250"));
    EXPECT_EQ(f->pInterface->lComTimeOut, 250);
    EXPECT_EQ(f->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert->GetValue(), wxT("000"));
    EXPECT_EQ(f->WxComboBoxSetupPICEinstellungenLichtBurnHoursWert->GetValue(), wxT("00"));
    EXPECT_EQ(f->WxComboBoxSetupPICKommunikationTimeSetFunction->GetValue(), wxT("AutoCalibrate"));
    for (wxCheckBox* box : {f->WxCheckBoxSetupPICApplicationsControlDimValsAsProzent,
                            f->WxCheckBoxSetupPICApplicationsControlSoftwareAlarm,
                            f->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm,
                            f->WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig})
        EXPECT_FALSE(box->GetValue()) << box->GetName().utf8_str();
    EXPECT_FALSE(f->WxToggleButtonSetupPCInterfaceComPortUSBIP->GetValue());
    EXPECT_FALSE(f->WxToggleButtonSetupPCInterfaceComPortUSBIP->IsEnabled()); // no connection script
    // Nothing read yet: the layout's names and the value lists' first texts.
    EXPECT_EQ(Label(f->SwitchList[1].pLabel), wxT("Steckdose2"));
    EXPECT_EQ(Label(f->StatusDimmerList[1].pButton), wxT("Licht2"));
    EXPECT_EQ(f->WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert->GetValue(), wxT("51,1"));
    EXPECT_FALSE(wxFileExists(f->sProgIniFile));
    // The first tick is armed.
    EXPECT_TRUE(f->WxTimerMain->IsRunning());
    EXPECT_EQ(f->WxTimerMain->GetInterval(), 500);
    EXPECT_TRUE(f->bFirstRead);
}

void Evening::S02_WithoutAnAdapterTheTickFindsNoPort() {
    Tick();
    EXPECT_EQ(Traffic(), "");
    EXPECT_EQ(Field(1), wxT(" Keine COM"));
    EXPECT_EQ(F()->WxComboBoxSetupPCInterfaceComPortWert->GetValue(), wxT(""));
    EXPECT_FALSE(F()->WxStaticTextMain->IsShown());
    EXPECT_TRUE(F()->bFirstRead);
    EXPECT_FALSE(F()->WxTimerMain->IsRunning()); // polling is off: the user acts next
}

void Evening::S03_TheAdapterAppearsAndTheFirstTickReadsEverything() {
    world->desktop.OnePort(world->port);
    Click(F()->WxButtonSetupPCInterfaceComPortAutoSet);
    EXPECT_EQ(F()->WxComboBoxSetupPCInterfaceComPortWert->GetValue(), world->port);
    ASSERT_EQ(F()->WxComboBoxSetupPCInterfaceComPortWert->GetCount(), 1u);
    EXPECT_EQ(F()->WxComboBoxSetupPCInterfaceComPortWert->GetString(0), world->port);
    EXPECT_EQ(Field(1), wxT(" ") + world->port + wxT(" Bereit"));
    ASSERT_TRUE(F()->WxTimerMain->IsRunning()); // the new port is read half a second later
    EXPECT_EQ(F()->WxTimerMain->GetInterval(), 500);

    // The tick comes from the event loop.
    AwaitTheFirstRead();
    const std::string traffic = Traffic();
    const std::string poll = "E5 E1 E5 E2 E3 E4";
    ASSERT_EQ(traffic.rfind("E5 E1 E7 E0", 0), 0u) << traffic; // probe, configuration, names
    EXPECT_EQ(traffic.substr(traffic.size() - 2 * poll.size() - 1), poll + " " + poll) << traffic;
    EXPECT_EQ(world->fake.CommandCount(0xE7), 1);
    EXPECT_FALSE(F()->bFirstRead);
    EXPECT_FALSE(F()->WxTimerMain->IsRunning());
    EXPECT_TRUE(world->reporter.messages.empty());

    Frm* f = F();
    // The status.
    EXPECT_EQ(Field(1), wxT(" ") + world->port + wxT(" Bereit"));
    EXPECT_EQ(Field(2), wxT(" "));
    EXPECT_EQ(f->WxStaticTextStatusMesswerteTeWert->GetLabel(), wxT("25,0 "));
    EXPECT_EQ(f->WxStaticTextStatusMesswerteZeit->GetLabel(), wxT("12:30:00 sz"));
    EXPECT_EQ(f->WxStaticTextSetupPICKommunikationFirmwareVersionWert->GetLabel(), wxT("201.008 Build 12"));
    EXPECT_TRUE(f->WxStaticTextMain->IsShown());
    EXPECT_EQ(f->WxStaticTextMain->GetLabel(), wxT("Korvane+-001"));
    EXPECT_EQ(f->WxStaticTextMain->GetBackgroundColour(), kGood);
    EXPECT_EQ(Label(f->WxButtonSetupPICKommunikationKennungWert), wxT("Korvane+-001  250"));
    EXPECT_EQ(f->WxStaticTextProtokollOptionenAnzahlDatenSetsWert->GetLabel(), wxT("100"));
    // The configuration.
    EXPECT_EQ(Shown(), kStartSettings);
    EXPECT_EQ(f->WxComboBoxSensorenTemperaturAlarmLimitMinOKWert->GetValue(), wxT("22,0"));
    // The names.
    EXPECT_EQ(SocketCaptions(), Names(kDeviceSockets, 12));
    EXPECT_EQ(LightCaptions(), Names(kDeviceLights, 6));
    ExpectCaptionsOnBothPlaces();
}

void Evening::S04_RenamesASocketAndALight() {
    world->dialogs.Queue(wxID_OK, wxT("Pumpe"));
    Click(F()->WxButtonStatusSchaltleiste1Dose2);
    ASSERT_EQ(world->dialogs.shown.size(), 1u);
    EXPECT_EQ(world->dialogs.shown[0].title, wxT("Steckdosen-Name"));
    EXPECT_EQ(world->dialogs.shown[0].message, wxT("Schaltleiste1, Steckdose2"));
    EXPECT_EQ(world->dialogs.shown[0].proposed, wxT("Heizer"));
    EXPECT_EQ(Label(F()->WxButtonStatusSchaltleiste1Dose2), wxT("Pumpe"));
    EXPECT_EQ(Label(F()->WxStaticBoxSchalterSchaltleiste1Steckdose2), wxT("Pumpe"));

    world->dialogs.Queue(wxID_OK, wxT("Mondlicht"));
    Click(F()->WxButtonStatusDimmerLicht2);
    ASSERT_EQ(world->dialogs.shown.size(), 2u);
    EXPECT_EQ(world->dialogs.shown[1].title, wxT("Licht-Name"));
    EXPECT_EQ(world->dialogs.shown[1].proposed, wxT("Licht2"));
    EXPECT_EQ(Label(F()->WxButtonStatusDimmerLicht2), wxT("Mondlicht"));
    EXPECT_EQ(Label(F()->WxStaticBoxDimmerLicht2), wxT("Mondlicht"));
    ExpectCaptionsOnBothPlaces();
    EXPECT_EQ(Traffic(), ""); // the names go out with the settings file
}

void Evening::S05_EditsAndWritesTheConfiguration() {
    // A shorter wait for the controller's answers first.
    ChooseText(F()->WxComboBoxSetupPICKommunikationCfgCommTimerOutWert, wxT("100"));
    EXPECT_EQ(F()->pInterface->lComTimeOut, 100);
    Edit(kEveningSettings);
    EXPECT_EQ(Shown(), kEveningSettings);
    EXPECT_EQ(world->eeprom->Eeprom(), world->startEeprom) << "nothing is sent before the write";

    Click(F()->WxButtonSetupPICKommunikationWriteConfig);
    ASSERT_EQ(world->reporter.messages.size(), 1u);
    EXPECT_EQ(world->reporter.messages[0].text, wxString(L"Übertragung der Konfiguration war OK.."));
    EXPECT_EQ(world->reporter.messages[0].caption, wxT("E2-Konfiguration"));
    EXPECT_EQ(world->reporter.messages[0].style, kInfo);
    EXPECT_EQ(world->eeprom->StoredWrites(), 1);
    EXPECT_EQ(Field(1), wxT(" ") + world->port + wxT(" Bereit"));

    // Exactly the bytes of the three settings changed, and the checksum:
    // light 1 on at 10:00 (1200 half minutes, low byte at 0, its high nibble
    // unchanged), timer 1 on at 05:00 (9000 two-second units at 90..91) and
    // the temperature maximum 30,0 (300 with the alarm bit, low byte at 181).
    Bytes expected = world->startEeprom;
    expected[0] = 1200 & 0xFF;
    expected[90] = 9000 & 0xFF;
    expected[91] = 9000 >> 8;
    expected[181] = 300 & 0xFF;
    expected = FakeEepromDevice::WithChecksum(expected);
    const Bytes got = world->eeprom->Eeprom();
    std::vector<int> changed;
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i] != world->startEeprom[i]) changed.push_back(static_cast<int>(i));
    EXPECT_EQ(changed, (std::vector<int>{0, 90, 91, 181, 255}));
    EXPECT_EQ(Hex(got), Hex(expected));

    written = Shown();
    writtenImage.assign(F()->pInterface->lE2Values, F()->pInterface->lE2Values + E2_IMAGE_ANZ);
}

void Evening::S06_SavesAsXmlAndRawImageAndLoadsEachBack() {
    const wxString xml = world->home + wxT("Korvane+.xml");
    const wxString raw = world->home + wxT("Korvane+.cfg");
    world->dialogs.Queue(wxID_OK, xml);
    Click(F()->WxButtonSetupPICKommunikationSaveConfig);
    world->dialogs.Queue(wxID_OK, raw);
    Click(F()->WxButtonSetupPICKommunikationSaveConfig);
    ASSERT_EQ(world->dialogs.shown.size(), 2u);
    EXPECT_EQ(world->dialogs.shown[0].title, wxT("Konfiguration sichern"));
    EXPECT_EQ(world->dialogs.shown[0].proposed, wxT("Korvane+.xml"));
    EXPECT_TRUE(world->reporter.messages.empty());
    const std::string xmlText = FileBytes(xml);
    EXPECT_NE(xmlText.find("<Korvane "), std::string::npos) << xmlText.substr(0, 200);
    EXPECT_NE(xmlText.find("E2_TE_ALARMHI"), std::string::npos);
    EXPECT_EQ(FileBytes(raw).size(), 820u);

    const ShownSettings other = {wxT("11"), wxT("06"), wxT("25,0")};
    for (const wxString& file : {xml, raw}) {
        SCOPED_TRACE(file.utf8_str().data());
        Edit(other);
        EXPECT_EQ(Shown(), other);
        world->dialogs.Queue(wxID_OK, file);
        Click(F()->WxButtonSetupPICKommunikationLoadConfig);
        EXPECT_EQ(Shown(), written);
        EXPECT_EQ(std::vector<long>(F()->pInterface->lE2Values, F()->pInterface->lE2Values + E2_IMAGE_ANZ),
                  writtenImage);
    }
    EXPECT_EQ(world->dialogs.shown.back().title, wxT("Konfiguration laden"));
    EXPECT_TRUE(world->reporter.messages.empty());
    EXPECT_EQ(Traffic(), ""); // files only
}

void Evening::S07_ATemperatureAboveItsLimitRunsTheAlarmScript() {
    Click(F()->WxCheckBoxSetupPICApplicationsControlSoftwareAlarm, true);
    world->status->Update([](FakeStatus& s) { s.temperature = 312; });
    Tick();
    EXPECT_EQ(F()->WxStaticTextStatusMesswerteTeWert->GetLabel(), wxT("31,2 "));
    EXPECT_EQ(Field(2), wxT(" Temperatur - Grenzwertverletzung(en) erkannt.."));
    ASSERT_EQ(world->desktop.started.size(), 1u);
    EXPECT_EQ(world->desktop.started[0].back(), wxT("Temperatur :"));
    EXPECT_EQ(world->desktop.bells, 0);
    wxStopWatch watch;
    while (world->AlarmRuns().empty() && watch.Time() < 30000) wxMilliSleep(20);
    EXPECT_EQ(world->AlarmRuns(), (std::vector<std::string>{"3 <max> <T> <Temperatur :>"}));

    world->status->Update([](FakeStatus& s) { s.temperature = 250; });
    Tick();
    EXPECT_EQ(F()->WxStaticTextStatusMesswerteTeWert->GetLabel(), wxT("25,0 "));
    EXPECT_EQ(Field(2), wxT(" "));
    EXPECT_EQ(world->desktop.started.size(), 1u);
}

void Evening::S08_TheFullLogIsSavedAutomaticallyAndReset() {
    world->log->Clear();
    world->log->Add(FakeLogDevice::Record(kMess));
    world->log->AddRandom(400, 11);
    Click(F()->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm, true);
    world->status->Update([](FakeStatus& s) { s.logAnz = 8190; });
    Tick();
    EXPECT_EQ(world->log->Resets(), std::vector<long>{0});
    EXPECT_EQ(world->log->Count(), 0);
    EXPECT_EQ(Field(2), wxString(L" Protokoll-AutoSave ausgeführt.."));
    EXPECT_TRUE(world->reporter.messages.empty());
    // The nested poll after the reset shows the emptied log.
    EXPECT_EQ(F()->WxStaticTextProtokollOptionenAnzahlDatenSetsWert->GetLabel(), wxT("0"));
    const wxString saved = world->Docs(wxT("Korvane_2014-11-17_AutoSave.log"));
    ASSERT_TRUE(wxFileExists(saved));
    const wxString text = cp1252::Decode(FileBytes(saved));
    EXPECT_TRUE(text.StartsWith(kLogTitle)) << text.Left(100).utf8_str();
    EXPECT_NE(text.find(kMessLine), wxString::npos);
    EXPECT_EQ(F()->WxMemoProtokollText->GetValue(), text);

    Tick();
    EXPECT_EQ(Field(2), wxT(" "));
    EXPECT_EQ(world->log->Resets(), std::vector<long>{0});
}

void Evening::S09_ReadsAndSavesTheLogByHand() {
    world->log->Add(FakeLogDevice::Record(kDimmer));
    world->log->AddRandom(50, 12);
    Click(F()->WxButtonProtokollClear);
    EXPECT_EQ(F()->WxMemoProtokollText->GetValue(), wxT(""));
    Click(F()->WxButtonProtokollRead);
    const wxString field = F()->WxMemoProtokollText->GetValue();
    EXPECT_TRUE(field.StartsWith(kLogTitle)) << field.Left(100).utf8_str();
    EXPECT_NE(field.find(kDimmerLine), wxString::npos);
    EXPECT_EQ(field.find(kMessLine), wxString::npos); // that one went with the reset

    const wxString file = world->home + wxT("Korvane+_2014-11-17.log");
    world->dialogs.Queue(wxID_OK, file);
    Click(F()->WxButtonProtokollSave);
    ASSERT_EQ(world->dialogs.shown.size(), 1u);
    EXPECT_EQ(world->dialogs.shown[0].title, wxT("Protokoll sichern"));
    EXPECT_EQ(world->dialogs.shown[0].proposed, wxT("Korvane+_2014-11-17.log"));
    EXPECT_EQ(FileBytes(file), cp1252::Encode(field));
    EXPECT_TRUE(world->reporter.messages.empty());
}

void Evening::S10_SavesTheSettingsFile() {
    Frm* f = F();
    Click(f->WxCheckBoxSetupPICApplicationsControlDimValsAsProzent, true);
    ChooseText(f->WxComboBoxSetupPICEinstellungenLichtBurnHoursWert, wxT("50"));
    Click(f->WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig, true);
    ChooseText(f->WxComboBoxSetupPICKommunikationTimeSetFunction, wxT("Ign.Calibrate"));
    ChooseText(f->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, wxT("010"));
    f->WxTimerMain->Stop();

    Choose(f->WxComboBoxStatusSignaleCommandChoice, 1);
    EXPECT_EQ(f->WxComboBoxStatusSignaleCommandChoice->GetValue(), wxT("Save-IniFile"));
    ASSERT_TRUE(f->WxButtonStatusSignaleCommandExec->IsEnabled());
    Click(f->WxButtonStatusSignaleCommandExec);
    EXPECT_TRUE(f->WxTimerMain->IsRunning()); // the poll after it, with the new interval
    EXPECT_EQ(f->WxTimerMain->GetInterval(), 9000);
    f->WxTimerMain->Stop();
    EXPECT_TRUE(f->WxButtonStatusSignaleCommandExec->IsEnabled());
    EXPECT_EQ(Field(1), wxT(" ") + world->port + wxT(" Bereit"));
    EXPECT_TRUE(world->reporter.messages.empty());
    ASSERT_TRUE(wxFileExists(f->sProgIniFile));
    EXPECT_EQ(f->sProgIniFile, world->Docs(wxT("Korvane-Control.ini")));
    // The names went to the controller too, then the status was polled.
    const Bytes stored = world->userArea->Area();
    const std::string area(stored.begin(), stored.end());
    const std::string text = cp1252::Encode(UserText(SocketCaptions(), LightCaptions()));
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04zu", text.size());
    EXPECT_EQ(area.substr(0, 4 + text.size()), digits + text);
    EXPECT_NE(text.find("S1Pumpe|"), std::string::npos);
    EXPECT_NE(text.find("L1Mondlicht|"), std::string::npos);
    const std::string traffic = Traffic();
    EXPECT_NE(traffic.find("DF"), std::string::npos) << traffic;
    EXPECT_EQ(traffic.substr(traffic.size() - 5), "E3 E4") << traffic;
}

void Evening::S11_QuitsAndStartsAgainWithEverySettingAndName() {
    const std::vector<wxString> sockets = SocketCaptions(), lights = LightCaptions();
    ASSERT_TRUE(world->Quit());
    world->fake.ClearReceived();
    world->StartProgram();
    Frm* f = F();
    EXPECT_EQ(Traffic(), "");
    EXPECT_TRUE(world->reporter.messages.empty());
    // The settings file's names and settings, before the controller is asked.
    EXPECT_EQ(SocketCaptions(), sockets);
    EXPECT_EQ(LightCaptions(), lights);
    ExpectCaptionsOnBothPlaces();
    EXPECT_EQ(f->WxComboBoxSetupPICKommunikationCfgCommTimerOutWert->GetValue(), wxT("100"));
    EXPECT_EQ(f->pInterface->lComTimeOut, 100);
    EXPECT_TRUE(f->WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->GetValue());
    EXPECT_TRUE(f->WxCheckBoxSetupPICApplicationsControlSoftwareAlarm->GetValue());
    EXPECT_TRUE(f->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->GetValue());
    EXPECT_TRUE(f->WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig->GetValue());
    EXPECT_EQ(f->WxComboBoxSetupPICEinstellungenLichtBurnHoursWert->GetValue(), wxT("50"));
    EXPECT_EQ(f->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert->GetValue(), wxT("010"));
    EXPECT_EQ(f->WxComboBoxSetupPICKommunikationTimeSetFunction->GetValue(), wxT("Ign.Calibrate"));
    EXPECT_FALSE(f->WxToggleButtonSetupPCInterfaceComPortUSBIP->GetValue());
    EXPECT_TRUE(f->bFirstRead);
    ASSERT_TRUE(f->WxTimerMain->IsRunning());
    EXPECT_EQ(f->WxTimerMain->GetInterval(), 500);

    // The first tick, from the event loop, reads the configuration and the names again.
    AwaitTheFirstRead();
    f->WxTimerMain->Stop();
    EXPECT_EQ(Traffic().rfind("E5 E1 E7 E0", 0), 0u) << Traffic();
    EXPECT_EQ(Shown(), written);
    EXPECT_EQ(SocketCaptions(), sockets);
    EXPECT_EQ(LightCaptions(), lights);
    ExpectCaptionsOnBothPlaces();
    EXPECT_EQ(Field(1), wxT(" ") + world->port + wxT(" Bereit"));
    EXPECT_EQ(Field(2), wxT(" "));
    EXPECT_EQ(Label(f->WxButtonSetupPICKommunikationKennungWert), wxT("Korvane+-001  100"));
    EXPECT_TRUE(world->reporter.messages.empty());
}

// ---- every handler of the event table does something ----
namespace {
struct Peek : Frm {
    static const wxEventTableEntry* Entries() { return sm_eventTable.entries; }
};

// What the window, the controller, the desktop, the dialogs and the files
// show at one moment, one text per item.
std::vector<std::string> Fingerprint() {
    Frm* f = F();
    std::vector<std::string> out;
    auto add = [&out](const wxString& s) { out.push_back(std::string(s.utf8_str())); };
    for (wxWindow* w : Descendants(f)) {
        wxString s;
        s << w->GetName() << wxT("#") << w->GetId() << wxT(" e") << w->IsThisEnabled() << wxT(" s") << w->IsShown()
          << wxT(" [") << ControlText(w) << wxT("] bg") << w->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX);
        if (wxToolTip* tip = w->GetToolTip()) s << wxT(" tip:") << tip->GetTip();
        if (auto* c = dynamic_cast<wxCheckBox*>(w)) s << wxT(" v") << c->GetValue();
        if (auto* t = dynamic_cast<wxToggleButton*>(w)) s << wxT(" v") << t->GetValue();
        if (auto* c = dynamic_cast<wxComboBox*>(w)) {
            s << wxT(" n") << c->GetCount() << wxT(" sel") << c->GetSelection();
            if (c->GetCount() > 0) s << wxT(" ") << c->GetString(0) << wxT("..") << c->GetString(c->GetCount() - 1);
        }
        if (auto* t = dynamic_cast<wxTextCtrl*>(w)) s << wxT(" ed") << t->IsEditable();
        add(s);
    }
    for (int i = 0; i < f->WxStatusBarMain->GetFieldsCount(); ++i) add(wxT("field ") + Field(i));
    Korvane_Interface* k = f->pInterface;
    add(wxString::Format(wxT("first %d timer %d/%d dim %ld timeout %ld ident %s"), f->bFirstRead,
                         f->WxTimerMain->IsRunning(), f->WxTimerMain->GetInterval(), f->lDimScale, k->lComTimeOut,
                         wxString::FromAscii(k->szKennung)));
    add(wxT("image ") + wxString::FromAscii(Hex(FakeEepromDevice::ImageBytes(*k)).c_str()));
    add(wxT("traffic ") + wxString::FromAscii(Traffic().c_str()));
    add(wxT("eeprom ") + wxString::FromAscii(Hex(world->eeprom->Eeprom()).c_str()));
    add(wxT("area ") + wxString::FromAscii(Hex(world->userArea->Area()).c_str()));
    add(wxString::Format(wxT("resets %zu clock "), world->log->Resets().size()) +
        wxString::FromAscii(Hex(world->clock->ClockBytes()).c_str()) + wxT(" calib ") +
        wxString::FromAscii(Hex(world->clock->CalibBytes()).c_str()));
    const RecordingDesktop& d = world->desktop;
    add(wxString::Format(wxT("messages %zu dialogs %zu runs %zu started %zu urls %zu sleeps %zu bells %d lists %d"),
                         world->reporter.messages.size(), world->dialogs.shown.size(), d.runs.size(), d.started.size(),
                         d.urls.size(), d.sleeps.size(), d.bells, d.portListReads));
    wxArrayString files;
    wxDir::GetAllFiles(world->home, &files);
    files.Sort();
    for (const wxString& file : files)
        add(file + wxString::Format(wxT(" %llu"), static_cast<unsigned long long>(wxFileName::GetSize(file).GetValue())));
    return out;
}

// The first item that differs, or an empty text.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return a[i] + "  ->  " + b[i];
    return a.size() == b.size() ? std::string() : "item count";
}

bool IsMaxOfAPair(wxWindow* w) {
    for (const MinMaxBlock& pair : F()->MinMaxList)
        if (pair.pMax == w) return true;
    return false;
}

#define HANDLER(m) wxCommandEventHandler(Frm::m)

// The window of a controller that was plugged in and read.
class EveryHandler : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world->desktop.OnePort(world->port);
        Click(F()->WxButtonSetupPCInterfaceComPortAutoSet);
        AwaitTheFirstRead();
        ASSERT_FALSE(F()->bFirstRead) << Traffic();
    }
};
} // namespace

TEST_F(EveryHandler, DoesSomethingWhenItsEventComesButTheTwoTimeBoxHandlers) {
    Frm* f = F();
    f->WxTimerMain->Stop();
    world->desktop.runScripts = false;
    world->dialogs.expectAnswers = false; // every dialog is cancelled
    {
        std::ofstream script((world->progDir + wxT("Connect2USBIP.cmd")).fn_str());
        script << "exit 0\n";
    }
    f->ConnectUSBIPName(); // the toggle can be pressed now
    f->WxMemoProtokollText->ChangeValue(wxT("ein Protokoll"));
    SetComboText(f->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, wxT("000"));
    WindowStates states(f);

    // Handlers that do nothing by design, and bindings where the handler
    // finds nothing to do by design (the conductivity boxes have no pair or
    // no list to keep in order).
    const wxEventFunction idle[] = {HANDLER(WxComboBoxUpdatedValidateChoiceTimer),
                                    HANDLER(WxComboBoxUpdatedValidateChoiceDimmer)};
    const std::set<int> idleIds = {f->WxComboBoxSensorenLeitwertKalibrierungRefMinWert->GetId(),
                                   f->WxComboBoxSensorenLeitwertKalibrierungRefMaxWert->GetId(),
                                   f->WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert->GetId(),
                                   f->WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert->GetId()};

    int delivered = 0;
    std::vector<std::string> faults;
    for (const wxEventTableEntry* e = Peek::Entries(); e->m_eventType != wxEVT_NULL; ++e) {
        if (e->m_eventType == wxEVT_CLOSE_WINDOW) continue; // the evening quits through it
        states.Restore();
        f->WxTimerMain->Stop();
        f->bFirstRead = false;
        f->pInterface->lComTimeOut = 100;
        world->dialogs.answers.clear();

        // The automatic-save box shows nothing new: ticked, it forgets a
        // failed save, so the next poll tries again.
        const bool forgetsFailedSave =
            e->m_fn->GetEvtMethod() == HANDLER(WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarmClick);
        f->lAutoSaveFailedAnz = forgetsFailedSave ? 8192 : -1;
        wxWindow* w = e->m_eventType == wxEVT_TIMER ? nullptr : FindById(f, e->m_id);
        std::vector<std::string> before;
        bool sent = false;
        if (e->m_eventType == wxEVT_TIMER) {
            before = Fingerprint();
            wxTimerEvent event(*f->WxTimerMain);
            sent = f->GetEventHandler()->ProcessEvent(event);
        } else if (auto* box = dynamic_cast<wxCheckBox*>(w)) {
            box->SetValue(!box->GetValue());
            before = Fingerprint();
            wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
            event.SetEventObject(box);
            event.SetInt(box->GetValue());
            sent = box->GetEventHandler()->ProcessEvent(event);
        } else if (auto* toggle = dynamic_cast<wxToggleButton*>(w)) {
            toggle->SetValue(!toggle->GetValue());
            before = Fingerprint();
            wxCommandEvent event(wxEVT_TOGGLEBUTTON, toggle->GetId());
            event.SetEventObject(toggle);
            event.SetInt(toggle->GetValue());
            sent = toggle->GetEventHandler()->ProcessEvent(event);
        } else if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
            // Another entry of its list: for a pair's maximum the smallest, so
            // the pair leaves its order; a box without a list is typed into.
            const int n = static_cast<int>(combo->GetCount());
            if (n == 0) combo->ChangeValue(wxT("1"));
            else if (IsMaxOfAPair(combo)) combo->SetSelection(0);
            else combo->SetSelection(combo->GetSelection() == n - 1 ? 0 : n - 1);
            before = Fingerprint();
            wxCommandEvent event(wxEVT_TEXT, combo->GetId());
            event.SetEventObject(combo);
            event.SetString(combo->GetValue());
            sent = combo->GetEventHandler()->ProcessEvent(event);
        } else if (auto* button = dynamic_cast<wxButton*>(w)) {
            before = Fingerprint();
            wxCommandEvent event(wxEVT_BUTTON, button->GetId());
            event.SetEventObject(button);
            sent = button->GetEventHandler()->ProcessEvent(event);
        } else if (auto* link = dynamic_cast<wxHyperlinkCtrl*>(w)) {
            before = Fingerprint();
            wxHyperlinkEvent event(link, link->GetId(), link->GetURL());
            sent = link->GetEventHandler()->ProcessEvent(event);
        } else {
            faults.push_back("no control for id " + std::to_string(e->m_id));
            continue;
        }
        f->WxTimerMain->Stop();
        ++delivered;
        const std::string name = w ? std::string(w->GetName().utf8_str()) : "WxTimerMain";
        if (!sent) {
            faults.push_back(name + ": the event reached no handler");
            continue;
        }
        const std::string change = FirstDifference(before, Fingerprint());
        const wxEventFunction fn = e->m_fn->GetEvtMethod();
        if (forgetsFailedSave) {
            const bool ticked = static_cast<wxCheckBox*>(w)->GetValue();
            if (f->lAutoSaveFailedAnz != (ticked ? -1 : 8192)) faults.push_back(name + ": the failed save not forgotten");
            if (!change.empty()) faults.push_back(name + ": changed " + change);
            continue;
        }
        const bool byDesign = std::find(std::begin(idle), std::end(idle), fn) != std::end(idle) ||
                              (fn == HANDLER(WxComboBoxUpdatedValidateChoiceMinMaxTable) && idleIds.count(e->m_id));
        if (byDesign && !change.empty()) faults.push_back(name + ": does nothing by design, but changed " + change);
        if (!byDesign && change.empty()) faults.push_back(name + ": its handler changed nothing");
    }
    states.Restore();
    f->WxTimerMain->Stop();
    f->lAutoSaveFailedAnz = -1;
    world->dialogs.expectAnswers = true;
    EXPECT_EQ(delivered, 247);
    std::string all;
    for (const std::string& fault : faults) all += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " bindings:\n" << all;
}
