// The configuration transfer between the controller's internal EEPROM and the
// value image lE2Values, through the parameter table.
#include "Korvane-Interface.h"

#include <cstring>

#include "platform/Reporter.h"
#include "FirmwareGate.h"
#include "PortSession.h"

namespace {
const long kEepromSize = 256; // the last byte is the checksum
}

bool Korvane_Interface::Korvane_ReadIntE2(wxString port) {
    PortSession session(*this, port);
    if (!session.IsOpen() || !Korvane_ReadData(CMD_READ_INTE2, kEepromSize)) return false;
    // A damaged image must not reach the settings pages, where it could be
    // edited and written back: keep the old one to put back.
    long before[E2_IMAGE_ANZ];
    std::memcpy(before, lE2Values, sizeof(before));
    lE2CheckSum = 0;
    for (long i = 0; i < lE2ParamAnz; ++i) GetBuf(&pE2Params[i]);
    const bool ok = (lE2CheckSum & 0xFF) ==
                    pComPort->ReadByte(pComPort->ucReadBuffer, kEepromSize - 1);
    if (!ok) std::memcpy(lE2Values, before, sizeof(before));
    return ok;
}

bool Korvane_Interface::Korvane_WriteIntE2(wxString port) {
    const wxString caption = wxT("E2-Konfiguration");
    PortSession session(*this, port);
    bool ok = session.IsOpen() && FirmwareGatePasses(session, fFirmwareVersion, caption);
    ok = ok && Korvane_SendCmd(CMD_WRITE_INTE2);

    // A byte whose echo is wrong may not have arrived as sent: the device's
    // checksum alone cannot tell when that byte was 0, so any wrong echo fails
    // the transfer, though it goes on as the device expects.
    bool everyEcho = true;
    if (ok) {
        lE2CheckSum = 0;
        // A parameter with no byte through ends the transfer.
        for (long i = 0; ok && i < lE2WriteParamAnz; ++i) ok = SendParam(&pE2Params[i], &everyEcho);
    }
    if (ok) {
        const long c = lE2CheckSum & 0xFF;
        ok = Korvane_SendData(c) && Korvane_ReadOneByte() == c &&
             Korvane_ReadOneByte() == END_BYTE;
    }
    ok = ok && everyEcho;
    if (!ok) {
        session.Fail(wxString(L"Übertragung der Konfiguration ist fehlgeschlagen.."), caption,
                     MSG_STYLE_EXCLAMATION);
    }
    return ok;
}
