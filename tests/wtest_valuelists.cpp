// Value lists of the combo boxes: what the start-up loads into every kind of
// box, the cache of numeric lists, the loader's choice of text, the byte and
// percent scale of the dimmer values, the number texts, the command box and
// the option sensor's kinds. Program changes of a box raise no text event.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>
#include <algorithm>
#include <climits>
#include <clocale>
#include <iterator>
#include <set>
#include <vector>

#include "ComboText.h"
#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"
#include "RecordingReporter.h"
#include "SharedFrameTest.h"
#include "UserActions.h"
#include "ValueLists.h"

namespace {
using Frm = Korvane_ControlFrm;
using Box = wxComboBox* Frm::*;

using StartedFrameTest = SharedFrameTest<FrameKind::kStarted>;
using LayoutOnlyTest = SharedFrameTest<FrameKind::kLayout>;

// Copies the entries in list order.
std::vector<wxString> Items(wxComboBox* box) {
    std::vector<wxString> items;
    for (unsigned i = 0; i < box->GetCount(); ++i) items.push_back(box->GetString(i));
    return items;
}

// Counts the text events a box raises.
struct TextEventCounter {
    // Both event types count, so a selection change is caught as well as a text change. The box
    // must outlive the counter.
    explicit TextEventCounter(wxComboBox* b) : box(b) {
        box->Bind(wxEVT_TEXT, &TextEventCounter::On, this);
        box->Bind(wxEVT_COMBOBOX, &TextEventCounter::On, this);
    }
    // Unbinds so the box no longer calls into a counter that has gone.
    ~TextEventCounter() {
        box->Unbind(wxEVT_TEXT, &TextEventCounter::On, this);
        box->Unbind(wxEVT_COMBOBOX, &TextEventCounter::On, this);
    }
    void On(wxCommandEvent&) { ++count; }
    wxComboBox* box;
    int count = 0;
};

// A box after start-up: size of its list, first and last entry, its text
// (null: the settings file decides it).
struct ListCase {
    const char* name;
    // A pointer to a frame member, read as `frame->*box`, so one table serves any frame.
    Box box;
    // 0 means no list; `first` and `last` are then not read.
    unsigned count;
    const wxChar* first;
    const wxChar* last;
    const wxChar* text;
};
// Fills the first two fields from one name: its text for the trace and its member pointer.
#define BOX(name) #name, &Frm::name
const ListCase kStartUpLists[] = {
    {BOX(WxComboBoxSensorenTemperaturEinstellungenSollTagWert), 512, wxT("0,0"), wxT("51,1"), wxT("0,0")},
    {BOX(WxComboBoxSensorenTemperaturAlarmLimitMinOKWert), 512, wxT("0,0"), wxT("51,1"), wxT("0,0")},
    {BOX(WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert), 512, wxT("0,0"), wxT("51,1"), wxT("51,1")},
    {BOX(WxComboBoxSensorenTemperaturEinstellungenCoolerHystWert), 127, wxT("0,1"), wxT("12,7"), wxT("0,1")},
    {BOX(WxComboBoxSensorenTemperaturNachtzeitAnfangStunde), 24, wxT("00"), wxT("23"), wxT("00")},
    {BOX(WxComboBoxSensorenTemperaturNachtzeitEndeMinute), 60, wxT("00"), wxT("59"), wxT("00")},
    {BOX(WxComboBoxSetupPICHardwareMondLichtZeitenStartStunde), 24, wxT("00"), wxT("23"), wxT("00")},
    {BOX(WxComboBoxSetupPICHardwareMondLichtZeitenEndeMinute), 60, wxT("00"), wxT("59"), wxT("00")},
    {BOX(WxComboBoxDimmerLicht1EinStunde), 24, wxT("00"), wxT("23"), wxT("00")},
    {BOX(WxComboBoxDimmerLicht3EinBisMinute), 60, wxT("00"), wxT("59"), wxT("00")},
    {BOX(WxComboBoxDimmerLicht6LichtPauseBisStunde), 24, wxT("00"), wxT("23"), wxT("00")},
    {BOX(WxComboBoxDimmerLicht1DimMinWert), 256, wxT("00"), wxT("255"), wxT("00")},
    {BOX(WxComboBoxDimmerLicht5MoonIntensWert), 256, wxT("00"), wxT("255"), wxT("00")},
    {BOX(WxComboBoxDimmerLicht6LichtPauseDimAufWert), 256, wxT("00"), wxT("255"), wxT("00")},
    {BOX(WxComboBoxTimersTimer1AusStundeWert), 24, wxT("00"), wxT("23"), wxT("00")},
    {BOX(WxComboBoxTimersTimer1AusSekundeWert), 60, wxT("00"), wxT("59"), wxT("00")},
    {BOX(WxComboBoxTimersTimer6IntervallEinPauseStundeWert), 24, wxT("00"), wxT("23"), wxT("00")},
    {BOX(WxComboBoxTimersTimer6IntervallEinPauseSekundeWert), 60, wxT("00"), wxT("59"), wxT("00")},
    {BOX(WxComboBoxTimersTimer4PulsWert), 8, wxT("0"), wxT("7"), wxT("0")},
    {BOX(WxComboBoxSetupPICHardwareLwMeaRep), 64, wxT("00"), wxT("63"), wxT("00")},
    {BOX(WxComboBoxSetupPICHardwareOpPreDelay), 256, wxT("00"), wxT("255"), wxT("00")},
    {BOX(WxComboBoxSetupPICEinstellungenFutterpauseWert), 256, wxT("00"), wxT("255"), wxT("00")},
    {BOX(WxComboBoxSetupPICEinstellungenLichtBurnHoursWert), 256, wxT("00"), wxT("255"), nullptr},
    {BOX(WxComboBoxStreamPumpControlPump1Power1Wert), 256, wxT("00"), wxT("255"), wxT("00")},
    {BOX(WxComboBoxStreamPumpControlPump4Power2Wert), 256, wxT("00"), wxT("255"), wxT("00")},
    {BOX(WxComboBoxSensorenPhWertEinstellungenSollTagWert), 256, wxT("1,00"), wxT("13,75"), wxT("1,00")},
    {BOX(WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert), 256, wxT("1,00"), wxT("13,75"), wxT("13,75")},
    {BOX(WxComboBoxSensorenPhWertEinstellungenNachtHystWert), 15, wxT("0,05"), wxT("0,75"), wxT("0,05")},
    {BOX(WxComboBoxSetupPICKommunikationCfgCommTimerOutWert), 200, wxT("000"), wxT("995"), nullptr},
    {BOX(WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert), 200, wxT("000"), wxT("995"), nullptr},
    {BOX(WxComboBoxSetupPICEinstellungenWarndaysLogFullWert), 32, wxT("00"), wxT("31"), wxT("00")},
    {BOX(WxComboBoxSetupPICApplicationsControlTempKalibWert), 63, wxT("-3,1"), wxT("3,1"), wxT("0,0")},
    {BOX(WxComboBoxSetupPICKommunikationTimeSetOffsetWert), 199, wxT("-9,9"), wxT("9,9"), wxT("0,0")},
    {BOX(WxComboBoxSetupPICKommunikationTimeSetFunction), 5, wxT("AutoCalibrate"), wxT("SetRelOffset"), nullptr},
    {BOX(WxComboBoxProtokollResetItem), 6, wxT("Alles"), wxT("Warnungen"), wxT("Alles")},
    {BOX(WxComboBoxSensorenPhWertKalibrierungMinRefWert), 3, wxT("4,01"), wxT("10,01"), wxT("4,01")},
    {BOX(WxComboBoxSensorenPhWertKalibrierungMaxRefWert), 3, wxT("4,01"), wxT("10,01"), wxT("4,01")},
    {BOX(WxComboBoxSchalterSchaltleiste1Steckdose1SchaltEventWert), 32, wxT("Permanent AUS"), wxT("Permanent EIN"),
     wxT("Permanent AUS")},
    {BOX(WxComboBoxSchalterSchaltleiste3Steckdose4SchaltEventWert), 32, wxT("Permanent AUS"), wxT("Permanent EIN"),
     wxT("Permanent AUS")},
    {BOX(WxComboBoxSchalterSchaltleiste2Steckdose3WWAktionWert), 3, wxT("KEINE"), wxT("EIN"), wxT("KEINE")},
    {BOX(WxComboBoxSetupPICHardwareOptionName), 3, wxT("Redox-Sensor"), wxT("Druck-Sensor"), wxT("Redox-Sensor")},
    {BOX(WxComboBoxStatusSignaleCommandChoice), 11, wxT("Status-Update"), wxT("Firmware-Update"), wxT("Status-Update")},
    {BOX(WxComboBoxSetupPICHardwarePhMeaLoop), 4, wxT("0"), wxT("3"), wxT("3")},
    // No list until a pH sensor is chosen for the option input, or never.
    {BOX(WxComboBoxSensorenOptionEinstellungenSollTagWert), 0, nullptr, nullptr, wxT("12345")},
    {BOX(WxComboBoxSensorenLeitwertEinstellungenSollHIWert), 0, nullptr, nullptr, wxT("123456")},
};
#undef BOX
} // namespace

