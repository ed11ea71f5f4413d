// Enabling rules: ticking or clearing a deciding check box (a click that
// reaches the window's event table) enables and disables the controls of
// its feature, and only those.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <initializer_list>
#include <vector>

#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"
#include "SharedFrameTest.h"
#include "UserActions.h"

namespace {
using Frm = Korvane_ControlFrm;

using Windows = std::vector<wxWindow*>;

::testing::AssertionResult AllEnabled(const Windows& windows, bool on) {
    // Stops at the first control that is missing or in the wrong state and names it with its id.
    // IsThisEnabled reads the window's own flag, so a disabled parent does not count.
    for (wxWindow* w : windows) {
        // A null entry fails instead of crashing, which catches a block whose pointer was never
        // set.
        if (!w) return ::testing::AssertionFailure() << "a control is missing";
        if (w->IsThisEnabled() != on)
            return ::testing::AssertionFailure() << w->GetName().utf8_str() << " (id " << w->GetId() << ") is "
                                                 << (on ? "disabled" : "enabled");
    }
    return ::testing::AssertionSuccess();
}

// Dimmer-page controls of one light by rule.
Windows PauseDimControls(const DimmersBlock& d) {
    // These need both the dimming box and the pause box ticked on an active light, as the cases
    // below show.
    return {d.pLichtPauseDimDauer, d.pLichtPauseDimDauerWert, d.pLichtPauseDimAuf, d.pLichtPauseDimAufWert};
}
Windows PauseControls(const DimmersBlock& d) {
    // Light pause times follow the pause box of an active light, whatever the dimming box says.
    return {d.pLichtPause,    d.pLichtPauseStunde,    d.pLichtPauseSeparator,    d.pLichtPauseMinute,
            d.pLichtPauseBis, d.pLichtPauseBisStunde, d.pLichtPauseBisSeparator, d.pLichtPauseBisMinute};
}
Windows DimControls(const DimmersBlock& d) {
    // Includes the burn reset box, which goes off with dimming, unlike the run-hours reset box
    // that stays on for an inactive light.
    return {d.pDimPhys,   d.pDimInvers,  d.pBurnReset, d.pDimON, d.pDimONWert,  d.pDimMinMax,
            d.pDimMinWert, d.pDimMaxWert, d.pDimOF,    d.pDimOFWert, d.pMoonIntens, d.pMoonIntensWert};
}
Windows MainControls(const DimmersBlock& d) {
    // These follow the light's active box only. The dimming and pause boxes are in this list, so
    // they go off with an inactive light.
    return {d.pOnAtWW,    d.pGroupBox,     d.pEin,          d.pEinStunde,       d.pEinSeparator, d.pEinMinute,
            d.pEinBis,    d.pEinBisStunde, d.pEinBisSeparator, d.pEinBisMinute, d.pDimAvail,     d.pPauseAvail};
}
Windows StatusControls(const Frm::StatusDimmerBlock& s) {
    // The light's row on the status page, disabled along with the light's active box.
    return {s.pButton,  s.pRunHours, s.pRunHoursEinheit, s.pDim, s.pDimAnz, s.pDimEinheit, s.pDimStat,
            s.pPause, s.pEinbrennen, s.pEinbrennenStunden, s.pEinbrennenStundenEinheit};
}
Windows TimerControls(const TimersBlock& t) {
    // These follow the timer's active box; the interval box is among them.
    return {t.pGroupBox,      t.pEin,           t.pActiveOnMo,     t.pActiveOnSo,     t.pHighAtDayOf,
            t.pPuls,          t.pPulsWert,      t.pAsFeeding,      t.pEinStundeWert,  t.pEinSekundeWert,
            t.pAus,           t.pAusMinuteWert, t.pAusMinuteSekundeSeparator, t.pIntervallAvail, t.pIntervallGroupBox};
}
Windows IntervalControls(const TimersBlock& t) {
    // Interval controls, enabled only while both the timer and its interval box are on.
    return {t.pIntervallEinDauer,      t.pIntervallEinDauerStundeWert, t.pIntervallEinDauerSeparatorMinuteSekunde,
            t.pIntervallEinDauerSekundeWert, t.pIntervallEinPause, t.pIntervallEinPauseStundeWert,
            t.pIntervallEinPauseMinuteWert,  t.pIntervallEinPauseSekundeWert};
}

// The rules need the records and the option kinds' list, not the start-up.
class EnablingTest : public SharedFrameTest<FrameKind::kRecords> {
protected:
    // Runs once per suite over the records frame shared with other suites. The count check loads
    // the option kinds only once, and the window states are recorded again after that load.
    static void SetUpTestSuite() {
        SharedFrame& shared = Shared(FrameKind::kRecords);
        if (shared.frame->WxComboBoxSetupPICHardwareOptionName->GetCount() == 0) {
            shared.frame->Create_wxArrayTableOption(shared.frame->WxComboBoxSetupPICHardwareOptionName);
            shared.states = WindowStates(shared.frame);
        }
    }
    // Light n (from 1) fully on: active, dimmable, with a light pause.
    void LightOn(int n) {
        const DimmersBlock& d = frame->DimmerList[n - 1];
        // The active box goes first, because the dimming and pause boxes of an inactive light
        // change nothing.
        Click(d.pAvail, true);
        Click(d.pDimAvail, true);
        Click(d.pPauseAvail, true);
    }
};
} // namespace

