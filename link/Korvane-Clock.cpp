// Clock set and temperature-sensor calibration: a few data bytes, then END_BYTE.
#include "Korvane-Interface.h"

#include <wx/defs.h>

#include "../platform/Reporter.h"
#include "../platform/TimeSource.h"
#include "DeviceClock.h"

namespace {
const long kMsgStyleError = wxOK | wxICON_ERROR | wxSTAY_ON_TOP;
}

bool Korvane_Interface::Korvane_SetTimeDate(wxString port, long mode, long offset) {
    // One reading of the clock serves every byte.
    const wxDateTime now = NowLocal();
    const std::vector<unsigned char> bytes =
        ClockSetBytes(now.GetTm(wxDateTime::Local), IsGermanSummerTime(now), mode, offset);

    bool ok = OpenPort(port) && Korvane_SendCmd(CMD_SET_TIMEDATE);
    for (size_t i = 0; ok && i < bytes.size(); ++i) ok = Korvane_SendData(bytes[i]);
    ok = ok && Korvane_ReadOneByte() == END_BYTE;
    pComPort->Close();
    if (!ok) {
        ReportMessage(wxString(L"Fehler in der Übertragung zum Korvane.."), wxT("Setze PC-Zeit"),
                      kMsgStyleError);
    }
    return ok;
}

bool Korvane_Interface::Korvane_DS18x20_Calib(wxString port, long value) {
    bool ok = OpenPort(port) && Korvane_SendCmd(CMD_DS18X20_CALIB) &&
              Korvane_SendData(value & 0xFF) && Korvane_ReadOneByte() == END_BYTE;
    pComPort->Close();
    if (!ok) {
        ReportMessage(wxString(L"Fehler in der Übertragung zum Korvane.."),
                      wxT("Setze DS18x20-Calib"), kMsgStyleError);
    }
    return ok;
}
