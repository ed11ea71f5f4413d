// The Protokoll page against the fake controller, which the desktop lists as
// the one USB adapter: reading the log into the field (report and raw form),
// saving and loading report files in cp1252, the automatic save of a full
// log and the reset that may follow it, the reset items, edit and clear.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "ComboText.h"
#include "FakeController.h"
#include "FakeLogDevice.h"
#include "FakeStatusDevice.h"
#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"
#include "ModalDialogs.h"
#include "PollWorld.h"
#include "RecordingDesktop.h"
#include "RecordingReporter.h"
#include "TestWorld.h"
#include "UserActions.h"
#include "link/Korvane-E2Names.h"
#include "link/Korvane-Interface.h"
#include "platform/Cp1252.h"
#include "platform/TimeSource.h"

namespace {
using Frm = Korvane_ControlFrm;
using Fault = FakeController::Fault;

// Answers the file dialogs as the test says and notes how each was set up.
class AnsweringDialogs : public ModalDialogs {
public:
    struct Seen {
        wxString message, wildcard, proposed;
    };
    int ShowFileDialog(wxFileDialog& dialog, wxString* path) override {
        seen.push_back({dialog.GetMessage(), dialog.GetWildcard(), dialog.GetFilename()});
        if (path) *path = answerPath;
        return answer;
    }
    int answer = wxID_OK;
    wxString answerPath;
    std::vector<Seen> seen;
};

// The day's report time; a test may move it on.
const wxDateTime kReportTime(5, wxDateTime::Mar, 2015, 17, 45, 44);
class FixedClock : public TimeSource {
public:
    wxDateTime Now() override { return now; }
    static wxDateTime now;
};
wxDateTime FixedClock::now = kReportTime;

std::string FileBytes(const wxString& path) {
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
void Remove(const wxString& path) {
    if (wxFileExists(path)) wxRemoveFile(path);
}
void WriteBytes(const wxString& path, const std::string& bytes) {
    std::ofstream out(path.fn_str(), std::ios::binary);
    out << bytes;
}

// While it lives, no file may grow beyond `bytes`: a write past it fails as
// on a full disk, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_;
    void (*oldSignal_)(int);
};

// Records whose report lines the tests look for.
const FakeLogDevice::Mess kMess = {{1, 4, 1}, -284, 755, 1234, 4095};
const FakeLogDevice::Status kStatus = {{5, 4, 12}, 28, 4, 0x41, 0x40, 0x0001};
const FakeLogDevice::Dimmer kDimmer = {{3, 12, 8}, 15, {50, 0, 0, 100, 0, 0}};
const wchar_t* const kMessLine = L"\n0001, 04.01. 01:00, -28,4°C, 7,55pH, 1234µS/cm, -0,01pH";
const wchar_t* const kStatusLine = L"\n0001, 04.05. 12:28:04, WarnCondON, Temperatur-Alarm, FilterON, Leiste1-Dose1";
const wchar_t* const kDimmerLine = L"\n0001, 12.03. 08:15, Licht1: 50%, Licht4: 100%";
const wchar_t* const kTitle = L"Langzeitprotokoll vom 05.03.2015 um 17:45:44 des Gerätes: ";

class LogPageTest : public ::testing::Test {
protected:
    using World = TestWorld<RecordingDesktop, AnsweringDialogs>;
    static void SetUpTestSuite() {
        FakeStatus state;
        state.logMaxAnz = 8192;
        state.logAnz = 8190;
        world = std::make_unique<World>(kStatusDevice | kLogDevice, state); // its home: no settings file, and the marker's folder
        root = world->NewFolder("logpage");
        world->desktop.runScripts = false;
        world->UseTime(std::make_unique<FixedClock>());
        frame = world->frame = NewStartedFrame();
        frame->WxTimerMain->Stop(); // no poll of its own between the tests
        startPrefix = frame->sDataFilePrefix;
        if (frame->WxStatusBarMain->GetFieldsCount() < 3) frame->WxStatusBarMain->SetFieldsCount(3);
    }
    static void TearDownTestSuite() {
        world.reset();
        frame = nullptr;
    }

