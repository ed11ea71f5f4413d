// Socket and light names against the fake controller with a user area: the
// rename dialogs (answered by the test), the names' text in the user area,
// and the first-read tick that shows them.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <string>
#include <vector>

#include "ComboText.h"
#include "FakeController.h"
#include "FakeEepromDevice.h"
#include "FakeStatusDevice.h"
#include "FakeUserAreaDevice.h"
#include "Korvane-ControlFrm.h"
#include "Korvane-Interface.h"
#include "LayoutCheck.h"
#include "ModalDialogs.h"
#include "PollWorld.h"
#include "RecordingDesktop.h"
#include "RecordingReporter.h"
#include "TestWorld.h"
#include "UserActions.h"

namespace {
using Frm = Korvane_ControlFrm;

// The hardware configuration the fake status reports; SetUp uses kHwWithUserArea, and one test
// switches to kHwWithout.
const int kHwWithUserArea = 0x2F;
const int kHwWithout = 0x2E;

// Answers every text entry with a fixed result and text, or with the next
// of a row of answers while there are any, and notes how the dialog was set
// up.
class AnsweringDialogs : public ModalDialogs {
public:
    // Counts each showing and records the text of all the dialog's static texts, its title and the
    // value it proposes; each proposal is also appended to offered, so an offer repeated after a
    // rejection can be seen.
    int ShowTextEntry(wxTextEntryDialog& dialog, wxString* value) override {
        ++shown;
        message.clear();
        for (wxWindow* w : Descendants(&dialog))
            if (auto* text = dynamic_cast<wxStaticText*>(w)) message += text->GetLabel();
        title = dialog.GetTitle();
        proposed = dialog.GetValue();
        offered.push_back(proposed);
        int r = result;
        wxString text = answer;
        // Queued answers win and are used front first; once the queue is empty, every later dialog
        // gets the fixed result and answer.
        if (!answers.empty()) {
            r = answers.front().first;
            text = answers.front().second;
            answers.erase(answers.begin());
        }
        if (value) *value = text;
        return r;
    }
    int result = wxID_OK;
    wxString answer;
    std::vector<std::pair<int, wxString>> answers;
    int shown = 0;
    wxString message, title, proposed;
    std::vector<wxString> offered;
};

// The text the fake's user area holds: four length digits, then the bytes.
std::string StoredText(FakeUserAreaDevice& area) {
    // Worked example: for "S0Alt|" the area holds "0006S0Alt|"; the four digits give 6, and the
    // six bytes after them are returned.
    const Bytes bytes = area.Area();
    const std::string digits(bytes.begin(), bytes.begin() + 4);
    const size_t n = std::stoul(digits);
    return std::string(bytes.begin() + 4, bytes.begin() + 4 + n);
}

// The start captions' text, as the controller keeps it.
std::string StartText() {
    std::string s;
    // Sockets are captioned Steckdose1 to Steckdose4, repeating every four (socket 6 gives 6 % 4 +
    // 1 = 3, so Steckdose3), and the lights are Licht1 to Licht6, each field closed by "|".
    for (int i = 0; i < 12; ++i) s += "S" + std::to_string(i) + "Steckdose" + std::to_string(i % 4 + 1) + "|";
    for (int i = 0; i < 6; ++i) s += "L" + std::to_string(i) + "Licht" + std::to_string(i + 1) + "|";
    return s;
}

class NamesTest : public ::testing::Test {
protected:
    using World = TestWorld<RecordingDesktop, AnsweringDialogs>;
    static void SetUpTestSuite() {
        // One world, with the status, EEPROM and user-area fakes, and one started frame serve the
        // whole suite. The states snapshot is taken right after start, so Restore brings captions
        // and boxes back to their start values.
        world = std::make_unique<World>(kStatusDevice | kEepromDevice | kUserAreaDevice);
        frame = world->frame = NewStartedFrame();
        // The main timer is stopped, so the frame reads from the controller only when a test calls
        // FirstReadTick.
        frame->WxTimerMain->Stop();
        states = std::make_unique<WindowStates>(frame);
    }
    static void TearDownTestSuite() {
        states.reset();
        world.reset();
        frame = nullptr;
    }

