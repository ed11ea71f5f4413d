// The program settings file: what the start-up applies with and without a
// file, the round trip of the nine settings and eighteen captions, and how
// each element form is read. No port is listed, so nothing talks to a device;
// the USB-over-IP script is recorded, not run.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/statbox.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <fstream>
#include <string>
#include <vector>

#include "ComboText.h"
#include "ConfigSamples.h"
#include "ConfigFormat.h"
#include "CountingLog.h"
#include "Korvane-ControlFrm.h"
#include "Korvane-E2Names.h"
#include "Korvane-Interface.h"
#include "LayoutCheck.h"
#include "PollWorld.h"
#include "RecordingDesktop.h"
#include "RecordingReporter.h"
#include "TestWorld.h"
#include "UserActions.h"

namespace {
using Frm = Korvane_ControlFrm;

// The nine controls as the user sees them, in the settings' order.
struct Controls {
    // The timeout appears twice: as the interface's number and as its box's text.
    long timeout;
    wxString timeoutBox;
    bool dimPercent, softAlarm;
    wxString burnHours, interval;
    bool saveLog, setTimeWithConfig;
    wxString clockSet;
    bool usbip;
    // Needed by EXPECT_EQ on whole control sets.
    bool operator==(const Controls& o) const {
        return timeout == o.timeout && timeoutBox == o.timeoutBox && dimPercent == o.dimPercent &&
               softAlarm == o.softAlarm && burnHours == o.burnHours && interval == o.interval &&
               saveLog == o.saveLog && setTimeWithConfig == o.setTimeWithConfig && clockSet == o.clockSet &&
               usbip == o.usbip;
    }
};
// googletest finds this through argument-dependent lookup and uses it to print a Controls in
// failure messages.
void PrintTo(const Controls& c, std::ostream* os) {
    *os << "{" << c.timeout << " ms, box " << c.timeoutBox.utf8_str() << ", dim% " << c.dimPercent << ", alarm "
        << c.softAlarm << ", burn " << c.burnHours.utf8_str() << ", interval " << c.interval.utf8_str()
        << ", savelog " << c.saveLog << ", settime " << c.setTimeWithConfig << ", clock "
        << c.clockSet.utf8_str() << ", usbip " << c.usbip << "}";
}

// What the start-up gives with no settings file.
const Controls kEmptyTexts = {250, wxT("250"), false, false, wxT("00"), wxT("000"), false, false,
                              wxT("AutoCalibrate"), false};

// Reads the ten values in the field order of Controls.
Controls Seen(Frm* f) {
    return {f->pInterface->lComTimeOut,
            f->WxComboBoxSetupPICKommunikationCfgCommTimerOutWert->GetValue(),
            f->WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->GetValue(),
            f->WxCheckBoxSetupPICApplicationsControlSoftwareAlarm->GetValue(),
            f->WxComboBoxSetupPICEinstellungenLichtBurnHoursWert->GetValue(),
            f->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert->GetValue(),
            f->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->GetValue(),
            f->WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig->GetValue(),
            f->WxComboBoxSetupPICKommunikationTimeSetFunction->GetValue(),
            f->WxToggleButtonSetupPCInterfaceComPortUSBIP->GetValue()};
}

// Writes the ten values back in the same order Seen reads them.
void Put(Frm* f, const Controls& c) {
    f->pInterface->lComTimeOut = c.timeout;
    SetComboText(f->WxComboBoxSetupPICKommunikationCfgCommTimerOutWert, c.timeoutBox);
    f->WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->SetValue(c.dimPercent);
    f->WxCheckBoxSetupPICApplicationsControlSoftwareAlarm->SetValue(c.softAlarm);
    SetComboText(f->WxComboBoxSetupPICEinstellungenLichtBurnHoursWert, c.burnHours);
    SetComboText(f->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, c.interval);
    f->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->SetValue(c.saveLog);
    f->WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig->SetValue(c.setTimeWithConfig);
    SetComboText(f->WxComboBoxSetupPICKommunikationTimeSetFunction, c.clockSet);
    f->WxToggleButtonSetupPCInterfaceComPortUSBIP->SetValue(c.usbip);
}

// Binary mode writes the bytes exactly as given, with no line-end translation.
void WriteFile(const wxString& name, const std::string& bytes) {
    std::ofstream out(name.fn_str(), std::ios::binary);
    out << bytes;
}

// A settings file with the given elements under its root.
std::string SettingsFile(const std::string& elements) {
    // Wraps the elements in the Korvane-Control root that the loader expects, after a UTF-8
    // declaration.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Korvane-Control Version=\"201.008\">\n" + elements +
           "</Korvane-Control>\n";
}

// The keys in the order of the settings table, so index i matches sIniValues[i].
const char* const kKeys[9] = {"ComTimeOut",       "DimValsAsPercent",     "SoftAlarm",
                              "DefaultBurnHours", "StatusUpdateIntervall", "SaveLogOnAlarm",
                              "SetTimeWithConfig", "SetTimeWithIgnoreCal", "UseUSBIP"};

// Shares one window with no device for the suite. WindowStates is a snapshot of the built layout
// that each test restores before it changes anything.
class ProgInitsTest : public ::testing::Test {
protected:
    using World = TestWorld<>;
    static void SetUpTestSuite() {
        world = std::make_unique<World>(0); // no device: nothing here reaches the controller
        // Script runs are recorded, not executed.
        world->desktop.runScripts = false;
        frame = world->frame = NewPollFrame(world->Scripts().dir);
        frame->WxTimerMain->Stop();
        // Taken right after construction, before any test changes the controls or the recorded
        // runs.
        atStart = Seen(frame);
        runsAtStart = world->desktop.runs;
        messagesAtStart = world->reporter.messages.size();
        states = std::make_unique<WindowStates>(frame);
    }
    static void TearDownTestSuite() {
        states.reset();
        world.reset();
        frame = nullptr;
    }