TEST_F(StartedFrameTest, EveryKindOfBoxHoldsItsListAfterStartUp) {
    for (const ListCase& c : kStartUpLists) {
        SCOPED_TRACE(c.name);
        wxComboBox* box = frame->*c.box;
        // ASSERT stops this case before GetString could be asked for an index the list lacks.
        ASSERT_EQ(c.count, box->GetCount());
        if (c.count) {
            EXPECT_EQ(c.first, box->GetString(0));
            EXPECT_EQ(c.last, box->GetString(c.count - 1));
        }
        if (c.text) {
            EXPECT_EQ(c.text, box->GetValue());
        }
    }
}

TEST_F(StartedFrameTest, ListEntriesBetweenTheEnds) {
    const std::vector<wxString> temperature = Items(frame->WxComboBoxSensorenTemperaturEinstellungenSollNachtWert);
    // Entry i is from + i × step: 0 + 5 × 0.1 is 0,5 and 271 × 0.1 is 27,1, shown with a decimal
    // comma.
    EXPECT_EQ(wxT("0,5"), temperature[5]);
    EXPECT_EQ(wxT("27,1"), temperature[271]);
    const std::vector<wxString> ph = Items(frame->WxComboBoxSensorenPhWertEinstellungenAlkalWert);
    // 1 + 120 × 0.05 = 7, with two decimals.
    EXPECT_EQ(wxT("7,00"), ph[120]);
    const std::vector<wxString> timeout = Items(frame->WxComboBoxSetupPICKommunikationCfgCommTimerOutWert);
    // Width 3 pads 5 to 005; entry 50 is 50 × 5 = 250.
    EXPECT_EQ(wxT("005"), timeout[1]);
    EXPECT_EQ(wxT("250"), timeout[50]);
    const std::vector<wxString> offset = Items(frame->WxComboBoxSetupPICKommunikationTimeSetOffsetWert);
    // −9.9 + 98 × 0.1 is −0,1. Entry 99 is zero and shows no minus sign, and entry 100 is 0,1.
    EXPECT_EQ(wxT("-0,1"), offset[98]);
    EXPECT_EQ(wxT("0,0"), offset[99]);
    EXPECT_EQ(wxT("0,1"), offset[100]);
    const std::vector<wxString> events = Items(frame->WxComboBoxSchalterSchaltleiste2Steckdose2SchaltEventWert);
    EXPECT_EQ(L"Kühlung", events[17]);
    EXPECT_EQ(L"Überlauf", events[26]);
    EXPECT_EQ(wxT("Dimmlicht aktiv"), events[28]);
    EXPECT_EQ((std::vector<wxString>{wxT("AutoCalibrate"), wxT("Ign.Calibrate"), wxT("ResetOffset"),
                                     wxT("SetFixOffset"), wxT("SetRelOffset")}),
              Items(frame->WxComboBoxSetupPICKommunikationTimeSetFunction));
}