    void SetUp() override {
        states->Restore();
        frame->WxTimerMain->Stop();
        world->desktop.OnePort(world->port);
        world->desktop.Reset();
        SetComboText(frame->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, wxT("000"));
        SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, world->port);
        frame->pInterface->lComTimeOut = 100;
        // The hardware configuration is cleared and bFirstRead is reset, so a test's first read
        // must learn again whether the controller has a user area.
        frame->pInterface->ucHwConfig = 0;
        frame->bFirstRead = false;
        world->status->Update([](FakeStatus& s) { s.hwConfig = kHwWithUserArea; });
        world->userArea->SetArea(Bytes());
        world->fake.ClearFaults();
        world->fake.ClearReceived();
        world->reporter.messages.clear();
        world->dialogs.result = wxID_OK;
        world->dialogs.answer.clear();
        world->dialogs.answers.clear();
        world->dialogs.offered.clear();
        // The settings file is removed, so a test's wxFileExists check shows that the save in that
        // test wrote it.
        if (wxFileExists(frame->sProgIniFile)) wxRemoveFile(frame->sProgIniFile);
    }
    // Busy cursors are ended until none is left, so a count the frame left open does not carry
    // into the next test.
    void TearDown() override {
        frame->WxTimerMain->Stop();
        while (wxIsBusy()) wxEndBusyCursor();
    }

    // The timer handler is called directly with an event from the main timer. The timer is stopped
    // afterwards, so no real tick follows, whatever the handler did with it.
    static void FirstReadTick() {
        frame->bFirstRead = true;
        wxTimerEvent event(*frame->WxTimerMain);
        frame->WxTimerMainTimer(event);
        frame->WxTimerMain->Stop();
    }
    static void RenameSocket(int i, const wxString& name) {
        // Only the fixed answer is set; the result, and any queued answers, stay as the test left
        // them, so a cancel set earlier also applies here.
        world->dialogs.answer = name;
        Click(frame->SwitchList[i].pButton);
    }
    static void RenameLight(int i, const wxString& name) {
        world->dialogs.answer = name;
        Click(frame->StatusDimmerList[i].pButton);
    }
    // "Save-IniFile" from the status page.
    static void SaveIniFile() {
        wxComboBox* box = frame->WxComboBoxStatusSignaleCommandChoice;
        // Entry 1 of the command list is chosen before Exec is clicked.
        SetComboText(box, box->GetString(1));
        Click(frame->WxButtonStatusSignaleCommandExec);
    }
    // Each socket and light shows its name twice, on a button or label and on its group box, so
    // the tests check both.
    static wxString SocketButton(int i) { return frame->SwitchList[i].pLabel->GetLabelText(); }
    static wxString SocketBox(int i) { return frame->SwitchList[i].pGroupBox->GetLabelText(); }
    static wxString LightButton(int i) { return frame->StatusDimmerList[i].pButton->GetLabelText(); }
    static wxString LightBox(int i) { return frame->StatusDimmerList[i].pGroupBox->GetLabelText(); }

    static std::unique_ptr<World> world;
    static Frm* frame; // the world's
    static std::unique_ptr<WindowStates> states;
};
std::unique_ptr<NamesTest::World> NamesTest::world;
Frm* NamesTest::frame = nullptr;
std::unique_ptr<WindowStates> NamesTest::states;

TEST_F(NamesTest, FirstReadTickShowsTheNamesOfTheUserArea) {
    // An empty field such as "S2|" keeps the start caption: socket 2 stays Steckdose3, and socket
    // 10 keeps Steckdose3 too, since 10 % 4 + 1 = 3.
    world->userArea->SetStored("S0Filter|S1Heizer|S2|S3Steckdose4|S4Pumpe|S5|S6|S7|S8|S9|S10|S11Ende|"
                    "L0Links|L1|L2Mitte|L3|L4|L5Rechts|");
    FirstReadTick();
    // The read must have sent command 0xE0 to the fake, and no message may have been reported.
    EXPECT_GT(world->fake.CommandCount(0xE0), 0);
    EXPECT_TRUE(world->reporter.messages.empty());
    const struct {
        int socket;
        const wxChar* caption;
    } sockets[] = {{0, wxT("Filter")}, {1, wxT("Heizer")}, {2, wxT("Steckdose3")}, {4, wxT("Pumpe")},
                   {10, wxT("Steckdose3")}, {11, wxT("Ende")}};
    for (const auto& c : sockets) {
        EXPECT_EQ(SocketButton(c.socket), c.caption) << c.socket;
        EXPECT_EQ(SocketBox(c.socket), c.caption) << c.socket;
    }
    EXPECT_EQ(LightButton(0), wxT("Links"));
    EXPECT_EQ(LightBox(0), wxT("Links"));
    EXPECT_EQ(LightButton(1), wxT("Licht2")); // an empty name leaves the caption
    EXPECT_EQ(LightBox(5), wxT("Rechts"));
}

