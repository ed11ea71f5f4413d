// The flow-pump page's rules: a change of one of its check boxes or of its
// pump mode enables the page's controls by the boxes' state, and the wave
// mode writes the fixed power values of pumps 3 and 4.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "ComboText.h"
#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"
#include "RecordingReporter.h"
#include "TestWorld.h"
#include "UserActions.h"

namespace {
using Frm = Korvane_ControlFrm;
using Windows = std::vector<wxWindow*>;

// What the page shows before any rule ran; a rule that writes a value
// replaces it.
const wxChar* const kUntouched = wxT("7");

// One row of the table: the state the page is given silently, the state the wave box is clicked
// to, and the enabled state and power texts the page must show after that click.
struct FlowCase {
    const char* name;
    // The enable boxes of pumps 1 to 4 in that order: index 0 is pump 1, as in PumpBox.
    bool pump[4];
    // `wave` is what the wave box is clicked to. The others are set without an event. `percent` is
    // the Setup page's dimmer percent box, which decides between the texts 100/0 and 255/0.
    bool wave, inverted, random, storm, percent;
    int mode; // 0 "Nur Puls", 1 "Intervall", 2 "Sequentiell"
    // Enabled: power controls of pumps 1..4, the enable boxes of pumps 3 and 4,
    // "Invers", the wave interval, the pulse time, what needs any pump, the
    // storm cycle times, the interval time, the sequence time.
    bool p1, p2, p3, p4, enable34, inverse, waveTime, pulse, any, stormTimes, interval, sequence;
    // Texts of pump 3 power 1 and 2, pump 4 power 1 and 2.
    const wxChar* power[4];
};

// clang-format off
const FlowCase kCases[] = {
    {"wave, percent", {true, false, false, false}, true, false, false, false, true, 0,
     true, false, false, false, false, true, true, true, true, false, false, false,
     {wxT("100"), wxT("0"), wxT("100"), wxT("0")}},
    {"wave inverted, percent", {true, false, false, false}, true, true, false, false, true, 0,
     true, false, false, false, false, true, true, true, true, false, false, false,
     {wxT("100"), wxT("0"), wxT("0"), wxT("100")}},
    {"wave, bytes", {false, false, false, false}, true, false, false, false, false, 0,
     false, false, false, false, false, true, true, true, true, false, false, false,
     {wxT("255"), wxT("0"), wxT("255"), wxT("0")}},
    {"wave inverted, bytes", {false, true, true, false}, true, true, false, false, false, 0,
     false, true, false, false, false, true, true, true, true, false, false, false,
     {wxT("255"), wxT("0"), wxT("0"), wxT("255")}},
    {"no pump", {false, false, false, false}, false, true, false, true, true, 1,
     false, false, false, false, true, false, false, false, false, false, false, false,
     {kUntouched, kUntouched, kUntouched, kUntouched}},
    {"pumps 1 and 3, pulse mode", {true, false, true, false}, false, false, false, false, true, 0,
     true, false, true, false, true, false, false, true, true, false, false, false,
     {kUntouched, kUntouched, kUntouched, kUntouched}},
    {"pump 4, interval mode", {false, false, false, true}, false, false, false, false, true, 1,
     false, false, false, true, true, false, false, true, true, false, true, false,
     {kUntouched, kUntouched, kUntouched, kUntouched}},
    {"pump 2, sequential mode", {false, true, false, false}, false, false, false, false, true, 2,
     false, true, false, false, true, false, false, true, true, false, false, true,
     {kUntouched, kUntouched, kUntouched, kUntouched}},
    {"random pulse", {true, false, false, false}, false, false, true, false, true, 0,
     true, false, false, false, true, false, false, false, true, false, false, false,
     {kUntouched, kUntouched, kUntouched, kUntouched}},
    {"storm cycle", {true, false, false, false}, false, false, false, true, true, 0,
     true, false, false, false, true, false, false, true, true, true, false, false,
     {kUntouched, kUntouched, kUntouched, kUntouched}},
};
// clang-format on

class StroemungTest : public ::testing::Test {
protected:
    using World = TestWorld<>;
    // Builds one started frame for the whole suite and records which page controls are disabled
    // before any test touches them. The tests share this frame, so each test sets every control it
    // reads.
    static void SetUpTestSuite() {
        world = std::make_unique<World>(0);
        frame = world->frame = NewStartedFrame();
        for (wxWindow* w : PageControls())
            if (!w->IsThisEnabled()) disabledAtStart.push_back(w->GetName().utf8_string());
    }
    // The world goes first; `frame` points into it (see the field) and is cleared so no later code
    // sees it.
    static void TearDownTestSuite() {
        world.reset();
        frame = nullptr;
    }

