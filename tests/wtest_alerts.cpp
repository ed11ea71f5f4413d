// Limit alarms and the log-full warning: the status members are set as a
// poll leaves them, the display pass and the check run, and the alert text,
// the alarm script's starts (through a recording desktop), the bell and the
// automatic log save are checked.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <functional>
#include <vector>

#include "ComboText.h"
#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"
#include "RecordingReporter.h"
#include "TestWorld.h"
#include "UserActions.h"
#include "link/Korvane-E2Names.h"
#include "link/Korvane-Interface.h"
#include "platform/Desktop.h"

namespace {
using Frm = Korvane_ControlFrm;
using Argv = std::vector<wxString>;

// Runs the frame's alert check against one started frame that the whole suite shares. SetUp
// restores a baseline: all three sensors ticked, the limits set, the readings inside them and the
// script present. It also swaps the automatic log save for a hook that counts calls, may run
// onSave and returns saveResult. Table tests call SetUp again before each case, because each case
// changes the shared frame. Check runs the display pass and then Chk4Alerts, and each test reads
// status bar field 2, the recording desktop's starts and bells, and the save count; TearDown fails
// any test that left a reporter message.
class AlertsTest : public ::testing::Test {
protected:
    using World = TestWorld<>;
    // The status bar gets at least three fields because field 2 carries the alert text; the script
    // lives in a fresh folder that serves as the application directory.
    static void SetUpTestSuite() {
        world = std::make_unique<World>(0);
        frame = world->frame = NewStartedFrame();
        if (frame->WxStatusBarMain->GetFieldsCount() < 3) frame->WxStatusBarMain->SetFieldsCount(3);
        frame->sAppDir = world->NewFolder("alerts");
        script = frame->sAppDir + wxT("RangeError.cmd");
    }
    static void TearDownTestSuite() {
        // Destroying the world takes the frame with it, so the pointer is cleared as well.
        world.reset();
        frame = nullptr;
    }

    void SetUp() override {
        world->reporter.messages.clear();
        world->desktop.Reset();
        saves = 0;
        saveResult = true;
        onSave = nullptr;
        // Back to -1 before each case, so a save that failed in an earlier case does not hold back
        // this one's.
        frame->lAutoSaveFailedAnz = -1;
        frame->fnAutoSaveProtokoll = [this] {
            ++saves;
            if (onSave) onSave();
            return saveResult;
        };
        // With the script present, a violation starts it; without it, the check rings the bell
        // instead.
        ScriptPresent(true);
        // The sensor boxes are ticked through Click, unlike the two application boxes below, which
        // are only set.
        Click(frame->WxCheckBoxSetupPICHardwarePH, true);
        Click(frame->WxCheckBoxSetupPICHardwareLW, true);
        Click(frame->WxCheckBoxSetupPICHardwareOP, true);
        frame->WxCheckBoxSetupPICApplicationsControlSoftwareAlarm->SetValue(true);
        frame->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->SetValue(false);
        frame->WxStaticTextStatusMesswerteOp->SetLabel(wxT("Option :"));
        Set(frame->WxComboBoxSetupPICEinstellungenWarndaysLogFullWert, "31");
        Set(frame->WxComboBoxSensorenTemperaturAlarmLimitMinOKWert, "24,0");
        Set(frame->WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert, "28,0");
        Set(frame->WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert, "6,50");
        Set(frame->WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert, "7,50");
        Set(frame->WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert, "1000");
        Set(frame->WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert, "1500");
        Set(frame->WxComboBoxSensorenOptionAlarmgrenzenMinOKWert, "6,50");
        Set(frame->WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert, "7,50");

        Korvane_Interface* k = frame->pInterface;
        // Option type 1 is checked against the option limits; types 0 and 2 are not, as the cases
        // below show.
        k->lE2Values[E2_OP_TYPE] = 1;
        k->lLogMaxAnz = 4096;
        // An empty log of 4096 entries, so there is no log warning by default.
        k->lLogAnz = 0;
        k->lAlarmBits = 0x40;
        // lTeWert is in tenths and lPhWert in hundredths of the boxes' units: 250 is 25,0 and 700
        // is 7,00, both inside their limits.
        k->lTeWert = 250;
        k->lPhWert = 700;
        k->lLwWert = 600;
        k->lOpWert = 700;
    }
    void TearDown() override {
        frame->fnAutoSaveProtokoll = nullptr;
        // The streamed text is evaluated only when the expectation fails, so messages[0] is read
        // only when a message exists.
        EXPECT_TRUE(world->reporter.messages.empty()) << world->reporter.messages[0].text.utf8_str();
    }

