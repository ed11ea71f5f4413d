// The busy state: cursor, status lamp and the port field of the status bar.
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::SetBusyStatus(bool busy) {
    const wxString port = WxComboBoxSetupPCInterfaceComPortWert->GetValue();
    wxString text = wxT(" Keine COM");
    // The cursor is counted, so a poll nested in another ends it only with
    // the outer one; an end with nothing begun does nothing.
    if (!port.empty()) {
        text = wxT(" ") + port + wxT(" ");
        if (busy) {
            wxBeginBusyCursor(wxHOURGLASS_CURSOR);
            text += wxT("Busy");
        } else {
            if (wxIsBusy()) wxEndBusyCursor();
            text += wxT("Bereit");
        }
        ShowBitmap(busy);
    } else {
        if (wxIsBusy()) wxEndBusyCursor();
        WxStaticTextMain->Show(false);
    }
    WxStatusBarMain->SetStatusText(text, 1);
    // The exchange that follows blocks the event loop: paint "Busy" now.
    if (busy) WxStatusBarMain->Update();
}

void Korvane_ControlFrm::ShowBitmap(bool busy) {
    wxRect r;
    WxStatusBarMain->GetFieldRect(0, r);
    if (r.width < 1 || r.height < 1) return; // no room to draw in yet
    wxBitmap lamp(r.width, r.height);
    {
        wxMemoryDC dc(lamp);
        dc.SetBackground(*wxLIGHT_GREY_BRUSH);
        dc.Clear();
        dc.SetBrush(busy ? *wxRED_BRUSH : *wxGREEN_BRUSH);
        dc.DrawEllipse(1, 1, r.width - 2, r.height - 2);
        dc.SelectObject(wxNullBitmap);
    }
    if (!pStatusBitmap)
        pStatusBitmap = new wxStaticBitmap(WxStatusBarMain, wxID_ANY, lamp, r.GetPosition(), wxDefaultSize, 0,
                                           wxT("staticBitmap"));
    else
        pStatusBitmap->SetBitmap(lamp);
}