    // Every window under the flow page except the page itself, so disabling "all controls" leaves
    // the panel alone.
    static Windows PageControls() {
        Windows all;
        for (wxWindow* w : Descendants(frame->WxPanelStroemung))
            if (w != frame->WxPanelStroemung) all.push_back(w);
        return all;
    }
    // `p` counts from 0 and must be 0..3: PumpBox(2) is pump 3's enable box.
    static wxCheckBox* PumpBox(int p) {
        wxCheckBox* const boxes[] = {frame->WxCheckBoxStreamPumpControlPump1Enable,
                                     frame->WxCheckBoxStreamPumpControlPump2Enable,
                                     frame->WxCheckBoxStreamPumpControlPump3Enable,
                                     frame->WxCheckBoxStreamPumpControlPump4Enable};
        return boxes[p];
    }
    // Same order as FlowCase::power and the message index at the end of RulesByCase: pump 3 power
    // 1, pump 3 power 2, pump 4 power 1, pump 4 power 2.
    static std::vector<wxComboBox*> WavePowers() {
        return {frame->WxComboBoxStreamPumpControlPump3Power1Wert, frame->WxComboBoxStreamPumpControlPump3Power2Wert,
                frame->WxComboBoxStreamPumpControlPump4Power1Wert, frame->WxComboBoxStreamPumpControlPump4Power2Wert};
    }