    static void Set(wxComboBox* box, const char* text) {
        SetComboText(box, wxString::FromUTF8(text));
        // A box that does not take the text exactly stops this helper, not the calling test.
        ASSERT_EQ(wxString::FromUTF8(text), box->GetValue());
    }
    static void ScriptPresent(bool present) {
        if (present) {
            wxFFile f(script, wxT("w"));
            f.Write(wxT("exit 0\n"));
        } else {
            wxRemoveFile(script);
        }
    }
    // The end of a poll: the display pass, then the check.
    static bool Check() {
        frame->UpdateStatusWerte();
        return frame->Chk4Alerts();
    }
    // A single blank when there is nothing to report.
    static wxString Field2() { return frame->WxStatusBarMain->GetStatusText(2); }
    static Argv Start(const char* side, const char* letter, const wxString& label) {
        // The argv that the check is expected to start: the shell, the script, min or max, the
        // sensor letter and the sensor's label.
        return {wxT("/bin/sh"), script, wxString::FromUTF8(side), wxString::FromUTF8(letter), label};
    }

    int saves = 0;
    bool saveResult = true;
    std::function<void()> onSave;

    static std::unique_ptr<World> world;
    static Frm* frame; // the world's
    static wxString script;
};
std::unique_ptr<AlertsTest::World> AlertsTest::world;
Frm* AlertsTest::frame = nullptr;
wxString AlertsTest::script;

const wxString kTe = wxT("Temperatur :"), kPh = wxT("pH-Wert :"), kLw = wxT("Leitwert :");
const wxString kSuffix = wxT(" - Grenzwertverletzung(en) erkannt..");
} // namespace

TEST_F(AlertsTest, ValuesAgainstTheirLimits) {
    struct Case {
        const char* what;
        std::function<void(Frm*, Korvane_Interface*)> setup;
        wxString field2;
        std::vector<Argv> starts;
    } cases[] = {
        {"all inside", [](Frm*, Korvane_Interface*) {}, wxT(" "), {}},
        {"equal to the maximum", [](Frm*, Korvane_Interface* k) { k->lTeWert = 280; }, wxT(" "), {}},
        {"equal to the minimum", [](Frm*, Korvane_Interface* k) { k->lTeWert = 240, k->lPhWert = 650; }, wxT(" "),
         {}},
        {"above and below",
         [](Frm*, Korvane_Interface* k) { k->lTeWert = 281, k->lPhWert = 649; },
         wxT(" Temperatur, pH-Wert") + kSuffix,
         {Start("max", "T", kTe), Start("min", "P", kPh)}},
        {"a second decimal of pH does not count", [](Frm*, Korvane_Interface* k) { k->lPhWert = 759; }, wxT(" "),
         {}},
        {"pH one tenth above", [](Frm*, Korvane_Interface* k) { k->lPhWert = 760; }, wxT(" pH-Wert") + kSuffix,
         {Start("max", "P", kPh)}},
        {"minimum above the maximum",
         [](Frm* f, Korvane_Interface* k) {
             // Minimum above maximum: 26,0 is both below 28,0 and above 24,0, yet only the minimum
             // start is expected.
             Set(f->WxComboBoxSensorenTemperaturAlarmLimitMinOKWert, "28,0");
             Set(f->WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert, "24,0");
             k->lTeWert = 260;
         },
         wxT(" Temperatur") + kSuffix,
         {Start("min", "T", kTe)}},
        {"a maximum that is no number fires",
         [](Frm* f, Korvane_Interface*) { Set(f->WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert, "hoch"); },
         wxT(" Leitwert") + kSuffix,
         {Start("max", "L", kLw)}},
        {"a minimum that is no number never fires",
         [](Frm* f, Korvane_Interface* k) {
             // With an empty minimum, even a reading of 1 passes.
             Set(f->WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert, "");
             k->lLwWert = 1;
         },
         wxT(" "), {}},
        {"conductivity below", [](Frm*, Korvane_Interface* k) { k->lLwWert = 400; }, wxT(" Leitwert") + kSuffix,
         {Start("min", "L", kLw)}},
        {"negative temperature is not checked", [](Frm*, Korvane_Interface* k) { k->lTeWert = 65521; }, wxT(" "),
         {}},
        {"temperature 0 is not checked", [](Frm*, Korvane_Interface* k) { k->lTeWert = 0; }, wxT(" "), {}},
        {"pH without its sensor",
         [](Frm* f, Korvane_Interface* k) {
             // Unticking the pH sensor drops pH from the check, so a reading of 1,00 passes.
             Click(f->WxCheckBoxSetupPICHardwarePH, false);
             k->lPhWert = 100;
         },
         wxT(" "), {}},
        {"pH option inside, in hundredths", [](Frm*, Korvane_Interface* k) { k->lOpWert = 750; }, wxT(" "), {}},
        {"pH option above, label set at run time",
         [](Frm* f, Korvane_Interface* k) {
             // The option's name in the text and in the argv is read from this label at check
             // time. 751 is 7,51, above 7,50 in hundredths, whereas pH proper counts only tenths:
             // 759 passes and 760 fires.
             f->WxStaticTextStatusMesswerteOp->SetLabel(wxT("pH-Option :"));
             k->lOpWert = 751;
         },
         wxT(" pH-Option") + kSuffix,
         {Start("max", "O", wxT("pH-Option :"))}},
        {"pH option below", [](Frm*, Korvane_Interface* k) { k->lOpWert = 649; }, wxT(" Option") + kSuffix,
         {Start("min", "O", wxT("Option :"))}},
        {"redox option is not checked",
         [](Frm*, Korvane_Interface* k) { k->lE2Values[E2_OP_TYPE] = 0, k->lOpWert = 350; }, wxT(" "), {}},
        {"pressure option is not checked",
         [](Frm*, Korvane_Interface* k) { k->lE2Values[E2_OP_TYPE] = 2, k->lOpWert = 20; }, wxT(" "), {}},
        {"no option sensor",
         [](Frm* f, Korvane_Interface* k) {
             Click(f->WxCheckBoxSetupPICHardwareOP, false);
             k->lOpWert = 5000;
         },
         wxT(" "), {}},
        {"all four, in order",
         [](Frm*, Korvane_Interface* k) { k->lTeWert = 300, k->lPhWert = 600, k->lLwWert = 800, k->lOpWert = 800; },
         wxT(" Temperatur, pH-Wert, Leitwert, Option") + kSuffix,
         {Start("max", "T", kTe), Start("min", "P", kPh), Start("max", "L", kLw),
          Start("max", "O", wxT("Option :"))}},
    };
    // SetUp runs again before every case, since each case changes the shared frame.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.setup(frame, frame->pInterface);
        // With the script present and the software alarm ticked, Check reports a violation exactly
        // when some start is expected.
        EXPECT_EQ(!c.starts.empty(), Check());
        EXPECT_EQ(c.field2, Field2());
        EXPECT_EQ(c.starts, world->desktop.started);
        EXPECT_EQ(0, world->desktop.bells);
    }
}

