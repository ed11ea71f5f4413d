// The status page after a poll: the fake controller's state is read as the
// poll reads it, then the display pass runs; texts and background colours of
// the measured values, lights, moon, lamps, sockets, clock, ident and log
// counters are checked.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <functional>
#include <string>

#include "ComboText.h"
#include "FakeController.h"
#include "FakeStatusDevice.h"
#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"
#include "RecordingReporter.h"
#include "TestWorld.h"
#include "UserActions.h"
#include "link/Korvane-E2Names.h"
#include "link/Korvane-Interface.h"

namespace {
using Frm = Korvane_ControlFrm;

// Background colours the status controls use. Other catches any colour not listed, so a new colour
// fails rather than passing as one of these.
enum class Bg { Default, Active, Warning, Good, Negative, Other };

Bg BackgroundOf(wxWindow* w) {
    // UseBgCol is false while no colour of its own is set; that counts as Default whatever
    // GetBackgroundColour reports.
    if (!w->UseBgCol()) return Bg::Default;
    const wxColour c = w->GetBackgroundColour();
    // Exact RGB comparisons: a shade that differs by one unit is Other.
    if (c == wxColour(255, 255, 0)) return Bg::Active;
    if (c == wxColour(255, 192, 203)) return Bg::Warning;
    if (c == wxColour(0, 255, 0)) return Bg::Good;
    if (c == wxColour(128, 255, 255)) return Bg::Negative;
    return Bg::Other;
}

const char* Name(Bg b) {
    switch (b) {
    case Bg::Default: return "default";
    case Bg::Active: return "active";
    case Bg::Warning: return "warning";
    case Bg::Good: return "good";
    case Bg::Negative: return "negative";
    default: return "other";
    }
}

::testing::AssertionResult Shows(wxWindow* w, const wxString& text, Bg bg) {
    // Label and colour are checked together, so one failure message names both the shown and the
    // expected pair.
    const wxString shown = w->GetLabel();
    const Bg has = BackgroundOf(w);
    if (shown == text && has == bg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << w->GetName().utf8_str() << " shows \"" << shown.utf8_str() << "\" on "
                                         << Name(has) << ", expected \"" << text.utf8_str() << "\" on " << Name(bg);
}

// One window serves all tests; SetUp restores sensors, option type and set points before each
// test.
class StatusDisplayTest : public ::testing::Test {
protected:
    using World = TestWorld<>;
    static void SetUpTestSuite() {
        world = std::make_unique<World>(kStatusDevice);
        frame = world->frame = NewStartedFrame();
        frame->pInterface->lComTimeOut = 50;
    }
    static void TearDownTestSuite() {
        world.reset();
        frame = nullptr;
    }

    void SetUp() override {
        world->reporter.messages.clear();
        SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, world->port);
        Click(frame->WxCheckBoxSetupPICHardwarePH, true);
        Click(frame->WxCheckBoxSetupPICHardwareLW, true);
        Click(frame->WxCheckBoxSetupPICHardwareOP, true);
        // Option type 1 is what the cases treat as a pH option; the redox case sets 0.
        frame->pInterface->lE2Values[E2_OP_TYPE] = 1;
        // Day: 25,0 +- 0,5 and pH 7,00 +- 0,05; night: 22,0 +- 1,0 and pH 6,80 +- 0,10.
        Set(frame->WxComboBoxSensorenTemperaturEinstellungenSollTagWert, "25,0");
        Set(frame->WxComboBoxSensorenTemperaturEinstellungenTagHystWert, "0,5");
        Set(frame->WxComboBoxSensorenTemperaturEinstellungenSollNachtWert, "22,0");
        Set(frame->WxComboBoxSensorenTemperaturEinstellungenNachtHystWert, "1,0");
        Set(frame->WxComboBoxSensorenPhWertEinstellungenSollTagWert, "7,00");
        Set(frame->WxComboBoxSensorenPhWertEinstellungenTagHystWert, "0,05");
        Set(frame->WxComboBoxSensorenPhWertEinstellungenSollNachtWert, "6,80");
        Set(frame->WxComboBoxSensorenPhWertEinstellungenNachtHystWert, "0,10");
        Set(frame->WxComboBoxSensorenLeitwertEinstellungenSollLOWert, "1200");
        Set(frame->WxComboBoxSensorenLeitwertEinstellungenSollHIWert, "1400");
        Set(frame->WxComboBoxSensorenLeitwertEinstellungenHystWert, "50");
        Set(frame->WxComboBoxSensorenOptionEinstellungenSollTagWert, "7,00");
        Set(frame->WxComboBoxSensorenOptionEinstellungenTagHystWert, "0,05");
        Set(frame->WxComboBoxSensorenOptionEinstellungenSollNachtWert, "6,00");
        Set(frame->WxComboBoxSensorenOptionEinstellungenNachtHystWert, "0,05");
    }
    // messages[0] is only reached on failure, when the list is not empty.
    void TearDown() override { EXPECT_TRUE(world->reporter.messages.empty()) << world->reporter.messages[0].text.utf8_str(); }

    // An ASSERT inside a void helper fails the test but returns only from the helper, so the
    // caller goes on.
    static void Set(wxComboBox* box, const char* text) {
        SetComboText(box, wxString::FromUTF8(text));
        ASSERT_EQ(wxString::FromUTF8(text), box->GetValue());
    }

    // The device's state read as the poll reads it (with the ident block),
    // then shown.
    static void Show(const FakeStatus& s) {
        world->status->Set(s);
        Korvane_Interface* k = frame->pInterface;
        // Zeroed so every Show starts from the same cycle value, whatever earlier tests left. The
        // second read, with the flag set, is the one the comment above ties to the ident block.
        k->lStatusCycle = 0;
        k->Korvane_ReadStatus(world->port, false);
        k->Korvane_ReadStatus(world->port, true);
        // The display pass works only from what the interface now holds; the fake is not asked
        // again.
        frame->UpdateStatusWerte();
    }
    // Starts from a default FakeStatus, so each case names only the fields it changes and cases do
    // not depend on each other's state.
    static void Show(const std::function<void(FakeStatus&)>& change) {
        FakeStatus s;
        change(s);
        Show(s);
    }

    static std::unique_ptr<World> world;
    static Frm* frame; // the world's
};
std::unique_ptr<StatusDisplayTest::World> StatusDisplayTest::world;
Frm* StatusDisplayTest::frame = nullptr;

const int kDay = 0x40;
} // namespace