    static std::unique_ptr<World> world;
    static Frm* frame; // the world's
    // Names only, read by StartUpLeavesEverythingEnabled.
    static std::vector<std::string> disabledAtStart;
};
std::unique_ptr<StroemungTest::World> StroemungTest::world;
Frm* StroemungTest::frame = nullptr;
std::vector<std::string> StroemungTest::disabledAtStart;

// Names of the windows whose enabled state is not `on`.
std::vector<std::string> Wrong(const Windows& windows, bool on) {
    std::vector<std::string> wrong;
    // Name and id together, so two windows with one name can still be told apart in a failure
    // message.
    for (wxWindow* w : windows)
        if (w->IsThisEnabled() != on) wrong.push_back(w->GetName().utf8_string() + "#" + std::to_string(w->GetId()));
    return wrong;
}

// The list is filled once in SetUpTestSuite, before any test of the suite has run, so this check
// does not depend on which test runs first.
TEST_F(StroemungTest, StartUpLeavesEverythingEnabled) {
    EXPECT_TRUE(disabledAtStart.empty()) << ::testing::PrintToString(disabledAtStart);
}

TEST_F(StroemungTest, RulesByCase) {
    Frm* f = frame;
    // Groups one pump's two value boxes with their labels, which switch together.
    auto power = [](wxComboBox* a, wxStaticText* at, wxComboBox* b, wxStaticText* bt) {
        return Windows{a, at, b, bt};
    };
    // Index by index these match `expected` and `groupNames`, so the three lists must keep one
    // order; the twelfth group is the sequence time.
    const Windows groups[] = {
        power(f->WxComboBoxStreamPumpControlPump1Power1Wert, f->WxComboBoxStreamPumpControlPump1Power1Text,
              f->WxComboBoxStreamPumpControlPump1Power2Wert, f->WxComboBoxStreamPumpControlPump1Power2Text),
        power(f->WxComboBoxStreamPumpControlPump2Power1Wert, f->WxComboBoxStreamPumpControlPump2Power1Text,
              f->WxComboBoxStreamPumpControlPump2Power2Wert, f->WxComboBoxStreamPumpControlPump2Power2Text),
        power(f->WxComboBoxStreamPumpControlPump3Power1Wert, f->WxComboBoxStreamPumpControlPump3Power1Text,
              f->WxComboBoxStreamPumpControlPump3Power2Wert, f->WxComboBoxStreamPumpControlPump3Power2Text),
        power(f->WxComboBoxStreamPumpControlPump4Power1Wert, f->WxComboBoxStreamPumpControlPump4Power1Text,
              f->WxComboBoxStreamPumpControlPump4Power2Wert, f->WxComboBoxStreamPumpControlPump4Power2Text),
        {f->WxCheckBoxStreamPumpControlPump3Enable, f->WxCheckBoxStreamPumpControlPump4Enable},
        {f->WxCheckBoxStreamWaveControlInvers},
        {f->WxComboBoxStreamWaveControlZeitWert, f->WxStaticTextStreamWaveControlZeitText},
        {f->WxComboBoxStreamPumpControlFlowZeitWert, f->WxStaticTextStreamPumpControlFlowZeitText},
        {f->WxStaticBoxStreamPumpControl, f->WxComboBoxStreamPumpControlFlowRampZeitWert,
         f->WxStaticTextStreamPumpControlFlowRampZeitText, f->WxCheckBoxStreamPumpControlFlowRandom,
         f->WxStaticBoxStreamWaveControl, f->WxCheckBoxStreamWaveControlOn, f->WxStaticBoxStreamOptions,
         f->WxStaticTextStreamOptionsModusText, f->WxComboBoxStreamOptionsModusWert, f->WxCheckBoxStreamOptionsNightMode,
         f->WxCheckBoxStreamOptionsMinFlow4OffPumps, f->WxCheckBoxStreamOptionsStormCycleOn},
        {f->WxComboBoxStreamOptionsStormCycleDaysWert, f->WxStaticTextStreamOptionsStormCycleDaysText,
         f->WxComboBoxStreamOptionsStormCycleHoursWert, f->WxStaticTextStreamOptionsStormCycleHoursText},
        {f->WxComboBoxStreamOptionsIntervallStundenWert, f->WxStaticTextStreamOptionsIntervallDelim,
         f->WxComboBoxStreamOptionsIntervallMinutenWert, f->WxStaticTextStreamOptionsIntervallText},
        {f->WxComboBoxStreamOptionsSequencialSecondsWert, f->WxStaticTextStreamOptionsSequencialSecondsText},
    };
    // Only used to name the group in a failure message.
    const char* const groupNames[] = {"pump 1 power", "pump 2 power", "pump 3 power", "pump 4 power",
                                      "pump 3/4 enable", "inverse", "wave time", "pulse time",
                                      "needs a pump", "storm times", "interval time", "sequence time"};
    // Always enabled.
    const Windows fixed = {f->WxStaticBoxStreamPumpenleistung, f->WxStaticBoxStreamPumpControlPump1,
                           f->WxStaticBoxStreamPumpControlPump2, f->WxStaticBoxStreamPumpControlPump3,
                           f->WxStaticBoxStreamPumpControlPump4, f->WxCheckBoxStreamPumpControlPump1Enable,
                           f->WxCheckBoxStreamPumpControlPump2Enable};

    // Each case starts from whatever the previous one left, so every control it checks is reset
    // first.
    for (const FlowCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The opposite of what the rules should give, so every rule has to act.
        for (wxWindow* w : PageControls()) w->Enable(false);
        // "7" is put in all four power boxes. A wave case must replace all four, and any other
        // case must leave them as they are.
        for (wxComboBox* box : WavePowers()) SetComboText(box, kUntouched);
        // wxCheckBox::SetValue raises no click event, so none of these settings runs the rules;
        // only the Click below does.
        for (int p = 0; p < 4; ++p) PumpBox(p)->SetValue(c.pump[p]);
        f->WxCheckBoxStreamWaveControlInvers->SetValue(c.inverted);
        f->WxCheckBoxStreamPumpControlFlowRandom->SetValue(c.random);
        f->WxCheckBoxStreamOptionsStormCycleOn->SetValue(c.storm);
        f->WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->SetValue(c.percent);
        // Selects the mode by its entry index without raising a text event: mode 2 takes the third
        // entry, "Sequentiell".
        SetComboText(f->WxComboBoxStreamOptionsModusWert, f->WxComboBoxStreamOptionsModusWert->GetString(c.mode));
        // The user's change: the wave box.
        Click(f->WxCheckBoxStreamWaveControlOn, c.wave);

        // With wave off, `p1`..`p4` follow the pump boxes, while `interval` and `sequence` follow
        // the mode only while a pump is on. In "no pump" with mode 1, `interval` is false.
        const bool expected[] = {c.p1, c.p2, c.p3, c.p4, c.enable34, c.inverse, c.waveTime, c.pulse,
                                 c.any, c.stormTimes, c.interval, c.sequence};
        // Twelve groups; each failure lists the offending windows as name#id.
        for (size_t g = 0; g < sizeof expected / sizeof expected[0]; ++g)
            EXPECT_TRUE(Wrong(groups[g], expected[g]).empty())
                << groupNames[g] << ": " << ::testing::PrintToString(Wrong(groups[g], expected[g]));
        EXPECT_TRUE(Wrong(fixed, true).empty()) << ::testing::PrintToString(Wrong(fixed, true));
        // Worked case "wave inverted, percent": pump 3 gets 100 then 0, pump 4 gets 0 then 100;
        // without "inverted" both get 100 then 0, and with bytes 255 replaces 100.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(c.power[i], WavePowers()[i]->GetValue()) << "power box " << i;
        // Wave mode ticks pumps 3 and 4; otherwise the boxes keep the user's choice.
        for (int p = 2; p < 4; ++p) EXPECT_EQ(c.wave || c.pump[p], PumpBox(p)->GetValue()) << "pump " << p + 1;
    }
}

// Each of the nine controls runs the rules: with wave mode on and a power
// text that the rules overwrite, a change of the control restores it.
TEST_F(StroemungTest, EveryBoundControlRunsTheRules) {
    Frm* f = frame;
    // Wave on, not inverted, percent scale: any run of the rules writes 100 into pump 3 power 1.
    // SetValue raises no event, so nothing runs yet.
    for (int p = 0; p < 4; ++p) PumpBox(p)->SetValue(true);
    f->WxCheckBoxStreamWaveControlOn->SetValue(true);
    f->WxCheckBoxStreamWaveControlInvers->SetValue(false);
    f->WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->SetValue(true);
    // Eight boxes; the mode box below makes the ninth control.
    wxCheckBox* const boxes[] = {PumpBox(0), PumpBox(1), PumpBox(2), PumpBox(3),
                                 f->WxCheckBoxStreamWaveControlOn, f->WxCheckBoxStreamWaveControlInvers,
                                 f->WxCheckBoxStreamPumpControlFlowRandom, f->WxCheckBoxStreamOptionsStormCycleOn};
    for (wxCheckBox* box : boxes) {
        SCOPED_TRACE(box->GetName().utf8_string());
        // Reset before each click, so the 100 seen afterwards can only come from this control's
        // own run.
        SetComboText(f->WxComboBoxStreamPumpControlPump3Power1Wert, kUntouched);
        // The box is given its current value, so the state the rules see stays the same for every
        // round and the expected text is always 100.
        Click(box, box->GetValue());
        EXPECT_EQ(wxT("100"), f->WxComboBoxStreamPumpControlPump3Power1Wert->GetValue());
    }
    SetComboText(f->WxComboBoxStreamPumpControlPump3Power1Wert, kUntouched);
    // Entry 1 is "Intervall".
    Choose(f->WxComboBoxStreamOptionsModusWert, 1);
    EXPECT_EQ(wxT("100"), f->WxComboBoxStreamPumpControlPump3Power1Wert->GetValue());
    // With pumps ticked and the interval mode chosen, the interval time must be on.
    EXPECT_TRUE(f->WxComboBoxStreamOptionsIntervallStundenWert->IsThisEnabled());
    // The rules must report nothing to the user on any of these runs.
    EXPECT_TRUE(world->reporter.messages.empty());
}
} // namespace