TEST_F(NamesTest, ControllerWithoutUserAreaKeepsTheNamesInTheSettingsFileOnly) {
    // With this configuration the stored "S0Fremd|" is neither shown nor overwritten; the later
    // save sends neither command, so the names exist only in the settings file.
    world->status->Update([](FakeStatus& s) { s.hwConfig = kHwWithout; });
    world->userArea->SetStored("S0Fremd|");
    FirstReadTick();
    EXPECT_EQ(SocketButton(0), wxT("Steckdose1"));

    RenameSocket(0, wxT("Filter"));
    RenameLight(2, wxT("Mitte"));
    // Received commands are cleared, so the counts below cover only the save.
    world->fake.ClearReceived();
    SaveIniFile();
    EXPECT_EQ(world->fake.CommandCount(0xDF), 0);
    EXPECT_EQ(world->fake.CommandCount(0xE0), 0);
    EXPECT_EQ(StoredText(*world->userArea), "S0Fremd|");
    EXPECT_TRUE(world->reporter.messages.empty());
    ASSERT_TRUE(wxFileExists(frame->sProgIniFile));

    // The next start has only the settings file to go by.
    states->Restore();
    // Restore first put back the start captions, so the names checked afterwards can only come
    // from the loaded file.
    ASSERT_TRUE(frame->LoadXMLConfig(frame->sProgIniFile));
    EXPECT_EQ(SocketButton(0), wxT("Filter"));
    EXPECT_EQ(SocketBox(0), wxT("Filter"));
    EXPECT_EQ(LightButton(2), wxT("Mitte"));
    EXPECT_EQ(LightBox(2), wxT("Mitte"));
}

TEST_F(NamesTest, UmlautsAndAmpersandsSurviveTheUserAreaAndARestart) {
    // The socket name contains the separator "|", which the expected caption and stored text no
    // longer hold. The light name's "&&" is kept as typed.
    const wxString socket = wxString::FromUTF8("Wärme & Öl|");
    const wxString light = wxString::FromUTF8("Süd&&Nord ß");
    FirstReadTick(); // learns that the controller has a user area
    RenameSocket(5, socket);
    RenameLight(3, light);
    SaveIniFile();
    EXPECT_TRUE(world->reporter.messages.empty());
    // cp1252 on the wire: one byte per umlaut; the separator is gone.
    const std::string stored = StoredText(*world->userArea);
    EXPECT_NE(stored.find("S5W\xE4rme & \xD6l|S6"), std::string::npos) << stored;
    // The literal is split after "\xFC" because a hex escape would otherwise also take the
    // following "d" as a hex digit.
    EXPECT_NE(stored.find("L3S\xFC" "d&&Nord \xDF|L4"), std::string::npos) << stored;

    // A restart with the layout's captions and no settings file.
    states->Restore();
    wxRemoveFile(frame->sProgIniFile);
    // With the file removed and the configuration cleared, the check for Steckdose2 (5 % 4 + 1 =
    // 2) shows that the rename is gone before the read brings it back.
    frame->pInterface->ucHwConfig = 0;
    EXPECT_EQ(SocketButton(5), wxT("Steckdose2"));
    FirstReadTick();
    EXPECT_EQ(SocketButton(5), wxString::FromUTF8("Wärme & Öl"));
    EXPECT_EQ(SocketBox(5), wxString::FromUTF8("Wärme & Öl"));
    EXPECT_EQ(LightButton(3), light);
    // GetLabelText gives the shown text, while GetLabel gives the escaped form, so one "&" in the
    // caption appears as "&&" in the label.
    EXPECT_EQ(LightBox(3), light);
    // The caption is shown as it is, never as a mnemonic.
    EXPECT_EQ(frame->SwitchList[5].pLabel->GetLabel(), wxString::FromUTF8("Wärme && Öl"));
    // Saved again, nothing doubles.
    SaveIniFile();
    // The second save must store exactly the same text, so nothing is escaped twice.
    EXPECT_EQ(StoredText(*world->userArea), stored);
}