TEST_F(EnablingTest, InactiveLight) {
    // All six on gives known neighbour states before light 2 goes off.
    for (int n = 1; n <= 6; ++n) LightOn(n);
    const DimmersBlock& d = frame->DimmerList[1];
    const Frm::StatusDimmerBlock& s = frame->StatusDimmerList[1];
    // A run-hours text placed here so its replacement by "0" can be seen when the light goes off.
    s.pRunHours->SetLabel(wxT("1234"));
    Click(d.pAvail, false);

    EXPECT_TRUE(AllEnabled(MainControls(d), false));
    EXPECT_TRUE(AllEnabled(DimControls(d), false));
    EXPECT_TRUE(AllEnabled(PauseControls(d), false));
    EXPECT_TRUE(AllEnabled(PauseDimControls(d), false));
    // The active box and the run-hours reset stay usable on an inactive light.
    EXPECT_TRUE(AllEnabled({d.pAvail, d.pRunHoursReset}, true));
    EXPECT_TRUE(AllEnabled(StatusControls(s), false));
    EXPECT_EQ(wxT("0"), s.pRunHours->GetLabel());
    EXPECT_EQ(wxT("000"), s.pDimAnz->GetLabel());
    EXPECT_EQ(wxT("000"), s.pEinbrennenStunden->GetLabel());
    // The neighbours keep their state.
    EXPECT_TRUE(AllEnabled(MainControls(frame->DimmerList[0]), true));
    EXPECT_TRUE(AllEnabled(StatusControls(frame->StatusDimmerList[2]), true));

    // Active again: everything back, the status texts as they were left.
    s.pDimAnz->SetLabel(wxT("42"));
    // Turning the light back on enables everything again but does not rewrite the status texts, so
    // 42 survives.
    Click(d.pAvail, true);
    EXPECT_TRUE(AllEnabled(MainControls(d), true));
    EXPECT_TRUE(AllEnabled(DimControls(d), true));
    EXPECT_TRUE(AllEnabled(PauseDimControls(d), true));
    EXPECT_TRUE(AllEnabled(StatusControls(s), true));
    EXPECT_EQ(wxT("42"), s.pDimAnz->GetLabel());
}