// Every box with a list shows a text of it, selected at its position, and the
// user can only choose.
TEST_F(StartedFrameTest, TextIsChosenFromTheListAndSelected) {
    int withList = 0;
    for (wxWindow* w : Descendants(frame)) {
        wxComboBox* box = dynamic_cast<wxComboBox*>(w);
        // Boxes with an empty list are not counted, nor is the one with this id.
        if (!box || box->GetCount() == 0 || box->GetId() == 1490 /* ports: run time */) continue;
        if (box == frame->WxComboBoxSetupPICHardwarePhMeaLoop || box == frame->WxComboBoxSetupPICHardwareLwMeaLoop ||
            box == frame->WxComboBoxSetupPICHardwareOpMeaLoop || box == frame->WxComboBoxStreamOptionsModusWert)
            continue; // entries given at creation, not loaded
        SCOPED_TRACE(box->GetName().utf8_str());
        ++withList;
        // The text's case-sensitive position must be the selected position.
        EXPECT_EQ(box->FindString(box->GetValue(), true), box->GetSelection());
        EXPECT_NE(wxNOT_FOUND, box->GetSelection());
        // Not editable, so the user can only pick entries.
        EXPECT_FALSE(box->IsEditable());
    }
    // 213 numeric, 2 + 2 + 24 fixed, the option kinds and the commands.
    EXPECT_EQ(213 + 28 + 2, withList);
}

// The start-up's load table names each box once, and every box that holds
// a list after start-up got it from there, from its creation, or is the
// command box.
TEST_F(StartedFrameTest, EachBoxGetsItsListFromOnePlace) {
    std::set<wxComboBox*> loaded;
    // Every load names a box once and carries exactly one of a numeric or a fixed list.
    for (const valuelists::StartUpLoad& load : valuelists::StartUpLoads(*frame)) {
        ASSERT_TRUE(load.box);
        // `second` is false when the box was already in the set, that is, named twice.
        EXPECT_TRUE(loaded.insert(load.box).second) << load.box->GetName().utf8_str();
        EXPECT_NE(load.numeric == nullptr, load.fixed == nullptr);
    }
    // One fewer than the 243 counted as shown, because the command box gets its list outside this
    // table.
    EXPECT_EQ(213u + 28u + 1u, loaded.size());
    // The command box and the four boxes whose entries are given at creation.
    const std::set<wxComboBox*> others = {
        frame->WxComboBoxStatusSignaleCommandChoice, frame->WxComboBoxSetupPICHardwarePhMeaLoop,
        frame->WxComboBoxSetupPICHardwareLwMeaLoop, frame->WxComboBoxSetupPICHardwareOpMeaLoop,
        frame->WxComboBoxStreamOptionsModusWert};
    for (wxWindow* w : Descendants(frame)) {
        wxComboBox* box = dynamic_cast<wxComboBox*>(w);
        if (!box) continue;
        SCOPED_TRACE(box->GetName().utf8_str());
        // A box holds a list exactly when it is in one of the two sets. A box in both sets, or a
        // box with a list in neither, fails.
        EXPECT_EQ(box->GetCount() > 0, loaded.count(box) + others.count(box) == 1);
    }
}

TEST_F(StartedFrameTest, ThirteenSlotsInUseInStartUpOrder) {
    // The fields of a NumTableBlock, in start-up order of first use.
    const struct {
        float from, to, step;
        int width, decimals;
        unsigned count;
    } slots[] = {
        {0, 51.1f, 0.1f, 2, 1, 512}, {0.1f, 12.7f, 0.1f, 1, 1, 127}, {0, 23, 1, 2, 0, 24},
        {0, 59, 1, 2, 0, 60},        {0, 63, 1, 2, 0, 64},           {0, 255, 1, 2, 0, 256},
        {0, 7, 1, 1, 0, 8},          {1, 13.75f, 0.05f, 1, 2, 256},  {0.05f, 0.75f, 0.05f, 1, 2, 15},
        {0, 995, 5, 3, 0, 200},      {0, 31, 1, 2, 0, 32},           {-3.1f, 3.1f, 0.1f, 2, 1, 63},
        {-9.9f, 9.9f, 0.1f, 3, 1, 199},
    };
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        SCOPED_TRACE(i);
        const NumTableBlock& s = frame->NumTables[i];
        // Exact float comparison: the slots must hold the same float literals the loads pass.
        EXPECT_EQ(slots[i].from, s.fFrom);
        EXPECT_EQ(slots[i].to, s.fTo);
        EXPECT_EQ(slots[i].step, s.fStep);
        EXPECT_EQ(slots[i].width, s.iWidth);
        EXPECT_EQ(slots[i].decimals, s.iDecimals);
        EXPECT_EQ(slots[i].count, s.Items.size());
    }
    // Every slot after the thirteenth is unused: zero range and no entries.
    for (std::size_t i = std::size(slots); i < std::size(frame->NumTables); ++i) {
        const NumTableBlock& s = frame->NumTables[i];
        EXPECT_TRUE(s.fFrom == 0 && s.fTo == 0 && s.fStep == 0 && s.Items.empty()) << i;
    }
}

