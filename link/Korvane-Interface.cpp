/*
 * Sets up the protocol object and carries out the byte handshake with the controller. Every byte
 * sent must come back as an echo. A command is also followed by ACK_BYTE and a second echo of the
 * command. Single-byte reads retry Read(1) a bounded number of times, and the first byte that
 * arrives decides the outcome. ReadData takes a whole reply into pComPort's buffer and strips its
 * closing END_BYTE. Failed reads grow lComTimeOut up to KORVANE_MAX_COMTIMEOUT.
 */
#include "Korvane-Interface.h"

#include <cstring>

#include "platform/Reporter.h"
#include "PortSession.h"

namespace {
const long kReadStepAttempts = 9;
const long kAckAttempts = 10; // shared by the ACK and the repeated command
}

Korvane_Interface::Korvane_Interface()
    : plComTimeOut(nullptr), lComTimeOut(0), lStatusCycle(0), lE2Addr(0), lE2CheckSum(0),
      fFirmwareVersion(0.0f), lE2Spare(0), ucHwConfig(0), ucFwBuild(0), lCpuDevId(0),
      lRtcHour(0), lRtcMinute(0), lRtcSecond(0), lRtcWeekDay(0), lRtcDay(0), lRtcMonth(0),
      lRtcYear(0), lStatusBitsA(0), lStatusBitsB(0), lAlarmBits(0), lSwitchBits(0),
      lLogMaxAnz(0), lLogAnz(0), lLastWWDate(0), lTeWert(0), lLwWert(0), lPhWert(0),
      lOpWert(0), lLightOnMask(0), lLightDimMask(0), lLightDimUpMask(0), lLightPauseMask(0),
      lLightRMask(0), lLightMMask(0), lMoonPhase(0), lMoonIllum(0), pE2Params(nullptr),
      lE2ParamAnz(0), lE2WriteParamAnz(0), pComPort(nullptr) {
    std::memset(lE2Values, 0, sizeof(lE2Values));
    std::memset(szFirmware, 0, sizeof(szFirmware));
    std::memset(szKennung, 0, sizeof(szKennung));
    std::memset(LightStatus, 0, sizeof(LightStatus));
    Korvane_Init();
}

Korvane_Interface::~Korvane_Interface() { delete pComPort; }

void Korvane_Interface::Korvane_Init() {
    // The parameter count runs up to the first descriptor with no bytes, so the table must end
    // with one.
    BuildE2Params();
    pE2Params = E2ParamTable;
    lE2ParamAnz = 0;
    while (pE2Params[lE2ParamAnz].lByteAnz > 0) ++lE2ParamAnz;
    lE2WriteParamAnz = 0;
    // Writing stops at the first parameter whose address is above 232, even if later parameters
    // sit lower.
    while (pE2Params[lE2WriteParamAnz].lByteAnz > 0 && pE2Params[lE2WriteParamAnz].lAddr <= 232)
        ++lE2WriteParamAnz;
    SetE2StartValues();
    lStatusCycle = 0;
    // The port is created only once, so calling Korvane_Init again reuses it.
    if (!pComPort) pComPort = new ComPort_Interface();
    plComTimeOut = &pComPort->lTimeOut;
}

void Korvane_Interface::GrowComTimeOut(long ms) {
    // The growth stops at the cap, and overshooting the cap is trimmed back to it.
    if (lComTimeOut >= KORVANE_MAX_COMTIMEOUT) return;
    lComTimeOut += ms;
    if (lComTimeOut > KORVANE_MAX_COMTIMEOUT) lComTimeOut = KORVANE_MAX_COMTIMEOUT;
}

bool Korvane_Interface::ReadStep(long expected, long attempts, long* used) {
    // Only attempts where no byte arrives are retried; a wrong byte fails at once.
    for (long i = 1; i <= attempts; ++i) {
        if (pComPort->Read(1)) {
            if (used) *used = i;
            return pComPort->ReadByte(pComPort->ucReadBuffer, 0) == (expected & 0xFF);
        }
    }
    if (used) *used = attempts;
    return false;
}

bool Korvane_Interface::SendStep(long byte) {
    if (!pComPort->Write(byte & 0xFF)) return false;
    // Success needs the controller to echo the same byte within nine read attempts.
    return ReadStep(byte & 0xFF, kReadStepAttempts, nullptr);
}

long Korvane_Interface::Korvane_ReadOneByte() {
    for (long i = 0; i < kReadStepAttempts; ++i) {
        if (pComPort->Read(1)) return pComPort->ReadByte(pComPort->ucReadBuffer, 0);
    }
    return -1; // nothing came: no byte of an older reply stands in
}

bool Korvane_Interface::Korvane_ReadCmdAck(long cmd) {
    long used = 0;
    if (!ReadStep(ACK_BYTE, kReadStepAttempts, &used)) return false;
    // The ACK and the command echo share ten attempts. An ACK on the third attempt leaves seven
    // for the echo, and at least one always remains.
    long left = kAckAttempts - used;
    if (left < 1) left = 1;
    return ReadStep(cmd, left, nullptr);
}

bool Korvane_Interface::Korvane_SendData(long byte) { return SendStep(byte & 0xFF); }

bool Korvane_Interface::Korvane_SendCmd(long cmd) {
    return SendStep(cmd) && Korvane_ReadCmdAck(cmd);
}

bool Korvane_Interface::Korvane_SendSimpleCmd(wxString port, long cmd) {
    PortSession session(*this, port);
    const bool ok = session.IsOpen() && Korvane_SendCmd(cmd) &&
                    ReadStep(END_BYTE, kReadStepAttempts, nullptr);
    if (!ok) session.FailTransfer(wxT("Send Simple-Command"));
    return ok;
}

bool Korvane_Interface::Korvane_ReadData(long cmd, long n) {
    if (!Korvane_SendCmd(cmd)) {
        GrowComTimeOut(5);
        ReportFailure(*this, wxT("Error: SendCMD"), wxT("Read-Data"), MSG_STYLE_EXCLAMATION);
        return false;
    }
    pComPort->Read(0);
    long c = pComPort->lReadAnz;
    // With n of 0 the reply may be any length. Otherwise it must be exactly n data bytes plus
    // END_BYTE.
    if (n > 0 && c != n + 1) {
        GrowComTimeOut(5);
        ReportFailure(*this, wxString::Format(wxT("Error: ReadAnz: %li, Soll: %li"), c, n + 1),
                      wxT("Read-Data"), MSG_STYLE_EXCLAMATION);
        return false;
    }
    if (c <= 0) return false;
    if (pComPort->ReadByte(pComPort->ucReadBuffer, c - 1) != END_BYTE) return false;
    // END_BYTE is dropped from the count, so lReadAnz holds only data bytes, the bound GetBuf
    // checks addresses against.
    pComPort->lReadAnz = c - 1;
    return true;
}