TEST_F(EnablingTest, DimmingAndPauseOfAnActiveLight) {
    LightOn(4);
    const DimmersBlock& d = frame->DimmerList[3];
    // With dimming off, the pause times stay enabled, but pause dimming goes off together with the
    // dimming controls.
    Click(d.pDimAvail, false);
    EXPECT_TRUE(AllEnabled(PauseControls(d), true));
    EXPECT_TRUE(AllEnabled(DimControls(d), false)); // BurnReset among them
    EXPECT_TRUE(AllEnabled(PauseDimControls(d), false));

    Click(d.pDimAvail, true);
    // Pause off with dimming on: the pause times and pause dimming go off, and dimming stays.
    Click(d.pPauseAvail, false);
    EXPECT_TRUE(AllEnabled(DimControls(d), true));
    EXPECT_TRUE(AllEnabled(PauseControls(d), false));
    EXPECT_TRUE(AllEnabled(PauseDimControls(d), false));

    Click(d.pPauseAvail, true);
    EXPECT_TRUE(AllEnabled(PauseControls(d), true));
    EXPECT_TRUE(AllEnabled(PauseDimControls(d), true));
}

TEST_F(EnablingTest, DimmingBoxesOfAnInactiveLightChangeNothing) {
    const DimmersBlock& d = frame->DimmerList[0];
    // Light 1 goes off first; ticking its other two boxes afterwards enables none of their
    // controls.
    Click(d.pAvail, false);
    Click(d.pDimAvail, true);
    Click(d.pPauseAvail, true);
    EXPECT_TRUE(AllEnabled(DimControls(d), false));
    EXPECT_TRUE(AllEnabled(PauseControls(d), false));
    EXPECT_TRUE(AllEnabled(PauseDimControls(d), false));
}

// Each light's boxes reach that light's rule and no other.
TEST_F(EnablingTest, EachLightsBoxesApplyItsOwnRule) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // All lights are turned on afresh on each pass, undoing what the previous pass cleared.
        for (int k = 1; k <= 6; ++k) LightOn(k);
        const DimmersBlock& d = frame->DimmerList[n - 1];
        Click(d.pAvail, false);
        Click(d.pDimAvail, false);
        Click(d.pPauseAvail, false);
        for (int k = 1; k <= 6; ++k) {
            const DimmersBlock& other = frame->DimmerList[k - 1];
            // One sample from each group of every light: only light n may be disabled.
            EXPECT_EQ(k != n, other.pGroupBox->IsThisEnabled()) << k;
            EXPECT_EQ(k != n, other.pDimONWert->IsThisEnabled()) << k;
            EXPECT_EQ(k != n, other.pLichtPauseStunde->IsThisEnabled()) << k;
        }
        // The methods named after the light apply the dimming and the pause rule to it.
        d.pAvail->SetValue(true);
        d.pDimAvail->SetValue(true);
        d.pPauseAvail->SetValue(true);
        using Call = void (*)(Frm&);