TEST_F(StartedFrameTest, CommandBoxAndItsToolTip) {
    EXPECT_EQ((std::vector<wxString>{wxT("Status-Update"), wxT("Save-IniFile"), wxT("Taste F1"), wxT("Taste F2"),
                                     wxT("Taste F3"), wxT("Taste F4"), wxT("Taste F5"), wxT("Taste F6"),
                                     wxT("Taste F7"), wxT("Reset WW-Log"), wxT("Firmware-Update")}),
              Items(frame->WxComboBoxStatusSignaleCommandChoice));
    // Checked before the tip is read through the pointer.
    ASSERT_TRUE(frame->WxButtonStatusSignaleCommandExec->GetToolTip());
    // The button's tip is the first row's, matching the box's first entry.
    EXPECT_EQ(wxT("Status-Update"), frame->WxButtonStatusSignaleCommandExec->GetToolTip()->GetTip());
    // One row per box entry, in entry order: the entry "Taste F1" has the tip "Futterpause". The
    // first two rows carry code 0.
    const StatusCommandBlock* t = frame->pCommandTable;
    ASSERT_TRUE(t);
    const struct {
        const wxChar* tip;
        long code;
    } rows[] = {{wxT("Status-Update"), 0},    {wxT("Save-IniFile"), 0},       {wxT("Futterpause"), 0xF1},
                {wxT("Wasserwechsel"), 0xF2}, {wxT("Licht-Demo"), 0xF3},      {wxT("DimDisplay"), 0xF4},
                {wxT("Sommer/Winterzeit"), 0xF5}, {wxT("Kalibrier-Menue"), 0xF6}, {wxT("Escape"), 0xF7},
                {L"WW-Log löschen", 0xEB},   {wxT("Reset"), 0xEF}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(rows[i].tip, t[i].sCmdToolTip) << i;
        EXPECT_EQ(rows[i].code, t[i].lCmdCode) << i;
    }
}

TEST_F(StartedFrameTest, OptionTableAndTheFirstKindShown) {
    // Three kinds: 0 Redox, 1 pH, 2 Druck, as in the Setup box.
    ASSERT_EQ(3, frame->lOptionAnz);
    ASSERT_TRUE(frame->pOptionTable);
    EXPECT_EQ(wxT("pH-Sensor"), frame->pOptionTable[1].sOptionName);
    EXPECT_EQ(wxT("Druck"), frame->pOptionTable[2].sOptionShort);
    EXPECT_EQ(wxT("mPa"), frame->pOptionTable[2].sOptionUnit);
    // The row after the third kind has an empty name.
    EXPECT_TRUE(frame->pOptionTable[3].sOptionName.empty());
    EXPECT_EQ(0, frame->WxComboBoxSetupPICHardwareOptionName->GetSelection());
    // Kind 0 is shown at start-up, so the group box is labeled for Redox.
    EXPECT_EQ(wxT("Redox-Option"), frame->WxStaticBoxSensorenOption->GetLabel());
}

// The loader and the cache on a window that has run no start-up.
TEST_F(LayoutOnlyTest, LoaderChoosesTheText) {
    wxComboBox* box = frame->WxComboBoxSensorenTemperaturEinstellungenSollTagWert;
    const struct {
        int index;
        const wxChar* text;
    } cases[] = {{0, wxT("0,0")}, {1, wxT("0,0")}, {2, wxT("0,1")}, {512, wxT("51,1")},
                 {513, wxT("0,0")}, {-1, wxT("51,1")}, {-2, wxT("0,0")}};
    for (const auto& c : cases) {
        // The last argument picks the text counting from 1: 1 is "0,0", 2 is "0,1", 512 is "51,1".
        // 0, 513 and −2 fall back to the first entry; −1 takes the last.
        frame->Create_wxArrayTableNums(box, 0, 51.1f, 0.1f, 2, 1, c.index);
        EXPECT_EQ(c.text, box->GetValue()) << c.index;
        // The selection follows the chosen text.
        EXPECT_EQ(box->FindString(c.text), box->GetSelection()) << c.index;
    }
    // Entry 32 is −3.1 + 31 × 0.1, zero in exact arithmetic.
    frame->Create_wxArrayTableNums(box, -3.1f, 3.1f, 0.1f, 2, 1, 32);
    EXPECT_EQ(wxT("0,0"), box->GetValue()); // a tiny negative sum loses its sign

    // A point in the chosen text turns into a comma.
    wxArrayString pointed;
    pointed.Add(wxT("1.5"));
    pointed.Add(wxT("2.5"));
    // Entry 2 of the given list, "2.5", is shown as 2,5.
    frame->Set_wxComboBoxChoiceTable(box, &pointed, 2);
    EXPECT_EQ(wxT("2,5"), box->GetValue());

    // A null list empties the box and its text, and the box stays not editable.
    frame->Set_wxComboBoxChoiceTable(box, nullptr, 1);
    EXPECT_EQ(0u, box->GetCount());
    EXPECT_EQ(wxT(""), box->GetValue());
    EXPECT_FALSE(box->IsEditable());
    frame->Set_wxComboBoxChoiceTable(nullptr, &pointed, 1); // nothing to do

    // From more than half a step above to: an empty list and text.
    const int slot = frame->Create_wxArrayTableNums(box, 5, 4.4f, 1, 2, 0, 1);
    ASSERT_GE(slot, 0);
    EXPECT_TRUE(frame->NumTables[slot].Items.empty());
    EXPECT_EQ(0u, box->GetCount());
    EXPECT_EQ(wxT(""), box->GetValue());
}

