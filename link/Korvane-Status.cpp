// Status read: the clock block and then either the state, measurement and
// lights blocks (full read) or one block picked by lStatusCycle (short read).
#include <wx/defs.h>

#include "Korvane-Interface.h"
#include "StatusDecode.h"
#include "../platform/Reporter.h"

namespace {
// The block a read takes after the clock block, by lStatusCycle.
const long kCycleCmd[4] = {CMD_STATUS_IDENT, CMD_STATUS_STATE, CMD_STATUS_MESSWERTE,
                           CMD_STATUS_LIGHTS};
const long kMsgStyleError = wxOK | wxICON_ERROR | wxSTAY_ON_TOP;
}

wxString Korvane_Interface::DumpBuffer(long* bytes) {
    long n = pComPort->lReadAnz;
    if (n < 0) n = 0;
    if (n > COMPORT_BUFFER_SIZE) n = COMPORT_BUFFER_SIZE;
    return HexDump(reinterpret_cast<const unsigned char*>(bytes), static_cast<size_t>(n));
}

wxString Korvane_Interface::Korvane_ReadStatus(wxString port, bool full) {
    wxString dumps;
    auto readBlock = [&](long cmd) {
        if (!OpenPort(port)) {
            pComPort->Close();
            return; // no port: skipped without a word
        }
        long n = StatusBlockAnz(cmd);
        if (Korvane_ReadData(cmd, n)) {
            dumps += DumpBuffer(pComPort->ucReadBuffer);
            DecodeStatusBlock(cmd, reinterpret_cast<const unsigned char*>(pComPort->ucReadBuffer),
                              static_cast<size_t>(pComPort->lReadAnz), *this);
            pComPort->Close();
            return;
        }
        GrowComTimeOut(5);
        pComPort->Close();
        ReportMessage(
            wxString::Format(L"ReadStatus: Fehler in den Rückgabedaten des Kommandos: 0x%.02lX "
                             L"Anzahl: %li",
                             cmd, lLastReadAnz),
                      wxT("Korvane-Kommunikation"), kMsgStyleError);
    };

    // A value outside 0..3 (set from outside) starts the rotation anew.
    if (full || lStatusCycle > 3 || lStatusCycle < 0) lStatusCycle = 1;
    readBlock(CMD_STATUS_RTC);
    do {
        readBlock(kCycleCmd[lStatusCycle]);
        ++lStatusCycle;
    } while (full && lStatusCycle <= 3);
    return dumps;
}