TEST_F(StatusDisplayTest, MeasuredValuesAgainstTheirSetPoints) {
    using Text = wxStaticText* Frm::*;
    // Pointers to members, so each case names the label it reads and one loop checks all four.
    const Text te = &Frm::WxStaticTextStatusMesswerteTeWert, ph = &Frm::WxStaticTextStatusMesswertePhWert,
               lw = &Frm::WxStaticTextStatusMesswerteLwWert, op = &Frm::WxStaticTextStatusMesswerteOpWert;
    struct Case {
        const char* what;
        std::function<void(FakeStatus&)> state;
        std::function<void(Frm*)> setup; // may be empty
        Text text;
        // Expected text, including its trailing space.
        const char* shown;
        Bg bg;
    } cases[] = {
        {"temperature on target", [](FakeStatus& s) { s.temperature = 250; }, {}, te, "25,0 ", Bg::Good},
        {"temperature at the lower edge", [](FakeStatus& s) { s.temperature = 245; }, {}, te, "24,5 ", Bg::Good},
        {"temperature at the upper edge", [](FakeStatus& s) { s.temperature = 255; }, {}, te, "25,5 ", Bg::Good},
        {"temperature too low", [](FakeStatus& s) { s.temperature = 244; }, {}, te, "24,4 ", Bg::Active},
        {"temperature too high", [](FakeStatus& s) { s.temperature = 256; }, {}, te, "25,6 ", Bg::Warning},
        {"night set point", [](FakeStatus& s) { s.temperature = 231; s.alarmBits = 0; }, {}, te, "23,1 ", Bg::Warning},
        {"night set point, inside", [](FakeStatus& s) { s.temperature = 212; s.alarmBits = 0; }, {}, te, "21,2 ",
         Bg::Good},
        {"temperature 0", [](FakeStatus& s) { s.temperature = 0; }, {}, te, "0,0 ", Bg::Active},
        {"temperature 1300 is still positive", [](FakeStatus& s) { s.temperature = 1300; }, {}, te, "130,0 ",
         Bg::Warning},
        {"temperature below zero", [](FakeStatus& s) { s.temperature = -15; }, {}, te, "-1,5 ", Bg::Negative},
        {"temperature just below zero", [](FakeStatus& s) { s.temperature = -1; }, {}, te, "-0,1 ", Bg::Negative},
        {"temperature out of range", [](FakeStatus& s) { s.temperature = 1301; }, {}, te, "-6423,5 ",
         Bg::Negative},
        {"temperature back on target", [](FakeStatus& s) { s.temperature = 251; }, {}, te, "25,1 ", Bg::Good},

        {"pH on target", [](FakeStatus& s) { s.ph = 705; }, {}, ph, "7,05 ", Bg::Good},
        {"pH too low", [](FakeStatus& s) { s.ph = 694; }, {}, ph, "6,94 ", Bg::Active},
        {"pH too high", [](FakeStatus& s) { s.ph = 706; }, {}, ph, "7,06 ", Bg::Warning},
        {"pH by night", [](FakeStatus& s) { s.ph = 706; s.alarmBits = 0; }, {}, ph, "7,06 ", Bg::Warning},
        {"pH by night, inside", [](FakeStatus& s) { s.ph = 690; s.alarmBits = 0; }, {}, ph, "6,90 ", Bg::Good},
        {"pH without its sensor", [](FakeStatus& s) { s.ph = 900; },
         [](Frm* f) { Click(f->WxCheckBoxSetupPICHardwarePH, false); }, ph, "9,00 ", Bg::Default},

        {"conductivity inside", [](FakeStatus& s) { s.conductivity = 600; }, {}, lw, "1200 ", Bg::Good},
        {"conductivity inside the tolerance", [](FakeStatus& s) { s.conductivity = 575; }, {}, lw, "1150 ",
         Bg::Good},
        {"conductivity too low", [](FakeStatus& s) { s.conductivity = 600; },
         [](Frm* f) { Set(f->WxComboBoxSensorenLeitwertEinstellungenSollLOWert, "1300"); }, lw, "1200 ",
         Bg::Active},
        {"conductivity too high", [](FakeStatus& s) { s.conductivity = 726; }, {}, lw, "1452 ", Bg::Warning},
        {"conductivity the same by night", [](FakeStatus& s) { s.conductivity = 700; s.alarmBits = 0; }, {}, lw,
         "1400 ", Bg::Good},
        {"conductivity without its sensor", [](FakeStatus& s) { s.conductivity = 100; },
         [](Frm* f) { Click(f->WxCheckBoxSetupPICHardwareLW, false); }, lw, "200 ", Bg::Default},

        {"pH option on target", [](FakeStatus& s) { s.option = 703; }, {}, op, "703 ", Bg::Good},
        {"pH option too low", [](FakeStatus& s) { s.option = 694; }, {}, op, "694 ", Bg::Active},
        {"pH option too high", [](FakeStatus& s) { s.option = 706; }, {}, op, "706 ", Bg::Warning},
        // Redox keeps the colour it had.
        {"redox option", [](FakeStatus& s) { s.option = 350; },
         [](Frm* f) { f->pInterface->lE2Values[E2_OP_TYPE] = 0; }, op, "350 ", Bg::Warning},
        {"no option: pH deviation below zero", [](FakeStatus& s) { s.option = -10; },
         [](Frm* f) { Click(f->WxCheckBoxSetupPICHardwareOP, false); }, op, "-0,10 ", Bg::Warning},
        {"no option: pH deviation", [](FakeStatus& s) { s.option = 25; },
         [](Frm* f) { Click(f->WxCheckBoxSetupPICHardwareOP, false); }, op, "0,25 ", Bg::Warning},
    };
    // SetUp runs per case to undo the previous case's setup lambda before this one applies its
    // own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.setup) c.setup(frame);
        Show(c.state);
        EXPECT_TRUE(Shows(frame->*c.text, wxString::FromUTF8(c.shown), c.bg));
    }
}