TEST_F(LayoutOnlyTest, CacheSharesListsAndRefusesATwentiethSet) {
    wxComboBox* a = frame->WxComboBoxDimmerLicht1EinStunde;
    wxComboBox* b = frame->WxComboBoxDimmerLicht2EinStunde;
    // A frame without start-up has no slots yet, so the first set takes slot 0.
    ASSERT_EQ(0, frame->Create_wxArrayTableNums(a, 0, 23, 1, 2, 0, 0));
    frame->NumTables[0].Items[0] = wxT("mark"); // a rebuilt list would lose it
    // Same range, width and decimals give the same slot and the same list, so the marked first
    // entry shows in the second box.
    EXPECT_EQ(0, frame->Create_wxArrayTableNums(b, 0, 23, 1, 2, 0, 0));
    EXPECT_EQ(wxT("mark"), b->GetValue());
    EXPECT_EQ(1, frame->Create_wxArrayTableNums(b, 0, 23, 1, 3, 0, 0)); // another width, another list

    // Slots 2 to 18, each with its own `to`; together with slots 0 and 1 that makes 19 sets.
    for (int i = 2; i < 19; ++i) ASSERT_EQ(i, frame->Create_wxArrayTableNums(b, 0, float(i), 1, 2, 0, 0));
    RecordingReporter reporter;
    // Equal to slot 12's set, so no new slot is needed. Index −1 shows its last entry, "12".
    frame->Create_wxArrayTableNums(b, 0, 12, 1, 2, 0, -1);
    const std::vector<wxString> before = Items(b);
    // A new set with all slots taken returns −1 and reports one message.
    EXPECT_EQ(-1, frame->Create_wxArrayTableNums(b, 0, 99, 1, 2, 0, 0));
    ASSERT_EQ(1u, reporter.messages.size());
    EXPECT_EQ(L"Anlegen einer neuen Tabelle ist nicht mehr möglich..", reporter.messages[0].text);
    EXPECT_EQ(wxT("ArrayTableNums"), reporter.messages[0].caption);
    EXPECT_EQ(0x8204, reporter.messages[0].style);
    // The refused request leaves the box's list and text as they were.
    EXPECT_EQ(before, Items(b));
    EXPECT_EQ(wxT("12"), b->GetValue());
}

TEST_F(LayoutOnlyTest, ListSizesOfTheWholeRange) {
    wxComboBox* box = frame->WxComboBoxSetupPICKommunikationCfgCommTimerOutWert;
    const struct {
        float from, to, step;
        int width, decimals;
        unsigned count;
        const wxChar* last;
    } lists[] = {
        {1, 13.75f, 0.05f, 1, 2, 256, wxT("13,75")}, {0, 995, 5, 3, 0, 200, wxT("995")},
        {0, 51.1f, 0.1f, 2, 1, 512, wxT("51,1")},    {0.1f, 12.7f, 0.1f, 1, 1, 127, wxT("12,7")},
        {0, 100, 1, 2, 0, 101, wxT("100")},          {-9.9f, 9.9f, 0.1f, 3, 1, 199, wxT("9,9")},
    };
    for (const auto& l : lists) {
        // Each load replaces the box's list, and −1 shows the last entry. 0 to 100 by 1 gives 101
        // entries.
        frame->Create_wxArrayTableNums(box, l.from, l.to, l.step, l.width, l.decimals, -1);
        EXPECT_EQ(l.count, box->GetCount()) << l.to;
        EXPECT_EQ(l.last, box->GetValue()) << l.to;
    }
}

