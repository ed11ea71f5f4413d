// The event table against the real window: every bound id belongs to one
// control of the class that sends that event, and an event sent by the
// control reaches the frame's table; ids outside the table stay unhandled.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/hyperlink.h>
#include <wx/panel.h>
#include <wx/tglbtn.h>

#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"
#include "ModalDialogs.h"
#include "SharedFrameTest.h"

namespace {
// The socket button opens its rename dialog: answered with Cancel here.
class CancellingDialogs : public ModalDialogs {
public:
    CancellingDialogs() { SetModalDialogs(this); }
    ~CancellingDialogs() override { SetModalDialogs(nullptr); }
    int ShowFileDialog(wxFileDialog&, wxString*) override { return wxID_CANCEL; }
    int ShowTextEntry(wxTextEntryDialog&, wxString*) override { return wxID_CANCEL; }
};

struct Peek : Korvane_ControlFrm {
    static const wxEventTableEntry* Entries() { return sm_eventTable.entries; }
};

bool IsSenderOf(wxEventType type, wxWindow* w) {
    if (type == wxEVT_TEXT) return dynamic_cast<wxComboBox*>(w);
    if (type == wxEVT_CHECKBOX) return dynamic_cast<wxCheckBox*>(w);
    if (type == wxEVT_BUTTON) return dynamic_cast<wxButton*>(w);
    if (type == wxEVT_TOGGLEBUTTON) return dynamic_cast<wxToggleButton*>(w);
    if (type == wxEVT_HYPERLINK) return dynamic_cast<wxHyperlinkCtrl*>(w);
    return false;
}

using EventTableWindowTest = SharedFrameTest<FrameKind::kRecords>;
} // namespace

TEST_F(EventTableWindowTest, EveryBoundIdIsOneControlOfTheSendingClass) {
    const std::vector<wxWindow*> all = Descendants(frame);
    int controls = 0;
    for (const wxEventTableEntry* e = Peek::Entries(); e->m_eventType != wxEVT_NULL; ++e) {
        if (e->m_eventType == wxEVT_CLOSE_WINDOW) continue;
        if (e->m_eventType == wxEVT_TIMER) {
            EXPECT_EQ(e->m_id, frame->WxTimerMain->GetId());
            EXPECT_EQ(frame->WxTimerMain->GetOwner(), frame);
            continue;
        }
        int found = 0;
        for (wxWindow* w : all)
            if (w->GetId() == e->m_id) {
                ++found;
                EXPECT_TRUE(IsSenderOf(e->m_eventType, w)) << w->GetName() << " id " << e->m_id;
            }
        EXPECT_EQ(found, 1) << "id " << e->m_id;
        ++controls;
    }
    EXPECT_EQ(controls, 246);
}

TEST_F(EventTableWindowTest, ControlEventsReachTheFrame) {
    // A text change of a timer box of timer 3, a light-3 switch, a socket
    // button, a flow-page box (no tab) and a Sensoren box outside the pairs.
    const struct {
        wxEventType type;
        wxWindow* source;
    } cases[] = {
        {wxEVT_TEXT, frame->WxComboBoxTimersTimer3AusMinuteWert},
        {wxEVT_CHECKBOX, frame->wxCheckBoxDimmerLicht3Avail},
        {wxEVT_BUTTON, frame->WxButtonStatusSchaltleiste2Dose3},
        {wxEVT_CHECKBOX, frame->WxCheckBoxStreamWaveControlOn},
        {wxEVT_TEXT, frame->WxComboBoxSensorenLeitwertKalibrierungRefMinWert},
    };
    CancellingDialogs dialogs;
    for (const auto& c : cases) {
        ASSERT_NE(c.source, nullptr);
        wxCommandEvent event(c.type, c.source->GetId());
        event.SetEventObject(c.source);
        EXPECT_TRUE(c.source->ProcessWindowEvent(event)) << c.source->GetName();
    }
    // Ids outside the table go on to the library alone.
    wxCommandEvent panelEvent(wxEVT_BUTTON, frame->WxPanelStatus->GetId());
    EXPECT_FALSE(frame->ProcessWindowEvent(panelEvent));
    wxCommandEvent wrongType(wxEVT_TEXT, frame->wxCheckBoxDimmerLicht3Avail->GetId());
    EXPECT_FALSE(frame->ProcessWindowEvent(wrongType));
}