TEST_F(StatusDisplayTest, ClockDateAndWaterChange) {
    struct Case {
        const char* what;
        std::function<void(FakeStatus&)> state;
        // The status page adds "sz" in summer time and nothing in winter; the setup page shows
        // MESZ or MEZ.
        const char* statusClock;
        const char* setupClock;
        // The same date is expected on both pages; it is empty when the day is 0.
        const char* date;
        const char* waterChange;
    } cases[] = {
        {"summer", [](FakeStatus& s) { s.hour = 14, s.minute = 5, s.second = 9; }, "14:05:09 sz", "14:05:09 MESZ",
         "Fr, 01.August 2014", "01.Juli 2014"},
        {"winter",
         [](FakeStatus& s) {
             // Comma operators chain the assignments into one statement.
             s.hour = 14, s.minute = 5, s.second = 9, s.summerTime = false;
             s.weekDay = 4, s.day = 1, s.month = 11, s.year = 2012;
         },
         "14:05:09", "14:05:09 MEZ", "Do, 01.November 2012", "01.Juli 2014"},
        {"no water change yet, no weekday",
         [](FakeStatus& s) { s.wwDay = 0, s.wwMonth = 0, s.wwYear = 2000, s.weekDay = 7; }, "12:30:00 sz",
         "12:30:00 MESZ", "01.August 2014", "noch nie"},
        {"a clock that is no date",
         [](FakeStatus& s) { s.day = 0, s.wwDay = 31, s.wwMonth = 12, s.wwYear = 2099; }, "12:30:00 sz",
         "12:30:00 MESZ", "", "31.Dezember 2099"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(c.state);
        EXPECT_EQ(wxString::FromUTF8(c.statusClock), frame->WxStaticTextStatusMesswerteZeit->GetLabel());
        EXPECT_EQ(wxString::FromUTF8(c.setupClock), frame->WxStaticTextSetupPICKommunikationZeitWert->GetLabel());
        EXPECT_EQ(wxString::FromUTF8(c.date), frame->WxStaticTextStatusMesswerteDatum->GetLabel());
        EXPECT_EQ(wxString::FromUTF8(c.date), frame->WxStaticTextSetupPICKommunikationDatumWert->GetLabel());
        EXPECT_EQ(wxString::FromUTF8(c.waterChange),
                  frame->WxStaticTextSetupPICKommunikationLastWWDateWert->GetLabel());
    }
}

TEST_F(StatusDisplayTest, FirmwareAndIdent) {
    wxStaticText* main = frame->WxStaticTextMain;
    wxButton* identButton = frame->WxButtonSetupPICKommunikationKennungWert;

    // The 0x80 bit does not appear in the build number (0x80 | 12 shows "Build 12"). The ident's
    // leading spaces are dropped and byte E4 shows as ä.
    Show([](FakeStatus& s) { s.fwBuild = 0x80 | 12; s.ident = "  Aqu\xE4rium 1"; });
    EXPECT_EQ(wxT("201.008 Build 12"), frame->WxStaticTextSetupPICKommunikationFirmwareVersionWert->GetLabel());
    EXPECT_TRUE(main->IsShown());
    EXPECT_TRUE(Shows(main, wxString::FromUTF8("Aqu\xC3\xA4rium 1"), Bg::Good));
    EXPECT_EQ(wxString::FromUTF8("Aqu\xC3\xA4rium 1  50"), identButton->GetLabel());

    // A byte cp1252 leaves undefined and an "&" stay what they are.
    Show([](FakeStatus& s) { s.ident = "A&B\x81"; });
    // GetLabelText drops mnemonic markers, so getting "A&B" back means the label holds the
    // ampersand escaped, not as a mnemonic.
    EXPECT_EQ(wxString(L"A&B\u0081"), main->GetLabelText());
    EXPECT_EQ(wxString(L"A&B\u0081  50"), identButton->GetLabelText());

    // No port: the ident is not shown at the top, the button still has it.
    SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, wxEmptyString);
    frame->UpdateStatusWerte();
    EXPECT_FALSE(main->IsShown());
    EXPECT_EQ(wxString(L"A&B\u0081  50"), identButton->GetLabelText());

    // Restores the port that the block above cleared.
    SetUp();
    // An ident of only spaces hides the top label and leaves the button with just "  50".
    Show([](FakeStatus& s) { s.ident = "            "; });
    EXPECT_FALSE(main->IsShown());
    EXPECT_EQ(wxT("  50"), identButton->GetLabel());
}