TEST_F(NamesTest, RenameDialogs) {
    // The socket's message, title and proposal are checked on the first rename, while the caption
    // is still the start one.
    RenameSocket(6, wxT("Pumpe"));
    EXPECT_EQ(world->dialogs.message, wxT("Schaltleiste2, Steckdose3"));
    EXPECT_EQ(world->dialogs.title, wxT("Steckdosen-Name"));
    EXPECT_EQ(world->dialogs.proposed, wxT("Steckdose3"));
    EXPECT_EQ(SocketButton(6), wxT("Pumpe"));
    EXPECT_EQ(SocketBox(6), wxT("Pumpe"));
    // The socket's dialog proposes its caption, the light's always its own name.
    RenameSocket(6, wxT("Filter"));
    // The socket dialog proposes its current caption, while the light dialog below still proposes
    // Licht5 after a rename to Blau.
    EXPECT_EQ(world->dialogs.proposed, wxT("Pumpe"));
    RenameLight(4, wxT("Blau"));
    RenameLight(4, wxT("Rot"));
    EXPECT_EQ(world->dialogs.message, wxT("Licht5"));
    EXPECT_EQ(world->dialogs.title, wxT("Licht-Name"));
    EXPECT_EQ(world->dialogs.proposed, wxT("Licht5"));
    EXPECT_EQ(LightButton(4), wxT("Rot"));
    EXPECT_EQ(LightBox(4), wxT("Rot"));

    // With cancel, the answer "Nein" is offered but both captions stay as they were.
    world->dialogs.result = wxID_CANCEL;
    RenameSocket(6, wxT("Nein"));
    RenameLight(4, wxT("Nein"));
    EXPECT_EQ(SocketButton(6), wxT("Filter"));
    EXPECT_EQ(SocketBox(6), wxT("Filter"));
    EXPECT_EQ(LightBox(4), wxT("Rot"));

    // An empty name empties the caption; the user-area text keeps the field.
    world->dialogs.result = wxID_OK;
    // Unlike an empty stored field, which keeps the start caption, an empty name from the dialog
    // empties the caption. The "S3|" field stays in the text, so later fields keep their places,
    // and the renames send nothing to the fake.
    RenameSocket(3, wxEmptyString);
    EXPECT_EQ(SocketButton(3), wxT(""));
    EXPECT_NE(frame->UserDataText().Find(wxT("|S3|S4")), wxNOT_FOUND);
    // A rename talks to no one.
    EXPECT_TRUE(world->fake.Received().empty());
}

// Control characters never reach a caption, from the dialog or from the
// user area, so the settings file holds none and the next start reads it.
TEST_F(NamesTest, ControlCharactersAreLeftOutOfNames) {
    // Every control character from 1 to 31 is used, plus 127 and U+0085, both in a typed name and
    // in the stored bytes below.
    wxString controls;
    for (int c = 1; c < 32; ++c) controls += wxUniChar(c);
    controls += wxUniChar(127);
    controls += wxUniChar(0x85);
    FirstReadTick();
    RenameSocket(2, wxT("Pu") + controls + wxT("mpe"));
    RenameLight(1, controls + wxT("Blau"));
    EXPECT_EQ(SocketButton(2), wxT("Pumpe"));
    EXPECT_EQ(SocketBox(2), wxT("Pumpe"));
    EXPECT_EQ(LightButton(1), wxT("Blau"));
    EXPECT_EQ(LightBox(1), wxT("Blau"));

    std::string stored = "S0Fil";
    for (int c = 1; c < 32; ++c) stored += static_cast<char>(c);
    stored += "\x7f\x81ter|S1\x1b\x7f|";
    world->userArea->SetStored(stored);
    FirstReadTick();
    EXPECT_EQ(SocketButton(0), wxT("Filter"));
    EXPECT_EQ(SocketBox(0), wxT("Filter"));
    // Socket 1's stored field has only control bytes, so once they are dropped nothing is left,
    // and the start caption stays.
    EXPECT_EQ(SocketButton(1), wxT("Steckdose2")); // nothing left: no name

    // The save and reload must raise no message and keep the cleaned names, so a settings file
    // written after cleaning can be read back.
    SaveIniFile();
    states->Restore();
    ASSERT_TRUE(frame->LoadXMLConfig(frame->sProgIniFile));
    EXPECT_TRUE(world->reporter.messages.empty());
    EXPECT_EQ(SocketButton(0), wxT("Filter"));
    EXPECT_EQ(SocketButton(2), wxT("Pumpe"));
    EXPECT_EQ(LightBox(1), wxT("Blau"));
}

