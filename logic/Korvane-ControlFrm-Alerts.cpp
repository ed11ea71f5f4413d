// Limit alarms and the log-full warning, checked at the end of every poll:
// the alert text goes into field 2 of the status bar; on request the log is
// saved automatically and the alarm script runs (or the bell rings).
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <vector>

#include "Korvane-ControlFrm.h"
#include "ValueListTexts.h"
#include "link/Korvane-E2Names.h"
#include "link/Korvane-Interface.h"
#include "platform/Desktop.h"
#include "platform/TimeSource.h"

namespace {
using F = Korvane_ControlFrm;

// One watched value: its text and label on the status page, its limit boxes
// and its letter for the alarm script.
struct LimitRow {
    wxStaticText* F::*value;
    wxStaticText* F::*label;
    wxComboBox* F::*min;
    wxComboBox* F::*max;
    const wchar_t* letter;
};
const LimitRow kLimitRows[4] = {
    {&F::WxStaticTextStatusMesswerteTeWert, &F::WxStaticTextStatusMesswerteTe,
     &F::WxComboBoxSensorenTemperaturAlarmLimitMinOKWert, &F::WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert, L"T"},
    {&F::WxStaticTextStatusMesswertePhWert, &F::WxStaticTextStatusMesswertePh,
     &F::WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert, &F::WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert, L"P"},
    {&F::WxStaticTextStatusMesswerteLwWert, &F::WxStaticTextStatusMesswerteLw,
     &F::WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert, &F::WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert, L"L"},
    {&F::WxStaticTextStatusMesswerteOpWert, &F::WxStaticTextStatusMesswerteOp,
     &F::WxComboBoxSensorenOptionAlarmgrenzenMinOKWert, &F::WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert, L"O"},
};
const int kOptionRow = 3;

using valuelists::LeadingNumber;
} // namespace

bool Korvane_ControlFrm::Chk4Alerts() {
    Korvane_Interface* k = pInterface;
    wxString message;
    unsigned violations = 0; // bit r: row r violated; bit r + 4: above its maximum

    const long capacity = k->lLogMaxAnz;
    if (capacity > 1) {
        const long days = (capacity - k->lLogAnz) / 24; // one record an hour
        if (LeadingNumber(WxComboBoxSetupPICEinstellungenWarndaysLogFullWert->GetValue()) >= days) {
            message = days <= 1 ? wxString(wxT("Protokoll ist voll!!"))
                                : wxString::Format(wxT("Protokoll ist in weniger als %liTage(n) voll!!"), days);
            // The save polls inside this poll; that poll must not save again.
            // After a failure every poll would read the whole log again:
            // the next try waits until the count this poll read has changed,
            // or an hour has passed, in which a full log would have taken
            // its next record.
            if (WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->GetValue() && !bAutoSaveRunning) {
                bool saved = false;
                const long count = k->lLogAnz;
                const wxDateTime now = NowLocal();
                // A clock set back cannot say how long ago the try was.
                auto hourSinceTheTry = [&] {
                    return now < tAutoSaveFailedAt || now - tAutoSaveFailedAt >= wxTimeSpan::Hour();
                };
                if (lAutoSaveFailedAnz < 0 || lAutoSaveFailedAnz != count || hourSinceTheTry()) {
                    bAutoSaveRunning = true;
                    saved = fnAutoSaveProtokoll ? fnAutoSaveProtokoll() : SaveProtokoll(true);
                    bAutoSaveRunning = false;
                    lAutoSaveFailedAnz = saved ? -1 : count;
                    if (!saved) tAutoSaveFailedAt = now;
                }
                message = saved ? wxString(L"Protokoll-AutoSave ausgeführt..")
                                : wxString(wxT("Protokoll-AutoSave fehlgeschlagen.."));
            }
        }
    }

    // The option row is checked only for a pH sensor, in hundredths like its
    // value; the others compare the shown texts in tenths.
    const bool optionIsPh = k->lE2Values[E2_OP_TYPE] == kOptionPh;
    for (int r = 0; r < 4; ++r) {
        const LimitRow& row = kLimitRows[r];
        wxStaticText* value = this->*row.value;
        if (!value->IsThisEnabled()) continue;
        if (r == kOptionRow && !optionIsPh) continue;
        const bool option = r == kOptionRow;
        const long d = k->DecK2L(value->GetLabel(), option ? 0 : 1);
        if (d <= 0) continue;
        const long lo = k->DecK2L((this->*row.min)->GetValue(), option ? 2 : 1);
        const long hi = k->DecK2L((this->*row.max)->GetValue(), option ? 2 : 1);
        if (lo > d || hi < d) {
            violations |= 1u << r;
            if (!(lo > d)) violations |= 1u << (r + 4);
            if (!message.empty()) message += wxT(", ");
            message += (this->*row.label)->GetLabelText();
        }
    }

    if (!violations) {
        WxStatusBarMain->SetStatusText(wxT(" ") + message, 2);
        return false;
    }

    message.Replace(wxT(" :"), wxEmptyString);
    WxStatusBarMain->SetStatusText(wxT(" ") + message + wxT(" - Grenzwertverletzung(en) erkannt.."), 2);

    if (WxCheckBoxSetupPICApplicationsControlSoftwareAlarm->GetValue()) {
        const wxString script = sAppDir + wxT("RangeError.cmd");
        if (wxFileName::FileExists(script)) {
            for (int r = 0; r < 4; ++r) {
                if (!(violations & (1u << r))) continue;
                const bool above = (violations & (1u << (r + 4))) != 0;
                GetDesktop().Start({wxT("/bin/sh"), script, above ? wxT("max") : wxT("min"),
                                    wxString(kLimitRows[r].letter), (this->*kLimitRows[r].label)->GetLabelText()});
            }
        } else {
            GetDesktop().Bell();
        }
    }
    return true;
}

void Korvane_ControlFrm::WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarmClick(wxCommandEvent& event) {
    // Ticked again: the user asks for the save, so a failed one is tried at
    // the next poll.
    if (WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->GetValue()) lAutoSaveFailedAnz = -1;
}
