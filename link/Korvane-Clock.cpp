// Clock set and temperature-sensor calibration: a few data bytes, then END_BYTE.
#include "Korvane-Interface.h"

#include "platform/Reporter.h"
#include "platform/TimeSource.h"
#include "DeviceClock.h"
#include "PortSession.h"

bool Korvane_Interface::Korvane_SetTimeDate(wxString port, long mode, long offset) {
    // One reading of the clock serves every byte.
    const wxDateTime now = NowLocal();
    // The summer flag and the local time come from the same reading, so they cannot disagree at
    // the moment the clock changes.
    const std::vector<unsigned char> bytes =
        ClockSetBytes(now.GetTm(wxDateTime::Local), IsGermanSummerTime(now), mode, offset);

    PortSession session(*this, port);
    bool ok = session.IsOpen() && Korvane_SendCmd(CMD_SET_TIMEDATE);
    // Each data byte is sent only while every step before it succeeded; one missing echo stops the
    // rest.
    for (size_t i = 0; ok && i < bytes.size(); ++i) ok = Korvane_SendData(bytes[i]);
    // The controller confirms a complete clock set by answering with END_BYTE.
    ok = ok && Korvane_ReadOneByte() == END_BYTE;
    if (!ok) session.FailTransfer(wxT("Setze PC-Zeit"));
    return ok;
}

bool Korvane_Interface::Korvane_DS18x20_Calib(wxString port, long value) {
    PortSession session(*this, port);
    // The value is cut to one byte before sending, so -3 goes out as 0xFD.
    const bool ok = session.IsOpen() && Korvane_SendCmd(CMD_DS18X20_CALIB) &&
                    Korvane_SendData(value & 0xFF) && Korvane_ReadOneByte() == END_BYTE;
    if (!ok) session.FailTransfer(wxT("Setze DS18x20-Calib"));
    return ok;
}