// A name the controller would keep as "?" is not taken: the dialog says
// which character cannot be stored and offers the name again.
TEST_F(NamesTest, NamesTheControllerCannotHoldAreOfferedAgain) {
    FirstReadTick();
    const wxString omega = wxString::FromUTF8("\xce\xa9-Pumpe");
    // The first answer holds a character that cannot be stored, so the dialog is shown again with
    // that answer proposed; the second answer is taken.
    world->dialogs.answers = {{wxID_OK, omega}, {wxID_OK, wxT("O-Pumpe")}};
    Click(frame->SwitchList[6].pButton);
    // Offers are the proposals in order: first the start caption, then the rejected name.
    EXPECT_EQ(world->dialogs.offered, (std::vector<wxString>{wxT("Steckdose3"), omega}));
    ASSERT_EQ(world->reporter.messages.size(), 1u);
    EXPECT_EQ(world->reporter.messages[0].text,
              wxString::FromUTF8("Das Zeichen \"\xce\xa9\" (U+03A9) kann der Korvane nicht speichern.."));
    EXPECT_EQ(world->reporter.messages[0].caption, wxT("Steckdosen-Name"));
    EXPECT_EQ(world->reporter.messages[0].style, MSG_STYLE_EXCLAMATION);
    EXPECT_EQ(SocketButton(6), wxT("O-Pumpe"));
    EXPECT_EQ(SocketBox(6), wxT("O-Pumpe"));

    // Cancel on the second offer keeps the old name.
    world->reporter.messages.clear();
    world->dialogs.offered.clear();
    const wxString arrow = wxString::FromUTF8("Links\xe2\x86\x92Rechts");
    // Cancel on the repeated offer leaves light 2 with its start caption, after one message for
    // the rejected character.
    world->dialogs.answers = {{wxID_OK, arrow}, {wxID_CANCEL, arrow}};
    Click(frame->StatusDimmerList[2].pButton);
    EXPECT_EQ(world->dialogs.offered, (std::vector<wxString>{wxT("Licht3"), arrow}));
    ASSERT_EQ(world->reporter.messages.size(), 1u);
    EXPECT_EQ(world->reporter.messages[0].text,
              wxString::FromUTF8("Das Zeichen \"\xe2\x86\x92\" (U+2192) kann der Korvane nicht speichern.."));
    EXPECT_EQ(world->reporter.messages[0].caption, wxT("Licht-Name"));
    EXPECT_EQ(LightButton(2), wxT("Licht3"));
    EXPECT_EQ(LightBox(2), wxT("Licht3"));

    // The euro sign is in the controller's code page.
    world->reporter.messages.clear();
    world->dialogs.offered.clear();
    // A single offer and no message show that the euro sign is accepted on the first answer.
    RenameLight(0, wxString::FromUTF8("5\xe2\x82\xac-Lampe"));
    EXPECT_EQ(world->dialogs.offered.size(), 1u);
    EXPECT_TRUE(world->reporter.messages.empty());
    SaveIniFile();
    EXPECT_TRUE(world->reporter.messages.empty());
    const std::string text = StoredText(*world->userArea);
    EXPECT_NE(text.find("S6O-Pumpe|"), std::string::npos) << text;
    // The stored fields of lights 1 and 2 still hold their start captions, because light 2's
    // rename was cancelled.
    EXPECT_NE(text.find("L05\x80-Lampe|L1Licht2|L2Licht3|"), std::string::npos) << text;
}

TEST_F(NamesTest, UserDataTextOfTheStartCaptions) {
    EXPECT_EQ(std::string(frame->UserDataText().utf8_str()), StartText());
    // 56 is the prefixes and separators: 10 two-character socket prefixes, 2 three-character ones,
    // 6 light prefixes and 18 separators (20 + 6 + 12 + 18). The rest is 12 ten-character socket
    // captions and 6 six-character light captions.
    EXPECT_EQ(StartText().size(), 56u + 12 * 10 + 6 * 6);
}

