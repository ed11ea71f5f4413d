// The main window's event table, read from its static entries: no window is
// made, so no display is needed.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <wx/tglbtn.h>

#include "Korvane-ControlFrm.h"

namespace {
using F = Korvane_ControlFrm;

// Derives from the frame only to reach its protected static event table, which the event-table
// macros declare in the class; Peek is never constructed, so reading the table creates no window
// and needs no display.
struct Peek : F {
    // Returns the frame's static table, whose entries array is what the event-table macros fill
    // and whose baseTable links to the parent class's table.
    static const wxEventTable& Table() { return sm_eventTable; }
    // Names the table found through wxFrame's scope, so the test below can check that the frame's
    // table chains to it as its base.
    static const wxEventTable* FrameTable() { return &wxFrame::sm_eventTable; }
};

// Member function pointers have no order: count them in a plain list.
struct HandlerCount {
    // Each pair holds a handler and how often it was seen, kept in first-seen order; lookups scan
    // the whole list, which is cheap at 70 handlers.
    std::vector<std::pair<wxEventFunction, int>> counts;
    // Works like std::map::operator[]: a handler not yet present is appended with count 0, so
    // reading an absent handler also grows the list.
    int& operator[](wxEventFunction fn) {
        for (auto& c : counts)
            if (c.first == fn) return c.second;
        // The returned reference points into the vector and stays valid only until the next
        // push_back, so callers use it at once, as the ++ at each call site does.
        counts.push_back({fn, 0});
        return counts.back().second;
    }
    // Counts distinct handlers, including any that were only looked up and got count 0; callers
    // that check size must do so before such lookups.
    size_t size() const { return counts.size(); }
};

// One row of the frame's table reduced to what the tests compare: the event type, the window id
// and the handler as a member-function pointer.
struct Binding {
    wxEventType type;
    int id;
    wxEventFunction fn;
};

// Copies the static table into Bindings in table order and checks per-entry rules on the way.
// EXPECT failures here are reported under whichever test calls it, once per call.
std::vector<Binding> Bindings() {
    std::vector<Binding> out;
    // The entries array ends with an entry whose event type is wxEVT_NULL, as the end-of-table
    // macro leaves it, so the loop needs no count.
    for (const wxEventTableEntry* e = Peek::Table().entries; e->m_eventType != wxEVT_NULL; ++e) {
        // Single-id entries carry wxID_ANY as their last id, so the check passes for them without
        // comparing. A range entry passes only if its last id equals its first, so any wider
        // range, which Binding's single id could not represent, fails here.
        EXPECT_EQ(e->m_id, e->m_lastId == wxID_ANY ? e->m_id : e->m_lastId) << "no id ranges";
        // No entry may carry user data, since Binding drops that field and the comparisons below
        // would not see it.
        EXPECT_EQ(e->m_callbackUserData, nullptr);
        // Keeps only the member-function pointer from the entry's functor. That is the value the
        // handler macros in the tests produce, so the two can be compared with ==.
        out.push_back({e->m_eventType, e->m_id, e->m_fn->GetEvtMethod()});
    }
    return out;
}

// Casts a frame member to the generic event-function type the same way the table's command-event
// entries do. Handlers for close, timer and hyperlink events need their own macros, as in the
// expected pairs below.
#define CMD(m) wxCommandEventHandler(F::m)
} // namespace

// Passes only if the frame's table was declared with wxFrame as its parent class, so events the
// frame leaves unhandled fall through to the frame's own table.
TEST(EventTable, BaseIsTheFramesTable) {
    EXPECT_EQ(Peek::Table().baseTable, Peek::FrameTable());
}

// The seven expected counts sum to 165+46+32+2+1+1+1 = 248. The size check at the end therefore
// also proves that no other event type appears in the table.
TEST(EventTable, BindingsPerEventType) {
    std::map<wxEventType, int> count;
    // std::map::operator[] starts a missing type at 0, so a type with no bindings reads as 0 below
    // and fails its check rather than being skipped.
    for (const Binding& b : Bindings()) ++count[b.type];
    // Text events are the bulk of the table; the handler test below shows that most of them go to
    // the three shared validation handlers.
    EXPECT_EQ(count[wxEVT_TEXT], 165);
    EXPECT_EQ(count[wxEVT_CHECKBOX], 46);
    EXPECT_EQ(count[wxEVT_BUTTON], 32);
    EXPECT_EQ(count[wxEVT_TOGGLEBUTTON], 2);
    EXPECT_EQ(count[wxEVT_HYPERLINK], 1);
    EXPECT_EQ(count[wxEVT_TIMER], 1);
    EXPECT_EQ(count[wxEVT_CLOSE_WINDOW], 1);
    // Calls Bindings a second time, so any per-entry failure from that helper appears twice in
    // this test's output.
    EXPECT_EQ(Bindings().size(), 248u);
}

// The ids set is the stricter check: one id with two event types fails it even though the (type,
// id) pairs differ. The pairs set adds its own message for the exact duplicate case.
TEST(EventTable, NoPairBoundTwiceAndNoIdShared) {
    std::set<std::pair<wxEventType, int>> pairs;
    std::set<int> ids;
    for (const Binding& b : Bindings()) {
        // set::insert returns false in .second when the key is already present; that false is what
        // marks the duplicate.
        EXPECT_TRUE(pairs.insert({b.type, b.id}).second) << "pair bound twice, id " << b.id;
        // Also fails when one window id is bound for two event types, for example a text and a
        // button binding on the same id.
        EXPECT_TRUE(ids.insert(b.id).second) << "id bound twice: " << b.id;
        // The close binding is the only one whose id is wxID_ANY, which lies outside the numbered
        // range. The timer's id, 1002, is inside it and is checked like the others.
        if (b.type != wxEVT_CLOSE_WINDOW) {
            // The bounds match the lowest and highest numbers pinned by NamedIdsKeepTheirNumbers
            // below: 1001 for the status bar and 2019 for the auto daylight checkbox.
            EXPECT_GE(b.id, 1001);
            EXPECT_LE(b.id, 2019);
        }
    }
}