    void SetUp() override {
        frame->WxTimerMain->Stop();
        FixedClock::now = kReportTime;
        world->desktop.OnePort(world->port);
        SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, world->port);
        frame->sDataFilePrefix = startPrefix; // the documents folder under HOME
        frame->pInterface->lComTimeOut = 200; // a full log is larger than the line holds: its gaps wait for the device thread
        frame->pInterface->lE2Values[E2_OP_CONFIG] &= ~0x20L; // no optional sensor
        frame->fnAutoSaveProtokoll = nullptr;
        frame->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->SetValue(false);
        frame->WxMemoProtokollText->ChangeValue(wxEmptyString);
        world->fake.ClearFaults();
        world->status->Update([](FakeStatus& s) { s.logAnz = 8190; });
        frame->lAutoSaveFailedAnz = -1; // no failed save remembered
        world->log->Clear();
        world->log->Add(FakeLogDevice::Record(kMess));
        world->log->Add(FakeLogDevice::Record(kStatus));
        world->log->Add(FakeLogDevice::Record(kDimmer));
        world->log->AddRandom(200, 7);
        world->fake.ClearReceived();
        resetsBefore = world->log->Resets().size();
        world->reporter.messages.clear();
        world->dialogs.seen.clear();
        world->dialogs.answer = wxID_OK;
        world->dialogs.answerPath.clear();
        Remove(Marker());
        Remove(AutoSaveFile());
    }
    void TearDown() override { frame->WxTimerMain->Stop(); }

    // The selectors of the resets since SetUp.
    static std::vector<long> NewResets() {
        const std::vector<long> all = world->log->Resets();
        return std::vector<long>(all.begin() + static_cast<long>(resetsBefore), all.end());
    }
    static wxString Field() { return frame->WxMemoProtokollText->GetValue(); }
    static wxString Marker() { return world->home + wxT("Eigene Dateien/Korvane-Control.dbg"); }
    static wxString AutoSaveFile() { return world->home + wxT("Eigene Dateien/Korvane_2015-03-05_AutoSave.log"); }
    static size_t Count(const wxString& text, const wxString& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    // Where in the device's traffic a command byte came first and last.
    static std::vector<size_t> Positions(unsigned char cmd) {
        const Bytes got = world->fake.Received();
        std::vector<size_t> at;
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i] == cmd) at.push_back(i);
        return at;
    }
    // The end of a poll that finds the log nearly full, automatic save ticked.
    static wxString AlertAfterFullLog() {
        frame->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->SetValue(true);
        SetComboText(frame->WxComboBoxSetupPICEinstellungenWarndaysLogFullWert, wxT("31"));
        frame->pInterface->lLogMaxAnz = 8192;
        frame->pInterface->lLogAnz = 8190;
        frame->Chk4Alerts();
        return frame->WxStatusBarMain->GetStatusText(2);
    }

    static std::unique_ptr<World> world;
    static Frm* frame; // the world's
    static wxString root, startPrefix;
    static size_t resetsBefore;
};
std::unique_ptr<LogPageTest::World> LogPageTest::world;
Frm* LogPageTest::frame;
wxString LogPageTest::root, LogPageTest::startPrefix;
size_t LogPageTest::resetsBefore;
} // namespace

TEST_F(LogPageTest, ReadAppendsTheReportWithItsRecords) {
    frame->WxMemoProtokollText->ChangeValue(wxT("vorher"));
    ASSERT_TRUE(Click(frame->WxButtonProtokollRead));
    const wxString first = Field();
    EXPECT_TRUE(first.StartsWith(wxString(wxT("vorher")) + kTitle + wxT("Korvane+-001"))) << first.Left(120);
    EXPECT_NE(wxString::npos, first.find(kMessLine));
    EXPECT_NE(wxString::npos, first.find(kStatusLine));
    EXPECT_NE(wxString::npos, first.find(kDimmerLine));
    EXPECT_NE(wxString::npos, first.find(wxT("\n\nKorvane System-Konfiguration :")));
    EXPECT_TRUE(frame->pInterface->bLogReadOk);
    EXPECT_EQ(203, frame->pInterface->lLogAnz);
    EXPECT_EQ(203, world->log->Count()); // reading leaves the log as it is
    EXPECT_FALSE(Positions(CMD_STATUS_MESSWERTE).empty()); // a full status read came first
    EXPECT_LT(Positions(CMD_STATUS_MESSWERTE).back(), Positions(CMD_READ_EXTE2).front());

    // A second read without Clear: both reports, one after the other.
    ASSERT_TRUE(Click(frame->WxButtonProtokollRead));
    EXPECT_EQ(first + first.Mid(6), Field());
    EXPECT_EQ(2u, Count(Field(), kTitle));
    EXPECT_TRUE(world->reporter.messages.empty());
}