// Fields go by position; a prefix is taken off only where it is found.
TEST_F(NamesTest, UserDataTextReadBack) {
    // Worked case two: the extra "x" field shifts every later field by one, so socket 1 takes "x".
    // Light 0 takes field 12, "S11L", kept whole because "L0" is not in it, and light 5 has no
    // field left, so it keeps Licht6.
    const struct {
        const char* name;
        const char* text;
        const char* socket0;
        const char* socket1;
        const char* light0;
        const char* light5;
    } cases[] = {
        {"fewer fields", "S0A|S1B|", "A", "B", "Licht1", "Licht6"},
        {"a separator in a name moves the rest", "S0A|x|S1B|S2C|S3D|S4E|S5F|S6G|S7H|S8I|S9J|S10K|S11L|L0M|L1N|",
         "A", "x", "S11L", "Licht6"},
        {"no separator at all", "S0Alles", "Alles", "S0Alles", "S0Alles", "S0Alles"},
        {"prefix not at the start", "xS0y|Q|", "xy", "Q", "Licht1", "Licht6"},
        {"only prefixes", "S0|S1|", "Steckdose1", "Steckdose2", "Licht1", "Licht6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the start captions, so fields a case lacks show those and not an
        // earlier case's names.
        states->Restore();
        frame->TakeUserDataText(wxString::FromUTF8(c.text));
        EXPECT_EQ(SocketButton(0), wxString::FromUTF8(c.socket0));
        EXPECT_EQ(SocketBox(0), wxString::FromUTF8(c.socket0));
        EXPECT_EQ(SocketButton(1), wxString::FromUTF8(c.socket1));
        EXPECT_EQ(LightButton(0), wxString::FromUTF8(c.light0));
        EXPECT_EQ(LightBox(0), wxString::FromUTF8(c.light0));
        EXPECT_EQ(LightButton(5), wxString::FromUTF8(c.light5));
    }
}

TEST_F(NamesTest, FailedOrMissingUserAreaChangesNoCaption) {
    // Characters 2 to 11 are "Steckdose1", so the stored text begins "S0Neu|" and socket 0 is
    // renamed.
    world->userArea->SetStored(StartText().replace(2, 10, "Neu"));
    FirstReadTick();
    ASSERT_EQ(SocketButton(0), wxT("Neu"));

    // A reply that breaks off: no names shifted onto other sockets.
    states->Restore();
    world->reporter.messages.clear();
    // With the reply broken off, the load must keep the start captions and leave lDeviceDepth at
    // 0.
    world->fake.Misbehave(0xE0, FakeController::Fault::ShortReply, 3);
    frame->Load_UserData();
    EXPECT_EQ(SocketButton(0), wxT("Steckdose1"));
    EXPECT_EQ(0, frame->lDeviceDepth);
    world->fake.ClearFaults();

    // No port chosen: nothing is read or written.
    SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, wxEmptyString);
    world->fake.ClearReceived();
    frame->Load_UserData();
    frame->Save_UserData();
    EXPECT_TRUE(world->fake.Received().empty());
}

TEST_F(NamesTest, NamesTooLongForTheUserAreaStayInTheSettingsFile) {
    FirstReadTick();
    world->userArea->SetStored("S0Alt|");
    // Twelve 60-character socket names do not fit the user area, so the save reports one message
    // and leaves "S0Alt|" stored, while the settings file still keeps the names.
    const wxString name(wxT('x'), 60);
    for (int i = 0; i < 12; ++i) RenameSocket(i, name);
    SaveIniFile();
    ASSERT_EQ(world->reporter.messages.size(), 1u);
    EXPECT_EQ(world->reporter.messages[0].text, wxString::FromUTF8("Die Namen sind zu lang für den Speicher des Korvane.."));
    EXPECT_EQ(world->reporter.messages[0].caption, wxT("Write-UserData"));
    EXPECT_EQ(StoredText(*world->userArea), "S0Alt|");
    states->Restore();
    ASSERT_TRUE(frame->LoadXMLConfig(frame->sProgIniFile));
    EXPECT_EQ(SocketButton(11), name);
}

} // namespace
