// Status read: the clock block and then either the state, measurement and
// lights blocks (full read) or one block picked by lStatusCycle (short read).
#include <cstring>

#include "Korvane-E2Names.h"
#include "Korvane-Interface.h"
#include "PortSession.h"
#include "StatusDecode.h"
#include "platform/Reporter.h"

namespace {
// The block a read takes after the clock block, by lStatusCycle.
const long kCycleCmd[4] = {CMD_STATUS_IDENT, CMD_STATUS_STATE, CMD_STATUS_MESSWERTE,
                           CMD_STATUS_LIGHTS};

// Decodes one block and hands its record to the object.
template <typename Block>
bool Take(bool (*decode)(const unsigned char*, size_t, Block*), const unsigned char* data,
          size_t n, Korvane_Interface& k) {
    // Decoding into a local record first means that a reply the decoder rejects leaves every
    // member as it was; only a whole block reaches TakeStatus.
    Block b;
    if (!decode(data, n, &b)) return false;
    k.TakeStatus(b);
    return true;
}
}

// The byte count comes from the port's last read, clamped to 0..COMPORT_BUFFER_SIZE, so a negative
// count gives an empty dump.
wxString Korvane_Interface::DumpBuffer(long* bytes) {
    long n = pComPort->lReadAnz;
    if (n < 0) n = 0;
    if (n > COMPORT_BUFFER_SIZE) n = COMPORT_BUFFER_SIZE;
    return HexDump(reinterpret_cast<const unsigned char*>(bytes), static_cast<size_t>(n));
}

void Korvane_Interface::TakeStatus(const StatusIdentBlock& b) {
    // The copies take the members' full array sizes from the record, so the record's arrays must
    // be at least that long.
    std::memcpy(szFirmware, b.szFirmware, sizeof(szFirmware));
    std::memcpy(szKennung, b.szKennung, sizeof(szKennung));
    lCpuDevId = b.lCpuDevId;
    ucHwConfig = b.ucHwConfig;
    ucFwBuild = b.ucFwBuild;
    fFirmwareVersion = b.fFirmwareVersion;
}

void Korvane_Interface::TakeStatus(const StatusStateBlock& b) {
    lStatusBitsA = b.lStatusBitsA;
    lStatusBitsB = b.lStatusBitsB;
    lAlarmBits = b.lAlarmBits;
    lSwitchBits = b.lSwitchBits;
    lLogMaxAnz = b.lLogMaxAnz;
    lLogAnz = b.lLogAnz;
    lLastWWDate = b.lLastWWDate;
}

void Korvane_Interface::TakeStatus(const StatusMesswerteBlock& b) {
    lTeWert = b.lTeWert;
    lLwWert = b.lLwWert;
    lPhWert = b.lPhWert;
    lOpWert = b.lOpWert;
}

void Korvane_Interface::TakeStatus(const StatusLightsBlock& b) {
    lLightOnMask = b.lLightOnMask;
    lLightDimMask = b.lLightDimMask;
    lLightDimUpMask = b.lLightDimUpMask;
    lLightPauseMask = b.lLightPauseMask;
    lLightRMask = b.lLightRMask;
    lLightMMask = b.lLightMMask;
    lMoonPhase = b.lMoonPhase;
    lMoonIllum = b.lMoonIllum;
    // All six light entries are copied in one block.
    std::memcpy(LightStatus, b.LightStatus, sizeof(LightStatus));
}

void Korvane_Interface::TakeStatus(const StatusRtcBlock& b) {
    lRtcHour = b.lRtcHour;
    lRtcMinute = b.lRtcMinute;
    lRtcSecond = b.lRtcSecond;
    lRtcWeekDay = b.lRtcWeekDay;
    lRtcDay = b.lRtcDay;
    lRtcMonth = b.lRtcMonth;
    lRtcYear = b.lRtcYear;
    // The image keeps the offset as the parameter's value.
    lE2Values[E2_RTC_TIME_OFFS] = b.lRtcTimeOffs;
}

// Picks the decoder by command. Any other command returns false without touching a member, as does
// a reply its decoder rejects.
bool Korvane_Interface::TakeStatusBlock(long cmd, const unsigned char* data, size_t n) {
    switch (cmd) {
    case CMD_STATUS_IDENT:
        return Take(DecodeStatusIdent, data, n, *this);
    case CMD_STATUS_STATE:
        return Take(DecodeStatusState, data, n, *this);
    case CMD_STATUS_MESSWERTE:
        return Take(DecodeStatusMesswerte, data, n, *this);
    case CMD_STATUS_LIGHTS:
        return Take(DecodeStatusLights, data, n, *this);
    case CMD_STATUS_RTC:
        return Take(DecodeStatusRtc, data, n, *this);
    default:
        return false;
    }
}

// Each block gets its own PortSession, and one failed block does not stop the next. The result is
// the hex dumps of the blocks that arrived, in read order. Short read with lStatusCycle 2: clock
// block, then measurements, and the cycle becomes 3; the next call reads lights and leaves 4,
// which the call after that resets to 1. The ident block, at index 0, is read only when the cycle
// was set to 0 from outside.
wxString Korvane_Interface::Korvane_ReadStatus(wxString port, bool full) {
    wxString dumps;
    auto readBlock = [&](long cmd) {
        PortSession session(*this, port);
        if (!session.IsOpen()) return; // no port: skipped without a word
        if (Korvane_ReadData(cmd, StatusBlockAnz(cmd))) {
            dumps += DumpBuffer(pComPort->ucReadBuffer);
            // The decode result is not checked, so a block's dump is kept even when its values are
            // not taken.
            TakeStatusBlock(cmd, reinterpret_cast<const unsigned char*>(pComPort->ucReadBuffer),
                            static_cast<size_t>(pComPort->lReadAnz));
            return;
        }
        // Each failed block lengthens the timeout by 5 ms, within GrowComTimeOut's bound, before
        // the failure is reported.
        GrowComTimeOut(5);
        session.Fail(
            wxString::Format(L"ReadStatus: Fehler in den Rückgabedaten des Kommandos: 0x%.02lX "
                             L"Anzahl: %li",
                             cmd, pComPort->lReadAnz),
            wxT("Korvane-Kommunikation"), MSG_STYLE_ERROR);
    };

    // A value outside 0..3 (set from outside) starts the rotation anew.
    if (full || lStatusCycle > 3 || lStatusCycle < 0) lStatusCycle = 1;
    // The clock block comes first on every call, full or short.
    readBlock(CMD_STATUS_RTC);
    // A full read runs indices 1 to 3 and leaves lStatusCycle at 4, so the next short read starts
    // over at 1.
    do {
        readBlock(kCycleCmd[lStatusCycle]);
        ++lStatusCycle;
    } while (full && lStatusCycle <= 3);
    return dumps;
}