TEST_F(StatusDisplayTest, Lights) {
    Show([](FakeStatus& s) {
        // U marks dimming up, D dimming down. Light 3 has both M and R and shows "M".
        s.lightDimMask = 0x03, s.lightDimUpMask = 0x01; // 1 up, 2 down
        s.lightMMask = 0x24, s.lightRMask = 0x0C;       // 3 M and R, 4 R, 6 M
        s.lightOnMask = 0x11, s.lightPauseMask = 0x02;
        // Each triple gives dim level, burn-in hours and run hours. Dim is rounded to the nearest
        // percent, (v*100+127)/255: 128 gives 50, 254 gives 100, 1 gives 0.
        s.lights = {{{128, 10, 65535}, {255, 255, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {254, 0, 0}}};
    });
    struct Expect {
        const char* state;
        const char* dim;
        const char* burn;
        const char* run;
        Bg button, pause;
    } expected[6] = {
        {"U", "50", "10", "65535", Bg::Active, Bg::Default}, {"D", "100", "255", "0", Bg::Default, Bg::Active},
        {"M", "0", "0", "1", Bg::Default, Bg::Default},      {"R", "0", "0", "0", Bg::Default, Bg::Default},
        {"", "0", "0", "0", Bg::Active, Bg::Default},        {"M", "100", "0", "0", Bg::Default, Bg::Default},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        // Index i is light i+1. The button is Active for on-mask bits 0 and 4 (lights 1 and 5),
        // the pause field for pause bit 1 (light 2).
        const Frm::StatusDimmerBlock& s = frame->StatusDimmerList[i];
        EXPECT_EQ(wxString::FromUTF8(expected[i].state), s.pDimStat->GetLabel());
        EXPECT_EQ(wxString::FromUTF8(expected[i].dim), s.pDimAnz->GetLabel());
        EXPECT_EQ(wxT("%"), s.pDimEinheit->GetLabel());
        EXPECT_EQ(wxString::FromUTF8(expected[i].burn), s.pEinbrennenStunden->GetLabel());
        EXPECT_EQ(wxString::FromUTF8(expected[i].run), s.pRunHours->GetLabel());
        EXPECT_EQ(expected[i].button, BackgroundOf(s.pButton));
        EXPECT_EQ(expected[i].pause, BackgroundOf(s.pPause));
    }
}

TEST_F(StatusDisplayTest, MoonPhases) {
    const struct {
        int phase;
        const char* word;
    } cases[] = {{0, "VOLL"}, {2, "VOLL"},   {3, "desc"},  {124, "desc"},
                 {125, "NEU"}, {129, "NEU"}, {130, "VOLL"}, {255, "VOLL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        Show([&](FakeStatus& s) { s.moonPhase = c.phase, s.moonIllum = 51; });
        EXPECT_EQ(wxString::FromUTF8(c.word), frame->WxStaticTextStatusSignaleMoonStatPhaseText->GetLabel());
        // Percent uses the same rounding as the dimmers: phase 124 gives (12400+127)/255 = 49.
        EXPECT_EQ(wxString::Format(wxT("%i"), (c.phase * 100 + 127) / 255),
                  frame->WxStaticTextStatusSignaleMoonStatPhaseWert->GetLabel());
        // Illumination 51 is shown as 20 percent (51*100/255 = 20).
        EXPECT_EQ(wxT("20"), frame->WxStaticTextStatusSignaleMoonStatIllumnWert->GetLabel());
        EXPECT_EQ(wxT("%"), frame->WxStaticTextStatusSignaleMoonStatIllumnEinheit->GetLabel());
    }
}

TEST_F(StatusDisplayTest, LogCountersAreCappedAtTheCapacity) {
    // 5000 stored sets exceed the capacity of 4096, so the label and the interface's lLogAnz both
    // hold 4096.
    Show([](FakeStatus& s) { s.logMaxAnz = 4096, s.logAnz = 5000; });
    EXPECT_EQ(wxT("4096"), frame->WxStaticTextProtokollOptionenAnzahlDatenSetsWert->GetLabel());
    EXPECT_EQ(wxT("4096"), frame->WxStaticTextProtokollOptionenAnzahlDatenMaxAnz->GetLabel());
    EXPECT_EQ(4096, frame->pInterface->lLogAnz);

    Show([](FakeStatus& s) { s.logMaxAnz = 4096, s.logAnz = 17; });
    EXPECT_EQ(wxT("17"), frame->WxStaticTextProtokollOptionenAnzahlDatenSetsWert->GetLabel());
}

TEST_F(StatusDisplayTest, LampsSocketsAndInputs) {
    Show([](FakeStatus& s) {
        s.statusBitsA = 0x41; // filter, CO2
        s.statusBitsB = 0x48; // moon light, warning
        s.alarmBits = 0x81;   // service, temperature alarm; night
        s.switchBits = 0x2801; // strip 1 socket 1, strip 3 socket 4, input 2
    });
    Frm* f = frame;
    for (wxStaticText* on : {f->WxStaticTextStatusSignaleFilter, f->WxStaticTextStatusSignalePhCO2,
                             f->WxStaticTextStatusSignaleMoonLight, f->WxStaticTextStatusInputOptoIn2})
        EXPECT_EQ(Bg::Active, BackgroundOf(on)) << on->GetName().utf8_str();
    for (wxStaticText* warn : {f->WxStaticTextStatusSignaleWarn, f->WxStaticTextStatusSignaleService,
                               f->WxStaticTextStatusSignaleAlarmOnTE})
        EXPECT_EQ(Bg::Warning, BackgroundOf(warn)) << warn->GetName().utf8_str();
    for (wxStaticText* off : {f->WxStaticTextStatusSignaleInDayTime, f->WxStaticTextStatusSignaleCooler,
                              f->WxStaticTextStatusSignaleHeizung1, f->WxStaticTextStatusSignaleAlarmOnPF,
                              f->WxStaticTextStatusInputOptoIn1, f->WxStaticTextStatusInputOptoIn4})
        EXPECT_EQ(Bg::Default, BackgroundOf(off)) << off->GetName().utf8_str();
    // Switch bit n lights SwitchList[n]: 0x2801 sets bits 0 and 11 for buttons 0 and 11, and bit
    // 13 (0x2000) for input 2.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(i == 0 || i == 11 ? Bg::Active : Bg::Default, BackgroundOf(f->SwitchList[i].pButton)) << i;

    // Cleared bits clear the colours again.
    Show([](FakeStatus& s) { s.statusBitsA = 0, s.statusBitsB = 0, s.alarmBits = 0x40, s.switchBits = 0; });
    EXPECT_EQ(Bg::Default, BackgroundOf(f->WxStaticTextStatusSignaleFilter));
    EXPECT_EQ(Bg::Default, BackgroundOf(f->WxStaticTextStatusSignaleService));
    EXPECT_EQ(Bg::Active, BackgroundOf(f->WxStaticTextStatusSignaleInDayTime));
    EXPECT_EQ(Bg::Default, BackgroundOf(f->SwitchList[0].pButton));
    EXPECT_EQ(Bg::Default, BackgroundOf(f->WxStaticTextStatusInputOptoIn2));
}
