// The firmware gate of the configuration and user-area writes: the version
// the last ident block reported, taken to three decimals, must be the one this
// program is made for. Locale-free on both sides.
#pragma once
#include <wx/string.h>

#include "Korvane-Interface.h"

inline bool FirmwareVersionMatches(float version) {
    double have = 0.0, want = 0.0;
    if (!wxString::FromCDouble(version, 3).ToCDouble(&have)) return false;
    if (!wxString(wxT(FIRMWARE_VERSION)).ToCDouble(&want)) return false;
    return have == want;
}
