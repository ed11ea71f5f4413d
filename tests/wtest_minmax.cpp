// Minimum and maximum pairs stay in order while the user chooses; a socket's
// switching event shows on its status button; the time boxes check nothing.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/timer.h>
#include <map>

#include "ComboText.h"
#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"
#include "SharedFrameTest.h"
#include "RecordingReporter.h"
#include "UserActions.h"

namespace {
using Frm = Korvane_ControlFrm;

class MinMaxTest : public SharedFrameTest<FrameKind::kStarted> {
protected:
    // The checkbox and UpdateDimValsAsProzent are both reset here because DimmerPairsInPercent
    // sets them the same way, and the frame is shared by every test in the suite, so a percent
    // setting left behind would change the lists that later tests pick from.
    void TearDown() override {
        frame->WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->SetValue(false);
        frame->UpdateDimValsAsProzent();
    }
    // The user changes a box's text; a box without a list gets it typed.
    static void Change(wxComboBox* box, const wxString& text) {
        // FindString with true matches the whole text exactly, case included, so a box whose list
        // lacks the text, or has no list at all, gives wxNOT_FOUND and the text is typed instead.
        const int position = box->FindString(text, true);
        if (position != wxNOT_FOUND) {
            Choose(box, position);
            return;
        }
        Type(box, text);
    }
};

enum Picked { kMin, kMax };
// Each case gives a pair's two start texts, which box the user picks in, the entry to pick, and
// the texts both boxes must hold once the frame has handled the choice.
struct PairCase {
    const char* what;
    int pair; // in MinMaxList
    const wxChar* min;
    const wxChar* max;
    Picked picked;
    const wxChar* text;
    const wxChar* expectedMin;
    const wxChar* expectedMax;
};

// ASSERT_NE returns from this function on the first case whose text is not in the picked box's
// list, so any later cases in the same list are not run.
void RunPairCases(Frm* frame, std::initializer_list<PairCase> cases) {
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The index is not checked here; it must lie within MinMaxList.
        const MinMaxBlock& pair = frame->MinMaxList[c.pair];
        // Both start texts are set before the choice, so each case starts from known values no
        // matter what an earlier case left.
        SetComboText(pair.pMin, c.min);
        SetComboText(pair.pMax, c.max);
        wxComboBox* box = c.picked == kMin ? pair.pMin : pair.pMax;
        const int position = box->FindString(c.text, true);
        ASSERT_NE(wxNOT_FOUND, position);
        Choose(box, position);
        EXPECT_EQ(wxString(c.expectedMin), pair.pMin->GetValue());
        EXPECT_EQ(wxString(c.expectedMax), pair.pMax->GetValue());
    }
}

// Case one traced: max 255, min 100, the user picks 50 for the max, so the min becomes 49, one
// step below. The step follows each pair's list: 1 for pairs 0 and 5, one entry for the pH buffers
// (7,01 to 10,01), 0,1 for temperatures and 0,05 for pH limits. Equal values are not kept: a
// temperature min of 24,5 against a max of 24,5 moves the max to 24,6.
TEST_F(MinMaxTest, EachKindOfPairStaysInOrder) {
    RunPairCases(frame, {
        {"lowered maximum pushes the minimum down", 0, wxT("100"), wxT("255"), kMax, wxT("50"), wxT("49"), wxT("50")},
        {"maximum at its end: the minimum gives way", 0, wxT("00"), wxT("255"), kMin, wxT("255"), wxT("254"),
         wxT("255")},
        {"raised minimum pushes the maximum up", 5, wxT("10"), wxT("20"), kMin, wxT("30"), wxT("30"), wxT("31")},
        {"in order: left alone", 5, wxT("10"), wxT("20"), kMin, wxT("15"), wxT("15"), wxT("20")},
        {"pH buffers", 6, wxT("4,01"), wxT("7,01"), kMin, wxT("10,01"), wxT("7,01"), wxT("10,01")},
        {"pH buffers, minimum at its start", 6, wxT("4,01"), wxT("7,01"), kMax, wxT("4,01"), wxT("4,01"),
         wxT("7,01")},
        {"temperatures in order", 8, wxT("22,0"), wxT("24,5"), kMin, wxT("24,0"), wxT("24,0"), wxT("24,5")},
        {"equal temperatures", 8, wxT("22,0"), wxT("24,5"), kMin, wxT("24,5"), wxT("24,5"), wxT("24,6")},
        {"temperature maximum at the start", 8, wxT("10,0"), wxT("33,0"), kMax, wxT("0,0"), wxT("0,0"), wxT("0,1")},
        {"pH limits", 9, wxT("5,00"), wxT("7,50"), kMax, wxT("1,00"), wxT("1,00"), wxT("1,05")},
    });
}