TEST_F(LayoutOnlyTest, ByteTextsAndSplitTimes) {
    const struct {
        long value;
        bool toPercent, plain, toByte;
        const wxChar* text;
    } bytes[] = {
        {128, true, false, false, wxT("50")},  {255, true, false, false, wxT("100")},
        {1, true, false, false, wxT("00")},    {2, true, false, false, wxT("01")},
        {127, true, false, false, wxT("50")},  {50, false, false, true, wxT("128")},
        {1, false, false, true, wxT("03")},    {100, false, false, true, wxT("255")},
        {300, false, false, false, wxT("44")}, {5, false, true, false, wxT("5")},
        {128, true, true, false, wxT("50")},   {0, true, true, false, wxT("0")},
        {100, true, false, true, wxT("39")},  // percent wins
    };
    // Rounded to the nearest: 128 × 100 / 255 = 50.2 → 50, 2 → 0.78 → 01, 127 → 49.8 → 50. To
    // bytes, 50 × 255 / 100 = 127.5 → 128. Unscaled, 300 leaves its low byte, 44. `plain` drops
    // the two-digit padding.
    for (const auto& b : bytes)
        EXPECT_EQ(b.text, frame->Byte2String(b.value, b.toPercent, b.plain, b.toByte)) << b.value;

    // Here the scaled value is cut, not rounded: 50 × 255 / 100 = 127.5 gives 127, where
    // Byte2String gives 128.
    EXPECT_EQ(127, frame->String2Byte(wxT("50"), true));
    EXPECT_EQ(255, frame->String2Byte(wxT("100"), true));
    EXPECT_EQ(44, frame->String2Byte(wxT("300"), false));
    EXPECT_EQ(0, frame->String2Byte(wxT(""), false));
    // A number too large to scale is bounded first: the largest that scales
    // (LONG_MAX / 255, or its negative) stands for it.
    const long bound = LONG_MAX / 255;
    for (const wxChar* huge : {wxT("36170086419038337"), wxT("99999999999999999999"), wxT("-36170086419038337")}) {
        // `bound` × 255 still fits in a long, so the expected value is computed without overflow.
        const long expected = (huge[0] == wxT('-') ? -bound : bound) * 255 / 100 & 0xFF;
        EXPECT_EQ(expected, frame->String2Byte(huge, true)) << huge;
    }

    const struct {
        long seconds;
        const wxChar *hh, *mm, *ss;
    } times[] = {{3725, wxT("01"), wxT("02"), wxT("05")}, {360000, wxT("100"), wxT("00"), wxT("00")},
                 {59, wxT("00"), wxT("00"), wxT("59")}};
    // Each row is copied, because lTimeSplit takes a non-const pointer and the table is const.
    for (auto t : times) {
        // 3725 s = 1 h 2 min 5 s. 360000 s is 100 h, so the hours text grows past two digits.
        frame->lTimeSplit(&t.seconds);
        EXPECT_EQ(t.hh, frame->sTimeSplitHH);
        EXPECT_EQ(t.mm, frame->sTimeSplitMM);
        EXPECT_EQ(t.ss, frame->sTimeSplitSS);
    }
    // No pointer gives all three texts as 00.
    frame->lTimeSplit(nullptr);
    EXPECT_EQ(wxT("00"), frame->sTimeSplitHH);
    EXPECT_EQ(wxT("00"), frame->sTimeSplitMM);
    EXPECT_EQ(wxT("00"), frame->sTimeSplitSS);
}

// The number texts do not follow the numeric locale.
TEST(NumberTextsTest, SameTextsUnderADecimalCommaLocale) {
    const wxArrayString inC = valuelists::NumberTexts(-3.1f, 3.1f, 0.1f, 2, 1);
    // setlocale returns null when a name is not installed, so two common spellings are tried.
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        << "the German locale is not installed";
    const wxArrayString inGerman = valuelists::NumberTexts(-3.1f, 3.1f, 0.1f, 2, 1);
    const wxString fixed = valuelists::FixedText(-0.25, 5, 2);
    // Back to C before any expectation, so a failure here does not leave the other tests under the
    // German locale.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(inC, inGerman);
    ASSERT_EQ(63u, inGerman.size());
    // −3.1 + 28 × 0.1 = −0,3; entry 31 is zero without a sign.
    EXPECT_EQ(wxT("-0,3"), inGerman[28]);
    EXPECT_EQ(wxT("0,0"), inGerman[31]);
    // FixedText writes a point: only the lists turn it into a comma.
    EXPECT_EQ(wxT("-0.25"), fixed);
    // The width counts the sign and the point, so −3.1 is zero-padded to five characters.
    EXPECT_EQ(wxT("-03.1"), valuelists::FixedText(-3.1, 5, 1));
    EXPECT_EQ(wxT("007"), valuelists::FixedText(7, 3, 0));
}

// The one helper for the program's own changes: no text event, the text's
// position selected.
TEST_F(LayoutOnlyTest, ProgramChangesRaiseNoTextEvent) {
    wxComboBox* box = frame->WxComboBoxSetupPICHardwareOptionName;
    TextEventCounter events(box);
    // Loads the three kind names into the box.
    frame->Create_wxArrayTableOption(box);
    SetComboText(box, wxT("pH-Sensor"));
    EXPECT_EQ(1, box->GetSelection());
    // A text that is not in the list is still shown, with no selection.
    SetComboText(box, wxT("kein Sensor"));
    EXPECT_EQ(wxT("kein Sensor"), box->GetValue());
    EXPECT_EQ(wxNOT_FOUND, box->GetSelection());
    frame->Create_wxArrayTableNums(box, 0, 9, 1, 1, 0, -1);
    frame->Set_wxComboBoxChoiceTable(box, nullptr, 0);
    // Loading, clearing and SetComboText together raised no event.
    EXPECT_EQ(0, events.count);

    // The same box still reports what the user does.
    frame->Create_wxArrayTableOption(box);
    // wxComboBox::SetValue raises a text event, unlike the helpers above.
    box->SetValue(wxT("Druck-Sensor"));
    EXPECT_GT(events.count, 0);
}

namespace {
// The four scaled boxes of every light.
std::vector<wxComboBox*> ScaledDimmerBoxes(const Frm& f) {
    // The four scaled boxes of each DimmerList entry; six lights give 24.
    std::vector<wxComboBox*> boxes;
    for (const DimmersBlock& d : f.DimmerList)
        for (wxComboBox* b : {d.pDimMinWert, d.pDimMaxWert, d.pMoonIntensWert, d.pLichtPauseDimAufWert})
            boxes.push_back(b);
    return boxes;
}

class DimScaleTest : public StartedFrameTest {
protected:
    // The percent box is cleared without an event, so the test's first Click(true) is a change.
    void SetUp() override {
        StartedFrameTest::SetUp();
        EXPECT_EQ(255, frame->lDimScale); // the lists show bytes after start-up
        percentBox = frame->WxCheckBoxSetupPICApplicationsControlDimValsAsProzent;
        percentBox->SetValue(false);
    }
    wxCheckBox* percentBox = nullptr;
};
} // namespace

