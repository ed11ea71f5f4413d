// The PC clock, replaceable so tests can fix "now".
#pragma once
#include <wx/datetime.h>

class TimeSource {
public:
    virtual ~TimeSource() {}
    virtual wxDateTime Now() = 0; // local time
};

// Installs t (not owned); nullptr restores the system clock.
void SetTimeSource(TimeSource* t);
wxDateTime NowLocal();