// Builds six captureless lambdas, one per light. They convert to plain function pointers, so each
// array is indexed by n - 1.
#define KORVANE_SIX(method)                                                                        \
    {[](Frm& f) { f.CheckBoxDimmerLicht1##method(); }, [](Frm& f) { f.CheckBoxDimmerLicht2##method(); }, \
     [](Frm& f) { f.CheckBoxDimmerLicht3##method(); }, [](Frm& f) { f.CheckBoxDimmerLicht4##method(); }, \
     [](Frm& f) { f.CheckBoxDimmerLicht5##method(); }, [](Frm& f) { f.CheckBoxDimmerLicht6##method(); }}
        const Call dimBar[] = KORVANE_SIX(DimBarStatus);
        const Call pause[] = KORVANE_SIX(Status);
#undef KORVANE_SIX
        // The dimming method enables the dimming controls but leaves the pause times off until the
        // pause method runs.
        dimBar[n - 1](*frame);
        EXPECT_TRUE(AllEnabled(DimControls(d), true));
        EXPECT_TRUE(AllEnabled(PauseControls(d), false));
        pause[n - 1](*frame);
        EXPECT_TRUE(AllEnabled(PauseControls(d), true));
        EXPECT_TRUE(AllEnabled(PauseDimControls(d), true));
    }
}

TEST_F(EnablingTest, NumbersOutsideZeroToFiveChangeNothing) {
    const DimmersBlock& d = frame->DimmerList[5];
    // Both active boxes are cleared silently, so any call that reached block 5 would disable its
    // group box.
    d.pAvail->SetValue(false);
    frame->TimerList[5].pAvail->SetValue(false);
    // Numbers above 5 and below 0 are rejected with false.
    for (long n : {6L, 7L, -1L, 100L}) {
        EXPECT_FALSE(frame->ShowDimmerDisplay(n));
        EXPECT_FALSE(frame->ShowDimmerDimbarDisplay(n));
        EXPECT_FALSE(frame->ShowDimmerLichtPauseDisplay(n));
        EXPECT_FALSE(frame->ShowDimmerLichtPauseDimDisplay(n));
        EXPECT_FALSE(frame->ShowTimerDisplay(n));
    }
    // Light 6 and timer 6 are still enabled, so none of the rejected calls touched them.
    EXPECT_TRUE(d.pGroupBox->IsThisEnabled());
    EXPECT_TRUE(frame->TimerList[5].pGroupBox->IsThisEnabled());
    // The valid number 5 applies the rule to the sixth light, which is now disabled because its
    // box is clear.
    EXPECT_TRUE(frame->ShowDimmerDisplay(5));
    EXPECT_FALSE(d.pGroupBox->IsThisEnabled());
}

TEST_F(EnablingTest, TimerAndItsInterval) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const TimersBlock& t = frame->TimerList[n - 1];
        // Ticked silently, so the interval controls come back enabled when the timer is clicked on
        // again.
        t.pIntervallAvail->SetValue(true);
        Click(t.pAvail, false);
        EXPECT_TRUE(AllEnabled(TimerControls(t), false));
        EXPECT_TRUE(AllEnabled(IntervalControls(t), false));
        EXPECT_TRUE(t.pAvail->IsThisEnabled());
        // Only timer n's group box goes off; the other five keep theirs enabled.
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(k != n, frame->TimerList[k - 1].pGroupBox->IsThisEnabled()) << k;

        Click(t.pAvail, true);
        EXPECT_TRUE(AllEnabled(TimerControls(t), true));
        EXPECT_TRUE(AllEnabled(IntervalControls(t), true));
        // The interval box turns off only the interval controls, and the timer controls stay
        // enabled.
        Click(t.pIntervallAvail, false);
        EXPECT_TRUE(AllEnabled(TimerControls(t), true));
        EXPECT_TRUE(AllEnabled(IntervalControls(t), false));
        Click(t.pIntervallAvail, true);
        EXPECT_TRUE(AllEnabled(IntervalControls(t), true));
    }
}

TEST_F(EnablingTest, MoonLightTimes) {
    const Windows moon = {frame->WxStaticTextSetupPICHardwareMondLichtZeitenStart,
                          frame->WxComboBoxSetupPICHardwareMondLichtZeitenStartStunde,
                          frame->WxStaticTextSetupPICHardwareMondLichtZeitenStartSeparator,
                          frame->WxComboBoxSetupPICHardwareMondLichtZeitenStartMinute,
                          frame->WxStaticTextSetupPICHardwareMondLichtZeitenEnde,
                          frame->WxComboBoxSetupPICHardwareMondLichtZeitenEndeStunde,
                          frame->WxStaticTextSetupPICHardwareMondLichtZeitenEndeSeparator,
                          frame->WxComboBoxSetupPICHardwareMondLichtZeitenEndeMinute,
                          frame->WxStaticBoxSetupPICHardwareMondLicht};
    // Clearing the old-style box disables the moon times and their static box, but not the
    // deciding check box itself.
    Click(frame->WxCheckBoxSetupPICHardwareMondLichtOldStyle, false);
    EXPECT_TRUE(AllEnabled(moon, false));
    EXPECT_TRUE(frame->WxCheckBoxSetupPICHardwareMondLichtOldStyle->IsThisEnabled());
    Click(frame->WxCheckBoxSetupPICHardwareMondLichtOldStyle, true);
    EXPECT_TRUE(AllEnabled(moon, true));
}