// Byte values, their percentages and the bytes those give back.
TEST_F(DimScaleTest, SwitchingConvertsEveryScaledBoxOnce) {
    // Worked pair: 200 → 200 × 100 / 255 = 78.4 → 78 → 78 × 255 / 100 = 198.9 → 199. Each "back"
    // value maps to itself on a further round trip.
    const struct {
        const wxChar *byte, *percent, *back;
    } values[] = {{wxT("00"), wxT("00"), wxT("00")},   {wxT("01"), wxT("00"), wxT("00")},
                  {wxT("02"), wxT("01"), wxT("03")},   {wxT("127"), wxT("50"), wxT("128")},
                  {wxT("128"), wxT("50"), wxT("128")}, {wxT("200"), wxT("78"), wxT("199")},
                  {wxT("254"), wxT("100"), wxT("255")}, {wxT("255"), wxT("100"), wxT("255")}};
    const std::vector<wxComboBox*> boxes = ScaledDimmerBoxes(*frame);
    ASSERT_EQ(24u, boxes.size());
    // Box i takes row i mod 8, so each row is used three times.
    for (std::size_t i = 0; i < boxes.size(); ++i) SetComboText(boxes[i], values[i % std::size(values)].byte);
    // DimON is not one of the four scaled boxes, so it must keep its text and its 256 entries.
    wxComboBox* unscaled = frame->WxComboBoxDimmerLicht2DimONWert;
    SetComboText(unscaled, wxT("127"));

    Click(percentBox, true);
    EXPECT_EQ(100, frame->lDimScale);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(boxes[i]->GetName().utf8_str());
        const auto& v = values[i % std::size(values)];
        EXPECT_EQ(v.percent, boxes[i]->GetValue());
        EXPECT_EQ(frame->Byte2String(wxAtol(v.byte), true, false, false), boxes[i]->GetValue());
        // Percent lists run 0 to 100, so entry 100 is the last.
        EXPECT_EQ(101u, boxes[i]->GetCount());
        EXPECT_EQ(wxT("100"), boxes[i]->GetString(100));
        EXPECT_EQ(boxes[i]->FindString(v.percent), boxes[i]->GetSelection());
    }
    EXPECT_EQ(wxT("127"), unscaled->GetValue());
    EXPECT_EQ(256u, unscaled->GetCount());

    Click(percentBox, false);
    EXPECT_EQ(255, frame->lDimScale);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(boxes[i]->GetName().utf8_str());
        EXPECT_EQ(values[i % std::size(values)].back, boxes[i]->GetValue());
        EXPECT_EQ(256u, boxes[i]->GetCount());
    }

    // A second round trip ends where the first did.
    Click(percentBox, true);
    Click(percentBox, false);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(values[i % std::size(values)].back, boxes[i]->GetValue()) << i;
}

TEST_F(DimScaleTest, NothingToDoWhenTheListsShowTheScaleAlready) {
    wxComboBox* box = frame->WxComboBoxDimmerLicht3DimMaxWert;
    SetComboText(box, wxT("127"));
    // The box already shows bytes, so the click converts nothing.
    Click(percentBox, false); // scale 255 already
    EXPECT_EQ(wxT("127"), box->GetValue());
    frame->UpdateDimValsAsProzent(); // as each poll ends
    EXPECT_EQ(wxT("127"), box->GetValue());

    // Ticked without an event, so the next update does the conversion: 127 → 50.
    percentBox->SetValue(true);
    frame->UpdateDimValsAsProzent();
    // The scale is now 100, so the second call leaves 50. Converting again would have given 20.
    frame->UpdateDimValsAsProzent();
    EXPECT_EQ(wxT("50"), box->GetValue());
}

TEST_F(DimScaleTest, ConversionRaisesNoTextEvent) {
    wxComboBox* box = frame->WxComboBoxDimmerLicht1DimMinWert;
    TextEventCounter events(box);
    Click(percentBox, true);
    Click(percentBox, false);
    // Neither direction of the conversion raised an event on a scaled box.
    EXPECT_EQ(0, events.count);
}

