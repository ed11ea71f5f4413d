// Our POSIX stand-in for the Win32 communications calls.
#pragma once
#include <string>

namespace serialposix {

struct Mode {
    long baud = 9600;
    char parity = 'n'; // n, e, o
    int dataBits = 8;
    int stopBits = 1;
};

// "115200,n,8,1"; an empty text gives 9600,n,8,1. False for anything else.
bool ParseMode(const std::string& text, Mode* mode);

// Milliseconds that n bytes take on the line at the mode's speed (start bit,
// data bits, parity bit, stop bits), rounded up.
long LineMs(const Mode& mode, long n);

// The longest wait any call here takes; larger waits are cut to it, so no
// deadline sum can overflow.
const long kMaxWaitMs = 86400000L; // one day

// Opens a tty exclusively in raw mode with the given line settings, no flow
// control, both queues purged. -1 on any failure (missing, not a tty, in use,
// settings refused). A port another holder marked for exclusive use is
// refused, also for root, whom the kernel lets through.
int Open(const std::string& path, const Mode& mode);

// Purges both queues, drops exclusive use and closes.
void Close(int fd);

// Drops everything queued in both directions.
void Purge(int fd);

// One receive: waits up to firstMs for the first byte, then collects until
// a pause of gapMs, cap bytes, or limitMs after the start, whichever comes
// first. Returns the count (0 when nothing came), or -1 when the line failed
// (hang-up, I/O error).
long Receive(int fd, unsigned char* buf, long cap, long firstMs, long gapMs, long limitMs);

// Sends one byte, giving up after timeoutMs. True when it was written.
bool WriteByte(int fd, unsigned char b, long timeoutMs);

}