TEST_F(EnablingTest, SecondHeater) {
    // The second heater's status text follows the two-heaters box.
    Click(frame->WxCheckBoxSetupPICHardwareTwoHeaters, false);
    EXPECT_FALSE(frame->WxStaticTextStatusSignaleHeizung2->IsThisEnabled());
    Click(frame->WxCheckBoxSetupPICHardwareTwoHeaters, true);
    EXPECT_TRUE(frame->WxStaticTextStatusSignaleHeizung2->IsThisEnabled());
}

TEST_F(EnablingTest, ConductivityAndPhInputs) {
    const struct {
        const char* what;
        // A pointer to member lets one loop click either deciding box on the shared frame.
        wxCheckBox* Frm::*box;
        Windows controls;
        Windows others; // of the other input: untouched
    } inputs[] = {
        {"conductivity",
         &Frm::WxCheckBoxSetupPICHardwareLW,
         {frame->WxComboBoxSetupPICHardwareLwPreDelay, frame->WxComboBoxSetupPICHardwareLwMeaLoop,
          frame->WxStaticTextStatusMesswerteLwWert, frame->WxStaticBoxSensorenLeitwert,
          frame->WxStaticBoxSensorenLeitwertEinstellungen, frame->WxComboBoxSensorenLeitwertEinstellungenSollHIWert,
          frame->WxStaticTextSensorenLeitwertEinstellungenLetzteKalDatum, frame->WxStaticBoxSensorenLeitwertKalibrierung,
          frame->WxComboBoxSensorenLeitwertKalibrierungRefMaxWert, frame->WxCheckBoxSensorenLeitwertEinstellungenLoPulsTimer4,
          frame->WxStaticBoxSensorenLeitwertAlarmgrenzen, frame->WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert,
          frame->WxCheckBoxSensorenLeitwertAlarmgrenzenBeepLo},
         {frame->WxStaticBoxSensorenPhWert, frame->WxComboBoxSetupPICHardwarePhMeaRep}},
        {"pH",
         &Frm::WxCheckBoxSetupPICHardwarePH,
         {frame->WxComboBoxSetupPICHardwarePhPreDelay, frame->WxComboBoxSetupPICHardwarePhMeaRep,
          frame->WxStaticTextStatusMesswertePh, frame->WxStaticBoxSensorenPhWert,
          frame->WxComboBoxSensorenPhWertEinstellungenSollTagWert, frame->WxComboBoxSensorenPhWertEinstellungenAlkalWert,
          frame->WxCheckBoxSensorenPhWertEinstellungenNachtpause, frame->WxStaticBoxSensorenPhWertKalibrierung,
          frame->WxComboBoxSensorenPhWertKalibrierungMinRefWert, frame->WxCheckBoxSensorenPhWertEinstellungenHiPulsTimer1,
          frame->WxStaticBoxSensorenPhWertAlarmgrenzen, frame->WxStaticTextSensorenPhWertAlarmgrenzenMaxOKEinheit,
          frame->WxCheckBoxSensorenPhWertAlarmgrenzenBeepHi},
         {frame->WxStaticBoxSensorenLeitwert, frame->WxComboBoxSetupPICHardwareLwMeaRep}},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.what);
        // Both inputs go on at the start of each pass, so the other input's controls start enabled
        // and must stay enabled.
        Click(frame->WxCheckBoxSetupPICHardwareLW, true);
        Click(frame->WxCheckBoxSetupPICHardwarePH, true);
        Click(frame->*input.box, false);
        EXPECT_TRUE(AllEnabled(input.controls, false));
        EXPECT_TRUE(AllEnabled(input.others, true));
        // The deciding box itself stays enabled after it is cleared.
        EXPECT_TRUE((frame->*input.box)->IsThisEnabled());
        Click(frame->*input.box, true);
        EXPECT_TRUE(AllEnabled(input.controls, true));
    }
}