// Choosing a kind in the Setup page's box names the option's controls after it.
TEST_F(StartedFrameTest, ChoosingAnOptionKindRelabelsItsControls) {
    Frm& f = *frame;
    const std::vector<wxStaticText*> units = {
        f.WxStaticTextSensorenOptionEinstellungenSollTagEinheit,  f.WxStaticTextSensorenOptionEinstellungenTagHystEinheit,
        f.WxStaticTextSensorenOptionEinstellungenSollNachtEinheit, f.WxStaticTextSensorenOptionEinstellungenNachtHystEinheit,
        f.WxStaticTextSensorenOptionKalibrierungMinRefEinheit,    f.WxStaticTextSensorenOptionKalibrierungMaxRefEinheit,
        f.WxStaticTextSensorenOptionEinstellungenAlkalEinheit,    f.WxStaticTextSensorenOptionAlarmgrenzenMinOKEinheit,
        f.WxStaticTextSensorenOptionAlarmgrenzenMaxOKEinheit};
    // `input` is the OP box. Without it, the status line reads pH-Abweichung in pH whatever the
    // kind, while the unit labels still follow the kind.
    const struct {
        int kind;
        bool input;
        const wxChar *box, *status, *statusUnit, *unit;
    } kinds[] = {
        {2, true, wxT("Druck-Option"), wxT("Druck-Option :"), wxT("mPa"), wxT("mPa")},
        {0, true, wxT("Redox-Option"), wxT("Redox-Option :"), wxT("mV"), wxT("mV")},
        {1, true, wxT("pH-Option"), wxT("pH-Option :"), wxT("pH"), wxT("pH")},
        {0, false, wxT("Redox-Option"), wxT("pH-Abweichung :"), wxT("pH"), wxT("mV")},
        {1, false, wxT("pH-Option"), wxT("pH-Abweichung :"), wxT("pH"), wxT("pH")},
    };
    wxComboBox* kind = f.WxComboBoxSetupPICHardwareOptionName;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        f.WxCheckBoxSetupPICHardwareOP->SetValue(k.input);
        Choose(kind, k.kind);
        EXPECT_EQ(k.kind, kind->GetSelection());
        EXPECT_EQ(k.box, f.WxStaticBoxSensorenOption->GetLabel());
        EXPECT_EQ(k.status, f.WxStaticTextStatusMesswerteOp->GetLabel());
        EXPECT_EQ(k.statusUnit, f.WxStaticTextStatusMesswerteOpEinheit->GetLabel());
        for (wxStaticText* unit : units) EXPECT_EQ(k.unit, unit->GetLabel()) << unit->GetName().utf8_str();
    }
}

TEST_F(StartedFrameTest, ThePhKindLoadsPhListsThatStay) {
    Frm& f = *frame;
    wxComboBox* kind = f.WxComboBoxSetupPICHardwareOptionName;
    Choose(kind, 0);
    // Redox gets no lists, so the option boxes stay empty.
    EXPECT_EQ(0u, f.WxComboBoxSensorenOptionEinstellungenSollTagWert->GetCount()); // no lists for redox

    Choose(kind, 1);
    const struct {
        wxComboBox* box;
        unsigned count;
        const wxChar* text;
    } boxes[] = {
        {f.WxComboBoxSensorenOptionEinstellungenSollTagWert, 256, wxT("1,00")},
        {f.WxComboBoxSensorenOptionEinstellungenSollNachtWert, 256, wxT("1,00")},
        {f.WxComboBoxSensorenOptionEinstellungenAlkalWert, 256, wxT("1,00")},
        {f.WxComboBoxSensorenOptionAlarmgrenzenMinOKWert, 256, wxT("1,00")},
        {f.WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert, 256, wxT("13,75")},
        {f.WxComboBoxSensorenOptionEinstellungenTagHystWert, 15, wxT("0,05")},
        {f.WxComboBoxSensorenOptionEinstellungenNachtHystWert, 15, wxT("0,05")},
        {f.WxComboBoxSensorenOptionKalibrierungMinRefWert, 3, wxT("4,01")},
        {f.WxComboBoxSensorenOptionKalibrierungMaxRefWert, 3, wxT("4,01")},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box->GetName().utf8_str());
        EXPECT_EQ(b.count, b.box->GetCount());
        EXPECT_EQ(b.text, b.box->GetValue());
    }
    // The pH lists are shared with the pH column: still 13 slots.
    EXPECT_TRUE(f.NumTables[13].Items.empty());

    SetComboText(f.WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert, wxT("9,00"));
    // Moving from pH to Druck keeps the loaded lists and the user's text.
    Choose(kind, 2);
    EXPECT_EQ(256u, f.WxComboBoxSensorenOptionEinstellungenSollTagWert->GetCount());
    EXPECT_EQ(wxT("9,00"), f.WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert->GetValue());
}

TEST_F(StartedFrameTest, UnknownKindsChangeNothing) {
    Frm& f = *frame;
    f.WxCheckBoxSetupPICHardwareOP->SetValue(true);
    // Kind 2 with no value pointer: this shows Druck.
    f.ShowSetupPICHardwareOptionNameParams(2, nullptr);
    long value = 1;
    // Kinds outside 0..2 leave the labels and lists as kind 2 set them.
    for (long kind : {3L, -1L, 100L}) f.ShowSetupPICHardwareOptionNameParams(kind, nullptr);
    f.ShowSetupPICHardwareOptionNameParams(1, &value); // acts only without a value pointer
    EXPECT_EQ(wxT("Druck-Sensor"), f.WxComboBoxSetupPICHardwareOptionName->GetValue());
    EXPECT_EQ(wxT("Druck-Option"), f.WxStaticBoxSensorenOption->GetLabel());
    EXPECT_EQ(wxT("mPa"), f.WxStaticTextStatusMesswerteOpEinheit->GetLabel());
    // Kind 1 never took effect, so no pH list was loaded.
    EXPECT_EQ(0u, f.WxComboBoxSensorenOptionEinstellungenSollTagWert->GetCount());

    // A text the user typed that names no kind: nothing to show.
    wxComboBox* kind = f.WxComboBoxSetupPICHardwareOptionName;
    // Clears the selection, so the box names no kind.
    kind->SetSelection(wxNOT_FOUND);
    Choose(kind, wxNOT_FOUND);
    // Without a kind, the labels stay as before.
    EXPECT_EQ(wxT("Druck-Option"), f.WxStaticBoxSensorenOption->GetLabel());
}
