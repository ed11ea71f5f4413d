/*
 * Wraps one POSIX serial descriptor for the controller protocol. Open parses the mode string,
 * closes any open handle, opens the device and derives the receive timing from the timeout. Read
 * pulls a whole burst into ucRxBuffer only when nothing is pending, then hands it out in slices
 * through ucReadBuffer. Write sends one byte with its own deadline.
 */
#include "ComPort-Interface.h"

#include <algorithm>
#include <cstring>

#include "platform/SerialPosix.h"

ComPort_Interface::ComPort_Interface()
    : hComPort(-1), lReadInterval(0), lComErrors(0), lRxAnz(0), lTimeOut(750),
      lReadAnz(0), lWriteAllowance(0), lOpenTimeOut(0), lLineMs(0), lReceiveLimit(0) {
    std::memset(ucRxBuffer, 0, sizeof(ucRxBuffer));
    std::memset(ucReadBuffer, 0, sizeof(ucReadBuffer));
}

ComPort_Interface::~ComPort_Interface() { Close(); }

bool ComPort_Interface::IsOpen() { return hComPort >= 0; }

bool ComPort_Interface::Open(wxString port, wxString mode, long timeout) {
    // A timeout from a settings file may be anything; beyond a day the
    // deadlines built on it would overflow.
    if (timeout > 0) lTimeOut = std::min(timeout, serialposix::kMaxWaitMs);
    // An empty port keeps the path of the last Open that named one; an empty mode falls back to
    // 9600 baud, no parity, 8 data bits, 1 stop bit.
    if (!port.empty()) szPortPath = std::string(port.utf8_str());
    szPortMode = mode.empty() ? std::string("9600,n,8,1") : std::string(mode.utf8_str());
    // Another path, or the same one again: start over so no handle is lost.
    if (IsOpen()) Close();
    serialposix::Mode m;
    int fd = -1;
    if (serialposix::ParseMode(szPortMode, &m)) fd = serialposix::Open(szPortPath, m);
    if (fd < 0) {
        Close();
        return false;
    }
    lLineMs = serialposix::LineMs(m, COMPORT_BUFFER_SIZE);
    hComPort = fd;
    szOpenPath = szPortPath;
    if (!SetComTimeOut2Interface()) {
        Close();
        return false;
    }
    return true;
}

bool ComPort_Interface::SetComTimeOut2Interface() {
    if (!IsOpen()) return false;
    // Below 2 ms the derived gap and allowance would be zero.
    lOpenTimeOut = std::max(2L, std::min(lTimeOut, serialposix::kMaxWaitMs));
    lReadInterval = lOpenTimeOut / 2;
    lWriteAllowance = lOpenTimeOut / lReadInterval;
    // Time enough for a full buffer at line rate, and t more.
    lReceiveLimit = lLineMs + lOpenTimeOut;
    return true;
}

void ComPort_Interface::Close() {
    if (IsOpen()) {
        lRxAnz = 0;
        serialposix::Close(hComPort);
    }
    hComPort = -1;
    szOpenPath.clear();
    lReadAnz = 0;
    lRxAnz = 0;
}

bool ComPort_Interface::ComErrorClear() {
    lComErrors = 0;
    ComStat = ComPortStat();
    // lComErrors was zeroed just before, so this returns false and ResetComIO reports true once
    // the purge ran.
    return lComErrors != 0;
}

bool ComPort_Interface::ResetComIO() {
    lRxAnz = 0;
    if (!IsOpen()) return false;
    serialposix::Purge(hComPort);
    return !ComErrorClear();
}

bool ComPort_Interface::Write(long byte) {
    ComErrorClear();
    if (!IsOpen()) return false;
    // Each byte may take the timeout plus the allowance before the write counts as failed.
    return serialposix::WriteByte(hComPort, static_cast<unsigned char>(byte & 0xFF),
                                  lOpenTimeOut + lWriteAllowance);
}

bool ComPort_Interface::Read(long n) {
    lReadAnz = 0;
    // An n outside 1..buffer size asks for all that is pending, up to a full buffer.
    long wanted = (n >= 1 && n <= COMPORT_BUFFER_SIZE) ? n : COMPORT_BUFFER_SIZE;
    unsigned char* rx = reinterpret_cast<unsigned char*>(ucRxBuffer);
    // The line is read only when nothing is pending, so one burst is served across several Reads.
    if (lRxAnz == 0) {
        if (!IsOpen()) return false;
        long got = serialposix::Receive(hComPort, rx, COMPORT_BUFFER_SIZE, lOpenTimeOut,
                                        lReadInterval, lReceiveLimit);
        lRxAnz = got > 0 ? got : 0;
    }
    if (lRxAnz > 0) {
        long d = wanted < lRxAnz ? wanted : lRxAnz;
        std::memcpy(ucReadBuffer, rx, static_cast<size_t>(d));
        // The rest moves to the front: 257 received and Read(4) delivers 4 and leaves 253.
        std::memmove(rx, rx + d, static_cast<size_t>(lRxAnz - d));
        lReadAnz = d;
        lRxAnz -= d;
    }
    // With a positive n, Read succeeds only when exactly n bytes came; otherwise any byte counts.
    return n > 0 ? lReadAnz == n : lReadAnz > 0;
}

long ComPort_Interface::ReadByte(long* buffer, long i) {
    // i indexes bytes of the buffer, not longs.
    return reinterpret_cast<const unsigned char*>(buffer)[i];
}

void ComPort_Interface::WriteByte(long* buffer, long value, long i) {
    reinterpret_cast<unsigned char*>(buffer)[i] = static_cast<unsigned char>(value & 0xFF);
}
