// The main window's event table, read from its static entries: no window is
// made, so no display is needed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include <wx/tglbtn.h>

#include "Korvane-ControlFrm.h"

namespace {
using F = Korvane_ControlFrm;

struct Peek : F {
    static const wxEventTable& Table() { return sm_eventTable; }
    static const wxEventTable* FrameTable() { return &wxFrame::sm_eventTable; }
};

// Member function pointers have no order: count them in a plain list.
struct HandlerCount {
    std::vector<std::pair<wxEventFunction, int>> counts;
    int& operator[](wxEventFunction fn) {
        for (auto& c : counts)
            if (c.first == fn) return c.second;
        counts.push_back({fn, 0});
        return counts.back().second;
    }
    size_t size() const { return counts.size(); }
};

struct Binding {
    wxEventType type;
    int id;
    wxEventFunction fn;
};

std::vector<Binding> Bindings() {
    std::vector<Binding> out;
    for (const wxEventTableEntry* e = Peek::Table().entries; e->m_eventType != wxEVT_NULL; ++e) {
        EXPECT_EQ(e->m_id, e->m_lastId == wxID_ANY ? e->m_id : e->m_lastId) << "no id ranges";
        EXPECT_EQ(e->m_callbackUserData, nullptr);
        out.push_back({e->m_eventType, e->m_id, e->m_fn->GetEvtMethod()});
    }
    return out;
}

#define CMD(m) wxCommandEventHandler(F::m)
} // namespace

TEST(EventTable, BaseIsTheFramesTable) {
    EXPECT_EQ(Peek::Table().baseTable, Peek::FrameTable());
}

TEST(EventTable, BindingsPerEventType) {
    std::map<wxEventType, int> count;
    for (const Binding& b : Bindings()) ++count[b.type];
    EXPECT_EQ(count[wxEVT_TEXT], 165);
    EXPECT_EQ(count[wxEVT_CHECKBOX], 45);
    EXPECT_EQ(count[wxEVT_BUTTON], 32);
    EXPECT_EQ(count[wxEVT_TOGGLEBUTTON], 2);
    EXPECT_EQ(count[wxEVT_HYPERLINK], 1);
    EXPECT_EQ(count[wxEVT_TIMER], 1);
    EXPECT_EQ(count[wxEVT_CLOSE_WINDOW], 1);
    EXPECT_EQ(Bindings().size(), 247u);
}

TEST(EventTable, NoPairBoundTwiceAndNoIdShared) {
    std::set<std::pair<wxEventType, int>> pairs;
    std::set<int> ids;
    for (const Binding& b : Bindings()) {
        EXPECT_TRUE(pairs.insert({b.type, b.id}).second) << "pair bound twice, id " << b.id;
        EXPECT_TRUE(ids.insert(b.id).second) << "id bound twice: " << b.id;
        if (b.type != wxEVT_CLOSE_WINDOW) {
            EXPECT_GE(b.id, 1001);
            EXPECT_LE(b.id, 2019);
        }
    }
}

TEST(EventTable, HandlersAndHowOftenEachIsBound) {
    HandlerCount uses;
    for (const Binding& b : Bindings()) ++uses[b.fn];
    EXPECT_EQ(uses.size(), 69u);
    EXPECT_EQ(uses[CMD(WxComboBoxUpdatedValidateChoiceTimer)], 72);
    EXPECT_EQ(uses[CMD(WxComboBoxUpdatedValidateChoiceDimmer)], 48);
    EXPECT_EQ(uses[CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)], 26);
    EXPECT_EQ(uses[CMD(WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)], 12);
    EXPECT_EQ(uses[CMD(WxButtonStatusSchaltleisteDoseClick)], 12);
    EXPECT_EQ(uses[CMD(WxCheckBoxStreamPumpControlUpdateDisplayEvent)], 9);
    EXPECT_EQ(uses[CMD(WxButtonStatusLichtClick)], 6);
    int single = 0;
    for (const auto& u : uses.counts) single += u.second == 1;
    EXPECT_EQ(single, 62);
}

