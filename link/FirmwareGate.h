// The firmware gate of the configuration and user-area writes: the version
// the last ident block reported, taken to three decimals, must be the one this
// program is made for. <charconv> works the same under every locale (wx's
// C-locale double conversions do not on every build).
#pragma once
#include <charconv>
#include <cstring>
#include <wx/string.h>

#include "platform/Reporter.h"
#include "Korvane-Interface.h"
#include "PortSession.h"

inline bool FirmwareVersionMatches(float version) {
    char text[64];
    const auto put = std::to_chars(text, text + sizeof(text), static_cast<double>(version),
                                   std::chars_format::fixed, 3);
    if (put.ec != std::errc()) return false;
    double have = 0.0, want = 0.0;
    if (std::from_chars(text, put.ptr, have).ec != std::errc()) return false;
    const char* fw = FIRMWARE_VERSION;
    if (std::from_chars(fw, fw + std::strlen(fw), want).ec != std::errc()) return false;
    return have == want;
}

// The gate inside a write: on a mismatch "Falsche Firmware gefunden.." is
// queued under the write's caption, to show once the port is closed.
inline bool FirmwareGatePasses(PortSession& session, float version, const wxString& caption) {
    if (FirmwareVersionMatches(version)) return true;
    session.Fail(wxT("Falsche Firmware gefunden.."), caption, MSG_STYLE_EXCLAMATION);
    return false;
}