TEST_F(LogPageTest, MarkerFileGivesTheRawForm) {
    wxFileName::Mkdir(world->home + wxT("Eigene Dateien"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    WriteBytes(Marker(), "");
    ASSERT_TRUE(Click(frame->WxButtonProtokollRead));
    Remove(Marker());
    const wxString text = Field();
    const wxString head = wxT(" <") + world->port + wxT("> ");
    ASSERT_TRUE(text.StartsWith(head)) << text.Left(80);
    const size_t raw = text.find(wxT("\nInhalt des ExtE2"));
    ASSERT_NE(wxString::npos, raw);
    // The status dumps stand between the port and the raw log.
    EXPECT_GT(raw, head.length() + 20);
    EXPECT_EQ(wxString::npos, text.find(kTitle));
    EXPECT_EQ(wxString::npos, text.find(kMessLine));
    EXPECT_NE(wxString::npos, text.find(wxT("Korvane System-Konfiguration :"), raw));

    // Without the marker the report again.
    frame->WxMemoProtokollText->ChangeValue(wxEmptyString);
    ASSERT_TRUE(Click(frame->WxButtonProtokollRead));
    EXPECT_TRUE(Field().StartsWith(kTitle));
    EXPECT_TRUE(world->reporter.messages.empty());
}

TEST_F(LogPageTest, NoPortNoRead) {
    world->desktop.ports.clear();
    SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, wxEmptyString);
    ASSERT_TRUE(Click(frame->WxButtonProtokollRead));
    ASSERT_TRUE(Click(frame->WxButtonProtokollReset));
    EXPECT_EQ(wxString(), Field());
    EXPECT_TRUE(world->fake.Received().empty());
    EXPECT_TRUE(NewResets().empty());
}

TEST_F(LogPageTest, SaveAndLoadGiveBackTheSameText) {
    ASSERT_TRUE(Click(frame->WxButtonProtokollRead));
    frame->WxMemoProtokollText->AppendText(L"\nNotiz:\tGröße ändern, Maß 25°C, 1µS, 3€ „gut“ \u0081 ÿ\n");
    const wxString text = Field();
    const wxString file = root + wxT("saved/Korvane+_2015-03-05.log");
    wxFileName::Mkdir(root + wxT("saved"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    world->dialogs.answerPath = file;
    ASSERT_TRUE(Click(frame->WxButtonProtokollSave));
    ASSERT_EQ(1u, world->dialogs.seen.size());
    EXPECT_EQ(wxT("Protokoll sichern"), world->dialogs.seen[0].message);
    EXPECT_EQ(wxT("Korvane+*.log"), world->dialogs.seen[0].wildcard);
    EXPECT_EQ(wxT("Korvane+_2015-03-05.log"), world->dialogs.seen[0].proposed);

    // The file is the field's text, one byte per character.
    const std::string bytes = FileBytes(file);
    EXPECT_EQ(cp1252::Encode(text), bytes);
    EXPECT_EQ(text.length(), bytes.size());
    EXPECT_NE(std::string::npos, bytes.find("-28,4\xB0" "C, 7,55pH, 1234\xB5S/cm"));
    EXPECT_NE(std::string::npos, bytes.find("Gr\xF6\xDF" "e \xE4ndern, Ma\xDF 25\xB0" "C, 1\xB5S, 3\x80 \x84gut\x93 \x81 \xFF\n"));

    // Loading replaces the field, unsaved text and all.
    frame->WxMemoProtokollText->ChangeValue(wxT("nicht gesichert"));
    ASSERT_TRUE(Click(frame->WxButtonProtokollLoad));
    ASSERT_EQ(2u, world->dialogs.seen.size());
    EXPECT_EQ(wxT("Protokoll laden"), world->dialogs.seen[1].message);
    EXPECT_EQ(wxT("Korvane+*.log"), world->dialogs.seen[1].wildcard);
    EXPECT_EQ(wxT("Korvane+.log"), world->dialogs.seen[1].proposed);
    EXPECT_EQ(text, Field());

    // Saved again over the old file: byte for byte what was loaded.
    ASSERT_TRUE(Click(frame->WxButtonProtokollSave));
    EXPECT_EQ(bytes, FileBytes(file));
    EXPECT_TRUE(world->reporter.messages.empty());
}

TEST_F(LogPageTest, EveryByteOfAFileLoadsAndSavesBack) {
    std::string all;
    for (int i = 1; i < 256; ++i) all += static_cast<char>(i == '\r' ? '\n' : i); // the field keeps no CR
    const wxString file = root + wxT("all.log");
    WriteBytes(file, all);
    world->dialogs.answerPath = file;
    ASSERT_TRUE(Click(frame->WxButtonProtokollLoad));
    EXPECT_EQ(cp1252::Decode(all), Field());
    ASSERT_TRUE(Click(frame->WxButtonProtokollSave));
    EXPECT_EQ(all, FileBytes(file));
}

TEST_F(LogPageTest, NulBytesOfAFileAreLeftOut) {
    frame->WxMemoProtokollText->ChangeValue(wxT("vorher"));
    const wxString file = root + wxT("nul.log");
    WriteBytes(file, std::string("\0Zeile 1\0\0\n25,0\xB0" "C\0", 18));
    world->dialogs.answerPath = file;
    ASSERT_TRUE(Click(frame->WxButtonProtokollLoad));
    EXPECT_EQ(wxString(L"Zeile 1\n25,0°C"), Field());
    EXPECT_TRUE(world->reporter.messages.empty());
}

TEST_F(LogPageTest, CancelAndVanishedFilesDoNothing) {
    frame->WxMemoProtokollText->ChangeValue(wxT("bleibt"));
    const wxString file = root + wxT("cancel.log");
    world->dialogs.answerPath = file;
    world->dialogs.answer = wxID_CANCEL;
    ASSERT_TRUE(Click(frame->WxButtonProtokollSave));
    EXPECT_FALSE(wxFileExists(file));
    WriteBytes(file, "anderer Text");
    ASSERT_TRUE(Click(frame->WxButtonProtokollLoad));
    EXPECT_EQ(wxT("bleibt"), Field());

    // OK, but the file is gone by now.
    world->dialogs.answer = wxID_OK;
    world->dialogs.answerPath = root + wxT("weg.log");
    ASSERT_TRUE(Click(frame->WxButtonProtokollLoad));
    EXPECT_EQ(wxT("bleibt"), Field());
    EXPECT_TRUE(world->reporter.messages.empty());
}

TEST_F(LogPageTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    const wxString folder = root + wxT("full/");
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxString file = folder + wxT("Korvane+_alt.log");
    WriteBytes(file, "alter Inhalt");
    frame->WxMemoProtokollText->ChangeValue(wxString(wxT('x'), 5000));
    world->dialogs.answerPath = file;
    {
        FileSizeLimit limit(1000);
        ASSERT_TRUE(Click(frame->WxButtonProtokollSave));
    }
    ASSERT_EQ(1u, world->reporter.messages.size());
    EXPECT_EQ(wxT("Die Datei ") + file + wxT(" konnte nicht geschrieben werden.."), world->reporter.messages[0].text);
    EXPECT_EQ(wxT("Save-Protokoll"), world->reporter.messages[0].caption);
    EXPECT_EQ(wxOK | wxICON_EXCLAMATION | wxSTAY_ON_TOP, world->reporter.messages[0].style);
    EXPECT_EQ("alter Inhalt", FileBytes(file));
    wxArrayString left;
    EXPECT_EQ(1u, wxDir::GetAllFiles(folder, &left)); // no temporary file stays behind

    // A folder that cannot be made: a file stands in its place.
    world->reporter.messages.clear();
    WriteBytes(root + wxT("blocker"), "");
    world->dialogs.answerPath = root + wxT("blocker/x.log");
    ASSERT_TRUE(Click(frame->WxButtonProtokollSave));
    ASSERT_EQ(1u, world->reporter.messages.size());
    EXPECT_EQ(wxT("Save-Protokoll"), world->reporter.messages[0].caption);
}

TEST_F(LogPageTest, AutomaticSaveWritesTheFileThenResetsTheLog) {
    frame->WxMemoProtokollText->ChangeValue(wxT("alter Text"));
    const wxString field2 = AlertAfterFullLog();
    EXPECT_TRUE(field2.StartsWith(L" Protokoll-AutoSave ausgeführt..")) << field2.utf8_str();
    // The field holds the new report alone, and the file holds the field.
    const wxString text = Field();
    EXPECT_TRUE(text.StartsWith(kTitle)) << text.Left(80);
    EXPECT_NE(wxString::npos, text.find(kMessLine));
    ASSERT_TRUE(wxFileExists(AutoSaveFile())); // its folder made on the way
    EXPECT_EQ(cp1252::Encode(text), FileBytes(AutoSaveFile()));
    // Read, then the reset of the whole log, then a poll.
    EXPECT_EQ(std::vector<long>{0}, NewResets());
    EXPECT_EQ(0, world->log->Count());
    ASSERT_EQ(1u, Positions(CMD_READ_EXTE2).size());
    ASSERT_EQ(1u, Positions(CMD_RESET_EXTE2).size());
    EXPECT_LT(Positions(CMD_READ_EXTE2)[0], Positions(CMD_RESET_EXTE2)[0]);
    EXPECT_LT(Positions(CMD_RESET_EXTE2)[0], Positions(CMD_STATUS_MESSWERTE).back());
    EXPECT_TRUE(world->reporter.messages.empty());

    // A second save of the day replaces the file.
    world->log->Add(FakeLogDevice::Record(kDimmer));
    EXPECT_TRUE(AlertAfterFullLog().StartsWith(L" Protokoll-AutoSave ausgeführt.."));
    EXPECT_EQ(cp1252::Encode(Field()), FileBytes(AutoSaveFile()));
    EXPECT_EQ(wxString::npos, Field().find(kMessLine));
    EXPECT_NE(wxString::npos, Field().find(kDimmerLine));
}

TEST_F(LogPageTest, AutomaticSaveKeepsTheLogWhenReadOrWriteFails) {
    const std::string earlier = "Sicherung von heute morgen";
    struct Case {
        const char* what;
        std::function<void()> setup;
        bool fullDisk;    // writes fail past 100 bytes
        bool linkMessage; // the link reports the failed exchange itself
    } cases[] = {
        {"no answer to the log read", [] { world->fake.Misbehave(CMD_READ_EXTE2, Fault::Silent, 0, -1); }, false, true},
        {"a reply short of its records", [] { world->fake.Misbehave(CMD_READ_EXTE2, Fault::ShortReply, 9, -1); }, false,
         false},
        {"a reply without its end byte", [] { world->fake.Misbehave(CMD_READ_EXTE2, Fault::WrongEnd, 0x00, -1); }, false,
         false},
        {"a reply longer than its records", [] { world->fake.Misbehave(CMD_READ_EXTE2, Fault::LongReply, 1, -1); }, false,
         false},
        {"a folder that cannot be made",
         [] {
             WriteBytes(root + wxT("nofolder"), "");
             frame->sDataFilePrefix = root + wxT("nofolder/Korvane");
         },
         false, false},
        {"a file that cannot be written", [] {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        wxFileName::Mkdir(world->home + wxT("Eigene Dateien"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        WriteBytes(AutoSaveFile(), earlier);
        c.setup();
        wxString field2;
        if (c.fullDisk) {
            FileSizeLimit limit(100);
            field2 = AlertAfterFullLog();
        } else {
            field2 = AlertAfterFullLog();
        }
        EXPECT_TRUE(field2.StartsWith(wxT(" Protokoll-AutoSave fehlgeschlagen.."))) << field2.utf8_str();
        EXPECT_TRUE(NewResets().empty());
        EXPECT_EQ(203, world->log->Count());
        EXPECT_EQ(earlier, FileBytes(AutoSaveFile()));
        if (!c.linkMessage) {
            EXPECT_TRUE(world->reporter.messages.empty());
        }
        for (const RecordedMessage& m : world->reporter.messages) EXPECT_NE(wxT("Save-Protokoll"), m.caption);
    }

    // A failed reset: the file is written, the save still failed.
    SetUp();
    world->fake.Misbehave(CMD_RESET_EXTE2, Fault::Silent, 0, -1);
    EXPECT_FALSE(frame->SaveProtokoll(true));
    EXPECT_TRUE(wxFileExists(AutoSaveFile()));
    EXPECT_EQ(203, world->log->Count());

    // No port: nothing at all.
    SetUp();
    world->desktop.ports.clear();
    SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, wxEmptyString);
    frame->WxMemoProtokollText->ChangeValue(wxT("bleibt"));
    EXPECT_FALSE(frame->SaveProtokoll(true));
    EXPECT_EQ(wxT("bleibt"), Field());
    EXPECT_TRUE(world->fake.Received().empty());
    EXPECT_FALSE(wxFileExists(AutoSaveFile()));
}

TEST_F(LogPageTest, AFailedAutomaticSaveIsTriedOncePerLogCount) {
    struct Case {
        const char* what;
        std::function<void()> setup;
    } cases[] = {
        {"a file that cannot be written",
         [] {
             WriteBytes(root + wxT("nofolder"), "");
             frame->sDataFilePrefix = root + wxT("nofolder/Korvane");
         }},
        {"a reply longer than its records", [] { world->fake.Misbehave(CMD_READ_EXTE2, Fault::LongReply, 1, -1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.setup();
        frame->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->SetValue(true);
        SetComboText(frame->WxComboBoxSetupPICEinstellungenWarndaysLogFullWert, wxT("31"));
        // Poll after poll with the warning up: one read, no reset, the failure still shown.
        for (int i = 0; i < 12; ++i) {
            frame->UpdateStatusRead(true);
            EXPECT_TRUE(frame->WxStatusBarMain->GetStatusText(2).StartsWith(wxT(" Protokoll-AutoSave fehlgeschlagen..")))
                << i;
        }
        frame->WxTimerMain->Stop();
        EXPECT_EQ(1u, Positions(CMD_READ_EXTE2).size());
        EXPECT_TRUE(NewResets().empty());
        EXPECT_EQ(203, world->log->Count());

        // A new record on the controller: one more try, and again only one.
        world->status->Update([](FakeStatus& s) { s.logAnz = 8191; });
        for (int i = 0; i < 3; ++i) frame->UpdateStatusRead(true);
        frame->WxTimerMain->Stop();
        EXPECT_EQ(2u, Positions(CMD_READ_EXTE2).size());
        EXPECT_TRUE(NewResets().empty());
        EXPECT_TRUE(world->reporter.messages.empty());
    }
}

// A full log's count stands still: a failed save is tried again once an
// hour has passed since the try, or when the user ticks the box again.
TEST_F(LogPageTest, AFailedSaveOfAFullLogIsTriedAgainAfterAnHourOrWhenTickedAgain) {
    world->status->Update([](FakeStatus& s) { s.logAnz = 8192; });
    frame->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->SetValue(true);
    SetComboText(frame->WxComboBoxSetupPICEinstellungenWarndaysLogFullWert, wxT("31"));
    const wxString failed = wxT(" Protokoll-AutoSave fehlgeschlagen..");
    auto pollAt = [](const wxTimeSpan& later) {
        FixedClock::now = kReportTime + later;
        frame->UpdateStatusRead(true);
        frame->WxTimerMain->Stop();
        return frame->WxStatusBarMain->GetStatusText(2);
    };
    auto reads = [] { return Positions(CMD_READ_EXTE2).size(); };

    world->fake.Misbehave(CMD_READ_EXTE2, Fault::LongReply, 1, 1); // one noisy read
    EXPECT_TRUE(pollAt(wxTimeSpan(0)).StartsWith(failed));
    EXPECT_EQ(1u, reads());
    for (const wxTimeSpan& t : {wxTimeSpan::Minutes(1), wxTimeSpan::Minutes(30), wxTimeSpan(0, 59, 59)})
        EXPECT_TRUE(pollAt(t).StartsWith(failed));
    EXPECT_EQ(1u, reads());
    EXPECT_TRUE(NewResets().empty());

    // The first poll an hour after the try reads the log, saves and resets it.
    EXPECT_TRUE(pollAt(wxTimeSpan::Hour()).StartsWith(L" Protokoll-AutoSave ausgeführt.."));
    EXPECT_EQ(2u, reads());
    EXPECT_EQ(std::vector<long>{0}, NewResets());
    EXPECT_EQ(0, world->log->Count());
    EXPECT_EQ(cp1252::Encode(Field()), FileBytes(AutoSaveFile()));
    EXPECT_NE(wxString::npos, Field().find(kMessLine));

    // Failed again; ticking the box again tries at the next poll, not before.
    world->log->Add(FakeLogDevice::Record(kDimmer));
    world->fake.Misbehave(CMD_READ_EXTE2, Fault::LongReply, 1, 1);
    EXPECT_TRUE(pollAt(wxTimeSpan::Hours(2)).StartsWith(failed));
    EXPECT_TRUE(pollAt(wxTimeSpan::Hours(2)).StartsWith(failed));
    EXPECT_EQ(3u, reads());
    Click(frame->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm, false);
    Click(frame->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm, true);
    EXPECT_EQ(3u, reads());
    EXPECT_TRUE(pollAt(wxTimeSpan::Hours(2)).StartsWith(L" Protokoll-AutoSave ausgeführt.."));
    EXPECT_EQ(4u, reads());
    EXPECT_EQ((std::vector<long>{0, 0}), NewResets());
    EXPECT_NE(wxString::npos, Field().find(kDimmerLine));
    EXPECT_TRUE(world->reporter.messages.empty());
}

TEST_F(LogPageTest, EachResetItemSendsItsSelector) {
    wxComboBox* box = frame->WxComboBoxProtokollResetItem;
    ASSERT_EQ(6u, box->GetCount());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(box->GetString(i).utf8_str());
        SetUp();
        Choose(box, i);
        ASSERT_TRUE(Click(frame->WxButtonProtokollReset));
        EXPECT_EQ(std::vector<long>{i}, NewResets());
        // At once, without a question, and a full poll follows.
        ASSERT_FALSE(Positions(CMD_RESET_EXTE2).empty());
        ASSERT_FALSE(Positions(CMD_STATUS_MESSWERTE).empty());
        EXPECT_LT(Positions(CMD_RESET_EXTE2)[0], Positions(CMD_STATUS_MESSWERTE).back());
        EXPECT_TRUE(world->reporter.messages.empty());
    }
    EXPECT_EQ(wxT("Messungen"), box->GetString(1));

    // A failed reset is reported by the link, and no poll follows.
    SetUp();
    Choose(box, 3);
    world->fake.Misbehave(CMD_RESET_EXTE2, Fault::Silent, 0, -1);
    ASSERT_TRUE(Click(frame->WxButtonProtokollReset));
    ASSERT_EQ(1u, world->reporter.messages.size());
    EXPECT_EQ(wxT("ResetExtE2"), world->reporter.messages[0].caption);
    EXPECT_TRUE(Positions(CMD_STATUS_MESSWERTE).empty());
    EXPECT_EQ(203, world->log->Count());
}

TEST_F(LogPageTest, EditToggleAndClear) {
    wxTextCtrl* field = frame->WxMemoProtokollText;
    EXPECT_FALSE(field->IsEditable());
    Press(frame->WxToggleButtonProtokollEdit, true);
    EXPECT_TRUE(field->IsEditable());
    Press(frame->WxToggleButtonProtokollEdit, false);
    EXPECT_FALSE(field->IsEditable());

    field->ChangeValue(wxT("Protokoll"));
    ASSERT_TRUE(Click(frame->WxButtonProtokollClear));
    EXPECT_EQ(wxString(), Field());
    EXPECT_TRUE(world->fake.Received().empty()); // the controller is not touched
}
