// The number and date texts of the status page, the settings pages and the log
// report, as free functions of their arguments alone (the protocol object's
// members of the same names forward to them). No locale plays a part.
#pragma once
#include <wx/string.h>

// value / 10^decimals with a decimal comma: (253, 1) gives "25,3", (-5, 1)
// "-0,5". Negative decimals count as 0; more than 1000 as 1000.
wxString lKommaStr(long value, long decimals);

// A date of this century, "05.03.2014" or "Mi, 05.März 2014" (weekday 7: no
// day name); fallback for an impossible date.
wxString MakeDateString(unsigned char weekday, unsigned char day, unsigned char month,
                        unsigned char year, bool longForm, const wxString& fallback);