TEST_F(AlertsTest, BellOnceWithoutTheScript) {
    ScriptPresent(false);
    frame->pInterface->lTeWert = 300;
    frame->pInterface->lPhWert = 600;
    // Two violations, but only one bell.
    EXPECT_TRUE(Check());
    EXPECT_EQ(1, world->desktop.bells);
    EXPECT_TRUE(world->desktop.started.empty());

    // No software alarm: neither script nor bell, the text all the same.
    frame->WxCheckBoxSetupPICApplicationsControlSoftwareAlarm->SetValue(false);
    ScriptPresent(true);
    // The check still reports the violation and writes the text; only the script and the bell are
    // left out.
    EXPECT_TRUE(Check());
    EXPECT_EQ(1, world->desktop.bells);
    EXPECT_TRUE(world->desktop.started.empty());
    EXPECT_EQ(wxT(" Temperatur, pH-Wert") + kSuffix, Field2());
}

TEST_F(AlertsTest, LogFullWarning) {
    struct Case {
        long capacity, count;
        const char* warnDays;
        const char* field2;
    } cases[] = {
        {4096, 4090, "31", " Protokoll ist voll!!"},
        {4096, 3800, "31", " Protokoll ist in weniger als 12Tage(n) voll!!"},
        {4096, 3800, "12", " Protokoll ist in weniger als 12Tage(n) voll!!"},
        {4096, 3800, "10", " "},
        {4096, 4096 - 48, "31", " Protokoll ist in weniger als 2Tage(n) voll!!"},
        {4096, 4096 - 47, "31", " Protokoll ist voll!!"},
        {4096, 4096 - 23, "00", " Protokoll ist voll!!"},
        {4096, 4096 - 24, "00", " "},
        {4096, 5000, "00", " Protokoll ist voll!!"}, // lowered to the capacity first
        {1, 0, "31", " "},
        {0, 0, "31", " "},
    };
    // At 4096 entries, 3800 leave 296 free, which reads as fewer than 12 days; the warning shows
    // only when those days are within the warning days, so 12 warns and 10 does not. With 31
    // warning days, 48 free entries still read as 2 days while 47 already count as full; with 00,
    // only fewer than 24 free entries count as full.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.capacity << " " << c.count << " " << c.warnDays);
        SetUp();
        Set(frame->WxComboBoxSetupPICEinstellungenWarndaysLogFullWert, c.warnDays);
        frame->pInterface->lLogMaxAnz = c.capacity;
        frame->pInterface->lLogAnz = c.count;
        // A full or filling log alone is no violation, so Check returns false.
        EXPECT_FALSE(Check());
        EXPECT_EQ(wxString::FromUTF8(c.field2), Field2());
        EXPECT_EQ(0, saves); // no automatic save asked for
    }

    // With a violation the warning comes first.
    SetUp();
    frame->pInterface->lLogAnz = 4090;
    frame->pInterface->lLwWert = 400;
    // The log warning comes first, and the violations follow after a comma.
    EXPECT_TRUE(Check());
    EXPECT_EQ(wxT(" Protokoll ist voll!!, Leitwert") + kSuffix, Field2());
}