    // Each test starts as at start-up: layout restored, no port, empty setting texts and no
    // settings file.
    void SetUp() override {
        states->Restore();
        frame->WxTimerMain->Stop();
        SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, wxEmptyString);
        for (wxString& text : frame->sIniValues) text.clear(); // as at start
        if (wxFileExists(frame->sProgIniFile)) wxRemoveFile(frame->sProgIniFile);
        world->desktop.Reset();
        world->reporter.messages.clear();
    }
    void TearDown() override {
        frame->WxTimerMain->Stop();
        while (wxIsBusy()) wxEndBusyCursor();
    }

    // The start-up's read of this settings file.
    static void StartWith(const std::string& elements) {
        // The home starts empty, so the documents folder must be made before the file can be
        // written.
        wxFileName::Mkdir(wxFileName(frame->sProgIniFile).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        WriteFile(frame->sProgIniFile, SettingsFile(elements));
        frame->LoadProgInits();
        // Loading can arm the timer through the connect script, and the tests want no ticks.
        frame->WxTimerMain->Stop();
    }
    // A reference, so a test can both set a setting's text and read it back.
    static wxString& Text(int key) { return frame->sIniValues[key]; }

    static std::unique_ptr<World> world;
    static Frm* frame; // the world's
    static std::unique_ptr<WindowStates> states;
    static Controls atStart;
    static std::vector<RecordingDesktop::Run> runsAtStart;
    static size_t messagesAtStart;
};
std::unique_ptr<ProgInitsTest::World> ProgInitsTest::world;
Frm* ProgInitsTest::frame = nullptr;
std::unique_ptr<WindowStates> ProgInitsTest::states;
Controls ProgInitsTest::atStart;
std::vector<RecordingDesktop::Run> ProgInitsTest::runsAtStart;
size_t ProgInitsTest::messagesAtStart = 0;

TEST_F(ProgInitsTest, NoSettingsFileGivesTheEmptyTexts) {
    EXPECT_EQ(atStart, kEmptyTexts);
    EXPECT_EQ(messagesAtStart, 0u);
    // The released toggle runs the script with "OFF" at start.
    ASSERT_EQ(runsAtStart.size(), 1u);
    EXPECT_EQ(runsAtStart[0].argv, (std::vector<wxString>{wxT("/bin/sh"), world->scripts->script, wxT("OFF")}));
}

TEST_F(ProgInitsTest, RoundTripOfTheNineSettingsAndTheCaptions) {
    const Controls set = {20, wxT("020"), true, true, wxT("17"), wxT("030"), true, true, wxT("Ign.Calibrate"),
                          true};
    Put(frame, set);
    *frame->pInterface->plComTimeOut = 35; // what the port used last does not count
    std::vector<wxString> captions;
    // The captions hold a non-ASCII letter and the characters &, <, " and >, all of which the
    // writer must escape.
    for (int i = 0; i < 18; ++i) captions.push_back(wxString::Format(L"Näme %d & <\"x\">", i));
    for (int i = 0; i < 12; ++i) frame->SwitchList[i].pLabel->SetLabelText(captions[i]);
    // A light's caption is saved from its Dimmer-page box.
    for (int i = 0; i < 6; ++i) frame->StatusDimmerList[i].pGroupBox->SetLabelText(captions[12 + i]);
    frame->SaveProgInits();
    EXPECT_TRUE(world->reporter.messages.empty());

    // The file's elements in their order.
    wxXmlDocument doc;
    ASSERT_TRUE(configfile::LoadDocument(doc, frame->sProgIniFile));
    EXPECT_EQ(doc.GetRoot()->GetName(), wxT("Korvane-Control"));
    std::vector<wxString> names;
    for (const wxXmlNode* n = doc.GetRoot()->GetChildren(); n; n = n->GetNext())
        if (n->GetType() == wxXML_ELEMENT_NODE) names.push_back(n->GetName());
    // 27 elements: 12 switch captions, 6 light captions, then the 9 settings.
    ASSERT_EQ(names.size(), 27u);
    EXPECT_EQ(names[0], wxT("Schaltleiste1-Steckdose1"));
    EXPECT_EQ(names[11], wxT("Schaltleiste3-Steckdose4"));
    EXPECT_EQ(names[12], wxT("Licht1"));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(names[18 + i], wxString::FromAscii(kKeys[i]));

    // A restart: the layout's states and empty texts, then the file.
    states->Restore();
    for (wxString& text : frame->sIniValues) text.clear();
    world->desktop.Reset();
    frame->LoadProgInits();
    frame->WxTimerMain->Stop();
    EXPECT_EQ(Seen(frame), set);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(frame->SwitchList[i].pLabel->GetLabelText(), captions[i]);
        // A loaded switch caption goes to both its label and its group box.
        EXPECT_EQ(frame->SwitchList[i].pGroupBox->GetLabelText(), captions[i]);
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(frame->StatusDimmerList[i].pButton->GetLabelText(), captions[12 + i]);
        EXPECT_EQ(frame->StatusDimmerList[i].pGroupBox->GetLabelText(), captions[12 + i]);
    }
    // The saved toggle was pressed, so loading runs the script with "ON".
    ASSERT_EQ(world->desktop.runs.size(), 1u);
    EXPECT_EQ(world->desktop.runs[0].argv.back(), wxT("ON"));
}

