/*
 * Drives a POSIX tty as the serial line. ParseMode turns a "baud,parity,bits,stop" text into a
 * Mode, and Open applies that Mode to a raw tty it holds exclusively. Receive and WriteByte move
 * bytes with poll waits measured on the steady clock. Bounded cuts each wait to kMaxWaitMs, so
 * deadline sums stay in range. Close undoes the exclusive mark and the lock that Open took.
 */
#include "SerialPosix.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#ifndef TIOCGEXCL
// Supplies the request that reads a tty's exclusive flag when the system headers lack it.
#define TIOCGEXCL _IOR('T', 0x40, int)
#endif

namespace serialposix {
namespace {

long NowMs() {
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Only these fourteen speeds are accepted; any other baud makes both ParseMode and Open fail.
bool SpeedOf(long baud, speed_t* s) {
    static const struct { long baud; speed_t s; } kSpeeds[] = {
        {110, B110}, {300, B300}, {600, B600}, {1200, B1200}, {2400, B2400},
        {4800, B4800}, {9600, B9600}, {19200, B19200}, {38400, B38400},
        {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800},
        {921600, B921600}};
    for (const auto& e : kSpeeds) {
        if (e.baud == baud) {
            *s = e.s;
            return true;
        }
    }
    return false;
}

// Clamps a wait to 0..kMaxWaitMs; for example, -5 becomes 0.
long Bounded(long ms) { return ms < 0 ? 0 : ms > kMaxWaitMs ? kMaxWaitMs : ms; }

// Waits for fd to become readable; 1 ready, 0 timed out, -1 line failed.
int WaitReadable(int fd, long ms) {
    // The deadline is absolute, so retries after EINTR never stretch the wait. Clamping left at 0
    // keeps poll from receiving a negative timeout, which would mean waiting for ever.
    long until = NowMs() + Bounded(ms);
    for (;;) {
        long left = until - NowMs();
        if (left < 0) left = 0;
        struct pollfd p = {fd, POLLIN, 0};
        int r = poll(&p, 1, static_cast<int>(left));
        if (r < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (r == 0) return 0;
        if (p.revents & POLLIN) return 1;
        // With neither POLLIN nor an error flag set, the loop polls again for the time left.
        if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) return -1;
    }
}
}

bool ParseMode(const std::string& text, Mode* mode) {
    Mode m;
    if (text.empty()) {
        *mode = m;
        return true;
    }
    std::string parts[4];
    int n = 0;
    // Spaces are dropped wherever they stand, and a fourth comma fails at once so parts never
    // overruns its four slots. For example, "9600, E, 7, 2" gives 9600, 'e', 7 and 2.
    for (char c : text) {
        if (c == ',') {
            if (++n > 3) return false;
        } else if (c != ' ') {
            parts[n] += c;
        }
    }
    if (n != 3) return false;
    for (const std::string& p : parts)
        if (p.empty()) return false;
    char* end = nullptr;
    m.baud = std::strtol(parts[0].c_str(), &end, 10);
    // Any character left after the digits, as in "96k", makes the text fail.
    if (*end) return false;
    speed_t s;
    if (!SpeedOf(m.baud, &s)) return false;
    if (parts[1].size() != 1) return false;
    // Setting bit 0x20 lowercases a letter, so "N" and "n" both pass.
    char par = static_cast<char>(parts[1][0] | 0x20);
    if (par != 'n' && par != 'e' && par != 'o') return false;
    m.parity = par;
    if (parts[2].size() != 1 || parts[2][0] < '5' || parts[2][0] > '8') return false;
    m.dataBits = parts[2][0] - '0';
    if (parts[3] != "1" && parts[3] != "2") return false;
    m.stopBits = parts[3][0] - '0';
    *mode = m;
    return true;
}

long LineMs(const Mode& mode, long n) {
    // For 9600,n,8,1 each byte takes 10 bits. Three bytes then give (3*10*1000 + 9599) / 9600 = 4
    // ms, which is 3.125 rounded up.
    const long bits = 1 + mode.dataBits + (mode.parity != 'n' ? 1 : 0) + mode.stopBits;
    if (mode.baud <= 0 || n <= 0) return 0;
    return (n * bits * 1000 + mode.baud - 1) / mode.baud;
}

int Open(const std::string& path, const Mode& mode) {
    speed_t speed;
    if (path.empty() || !SpeedOf(mode.baud, &speed)) return -1;
    // O_NONBLOCK keeps the open itself from blocking; later waits are all done through poll.
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct termios tio;
    bool ok = isatty(fd) && tcgetattr(fd, &tio) == 0;
    // Root opens a port that another holder marked exclusive all the same:
    // ask the flag itself. Only an exclusive mark this open set is undone.
    int taken = 0;
    if (ok && (ioctl(fd, TIOCGEXCL, &taken) != 0 || taken != 0)) ok = false;
    // The non-blocking flock refuses a port whose lock another open file already holds, instead of
    // waiting for it.
    if (ok && flock(fd, LOCK_EX | LOCK_NB) != 0) ok = false;
    bool marked = false;
    // marked records that this open set the exclusive flag, so the failure path below clears only
    // a mark it made itself.
    if (ok) ok = marked = ioctl(fd, TIOCEXCL) == 0;
    if (ok) {
        cfmakeraw(&tio);
        tio.c_cflag |= CLOCAL | CREAD;
        tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
        static const tcflag_t kSize[] = {CS5, CS6, CS7, CS8};
        // Indexes kSize by dataBits - 5, so dataBits must lie in 5..8; ParseMode guarantees that
        // range.
        tio.c_cflag |= kSize[mode.dataBits - 5];
        if (mode.parity != 'n') tio.c_cflag |= PARENB;
        if (mode.parity == 'o') tio.c_cflag |= PARODD;
        if (mode.stopBits == 2) tio.c_cflag |= CSTOPB;
        tio.c_iflag &= ~(IXON | IXOFF | IXANY);
        // With VMIN and VTIME at 0, read returns at once with whatever is queued; all waiting is
        // left to WaitReadable.
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        ok = cfsetispeed(&tio, speed) == 0 && cfsetospeed(&tio, speed) == 0 &&
             tcsetattr(fd, TCSANOW, &tio) == 0;
    }
    if (!ok) {
        if (marked) ioctl(fd, TIOCNXCL);
        ::close(fd);
        return -1;
    }
    // Discards anything queued before the new settings took effect.
    tcflush(fd, TCIOFLUSH);
    return fd;
}

void Purge(int fd) {
    if (fd >= 0) tcflush(fd, TCIOFLUSH);
}

void Close(int fd) {
    if (fd < 0) return;
    tcflush(fd, TCIOFLUSH);
    ioctl(fd, TIOCNXCL);
    flock(fd, LOCK_UN);
    ::close(fd);
}

long Receive(int fd, unsigned char* buf, long cap, long firstMs, long gapMs, long limitMs) {
    if (fd < 0 || cap <= 0) return -1;
    // One deadline bounds the whole receive. Only the first wait uses firstMs; every later wait
    // uses gapMs. For example, with gapMs 50, limitMs 2000 and a byte every 30 ms, the gap never
    // expires and the receive ends at 2000 ms.
    const long end = NowMs() + Bounded(limitMs);
    long got = 0;
    long wait = firstMs;
    while (got < cap) {
        // A device that keeps dripping bytes inside the gap must not hold
        // the receive for ever.
        const long left = end - NowMs();
        if (left <= 0) break;
        int w = WaitReadable(fd, wait < left ? wait : left);
        if (w < 0) return -1;
        if (w == 0) break;
        ssize_t r = ::read(fd, buf + got, static_cast<size_t>(cap - got));
        if (r < 0) {
            // EAGAIN after poll reported the fd readable just means the data was gone; the loop
            // waits again.
            if (errno == EINTR || errno == EAGAIN) continue;
            return -1;
        }
        if (r == 0) return -1; // readable but nothing: the line is gone
        got += r;
        wait = gapMs;
    }
    return got;
}

bool WriteByte(int fd, unsigned char b, long timeoutMs) {
    if (fd < 0) return false;
    long until = NowMs() + Bounded(timeoutMs);
    for (;;) {
        ssize_t r = ::write(fd, &b, 1);
        if (r == 1) return true;
        // EAGAIN means the output queue is full: the code waits for room until the deadline.
        if (r < 0 && errno != EINTR && errno != EAGAIN) return false;
        long left = until - NowMs();
        if (left <= 0) return false;
        struct pollfd p = {fd, POLLOUT, 0};
        if (poll(&p, 1, static_cast<int>(left)) < 0 && errno != EINTR) return false;
        if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) return false;
    }
}

}