TEST_F(AlertsTest, AutomaticLogSave) {
    struct Case {
        long count;
        const char* warnDays;
        bool ticked, result;
        int saves;
        wxString field2;
    } cases[] = {
        {4090, "31", true, true, 1, L" Protokoll-AutoSave ausgeführt.."},
        {4090, "31", true, false, 1, wxT(" Protokoll-AutoSave fehlgeschlagen..")},
        {3800, "31", true, true, 1, L" Protokoll-AutoSave ausgeführt.."},
        {3800, "10", true, true, 0, wxT(" ")},
        {4090, "31", false, true, 0, wxT(" Protokoll ist voll!!")},
    };
    // A save is made only when the box is ticked and the log warning would show; its outcome then
    // takes the warning's place in the text.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " " << c.warnDays << " " << c.ticked << " " << c.result);
        SetUp();
        Set(frame->WxComboBoxSetupPICEinstellungenWarndaysLogFullWert, c.warnDays);
        frame->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->SetValue(c.ticked);
        frame->pInterface->lLogAnz = c.count;
        saveResult = c.result;
        EXPECT_FALSE(Check());
        EXPECT_EQ(c.saves, saves);
        EXPECT_EQ(c.field2, Field2());
    }
}

TEST_F(AlertsTest, AFailedSaveWaitsForTheLogCountToChange) {
    frame->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->SetValue(true);
    const wxString failed = wxT(" Protokoll-AutoSave fehlgeschlagen..");
    frame->pInterface->lLogAnz = 4090;
    saveResult = false;
    // Five polls at an unchanged count try the save only once, yet each of them shows the failure.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Check());
        EXPECT_EQ(failed, Field2());
    }
    EXPECT_EQ(1, saves);

    // The count moved on: one more try, which succeeds; after it every poll
    // of a full log saves as before.
    frame->pInterface->lLogAnz = 4091;
    saveResult = true;
    Check();
    EXPECT_EQ(2, saves);
    EXPECT_EQ(wxString(L" Protokoll-AutoSave ausgeführt.."), Field2());
    Check();
    EXPECT_EQ(3, saves);
}

TEST_F(AlertsTest, NoSecondSaveWhileOneRuns) {
    frame->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->SetValue(true);
    frame->pInterface->lLogAnz = 4090;
    // The save polls inside the poll; here its reset did not empty the log,
    // and a value went out of its limits meanwhile.
    wxString inner;
    // The hook polls inside the save, and its guard keeps any further save from recursing.
    onSave = [&] {
        if (saves > 1) return; // a nested save: reported below, not nested further
        frame->pInterface->lTeWert = 300;
        Check();
        inner = Field2();
    };
    // The inner poll makes no save of its own, so the count stays 1, and it shows the log warning
    // rather than a save result.
    EXPECT_TRUE(Check());
    EXPECT_EQ(1, saves);
    EXPECT_EQ(wxT(" Protokoll ist voll!!, Temperatur") + kSuffix, inner);
    // The outer check reads the values of the inner poll and has the last word.
    EXPECT_EQ(L" Protokoll-AutoSave ausgeführt.., Temperatur" + kSuffix, Field2());

    // Once it has returned, the next poll may save again.
    onSave = nullptr;
    Check();
    EXPECT_EQ(2, saves);
}