// Element missing: the text stays; no "Value": the key's default; "Value"
// empty: the empty text.
TEST_F(ProgInitsTest, ThreeFormsOfEachSettingsElement) {
    // The defaults, in the key order of kKeys.
    const wxChar* defaults[9] = {wxT("50"),  wxT("true"), wxT("false"), wxT("80"),   wxT("000"),
                                 wxT("true"), wxT("true"), wxT("false"), wxT("false")};
    std::string withoutValue, emptyValue;
    for (const char* key : kKeys) {
        withoutValue += std::string("  <") + key + "/>\n";
        emptyValue += std::string("  <") + key + " Value=\"\"/>\n";
    }
    const wxString file = frame->sProgIniFile;
    wxFileName::Mkdir(wxFileName(file).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    enum Form { kMissing, kWithoutValue, kValueEmpty };
    const struct {
        const char* name;
        std::string elements;
        Form form;
    } forms[] = {{"missing", "", kMissing},
                 {"without Value", withoutValue, kWithoutValue},
                 {"Value empty", emptyValue, kValueEmpty}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        // Marks every text, so a missing element can be seen to leave its text unchanged.
        for (int i = 0; i < 9; ++i) Text(i) = wxT("kept");
        WriteFile(file, SettingsFile(f.elements));
        ASSERT_TRUE(frame->LoadXMLConfig(file));
        for (int i = 0; i < 9; ++i) {
            // Missing keeps "kept", an element without a Value gives that key's default, and an
            // empty Value gives an empty text.
            const wxString expected = f.form == kMissing        ? wxString(wxT("kept"))
                                      : f.form == kWithoutValue ? wxString(defaults[i])
                                                                : wxString();
            EXPECT_EQ(Text(i), expected) << kKeys[i];
        }
    }

    // What the defaults give the controls.
    for (wxString& text : frame->sIniValues) text.clear();
    // A default timeout of "50" shows as "050"; the ticks and "AutoCalibrate" follow from the
    // default truth texts.
    StartWith(withoutValue);
    EXPECT_EQ(Seen(frame), (Controls{50, wxT("050"), true, false, wxT("80"), wxT("000"), true, true,
                                     wxT("AutoCalibrate"), false}));
    for (wxString& text : frame->sIniValues) text.clear();
    StartWith(emptyValue);
    // Empty texts give the same controls as having no file at all.
    EXPECT_EQ(Seen(frame), kEmptyTexts);
    EXPECT_TRUE(world->reporter.messages.empty());
}

// A timeout below 5 or not a number falls back to 250; 5 to 995 is kept and shown in three digits,
// so 5 gives "005".
TEST_F(ProgInitsTest, TimeoutAndTruthTexts) {
    const struct {
        const char* text;
        long timeout;
        const wxChar* box;
    } timeouts[] = {{"3", 250, wxT("250")},  {"4", 250, wxT("250")},   {"0", 250, wxT("250")},
                    {"abc", 250, wxT("250")}, {"-20", 250, wxT("250")}, {"5", 5, wxT("005")},
                    {"50", 50, wxT("050")},  {"995", 995, wxT("995")}};
    for (const auto& c : timeouts) {
        SCOPED_TRACE(c.text);
        StartWith(std::string("  <comtimeout Value=\"") + c.text + "\"/>\n"); // the key's case is ignored
        EXPECT_EQ(frame->pInterface->lComTimeOut, c.timeout);
        EXPECT_EQ(frame->WxComboBoxSetupPICKommunikationCfgCommTimerOutWert->GetValue(), c.box);
    }
    const struct {
        const char* text;
        bool ticked;
    } truths[] = {{"true", true}, {"TRUE", true}, {"True", true}, {"yes", false}, {"1", false}, {"", false}};
    for (const auto& c : truths) {
        SCOPED_TRACE(c.text);
        const std::string v = std::string("\"") + c.text + "\"";
        StartWith("  <DimValsAsPercent Value=" + v + "/>\n  <SetTimeWithIgnoreCal Value=" + v +
                  "/>\n  <UseUSBIP Value=" + v + "/>\n");
        EXPECT_EQ(frame->WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->GetValue(), c.ticked);
        // A true SetTimeWithIgnoreCal picks "Ign.Calibrate".
        EXPECT_EQ(frame->WxComboBoxSetupPICKommunikationTimeSetFunction->GetValue(),
                  c.ticked ? wxT("Ign.Calibrate") : wxT("AutoCalibrate"));
        EXPECT_EQ(frame->WxToggleButtonSetupPCInterfaceComPortUSBIP->GetValue(), c.ticked);
    }
    // Numbers in their boxes' widths; the first of two elements counts.
    StartWith("  <DefaultBurnHours Value=\"7\"/>\n  <StatusUpdateIntervall Value=\"5\"/>\n"
              "  <StatusUpdateIntervall Value=\"9\"/>\n");
    // Numbers are padded to their box's width: burn hours to two digits, the interval to three.
    // Only the first StatusUpdateIntervall counts.
    EXPECT_EQ(frame->WxComboBoxSetupPICEinstellungenLichtBurnHoursWert->GetValue(), wxT("07"));
    EXPECT_EQ(frame->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert->GetValue(), wxT("005"));
}

TEST_F(ProgInitsTest, CaptionElements) {
    // Caption names are matched case-sensitively, unlike setting keys. A caption element without
    // Label leaves the default, and of two elements for the same caption the first wins.
    StartWith("  <schaltleiste1-steckdose1 Label=\"klein\"/>\n"
              "  <Schaltleiste2-Steckdose4/>\n"
              "  <Schaltleiste3-Steckdose1 Label=\"Erste\"/>\n"
              "  <Schaltleiste3-Steckdose1 Label=\"Zweite\"/>\n"
              "  <Licht3/>\n"
              "  <licht4 Label=\"klein\"/>\n"
              "  <Licht5 Label=\"\"/>\n");
    EXPECT_EQ(frame->SwitchList[0].pLabel->GetLabelText(), wxT("Steckdose1")); // names are case-sensitive
    // Index 7 is the fourth socket of strip 2, with four sockets to a strip: 4 + 3.
    EXPECT_EQ(frame->SwitchList[7].pLabel->GetLabelText(), wxT("Steckdose4"));
    EXPECT_EQ(frame->SwitchList[7].pGroupBox->GetLabelText(), wxT("Steckdose4"));
    EXPECT_EQ(frame->SwitchList[8].pLabel->GetLabelText(), wxT("Erste"));
    EXPECT_EQ(frame->SwitchList[8].pGroupBox->GetLabelText(), wxT("Erste"));
    EXPECT_EQ(frame->StatusDimmerList[2].pButton->GetLabelText(), wxT("Licht3"));
    EXPECT_EQ(frame->StatusDimmerList[2].pGroupBox->GetLabelText(), wxT("Licht3"));
    EXPECT_EQ(frame->StatusDimmerList[3].pButton->GetLabelText(), wxT("Licht4"));
    // An empty Label gives an empty caption.
    EXPECT_EQ(frame->StatusDimmerList[4].pButton->GetLabelText(), wxT(""));
    EXPECT_EQ(frame->StatusDimmerList[4].pGroupBox->GetLabelText(), wxT(""));
}

// The timeout stored is the one the next exchange will use: the user's choice
// in the box, raised to its floor, whatever the port last opened with.
TEST_F(ProgInitsTest, SavedTimeoutIsTheChosenOne) {
    wxComboBox* box = frame->WxComboBoxSetupPICKommunikationCfgCommTimerOutWert;
    const struct {
        const char* what;
        long portUsed;
        const wxChar* chosen;
        const wxChar* stored;
        long restartTimeout;
        const wxChar* restartBox;
    } cases[] = {
        {"no port opened since start", 750, wxT("050"), wxT("50"), 50, wxT("050")},
        {"the port last used the choice before", 50, wxT("100"), wxT("100"), 100, wxT("100")},
        {"below the box's floor", 100, wxT("000"), wxT("5"), 5, wxT("005")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The port's last timeout differs from the choice in each case, to show that it is
        // ignored.
        states->Restore();
        *frame->pInterface->plComTimeOut = c.portUsed;
        const int at = box->FindString(c.chosen, true);
        ASSERT_NE(at, wxNOT_FOUND);
        // Choose selects through the box's handler, as a user's selection does.
        Choose(box, at);
        frame->SaveProgInits();
        // The stored text drops leading zeros: "050" becomes "50", and "000" is raised to the
        // floor 5.
        EXPECT_EQ(Text(0), c.stored);

        states->Restore();
        for (wxString& text : frame->sIniValues) text.clear();
        frame->LoadProgInits();
        frame->WxTimerMain->Stop();
        EXPECT_EQ(frame->pInterface->lComTimeOut, c.restartTimeout);
        EXPECT_EQ(box->GetValue(), c.restartBox);
    }
    EXPECT_TRUE(world->reporter.messages.empty());
}

// Characters 1 to 31 and 127 in the texts the writer is given: the next
// start still reads the file, and what XML can carry comes back.
TEST_F(ProgInitsTest, ControlCharactersLeaveALoadableFile) {
    wxString controls;
    for (int c = 1; c < 32; ++c) controls += wxUniChar(c);
    controls += wxUniChar(127);
    // Of the control characters, tab, newline, carriage return and 127 come back; the rest are
    // gone.
    const wxString kept = wxString(wxT("\t\n\r")) + wxUniChar(127);
    for (int i = 0; i < 12; ++i) frame->SwitchList[i].pLabel->SetLabelText(wxT("Dose") + controls);
    for (int i = 0; i < 6; ++i) frame->StatusDimmerList[i].pGroupBox->SetLabelText(controls + wxT("Licht"));
    SetComboText(frame->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, wxT("030") + controls);
    frame->SaveProgInits();
    EXPECT_TRUE(world->reporter.messages.empty());

    states->Restore();
    for (wxString& text : frame->sIniValues) text.clear();
    frame->LoadProgInits();
    frame->WxTimerMain->Stop();
    EXPECT_TRUE(world->reporter.messages.empty());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(frame->SwitchList[i].pGroupBox->GetLabelText(), wxT("Dose") + kept);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(frame->StatusDimmerList[i].pButton->GetLabelText(), kept + wxT("Licht"));
    // The interval comes back as "030" alone.
    EXPECT_EQ(frame->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert->GetValue(), wxT("030"));
}

TEST_F(ProgInitsTest, ClockSetFunctionOtherThanIgnoreCalibrationComesBackAsAuto) {
    wxComboBox* box = frame->WxComboBoxSetupPICKommunikationTimeSetFunction;
    ASSERT_GT(box->GetCount(), 2u);
    // Index 2 is any choice other than the two the settings name.
    SetComboText(box, box->GetString(2));
    frame->SaveProgInits();
    // Only "Ign.Calibrate" saves as "true"; every other choice saves as "false" and loads as
    // "AutoCalibrate".
    EXPECT_EQ(Text(7), wxT("false"));
    frame->LoadProgInits();
    EXPECT_EQ(box->GetValue(), wxT("AutoCalibrate"));
}

TEST_F(ProgInitsTest, FilesThatAreNoSettingsFile) {
    const wxString file = frame->sProgIniFile;
    wxFileName::Mkdir(wxFileName(file).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // Text that is not XML gives one "XML-Konfig" message. The controls, set to other values
    // first, fall back to the empty texts.
    WriteFile(file, "kein XML");
    Put(frame, {20, wxT("020"), true, true, wxT("17"), wxT("030"), true, true, wxT("Ign.Calibrate"), false});
    frame->LoadProgInits();
    ASSERT_EQ(world->reporter.messages.size(), 1u);
    EXPECT_EQ(world->reporter.messages[0].caption, wxT("XML-Konfig"));
    EXPECT_EQ(Seen(frame), kEmptyTexts);

    // A settings file grown past the size limit, and one nested deeper than
    // the reader takes: refused before they are parsed, as an unreadable file.
    const std::string settings = "<ComTimeOut Value=\"20\"/><SoftAlarm Value=\"true\"/>";
    std::string nest;
    // 100000 nested elements go deeper than the reader takes.
    for (int i = 0; i < 100000; ++i) nest += "<a>";
    for (int i = 0; i < 100000; ++i) nest += "</a>";
    for (const std::string& elements :
         {settings + std::string(configfile::kLargestDocument, ' '), settings + nest}) {
        world->reporter.messages.clear();
        Put(frame, {20, wxT("020"), true, true, wxT("17"), wxT("030"), true, true, wxT("Ign.Calibrate"), false});
        WriteFile(file, SettingsFile(elements));
        frame->LoadProgInits();
        ASSERT_EQ(world->reporter.messages.size(), 1u);
        EXPECT_EQ(world->reporter.messages[0].caption, wxT("XML-Konfig"));
        EXPECT_EQ(Seen(frame), kEmptyTexts);
    }

    // Declared code pages wider than a byte, and document types whose
    // entities would expand the file: refused as unreadable, before any
    // entity is expanded.
    const std::string root = "<Korvane-Control>" + settings + "</Korvane-Control>";
    for (const std::string& bytes :
         {"<?xml version=\"1.0\" encoding=\"UCS-2\"?>" + root, "<?xml version=\"1.0\" encoding=\"UCS-2LE\"?>" + root,
          "<?xml version=\"1.0\" encoding=\"UCS-4\"?>" + root, "<?xml version=\"1.0\" encoding=\"UTF-32LE\"?>" + root,
          "<!DOCTYPE Korvane-Control [" + NestedEntities() + "]><Korvane-Control><Licht1 Label=\"&l9;\"/>" + settings +
              "</Korvane-Control>",
          "<!DOCTYPE Korvane-Control [" + BigEntity() + "]><Korvane-Control><Licht1 Label=\"" + BigEntityUses() +
              "\"/>" + settings + "</Korvane-Control>",
          "<!DOCTYPE Korvane-Control>" + root}) {
        world->reporter.messages.clear();
        Put(frame, {20, wxT("020"), true, true, wxT("17"), wxT("030"), true, true, wxT("Ign.Calibrate"), false});
        // A caption set beforehand stays, which shows that nothing from the refused file was
        // applied.
        frame->StatusDimmerList[0].pButton->SetLabelText(wxT("vorher"));
        WriteFile(file, bytes);
        frame->LoadProgInits();
        ASSERT_EQ(world->reporter.messages.size(), 1u);
        EXPECT_EQ(world->reporter.messages[0].caption, wxT("XML-Konfig"));
        EXPECT_EQ(Seen(frame), kEmptyTexts);
        EXPECT_EQ(frame->StatusDimmerList[0].pButton->GetLabelText(), wxT("vorher"));
    }

    // A configuration file in its place fills the image; the settings stay empty.
    world->reporter.messages.clear();
    // A configuration file with root Korvane loads its Wert into the value image without a
    // message. The value is set to 1 first, so the 7200 shows that the load wrote it.
    WriteFile(file, "<Korvane Version=\"201.008\"><E2_TIMER1_START Wert=\"7200\"/></Korvane>");
    frame->pInterface->lE2Values[E2_TIMER1_START] = 1;
    frame->LoadProgInits();
    EXPECT_TRUE(world->reporter.messages.empty());
    EXPECT_EQ(frame->pInterface->lE2Values[E2_TIMER1_START], 7200);
    EXPECT_EQ(Seen(frame), kEmptyTexts);
}

TEST_F(ProgInitsTest, FileInWindows1252LoadsItsCharacters) {
    StartWith(""); // makes the folder
    // The windows-1252 bytes come back as the characters the expectation lists.
    WriteFile(frame->sProgIniFile, "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<Korvane-Control>"
                                   "<Licht2 Label=\"K\xe4se \x80\"/><SoftAlarm Value=\"true\"/></Korvane-Control>");
    world->reporter.messages.clear();
    frame->LoadProgInits();
    EXPECT_TRUE(world->reporter.messages.empty());
    EXPECT_EQ(frame->StatusDimmerList[1].pGroupBox->GetLabelText(), wxString(L"K\u00e4se \u20ac"));
    EXPECT_TRUE(frame->WxCheckBoxSetupPICApplicationsControlSoftwareAlarm->GetValue());
}

// Escapes make the file written longer than the captions it holds: a save
// that the next start would refuse is not made, and the old file stays.
TEST_F(ProgInitsTest, WhatTheSaveWritesLoadsBackOrIsRefused) {
    // Each '>' is written as "&gt;", four bytes, so 18 captions of 10000 give 720000 bytes of
    // escapes. That sum against kLargestDocument decides which branch a size takes.
    for (const size_t each : {10000u, 16500u}) { // 18 captions of '>', written "&gt;"
        SCOPED_TRACE(each);
        // Called again by hand so the second size starts from the same state as the first.
        SetUp();
        std::string captions;
        for (const auto& b : frame->SwitchList)
            captions += "<" + std::string(b.sName.utf8_str()) + " Label=\"" + std::string(each, '>') + "\"/>";
        for (const auto& b : frame->StatusDimmerList)
            captions += "<" + std::string(b.sName.utf8_str()) + " Label=\"" + std::string(each, '>') + "\"/>";
        StartWith(captions);
        const std::string old = ReadBytes(frame->sProgIniFile);
        // The file as first written, with raw '>' in the attributes, is under the limit and loads
        // without a message.
        ASSERT_LT(old.size(), configfile::kLargestDocument);
        ASSERT_TRUE(world->reporter.messages.empty());
        ASSERT_EQ(frame->StatusDimmerList[5].pGroupBox->GetLabelText(), wxString('>', each));

        frame->SaveProgInits();
        // A save that fits is written and loads back. A save that would exceed the limit is
        // refused with a message, and the old file is left byte for byte.
        if (18 * each * 4 < configfile::kLargestDocument) {
            EXPECT_TRUE(world->reporter.messages.empty());
            EXPECT_NE(ReadBytes(frame->sProgIniFile), old);
            states->Restore();
            frame->LoadProgInits();
            frame->WxTimerMain->Stop();
            EXPECT_TRUE(world->reporter.messages.empty());
            EXPECT_EQ(frame->SwitchList[11].pGroupBox->GetLabelText(), wxString('>', each));
        } else {
            ASSERT_EQ(world->reporter.messages.size(), 1u);
            EXPECT_EQ(world->reporter.messages[0].caption, wxT("Save-IniFile"));
            EXPECT_EQ(world->reporter.messages[0].text,
                      wxT("Die Datei ") + frame->sProgIniFile + wxT(" konnte nicht geschrieben werden.."));
            EXPECT_EQ(ReadBytes(frame->sProgIniFile), old);
        }
    }
}

TEST_F(ProgInitsTest, SaveCreatesTheDocumentsFolder) {
    const wxString folder = world->home + wxT("Eigene Dateien");
    // Removes the documents folder, so the save must make it.
    RemoveTempFolder(folder + wxT("/"));
    ASSERT_FALSE(wxDirExists(folder));
    ASSERT_EQ(frame->sProgIniFile, folder + wxT("/Korvane-Control.ini"));
    frame->SaveProgInits();
    EXPECT_TRUE(wxFileExists(frame->sProgIniFile));
    EXPECT_TRUE(world->reporter.messages.empty());

    // A folder that cannot be made: the failure is reported, titled by what
    // was saved, and the toolkit adds no error of its own.
    RemoveTempFolder(folder + wxT("/"));
    // A file where the folder belongs makes folder creation fail.
    WriteFile(folder, "a file where the folder belongs");
    // Counts wxWidgets log messages, so an error logged by the toolkit itself would show up here.
    LogCounter log;
    frame->SaveProgInits();
    EXPECT_EQ(log.Count(), 0) << log.Last().utf8_str();
    ASSERT_EQ(world->reporter.messages.size(), 1u);
    EXPECT_EQ(world->reporter.messages[0].caption, wxT("Save-IniFile"));
    EXPECT_EQ(world->reporter.messages[0].text,
              wxT("Die Datei ") + frame->sProgIniFile + wxT(" konnte nicht geschrieben werden.."));
    // Removes the file so later tests can make the folder again.
    wxRemoveFile(folder);
}

} // namespace
