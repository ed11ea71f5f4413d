// The configuration transfer between the controller's internal EEPROM and the
// value image lE2Values, through the parameter table.
#include "Korvane-Interface.h"

#include <cstring>
#include <vector>
#include <wx/defs.h>

#include "../platform/Reporter.h"
#include "FirmwareGate.h"

namespace {
const long kMsgStyleExcl = wxOK | wxICON_EXCLAMATION | wxSTAY_ON_TOP;
const long kEepromSize = 256; // the last byte is the checksum

// The wire bytes of one parameter: numbers low byte first, texts one
// character per long.
std::vector<unsigned char> WireBytes(const Korvane_IntE2ParmStru& d) {
    std::vector<unsigned char> out;
    const bool number = d.lByteAnz == 1 || d.lByteAnz == 2 || d.lByteAnz == 4;
    for (long i = 0; i < d.lByteAnz; ++i) {
        const unsigned long v = static_cast<unsigned long>(number ? *d.plValue >> (8 * i)
                                                                  : d.plValue[i]);
        out.push_back(static_cast<unsigned char>(v & 0xFF));
    }
    return out;
}
}

bool Korvane_Interface::Korvane_ReadIntE2(wxString port) {
    if (!OpenPort(port) || !Korvane_ReadData(CMD_READ_INTE2, kEepromSize)) {
        pComPort->Close();
        return false;
    }
    // A damaged image must not reach the settings pages, where it could be
    // edited and written back: keep the old one to put back.
    long before[E2_IMAGE_ANZ];
    std::memcpy(before, lE2Values, sizeof(before));
    lE2CheckSum = 0;
    for (long i = 0; i < lE2ParamAnz; ++i) GetBuf(&pE2Params[i]);
    const bool ok = (lE2CheckSum & 0xFF) ==
                    pComPort->ReadByte(pComPort->ucReadBuffer, kEepromSize - 1);
    pComPort->Close();
    if (!ok) std::memcpy(lE2Values, before, sizeof(before));
    return ok;
}

bool Korvane_Interface::Korvane_WriteIntE2(wxString port) {
    const wxString caption = wxT("E2-Konfiguration");
    bool ok = OpenPort(port) && FirmwareGatePasses(*this, caption);
    ok = ok && Korvane_SendCmd(CMD_WRITE_INTE2);

    // A byte whose echo is wrong may not have arrived as sent: the device's
    // checksum alone cannot tell when that byte was 0, so any wrong echo fails
    // the transfer, though it goes on as the device expects.
    bool everyEcho = true;
    if (ok) {
        lE2CheckSum = 0;
        for (long i = 0; ok && i < lE2WriteParamAnz; ++i) {
            const Korvane_IntE2ParmStru& d = pE2Params[i];
            bool sent = false;
            lE2Addr = d.lAddr;
            for (unsigned char b : WireBytes(d)) {
                if (Korvane_SendData(b)) {
                    lE2CheckSum += b;
                    sent = true;
                } else {
                    everyEcho = false;
                }
                ++lE2Addr;
            }
            ok = sent; // a parameter with no byte through ends the transfer
        }
    }
    if (ok) {
        const long c = lE2CheckSum & 0xFF;
        ok = Korvane_SendData(c) && Korvane_ReadOneByte() == c &&
             Korvane_ReadOneByte() == END_BYTE;
    }
    pComPort->Close();
    ok = ok && everyEcho;
    if (!ok) {
        ReportMessage(wxString(L"Übertragung der Konfiguration ist fehlgeschlagen.."), caption,
                      kMsgStyleExcl);
    }
    return ok;
}