// Pairs from the table of bindings: every handler at least once, and the
// families at their ends and in the middle.
TEST(EventTable, PairsReachTheirHandlers) {
    const Binding expected[] = {
        {wxEVT_CLOSE_WINDOW, wxID_ANY, wxCloseEventHandler(F::OnClose)},
        {wxEVT_TIMER, 1002, wxTimerEventHandler(F::WxTimerMainTimer)},
        {wxEVT_HYPERLINK, 1640, wxHyperlinkEventHandler(F::WxHyperLinkCtrlAbouteMailHyperLink)},
        // Setup page
        {wxEVT_CHECKBOX, 2019, CMD(WxCheckBoxSetupPICEinstellungenAutoDayLightClick)},
        {wxEVT_TOGGLEBUTTON, 2008, CMD(WxToggleButtonSetupPCInterfaceComPortUSBIPClick)},
        {wxEVT_BUTTON, 1491, CMD(WxButtonSetupPCInterfaceComPortAutoSetClick)},
        {wxEVT_TEXT, 1490, CMD(WxComboBoxSetupPCInterfaceComPortWertUpdated)},
        {wxEVT_BUTTON, 1195, CMD(WxButtonSetupPICKommunikationLoadConfigClick)},
        {wxEVT_BUTTON, 1196, CMD(WxButtonSetupPICKommunikationSaveConfigClick)},
        {wxEVT_BUTTON, 1194, CMD(WxButtonSetupPICKommunikationWriteConfigClick)},
        {wxEVT_BUTTON, 1193, CMD(WxButtonSetupPICKommunikationReadConfigClick)},
        {wxEVT_BUTTON, 1192, CMD(WxButtonSetupPICKommunikationTimeSetClick)},
        {wxEVT_TEXT, 1229, CMD(WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWertUpdated)},
        {wxEVT_TEXT, 1445, CMD(WxComboBoxSetupPICKommunikationCfgCommTimerOutWertUpdated)},
        {wxEVT_BUTTON, 1947, CMD(WxButtonSetupPICKommunikationKennungWertClick)},
        {wxEVT_TEXT, 2016, CMD(WxComboBoxSetupPICKommunikationTimeSetFunctionUpdated)},
        {wxEVT_CHECKBOX, 1182, CMD(WxCheckBoxSetupPICHardwareMondLichtClick)},
        {wxEVT_TEXT, 1213, CMD(WxComboBoxSetupPICHardwareOptionNameUpdated)},
        {wxEVT_CHECKBOX, 1184, CMD(WxCheckBoxSetupPICHardwareOptionClick)},
        {wxEVT_CHECKBOX, 1181, CMD(WxCheckBoxSetupPICHardwareLWClick)},
        {wxEVT_CHECKBOX, 1180, CMD(WxCheckBoxSetupPICHardwarePHClick)},
        {wxEVT_CHECKBOX, 1233, CMD(WxCheckBoxSetupPICHardwareTwoHeatersClick)},
        {wxEVT_BUTTON, 1927, CMD(WxButtonSetupPICApplicationsControlTempKalibExecClick)},
        {wxEVT_CHECKBOX, 1888, CMD(WxCheckBoxSetupPICApplicationsControlSetDimValsAsProzentClick)},
        // Protokoll page
        {wxEVT_BUTTON, 1039, CMD(WxButtonProtokollResetClick)},
        {wxEVT_BUTTON, 1628, CMD(WxButtonProtokollClearClick)},
        {wxEVT_TOGGLEBUTTON, 1038, CMD(WxToggleButtonProtokollEditClick)},
        {wxEVT_BUTTON, 1037, CMD(WxButtonProtokollLoadClick)},
        {wxEVT_BUTTON, 1036, CMD(WxButtonProtokollSaveClick)},
        {wxEVT_BUTTON, 1035, CMD(WxButtonProtokollReadClick)},
        // Schalter page
        {wxEVT_TEXT, 1424, CMD(WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)},
        {wxEVT_TEXT, 1385, CMD(WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)},
        {wxEVT_TEXT, 1370, CMD(WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)},
        // Timer page: time boxes of timers 1, 3 and 6 go to the one handler
        {wxEVT_TEXT, 1253, CMD(WxComboBoxUpdatedValidateChoiceTimer)},
        {wxEVT_TEXT, 1268, CMD(WxComboBoxUpdatedValidateChoiceTimer)},
        {wxEVT_TEXT, 1336, CMD(WxComboBoxUpdatedValidateChoiceTimer)},
        {wxEVT_TEXT, 1723, CMD(WxComboBoxUpdatedValidateChoiceTimer)},
        {wxEVT_TEXT, 1774, CMD(WxComboBoxUpdatedValidateChoiceTimer)},
        {wxEVT_CHECKBOX, 1260, CMD(WxCheckBoxTimersTimer1IntervallAvailClick)},
        {wxEVT_CHECKBOX, 1282, CMD(WxCheckBoxTimersTimer2IntervallAvailClick)},
        {wxEVT_CHECKBOX, 1299, CMD(WxCheckBoxTimersTimer3IntervallAvailClick)},
        {wxEVT_CHECKBOX, 1312, CMD(WxCheckBoxTimersTimer4IntervallAvailClick)},
        {wxEVT_CHECKBOX, 1745, CMD(WxCheckBoxTimersTimer5IntervallAvailClick)},
        {wxEVT_CHECKBOX, 1746, CMD(WxCheckBoxTimersTimer6IntervallAvailClick)},
        {wxEVT_CHECKBOX, 1667, CMD(WxCheckBoxTimersTimer1AvailClick)},
        {wxEVT_CHECKBOX, 1679, CMD(WxCheckBoxTimersTimer2AvailClick)},
        {wxEVT_CHECKBOX, 1680, CMD(WxCheckBoxTimersTimer3AvailClick)},
        {wxEVT_CHECKBOX, 1681, CMD(WxCheckBoxTimersTimer4AvailClick)},
        {wxEVT_CHECKBOX, 1715, CMD(WxCheckBoxTimersTimer5AvailClick)},
        {wxEVT_CHECKBOX, 1724, CMD(WxCheckBoxTimersTimer6AvailClick)},
        // Stroemung page
        {wxEVT_CHECKBOX, 1997, CMD(WxCheckBoxStreamPumpControlUpdateDisplayEvent)},
        {wxEVT_TEXT, 1993, CMD(WxCheckBoxStreamPumpControlUpdateDisplayEvent)},
        {wxEVT_CHECKBOX, 1962, CMD(WxCheckBoxStreamPumpControlUpdateDisplayEvent)},
        // Dimmer page
        {wxEVT_TEXT, 1244, CMD(WxComboBoxUpdatedValidateChoiceDimmer)},
        {wxEVT_TEXT, 1434, CMD(WxComboBoxUpdatedValidateChoiceDimmer)},
        {wxEVT_TEXT, 1602, CMD(WxComboBoxUpdatedValidateChoiceDimmer)},
        {wxEVT_TEXT, 1249, CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)},
        {wxEVT_TEXT, 1591, CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)},
        {wxEVT_CHECKBOX, 1243, CMD(WxCheckBoxDimmerLicht1LichtPauseClick)},
        {wxEVT_CHECKBOX, 1463, CMD(WxCheckBoxDimmerLicht2LichtPauseClick)},
        {wxEVT_CHECKBOX, 1503, CMD(WxCheckBoxDimmerLicht3LichtPauseClick)},
        {wxEVT_CHECKBOX, 1533, CMD(WxCheckBoxDimmerLicht4LichtPauseClick)},
        {wxEVT_CHECKBOX, 1564, CMD(WxCheckBoxDimmerLicht5LichtPauseClick)},
        {wxEVT_CHECKBOX, 1594, CMD(WxCheckBoxDimmerLicht6LichtPauseClick)},
        {wxEVT_CHECKBOX, 1242, CMD(WxCheckBoxDimmerLicht1DimBarClick)},
        {wxEVT_CHECKBOX, 1455, CMD(WxCheckBoxDimmerLicht2DimBarClick)},
        {wxEVT_CHECKBOX, 1486, CMD(WxCheckBoxDimmerLicht3DimBarClick)},
        {wxEVT_CHECKBOX, 1525, CMD(WxCheckBoxDimmerLicht4DimBarClick)},
        {wxEVT_CHECKBOX, 1555, CMD(WxCheckBoxDimmerLicht5DimBarClick)},
        {wxEVT_CHECKBOX, 1586, CMD(WxCheckBoxDimmerLicht6DimBarClick)},
        {wxEVT_CHECKBOX, 1793, CMD(wxCheckBoxDimmerLicht1AvailClick)},
        {wxEVT_CHECKBOX, 1798, CMD(wxCheckBoxDimmerLicht2AvailClick)},
        {wxEVT_CHECKBOX, 1799, CMD(wxCheckBoxDimmerLicht3AvailClick)},
        {wxEVT_CHECKBOX, 1800, CMD(wxCheckBoxDimmerLicht4AvailClick)},
        {wxEVT_CHECKBOX, 1801, CMD(wxCheckBoxDimmerLicht5AvailClick)},
        {wxEVT_CHECKBOX, 1802, CMD(wxCheckBoxDimmerLicht6AvailClick)},
        // Sensoren page, with the two calibration boxes outside the pairs
        {wxEVT_TEXT, 1220, CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)},
        {wxEVT_TEXT, 1655, CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)},
        {wxEVT_TEXT, 1169, CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)},
        {wxEVT_TEXT, 1136, CMD(WxComboBoxUpdatedValidateChoiceMinMaxTable)},
        // Status page
        {wxEVT_BUTTON, 1941, CMD(WxButtonStatusLichtClick)},
        {wxEVT_BUTTON, 1946, CMD(WxButtonStatusLichtClick)},
        {wxEVT_BUTTON, 1054, CMD(WxButtonStatusSchaltleisteDoseClick)},
        {wxEVT_BUTTON, 1065, CMD(WxButtonStatusSchaltleisteDoseClick)},
        {wxEVT_TEXT, 1637, CMD(WxComboBoxStatusSignaleCommandUpdated)},
        {wxEVT_BUTTON, 1231, CMD(WxButtonStatusSignaleStatusUpdateClick)},
    };
    const std::vector<Binding> table = Bindings();
    HandlerCount seen;
    for (const Binding& want : expected) {
        ++seen[want.fn];
        int found = 0;
        for (const Binding& b : table)
            if (b.type == want.type && b.id == want.id) {
                ++found;
                EXPECT_TRUE(b.fn == want.fn) << "id " << want.id << " reaches another handler";
            }
        EXPECT_EQ(found, 1) << "id " << want.id;
    }
    EXPECT_EQ(seen.size(), 69u) << "every handler once in the expected pairs";
}