TEST_F(EnablingTest, OptionInputAndItsKind) {
    Frm& f = *frame;
    // These follow only the option input box, whatever kind is chosen.
    const Windows always = {f.WxComboBoxSetupPICHardwareOpPreDelay,      f.WxComboBoxSetupPICHardwareOpMeaLoop,
                            f.WxStaticTextSetupPICHardwareOpIsType,      f.WxComboBoxSetupPICHardwareOptionName,
                            f.WxStaticTextStatusMesswerteOp,             f.WxStaticTextStatusMesswerteOpEinheit,
                            f.WxStaticBoxSensorenOption,                 f.WxStaticBoxSensorenOptionEinstellungen,
                            f.WxComboBoxSensorenOptionEinstellungenSollTagWert,
                            f.WxStaticTextSensorenOptionEinstellungenNachtHystEinheit,
                            f.WxStaticBoxSensorenOptionKalibrierung,     f.WxComboBoxSensorenOptionKalibrierungMaxRefWert,
                            f.WxStaticTextSensorenOptionEinstellungenLetzteKalDatum,
                            f.WxCheckBoxSensorenOptionEinstellungenLoPulsTimer6,
                            f.WxStaticBoxSensorenOptionAlarmgrenzen,     f.WxComboBoxSensorenOptionAlarmgrenzenMinOKWert,
                            f.WxCheckBoxSensorenOptionAlarmgrenzenBeepLo};
    // The alkaline value's controls, shown only for the pH kind.
    const Windows alkal = {f.WxStaticTextSensorenOptionEinstellungenAlkal, f.WxComboBoxSensorenOptionEinstellungenAlkalWert,
                           f.WxStaticTextSensorenOptionEinstellungenAlkalEinheit};
    wxCheckBox* nachtpause = f.WxCheckBoxSensorenOptionEinstellungenNachtpause;
    wxComboBox* kind = f.WxComboBoxSetupPICHardwareOptionName;

    // A redox sensor on the option input.
    Click(f.WxCheckBoxSetupPICHardwareOP, true);
    // Entry 0 is the redox kind. The alkaline controls stay enabled but hidden, and the night
    // pause box is hidden and disabled.
    Choose(kind, 0);
    EXPECT_TRUE(AllEnabled(always, true));
    EXPECT_TRUE(AllEnabled(alkal, true));
    EXPECT_FALSE(nachtpause->IsThisEnabled());
    EXPECT_FALSE(nachtpause->IsShown());
    for (wxWindow* w : alkal) EXPECT_FALSE(w->IsShown()) << w->GetName().utf8_str();

    // A pH sensor shows them.
    Choose(kind, 1);
    EXPECT_TRUE(nachtpause->IsShown());
    EXPECT_TRUE(nachtpause->IsThisEnabled());
    for (wxWindow* w : alkal) EXPECT_TRUE(w->IsShown()) << w->GetName().utf8_str();

    // Without the option input they stay shown, but disabled.
    Click(f.WxCheckBoxSetupPICHardwareOP, false);
    EXPECT_TRUE(AllEnabled(always, false));
    EXPECT_TRUE(AllEnabled(alkal, false));
    EXPECT_FALSE(nachtpause->IsThisEnabled());
    EXPECT_TRUE(nachtpause->IsShown());
    EXPECT_TRUE(f.WxCheckBoxSetupPICHardwareOP->IsThisEnabled());

    // No selection counts as another kind.
    Click(f.WxCheckBoxSetupPICHardwareOP, true);
    // SetSelection raises no event, so the status method is called to apply the rules.
    kind->SetSelection(wxNOT_FOUND);
    f.UpdateStatusAnzeigen();
    EXPECT_FALSE(nachtpause->IsShown());
    EXPECT_FALSE(nachtpause->IsThisEnabled());
}