// Worked totals: the seven shared handlers take 72+48+26+12+12+9+6 = 185 bindings, and 63 handlers
// bound once each take 63 more, giving 185+63 = 248, the table's size. Likewise 7+63 = 70 distinct
// handlers. So these checks together account for every binding.
TEST(EventTable, HandlersAndHowOftenEachIsBound) {
    HandlerCount uses;
    // Counts by handler pointer through HandlerCount, because member-function pointers can only be
    // compared for equality and cannot key a std::map.
    for (const Binding& b : Bindings()) ++uses[b.fn];
    // Must come before the lookups below: looking up a handler that is absent from the table
    // appends it with count 0, which would raise the size.
    EXPECT_EQ(uses.size(), 70u);
    // Each lookup through the CMD cast yields the same pointer value the table holds, so the count
    // found is that handler's number of bindings.
    EXPECT_EQ(uses[CMD(WxComboBoxUpdatedValidateChoiceTimer)], 72);
    EXPECT_EQ(uses[CMD(WxComboBoxUpdatedValidateChoiceDimmer)], 48);
    EXPECT_EQ(uses[CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)], 26);
    EXPECT_EQ(uses[CMD(WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)], 12);
    EXPECT_EQ(uses[CMD(WxButtonStatusSchaltleisteDoseClick)], 12);
    EXPECT_EQ(uses[CMD(WxCheckBoxStreamPumpControlUpdateDisplayEvent)], 9);
    EXPECT_EQ(uses[CMD(WxButtonStatusLichtClick)], 6);
    // Counts handlers bound exactly once. A zero-count entry added by a failed lookup above is not
    // counted, so such a failure shows only in its own check.
    int single = 0;
    // The bool from == converts to 0 or 1, so this adds one per handler whose count is exactly 1.
    for (const auto& u : uses.counts) single += u.second == 1;
    EXPECT_EQ(single, 63);
}