TEST_F(MinMaxTest, DimmerPairsInPercent) {
    // With the box checked and the update run, pairs 1 and 2 offer 0 to 100, so picking 100 as min
    // pushes it to 99 below the max.
    frame->WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->SetValue(true);
    frame->UpdateDimValsAsProzent();
    RunPairCases(frame, {
        {"percent maximum at its end", 1, wxT("00"), wxT("100"), kMin, wxT("100"), wxT("99"), wxT("100")},
        {"percent maximum lowered", 2, wxT("60"), wxT("100"), kMax, wxT("40"), wxT("39"), wxT("40")},
    });
}

// Pairs without lists: the conductivity limits always, the option's until
// the pH kind is chosen.
TEST_F(MinMaxTest, PairsWithoutListsAreNeverChanged) {
    // Pair 10 never has lists; pair 11 gets its lists emptied here, so both start with no entries
    // to choose from.
    const MinMaxBlock& conductivity = frame->MinMaxList[10];
    const MinMaxBlock& option = frame->MinMaxList[11];
    ReplaceComboList(option.pMin, wxArrayString());
    ReplaceComboList(option.pMax, wxArrayString());
    for (const MinMaxBlock* pair : {&conductivity, &option}) {
        pair->pMax->ChangeValue(wxT("100"));
        // With no list, Change types the text. The min of 500 stays above the max of 100 because a
        // pair without lists is not kept in order.
        Change(pair->pMin, wxT("500"));
        EXPECT_EQ(wxT("500"), pair->pMin->GetValue());
        EXPECT_EQ(wxT("100"), pair->pMax->GetValue());
    }
    // The pH kind gives the option pair its lists.
    frame->ShowSetupPICHardwareOptionNameParams(1, nullptr);
    // After the pH kind is shown, pair 11 keeps order in 0,05 steps like pair 9, and pair 7 steps
    // by buffer entries like pair 6.
    RunPairCases(frame, {
        {"option pH limits", 11, wxT("5,00"), wxT("7,00"), kMin, wxT("8,00"), wxT("8,00"), wxT("8,05")},
        {"option pH buffers", 7, wxT("4,01"), wxT("10,01"), kMax, wxT("4,01"), wxT("4,01"), wxT("7,01")},
    });
}

// Snapshot of every combo box under the frame and its text, keyed by the box, so two snapshots can
// be compared box by box.
std::map<wxComboBox*, wxString> AllTexts(Frm* frame) {
    std::map<wxComboBox*, wxString> texts;
    for (wxWindow* w : Descendants(frame))
        if (wxComboBox* box = dynamic_cast<wxComboBox*>(w)) texts[box] = box->GetValue();
    return texts;
}

// Only the chosen box changes.
TEST_F(MinMaxTest, ConductivityCalibrationAndTimeBoxesChangeNothingElse) {
    for (wxComboBox* box : {frame->WxComboBoxSensorenLeitwertKalibrierungRefMinWert,
                            frame->WxComboBoxSensorenLeitwertKalibrierungRefMaxWert, frame->TimerList[2].pAusMinuteWert,
                            frame->TimerList[5].pIntervallEinPauseStundeWert, frame->DimmerList[4].pLichtPauseStunde,
                            frame->DimmerList[0].pEinBisMinute}) {
        SCOPED_TRACE(box->GetName().utf8_str());
        std::map<wxComboBox*, wxString> expected = AllTexts(frame);
        // The last list entry is used, or "77" is typed when the box has no list.
        const wxString text = box->GetCount() ? box->GetString(box->GetCount() - 1) : wxString(wxT("77"));
        Change(box, text);
        // Only the chosen box's entry is updated, so the map comparison below fails if the change
        // moved any other box's text.
        expected[box] = text;
        EXPECT_TRUE(expected == AllTexts(frame));
    }
}

TEST_F(MinMaxTest, ChosenSwitchingEventShowsOnTheSocketsStatusButton) {
    Frm::SwitchesBlock& first = frame->SwitchList[0];
    Frm::SwitchesBlock& last = frame->SwitchList[11];
    // The other socket's label gets a known text with an ampersand, so the checks after each
    // choice show that it was left as it was.
    last.pLabel->SetLabelText(wxT("Pumpe & Co"));
    Choose(first.pSchaltEventWert, 27);
    // The first socket's label takes the name of entry 27, while the last socket's label keeps its
    // own text; the second choice then checks the same the other way round.
    EXPECT_EQ(wxT("Tagzeit"), first.pLabel->GetLabelText());
    EXPECT_EQ(wxT("Pumpe & Co"), last.pLabel->GetLabelText());
    Choose(last.pSchaltEventWert, 17);
    EXPECT_EQ(L"Kühlung", last.pLabel->GetLabelText());
    EXPECT_EQ(wxT("Tagzeit"), first.pLabel->GetLabelText());
}

} // namespace
