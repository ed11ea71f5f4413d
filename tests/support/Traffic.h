// What the fake controller was asked, as text: its command bytes in hex, and
// the command sequences of the window's usual exchanges.
#pragma once
#include <cstdio>
#include <string>

#include "FakeController.h"

inline std::string Hex(const Bytes& bytes) {
    std::string out;
    for (unsigned char b : bytes) {
        char s[4];
        std::snprintf(s, sizeof s, "%02X", b);
        if (!out.empty()) out += ' ';
        out += s;
    }
    return out;
}

// The port check's short status read: clock and ident.
const std::string kProbe = "E5 E1";
// A full status poll, with the clock set before it or not.
inline std::string Poll(bool clockSet) { return kProbe + (clockSet ? " E6" : "") + " E5 E2 E3 E4"; }