TEST_F(EnablingTest, AutoSummerTimeLocksSummerTime) {
    wxCheckBox* sommerzeit = frame->WxCheckBoxSetupPICEinstellungenSommerzeit;
    sommerzeit->SetValue(true);
    // Ticking automatic summer time disables the summer time box without changing its value.
    Click(frame->WxCheckBoxSetupPICEinstellungenAutoDayLight, true);
    EXPECT_FALSE(sommerzeit->IsThisEnabled());
    EXPECT_TRUE(sommerzeit->GetValue());
    // Clearing automatic summer time enables the box again, and its value is still kept.
    Click(frame->WxCheckBoxSetupPICEinstellungenAutoDayLight, false);
    EXPECT_TRUE(sommerzeit->IsThisEnabled());
    EXPECT_TRUE(sommerzeit->GetValue());
}

// The whole set, as after a configuration is shown: from the boxes alone, and
// the same when applied twice.
TEST_F(EnablingTest, AllRulesTogether) {
    Frm& f = *frame;
    // These values are set silently, so nothing changes until the status method applies every rule
    // from the boxes.
    f.DimmerList[2].pAvail->SetValue(false);
    f.TimerList[4].pAvail->SetValue(false);
    f.WxCheckBoxSetupPICHardwareLW->SetValue(false);
    f.WxCheckBoxSetupPICHardwareMondLichtOldStyle->SetValue(false);
    f.WxCheckBoxSetupPICEinstellungenAutoDayLight->SetValue(true);
    // The second pass must reach the same states, so applying all rules again changes nothing.
    for (int pass = 0; pass < 2; ++pass) {
        f.UpdateStatusAnzeigen();
        EXPECT_FALSE(f.DimmerList[2].pGroupBox->IsThisEnabled());
        EXPECT_FALSE(f.StatusDimmerList[2].pButton->IsThisEnabled());
        // The run-hours reset stays enabled, as in the inactive-light case.
        EXPECT_TRUE(f.DimmerList[2].pRunHoursReset->IsThisEnabled());
        EXPECT_FALSE(f.TimerList[4].pGroupBox->IsThisEnabled());
        EXPECT_FALSE(f.WxStaticBoxSensorenLeitwert->IsThisEnabled());
        EXPECT_FALSE(f.WxStaticBoxSetupPICHardwareMondLicht->IsThisEnabled());
        EXPECT_FALSE(f.WxCheckBoxSetupPICEinstellungenSommerzeit->IsThisEnabled());
        EXPECT_FALSE(f.WxStaticBoxSensorenOption->IsThisEnabled()); // option input cleared in the layout
    }
}

// Start-up applies no rule (a list loaded into the option box raises no text
// event for its handler): the controls keep the layout's states.
using StartedEnablingTest = SharedFrameTest<FrameKind::kStarted>;
// On the started frame, the option box and light 1's controls are enabled although their deciding
// boxes are clear.
TEST_F(StartedEnablingTest, StartUpLeavesTheLayoutStates) {
    EXPECT_FALSE(frame->WxCheckBoxSetupPICHardwareOP->GetValue());
    EXPECT_TRUE(frame->WxStaticBoxSensorenOption->IsThisEnabled());
    EXPECT_TRUE(frame->WxCheckBoxSensorenOptionEinstellungenNachtpause->IsShown());
    EXPECT_FALSE(frame->DimmerList[0].pAvail->GetValue());
    EXPECT_TRUE(frame->DimmerList[0].pGroupBox->IsThisEnabled());
    EXPECT_TRUE(frame->StatusDimmerList[0].pButton->IsThisEnabled());
}