// Pairs from the table of bindings: every handler at least once, and the
// families at their ends and in the middle.
TEST(EventTable, PairsReachTheirHandlers) {
    // Rows are (type, id, handler). The close row uses wxID_ANY because the close binding has no
    // window id. Repeated handlers, such as the Schalter and Timer families, list sample ids and
    // need not follow id order.
    const Binding expected[] = {
        {wxEVT_CLOSE_WINDOW, wxID_ANY, wxCloseEventHandler(F::OnClose)},
        {wxEVT_TIMER, ID_WxTimerMain, wxTimerEventHandler(F::WxTimerMainTimer)},
        {wxEVT_HYPERLINK, ID_WxHyperLinkCtrlAbouteMail, wxHyperlinkEventHandler(F::WxHyperLinkCtrlAbouteMailHyperLink)},
        // Setup page
        {wxEVT_CHECKBOX, ID_WxCheckBoxSetupPICEinstellungenAutoDayLight, CMD(WxCheckBoxSetupPICEinstellungenAutoDayLightClick)},
        {wxEVT_TOGGLEBUTTON, ID_WxToggleButtonSetupPCInterfaceComPortUSBIP, CMD(WxToggleButtonSetupPCInterfaceComPortUSBIPClick)},
        {wxEVT_BUTTON, ID_WxButtonSetupPCInterfaceComPortAutoSet, CMD(WxButtonSetupPCInterfaceComPortAutoSetClick)},
        {wxEVT_TEXT, ID_WxComboBoxSetupPCInterfaceComPortWert, CMD(WxComboBoxSetupPCInterfaceComPortWertUpdated)},
        {wxEVT_BUTTON, ID_WxButtonSetupPICKommunikationLoadConfig, CMD(WxButtonSetupPICKommunikationLoadConfigClick)},
        {wxEVT_BUTTON, ID_WxButtonSetupPICKommunikationSaveConfig, CMD(WxButtonSetupPICKommunikationSaveConfigClick)},
        {wxEVT_BUTTON, ID_WxButtonSetupPICKommunikationWriteConfig, CMD(WxButtonSetupPICKommunikationWriteConfigClick)},
        {wxEVT_BUTTON, ID_WxButtonSetupPICKommunikationReadConfig, CMD(WxButtonSetupPICKommunikationReadConfigClick)},
        {wxEVT_BUTTON, ID_WxButtonSetupPICKommunikationTimeSet, CMD(WxButtonSetupPICKommunikationTimeSetClick)},
        {wxEVT_TEXT, ID_WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, CMD(WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWertUpdated)},
        {wxEVT_TEXT, ID_WxComboBoxSetupPICKommunikationCfgCommTimerOutWert, CMD(WxComboBoxSetupPICKommunikationCfgCommTimerOutWertUpdated)},
        {wxEVT_BUTTON, ID_WxButtonSetupPICKommunikationKennungWert, CMD(WxButtonSetupPICKommunikationKennungWertClick)},
        {wxEVT_TEXT, ID_WxComboBoxSetupPICKommunikationTimeSetFunction, CMD(WxComboBoxSetupPICKommunikationTimeSetFunctionUpdated)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxSetupPICHardwareMondLichtOldStyle, CMD(WxCheckBoxSetupPICHardwareMondLichtClick)},
        {wxEVT_TEXT, ID_WxComboBoxSetupPICHardwareOptionName, CMD(WxComboBoxSetupPICHardwareOptionNameUpdated)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxSetupPICHardwareOP, CMD(WxCheckBoxSetupPICHardwareOptionClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxSetupPICHardwareLW, CMD(WxCheckBoxSetupPICHardwareLWClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxSetupPICHardwarePH, CMD(WxCheckBoxSetupPICHardwarePHClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxSetupPICHardwareTwoHeaters, CMD(WxCheckBoxSetupPICHardwareTwoHeatersClick)},
        {wxEVT_BUTTON, ID_WxButtonSetupPICApplicationsControlTempKalibExec, CMD(WxButtonSetupPICApplicationsControlTempKalibExecClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxSetupPICApplicationsControlDimValsAsProzent, CMD(WxCheckBoxSetupPICApplicationsControlSetDimValsAsProzentClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm, CMD(WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarmClick)},
        // Protokoll page
        {wxEVT_BUTTON, ID_WxButtonProtokollReset, CMD(WxButtonProtokollResetClick)},
        {wxEVT_BUTTON, ID_WxButtonProtokollClear, CMD(WxButtonProtokollClearClick)},
        {wxEVT_TOGGLEBUTTON, ID_WxToggleButtonProtokollEdit, CMD(WxToggleButtonProtokollEditClick)},
        {wxEVT_BUTTON, ID_WxButtonProtokollLoad, CMD(WxButtonProtokollLoadClick)},
        {wxEVT_BUTTON, ID_WxButtonProtokollSave, CMD(WxButtonProtokollSaveClick)},
        {wxEVT_BUTTON, ID_WxButtonProtokollRead, CMD(WxButtonProtokollReadClick)},
        // Schalter page
        {wxEVT_TEXT, ID_WxComboBoxSchalterSchaltleiste3Steckdose4SchaltEventWert, CMD(WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)},
        {wxEVT_TEXT, ID_WxComboBoxSchalterSchaltleiste1Steckdose4SchaltEventWert, CMD(WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)},
        {wxEVT_TEXT, ID_WxComboBoxSchalterSchaltleiste1Steckdose1SchaltEventWert, CMD(WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)},
        // Timer page: time boxes of timers 1, 3 and 6 go to the one handler
        {wxEVT_TEXT, ID_WxComboBoxTimersTimer1EinStundeWert, CMD(WxComboBoxUpdatedValidateChoiceTimer)},
        {wxEVT_TEXT, ID_WxComboBoxTimersTimer1IntervallEinPauseSekundeWert, CMD(WxComboBoxUpdatedValidateChoiceTimer)},
        {wxEVT_TEXT, ID_WxComboBoxTimersTimer3AusSekundeWert, CMD(WxComboBoxUpdatedValidateChoiceTimer)},
        {wxEVT_TEXT, ID_WxComboBoxTimersTimer5EinStundeWert, CMD(WxComboBoxUpdatedValidateChoiceTimer)},
        {wxEVT_TEXT, ID_WxComboBoxTimersTimer6IntervallEinPauseSekundeWert, CMD(WxComboBoxUpdatedValidateChoiceTimer)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxTimersTimer1IntervallAvail, CMD(WxCheckBoxTimersTimer1IntervallAvailClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxTimersTimer2IntervallAvail, CMD(WxCheckBoxTimersTimer2IntervallAvailClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxTimersTimer3IntervallAvail, CMD(WxCheckBoxTimersTimer3IntervallAvailClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxTimersTimer4IntervallAvail, CMD(WxCheckBoxTimersTimer4IntervallAvailClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxTimersTimer5IntervallAvail, CMD(WxCheckBoxTimersTimer5IntervallAvailClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxTimersTimer6IntervallAvail, CMD(WxCheckBoxTimersTimer6IntervallAvailClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxTimersTimer1Avail, CMD(WxCheckBoxTimersTimer1AvailClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxTimersTimer2Avail, CMD(WxCheckBoxTimersTimer2AvailClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxTimersTimer3Avail, CMD(WxCheckBoxTimersTimer3AvailClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxTimersTimer4Avail, CMD(WxCheckBoxTimersTimer4AvailClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxTimersTimer5Avail, CMD(WxCheckBoxTimersTimer5AvailClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxTimersTimer6Avail, CMD(WxCheckBoxTimersTimer6AvailClick)},
        // Stroemung page
        {wxEVT_CHECKBOX, ID_WxCheckBoxStreamOptionsStormCycleOn, CMD(WxCheckBoxStreamPumpControlUpdateDisplayEvent)},
        {wxEVT_TEXT, ID_WxComboBoxStreamOptionsModusWert, CMD(WxCheckBoxStreamPumpControlUpdateDisplayEvent)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxStreamPumpControlPump1Enable, CMD(WxCheckBoxStreamPumpControlUpdateDisplayEvent)},
        // Dimmer page
        {wxEVT_TEXT, ID_WxComboBoxDimmerLicht1EinStunde, CMD(WxComboBoxUpdatedValidateChoiceDimmer)},
        {wxEVT_TEXT, ID_WxComboBoxDimmerLicht1LichtPauseBisMinute, CMD(WxComboBoxUpdatedValidateChoiceDimmer)},
        {wxEVT_TEXT, ID_WxComboBoxDimmerLicht6LichtPauseBisMinute, CMD(WxComboBoxUpdatedValidateChoiceDimmer)},
        {wxEVT_TEXT, ID_WxComboBoxDimmerLicht1DimMinWert, CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)},
        {wxEVT_TEXT, ID_WxComboBoxDimmerLicht6DimMaxWert, CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxDimmerLicht1PauseAvail, CMD(WxCheckBoxDimmerLicht1LichtPauseClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxDimmerLicht2PauseAvail, CMD(WxCheckBoxDimmerLicht2LichtPauseClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxDimmerLicht3PauseAvail, CMD(WxCheckBoxDimmerLicht3LichtPauseClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxDimmerLicht4PauseAvail, CMD(WxCheckBoxDimmerLicht4LichtPauseClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxDimmerLicht5PauseAvail, CMD(WxCheckBoxDimmerLicht5LichtPauseClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxDimmerLicht6PauseAvail, CMD(WxCheckBoxDimmerLicht6LichtPauseClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxDimmerLicht1DimAvail, CMD(WxCheckBoxDimmerLicht1DimBarClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxDimmerLicht2DimAvail, CMD(WxCheckBoxDimmerLicht2DimBarClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxDimmerLicht3DimAvail, CMD(WxCheckBoxDimmerLicht3DimBarClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxDimmerLicht4DimAvail, CMD(WxCheckBoxDimmerLicht4DimBarClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxDimmerLicht5DimAvail, CMD(WxCheckBoxDimmerLicht5DimBarClick)},
        {wxEVT_CHECKBOX, ID_WxCheckBoxDimmerLicht6DimAvail, CMD(WxCheckBoxDimmerLicht6DimBarClick)},
        {wxEVT_CHECKBOX, ID_wxCheckBoxDimmerLicht1Avail, CMD(wxCheckBoxDimmerLicht1AvailClick)},
        {wxEVT_CHECKBOX, ID_wxCheckBoxDimmerLicht2Avail, CMD(wxCheckBoxDimmerLicht2AvailClick)},
        {wxEVT_CHECKBOX, ID_wxCheckBoxDimmerLicht3Avail, CMD(wxCheckBoxDimmerLicht3AvailClick)},
        {wxEVT_CHECKBOX, ID_wxCheckBoxDimmerLicht4Avail, CMD(wxCheckBoxDimmerLicht4AvailClick)},
        {wxEVT_CHECKBOX, ID_wxCheckBoxDimmerLicht5Avail, CMD(wxCheckBoxDimmerLicht5AvailClick)},
        {wxEVT_CHECKBOX, ID_wxCheckBoxDimmerLicht6Avail, CMD(wxCheckBoxDimmerLicht6AvailClick)},
        // Sensoren page, with the two calibration boxes outside the pairs
        {wxEVT_TEXT, ID_WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert, CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)},
        {wxEVT_TEXT, ID_WxComboBoxSensorenLeitwertKalibrierungRefMaxWert, CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)},
        {wxEVT_TEXT, ID_WxComboBoxSensorenLeitwertKalibrierungRefMinWert, CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)},
        {wxEVT_TEXT, ID_WxComboBoxSensorenTemperaturAlarmLimitMinOKWert, CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)},
        // Status page
        {wxEVT_BUTTON, ID_WxButtonStatusDimmerLicht1, CMD(WxButtonStatusLichtClick)},
        {wxEVT_BUTTON, ID_WxButtonStatusDimmerLicht6, CMD(WxButtonStatusLichtClick)},
        {wxEVT_BUTTON, ID_WxButtonStatusSchaltleiste1Dose1, CMD(WxButtonStatusSchaltleisteDoseClick)},
        {wxEVT_BUTTON, ID_WxButtonStatusSchaltleiste3Dose4, CMD(WxButtonStatusSchaltleisteDoseClick)},
        {wxEVT_TEXT, ID_WxComboBoxStatusSignaleCommandChoice, CMD(WxComboBoxStatusSignaleCommandUpdated)},
        {wxEVT_BUTTON, ID_WxButtonStatusSignaleCommandExec, CMD(WxButtonStatusSignaleStatusUpdateClick)},
    };
    // Built once, so the per-entry checks in Bindings run a single time here, and the scan below
    // does not rebuild the table for every expected row.
    const std::vector<Binding> table = Bindings();
    HandlerCount seen;
    // For each expected row, the whole table is scanned for entries with the same type and id;
    // with about 90 rows and 248 entries this stays small.
    for (const Binding& want : expected) {
        // Records each expected handler, so the size check at the end can tell whether every
        // handler appears in the list.
        ++seen[want.fn];
        int found = 0;
        // The scan counts matches rather than stopping at the first one, so a pair bound twice is
        // caught by the found count even if both entries name the right handler.
        for (const Binding& b : table)
            if (b.type == want.type && b.id == want.id) {
                ++found;
                // A row whose type and id match but whose handler differs is reported with its id;
                // the match still counts toward found.
                EXPECT_TRUE(b.fn == want.fn) << "id " << want.id << " reaches another handler";
            }
        // Zero means the pair is missing from the table; two or more means it is bound more than
        // once.
        EXPECT_EQ(found, 1) << "id " << want.id;
    }
    // 70 is the distinct-handler count from HandlersAndHowOftenEachIsBound, so passing both tests
    // means no handler in the table is left out of the expected rows.
    EXPECT_EQ(seen.size(), 70u) << "every handler once in the expected pairs";
}

// Naming the ids moved no window to another number.
TEST(EventTable, NamedIdsKeepTheirNumbers) {
    // Each row pairs an id constant with the number it must keep; the rows include windows that
    // have no binding, such as the panels, the notebook and the status bar.
    const struct {
        int id, number;
    } ids[] = {
        {ID_WxStatusBarMain, 1001}, {ID_WxTimerMain, 1002}, {ID_WxNotebookMain, 1003}, {ID_WxPanelStatus, 1004},
        {ID_WxPanelSensoren, 1005}, {ID_WxPanelDimmer, 1006}, {ID_WxPanelTimer, 1007}, {ID_WxPanelSchalter, 1008},
        {ID_WxPanelProtokoll, 1009}, {ID_WxPanelSetup, 1010}, {ID_WxPanelAbout, 1639}, {ID_WxPanelStroemung, 1954},
        {ID_WxStaticTextMain, 2018}, {ID_WxHyperLinkCtrlAbouteMail, 1640}, {ID_WxCheckBoxSetupPICHardwarePH, 1180},
        {ID_WxCheckBoxSetupPICHardwareLW, 1181}, {ID_WxCheckBoxSetupPICHardwareMondLichtOldStyle, 1182},
        {ID_WxCheckBoxSetupPICHardwareOP, 1184}, {ID_WxButtonSetupPICKommunikationTimeSet, 1192},
        {ID_WxButtonSetupPICKommunikationReadConfig, 1193}, {ID_WxButtonSetupPICKommunikationWriteConfig, 1194},
        {ID_WxButtonSetupPICKommunikationLoadConfig, 1195}, {ID_WxButtonSetupPICKommunikationSaveConfig, 1196},
        {ID_WxComboBoxSetupPICHardwareOptionName, 1213},
        {ID_WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, 1229},
        {ID_WxCheckBoxSetupPICHardwareTwoHeaters, 1233},
        {ID_WxComboBoxSetupPICKommunikationCfgCommTimerOutWert, 1445},
        {ID_WxComboBoxSetupPCInterfaceComPortWert, 1490}, {ID_WxButtonSetupPCInterfaceComPortAutoSet, 1491},
        {ID_WxCheckBoxSetupPICApplicationsControlDimValsAsProzent, 1888},
        {ID_WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm, 1911},
        {ID_WxButtonSetupPICApplicationsControlTempKalibExec, 1927},
        {ID_WxButtonSetupPICKommunikationKennungWert, 1947}, {ID_WxToggleButtonSetupPCInterfaceComPortUSBIP, 2008},
        {ID_WxComboBoxSetupPICKommunikationTimeSetFunction, 2016},
        {ID_WxCheckBoxSetupPICEinstellungenAutoDayLight, 2019}, {ID_WxButtonProtokollRead, 1035},
        {ID_WxButtonProtokollSave, 1036}, {ID_WxButtonProtokollLoad, 1037}, {ID_WxToggleButtonProtokollEdit, 1038},
        {ID_WxButtonProtokollReset, 1039}, {ID_WxButtonProtokollClear, 1628},
        {ID_WxComboBoxSchalterSchaltleiste1Steckdose1SchaltEventWert, 1370},
        {ID_WxComboBoxSchalterSchaltleiste1Steckdose2SchaltEventWert, 1375},
        {ID_WxComboBoxSchalterSchaltleiste1Steckdose3SchaltEventWert, 1380},
        {ID_WxComboBoxSchalterSchaltleiste1Steckdose4SchaltEventWert, 1385},
        {ID_WxComboBoxSchalterSchaltleiste2Steckdose1SchaltEventWert, 1403},
        {ID_WxComboBoxSchalterSchaltleiste2Steckdose2SchaltEventWert, 1406},
        {ID_WxComboBoxSchalterSchaltleiste2Steckdose3SchaltEventWert, 1409},
        {ID_WxComboBoxSchalterSchaltleiste2Steckdose4SchaltEventWert, 1412},
        {ID_WxComboBoxSchalterSchaltleiste3Steckdose1SchaltEventWert, 1415},
        {ID_WxComboBoxSchalterSchaltleiste3Steckdose2SchaltEventWert, 1418},
        {ID_WxComboBoxSchalterSchaltleiste3Steckdose3SchaltEventWert, 1421},
        {ID_WxComboBoxSchalterSchaltleiste3Steckdose4SchaltEventWert, 1424},
        {ID_WxComboBoxTimersTimer1EinStundeWert, 1253}, {ID_WxComboBoxTimersTimer1EinMinuteWert, 1254},
        {ID_WxComboBoxTimersTimer1EinSekundeWert, 1255}, {ID_WxComboBoxTimersTimer1AusStundeWert, 1256},
        {ID_WxComboBoxTimersTimer1AusMinuteWert, 1257}, {ID_WxComboBoxTimersTimer1AusSekundeWert, 1258},
        {ID_WxCheckBoxTimersTimer1IntervallAvail, 1260}, {ID_WxComboBoxTimersTimer1IntervallEinDauerStundeWert, 1263},
        {ID_WxComboBoxTimersTimer1IntervallEinDauerMinuteWert, 1264},
        {ID_WxComboBoxTimersTimer1IntervallEinDauerSekundeWert, 1265},
        {ID_WxComboBoxTimersTimer1IntervallEinPauseStundeWert, 1266},
        {ID_WxComboBoxTimersTimer1IntervallEinPauseMinuteWert, 1267},
        {ID_WxComboBoxTimersTimer1IntervallEinPauseSekundeWert, 1268},
        {ID_WxCheckBoxTimersTimer2IntervallAvail, 1282}, {ID_WxCheckBoxTimersTimer3IntervallAvail, 1299},
        {ID_WxCheckBoxTimersTimer4IntervallAvail, 1312}, {ID_WxComboBoxTimersTimer2EinStundeWert, 1319},
        {ID_WxComboBoxTimersTimer2EinMinuteWert, 1320}, {ID_WxComboBoxTimersTimer2EinSekundeWert, 1321},
        {ID_WxComboBoxTimersTimer2AusStundeWert, 1322}, {ID_WxComboBoxTimersTimer2AusMinuteWert, 1323},
        {ID_WxComboBoxTimersTimer2AusSekundeWert, 1324}, {ID_WxComboBoxTimersTimer2IntervallEinDauerStundeWert, 1325},
        {ID_WxComboBoxTimersTimer2IntervallEinDauerMinuteWert, 1326},
        {ID_WxComboBoxTimersTimer2IntervallEinDauerSekundeWert, 1327},
        {ID_WxComboBoxTimersTimer2IntervallEinPauseStundeWert, 1328},
        {ID_WxComboBoxTimersTimer2IntervallEinPauseMinuteWert, 1329},
        {ID_WxComboBoxTimersTimer2IntervallEinPauseSekundeWert, 1330}, {ID_WxComboBoxTimersTimer3EinStundeWert, 1331},
        {ID_WxComboBoxTimersTimer3EinMinuteWert, 1332}, {ID_WxComboBoxTimersTimer3EinSekundeWert, 1333},
        {ID_WxComboBoxTimersTimer3AusStundeWert, 1334}, {ID_WxComboBoxTimersTimer3AusMinuteWert, 1335},
        {ID_WxComboBoxTimersTimer3AusSekundeWert, 1336}, {ID_WxComboBoxTimersTimer3IntervallEinDauerStundeWert, 1337},
        {ID_WxComboBoxTimersTimer3IntervallEinDauerMinuteWert, 1338},
        {ID_WxComboBoxTimersTimer3IntervallEinDauerSekundeWert, 1339},
        {ID_WxComboBoxTimersTimer3IntervallEinPauseStundeWert, 1340},
        {ID_WxComboBoxTimersTimer3IntervallEinPauseMinuteWert, 1341},
        {ID_WxComboBoxTimersTimer3IntervallEinPauseSekundeWert, 1342}, {ID_WxComboBoxTimersTimer4EinStundeWert, 1343},
        {ID_WxComboBoxTimersTimer4EinMinuteWert, 1344}, {ID_WxComboBoxTimersTimer4EinSekundeWert, 1345},
        {ID_WxComboBoxTimersTimer4AusStundeWert, 1346}, {ID_WxComboBoxTimersTimer4AusMinuteWert, 1347},
        {ID_WxComboBoxTimersTimer4AusSekundeWert, 1348}, {ID_WxComboBoxTimersTimer4IntervallEinDauerStundeWert, 1349},
        {ID_WxComboBoxTimersTimer4IntervallEinDauerMinuteWert, 1350},
        {ID_WxComboBoxTimersTimer4IntervallEinDauerSekundeWert, 1351},
        {ID_WxComboBoxTimersTimer4IntervallEinPauseStundeWert, 1352},
        {ID_WxComboBoxTimersTimer4IntervallEinPauseMinuteWert, 1353},
        {ID_WxComboBoxTimersTimer4IntervallEinPauseSekundeWert, 1354}, {ID_WxCheckBoxTimersTimer1Avail, 1667},
        {ID_WxCheckBoxTimersTimer2Avail, 1679}, {ID_WxCheckBoxTimersTimer3Avail, 1680},
        {ID_WxCheckBoxTimersTimer4Avail, 1681}, {ID_WxCheckBoxTimersTimer5Avail, 1715},
        {ID_WxComboBoxTimersTimer5EinStundeWert, 1723}, {ID_WxCheckBoxTimersTimer6Avail, 1724},
        {ID_WxComboBoxTimersTimer5EinMinuteWert, 1725}, {ID_WxComboBoxTimersTimer5EinSekundeWert, 1726},
        {ID_WxComboBoxTimersTimer6EinStundeWert, 1730}, {ID_WxComboBoxTimersTimer6EinMinuteWert, 1731},
        {ID_WxComboBoxTimersTimer6EinSekundeWert, 1732}, {ID_WxComboBoxTimersTimer5AusStundeWert, 1736},
        {ID_WxComboBoxTimersTimer5AusMinuteWert, 1737}, {ID_WxComboBoxTimersTimer5AusSekundeWert, 1738},
        {ID_WxComboBoxTimersTimer6AusStundeWert, 1742}, {ID_WxComboBoxTimersTimer6AusMinuteWert, 1743},
        {ID_WxComboBoxTimersTimer6AusSekundeWert, 1744}, {ID_WxCheckBoxTimersTimer5IntervallAvail, 1745},
        {ID_WxCheckBoxTimersTimer6IntervallAvail, 1746}, {ID_WxComboBoxTimersTimer5IntervallEinDauerStundeWert, 1751},
        {ID_WxComboBoxTimersTimer5IntervallEinDauerMinuteWert, 1752},
        {ID_WxComboBoxTimersTimer5IntervallEinDauerSekundeWert, 1753},
        {ID_WxComboBoxTimersTimer5IntervallEinPauseStundeWert, 1757},
        {ID_WxComboBoxTimersTimer5IntervallEinPauseMinuteWert, 1758},
        {ID_WxComboBoxTimersTimer5IntervallEinPauseSekundeWert, 1759},
        {ID_WxComboBoxTimersTimer6IntervallEinDauerStundeWert, 1765},
        {ID_WxComboBoxTimersTimer6IntervallEinDauerMinuteWert, 1766},
        {ID_WxComboBoxTimersTimer6IntervallEinDauerSekundeWert, 1767},
        {ID_WxComboBoxTimersTimer6IntervallEinPauseStundeWert, 1772},
        {ID_WxComboBoxTimersTimer6IntervallEinPauseMinuteWert, 1773},
        {ID_WxComboBoxTimersTimer6IntervallEinPauseSekundeWert, 1774},
        {ID_WxCheckBoxStreamPumpControlPump1Enable, 1962}, {ID_WxCheckBoxStreamPumpControlPump2Enable, 1963},
        {ID_WxCheckBoxStreamPumpControlPump3Enable, 1964}, {ID_WxCheckBoxStreamPumpControlPump4Enable, 1965},
        {ID_WxCheckBoxStreamWaveControlOn, 1983}, {ID_WxCheckBoxStreamWaveControlInvers, 1984},
        {ID_WxCheckBoxStreamPumpControlFlowRandom, 1990}, {ID_WxComboBoxStreamOptionsModusWert, 1993},
        {ID_WxCheckBoxStreamOptionsStormCycleOn, 1997}, {ID_WxCheckBoxDimmerLicht1DimAvail, 1242},
        {ID_WxCheckBoxDimmerLicht1PauseAvail, 1243}, {ID_WxComboBoxDimmerLicht1EinStunde, 1244},
        {ID_WxComboBoxDimmerLicht1EinMinute, 1245}, {ID_WxComboBoxDimmerLicht1EinBisStunde, 1246},
        {ID_WxComboBoxDimmerLicht1EinBisMinute, 1247}, {ID_WxComboBoxDimmerLicht1DimMinWert, 1249},
        {ID_WxComboBoxDimmerLicht1DimMaxWert, 1250}, {ID_WxComboBoxDimmerLicht1LichtPauseStunde, 1431},
        {ID_WxComboBoxDimmerLicht1LichtPauseMinute, 1432}, {ID_WxComboBoxDimmerLicht1LichtPauseBisStunde, 1433},
        {ID_WxComboBoxDimmerLicht1LichtPauseBisMinute, 1434}, {ID_WxComboBoxDimmerLicht2EinStunde, 1447},
        {ID_WxComboBoxDimmerLicht2EinMinute, 1450}, {ID_WxComboBoxDimmerLicht2EinBisStunde, 1451},
        {ID_WxComboBoxDimmerLicht2EinBisMinute, 1453}, {ID_WxCheckBoxDimmerLicht2DimAvail, 1455},
        {ID_WxComboBoxDimmerLicht2DimMinWert, 1459}, {ID_WxComboBoxDimmerLicht2DimMaxWert, 1460},
        {ID_WxCheckBoxDimmerLicht2PauseAvail, 1463}, {ID_WxComboBoxDimmerLicht2LichtPauseStunde, 1465},
        {ID_WxComboBoxDimmerLicht2LichtPauseMinute, 1467}, {ID_WxComboBoxDimmerLicht2LichtPauseBisStunde, 1469},
        {ID_WxComboBoxDimmerLicht2LichtPauseBisMinute, 1471}, {ID_WxComboBoxDimmerLicht3EinStunde, 1478},
        {ID_WxComboBoxDimmerLicht3EinMinute, 1480}, {ID_WxComboBoxDimmerLicht3EinBisStunde, 1482},
        {ID_WxComboBoxDimmerLicht3EinBisMinute, 1484}, {ID_WxCheckBoxDimmerLicht3DimAvail, 1486},
        {ID_WxComboBoxDimmerLicht3DimMinWert, 1499}, {ID_WxComboBoxDimmerLicht3DimMaxWert, 1500},
        {ID_WxCheckBoxDimmerLicht3PauseAvail, 1503}, {ID_WxComboBoxDimmerLicht3LichtPauseStunde, 1505},
        {ID_WxComboBoxDimmerLicht3LichtPauseMinute, 1507}, {ID_WxComboBoxDimmerLicht3LichtPauseBisStunde, 1509},
        {ID_WxComboBoxDimmerLicht3LichtPauseBisMinute, 1511}, {ID_WxComboBoxDimmerLicht4EinStunde, 1517},
        {ID_WxComboBoxDimmerLicht4EinMinute, 1519}, {ID_WxComboBoxDimmerLicht4EinBisStunde, 1521},
        {ID_WxComboBoxDimmerLicht4EinBisMinute, 1523}, {ID_WxCheckBoxDimmerLicht4DimAvail, 1525},
        {ID_WxComboBoxDimmerLicht4DimMinWert, 1529}, {ID_WxComboBoxDimmerLicht4DimMaxWert, 1530},
        {ID_WxCheckBoxDimmerLicht4PauseAvail, 1533}, {ID_WxComboBoxDimmerLicht4LichtPauseStunde, 1535},
        {ID_WxComboBoxDimmerLicht4LichtPauseMinute, 1537}, {ID_WxComboBoxDimmerLicht4LichtPauseBisStunde, 1539},
        {ID_WxComboBoxDimmerLicht4LichtPauseBisMinute, 1541}, {ID_WxComboBoxDimmerLicht5EinStunde, 1547},
        {ID_WxComboBoxDimmerLicht5EinMinute, 1549}, {ID_WxComboBoxDimmerLicht5EinBisStunde, 1551},
        {ID_WxComboBoxDimmerLicht5EinBisMinute, 1553}, {ID_WxCheckBoxDimmerLicht5DimAvail, 1555},
        {ID_WxComboBoxDimmerLicht5DimMinWert, 1560}, {ID_WxComboBoxDimmerLicht5DimMaxWert, 1561},
        {ID_WxCheckBoxDimmerLicht5PauseAvail, 1564}, {ID_WxComboBoxDimmerLicht5LichtPauseStunde, 1565},
        {ID_WxComboBoxDimmerLicht5LichtPauseMinute, 1566}, {ID_WxComboBoxDimmerLicht5LichtPauseBisStunde, 1567},
        {ID_WxComboBoxDimmerLicht5LichtPauseBisMinute, 1568}, {ID_WxComboBoxDimmerLicht6EinStunde, 1578},
        {ID_WxComboBoxDimmerLicht6EinMinute, 1581}, {ID_WxComboBoxDimmerLicht6EinBisStunde, 1582},
        {ID_WxComboBoxDimmerLicht6EinBisMinute, 1584}, {ID_WxCheckBoxDimmerLicht6DimAvail, 1586},
        {ID_WxComboBoxDimmerLicht6DimMinWert, 1590}, {ID_WxComboBoxDimmerLicht6DimMaxWert, 1591},
        {ID_WxCheckBoxDimmerLicht6PauseAvail, 1594}, {ID_WxComboBoxDimmerLicht6LichtPauseStunde, 1596},
        {ID_WxComboBoxDimmerLicht6LichtPauseMinute, 1598}, {ID_WxComboBoxDimmerLicht6LichtPauseBisStunde, 1600},
        {ID_WxComboBoxDimmerLicht6LichtPauseBisMinute, 1602}, {ID_wxCheckBoxDimmerLicht1Avail, 1793},
        {ID_wxCheckBoxDimmerLicht2Avail, 1798}, {ID_wxCheckBoxDimmerLicht3Avail, 1799},
        {ID_wxCheckBoxDimmerLicht4Avail, 1800}, {ID_wxCheckBoxDimmerLicht5Avail, 1801},
        {ID_wxCheckBoxDimmerLicht6Avail, 1802}, {ID_WxComboBoxSensorenTemperaturAlarmLimitMinOKWert, 1136},
        {ID_WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert, 1137},
        {ID_WxComboBoxSensorenPhWertKalibrierungMinRefWert, 1159},
        {ID_WxComboBoxSensorenPhWertKalibrierungMaxRefWert, 1160},
        {ID_WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert, 1161},
        {ID_WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert, 1162},
        {ID_WxComboBoxSensorenLeitwertKalibrierungRefMinWert, 1169},
        {ID_WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert, 1170},
        {ID_WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert, 1171},
        {ID_WxComboBoxSensorenOptionKalibrierungMinRefWert, 1217},
        {ID_WxComboBoxSensorenOptionKalibrierungMaxRefWert, 1218},
        {ID_WxComboBoxSensorenOptionAlarmgrenzenMinOKWert, 1219},
        {ID_WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert, 1220},
        {ID_WxComboBoxSensorenLeitwertKalibrierungRefMaxWert, 1655}, {ID_WxButtonStatusSchaltleiste1Dose1, 1054},
        {ID_WxButtonStatusSchaltleiste1Dose2, 1055}, {ID_WxButtonStatusSchaltleiste1Dose3, 1056},
        {ID_WxButtonStatusSchaltleiste1Dose4, 1057}, {ID_WxButtonStatusSchaltleiste2Dose1, 1058},
        {ID_WxButtonStatusSchaltleiste2Dose2, 1059}, {ID_WxButtonStatusSchaltleiste2Dose3, 1060},
        {ID_WxButtonStatusSchaltleiste2Dose4, 1061}, {ID_WxButtonStatusSchaltleiste3Dose1, 1062},
        {ID_WxButtonStatusSchaltleiste3Dose2, 1063}, {ID_WxButtonStatusSchaltleiste3Dose3, 1064},
        {ID_WxButtonStatusSchaltleiste3Dose4, 1065}, {ID_WxButtonStatusSignaleCommandExec, 1231},
        {ID_WxComboBoxStatusSignaleCommandChoice, 1637}, {ID_WxButtonStatusDimmerLicht1, 1941},
        {ID_WxButtonStatusDimmerLicht2, 1942}, {ID_WxButtonStatusDimmerLicht3, 1943},
        {ID_WxButtonStatusDimmerLicht4, 1944}, {ID_WxButtonStatusDimmerLicht5, 1945},
        {ID_WxButtonStatusDimmerLicht6, 1946},
    };
    // Compares each named constant with its pinned number; a failure message shows both values.
    // This test alone does not detect two constants that share one number.
    for (const auto& i : ids) EXPECT_EQ(i.number, i.id);
    // Fixes the row count at 259, so adding or removing a row without updating this count fails.
    // The check counts rows only; it does not detect the same id listed twice.
    EXPECT_EQ(259u, std::size(ids));
}
