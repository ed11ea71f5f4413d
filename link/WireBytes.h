// Multi-byte fields on the wire. The status blocks and the log reply's counts
// and dates come high byte first; the EEPROM image low byte first.
#pragma once

inline long ReadBigEndian16(const unsigned char* p) {
    return (static_cast<long>(p[0]) << 8) | p[1];
}
