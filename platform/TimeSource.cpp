/*
 * Routes NowLocal through a replaceable clock pointer that starts at, and falls back to,
 * wxDateTime::Now.
 */
#include "TimeSource.h"

namespace {
class SystemTime : public TimeSource {
public:
    wxDateTime Now() override { return wxDateTime::Now(); }
};
SystemTime gSystem;
TimeSource* gTime = &gSystem;
}

void SetTimeSource(TimeSource* t) { gTime = t ? t : &gSystem; }
wxDateTime NowLocal() { return gTime->Now(); }
