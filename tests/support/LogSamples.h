// Sample data for the log tests: the device and log of the hand-written
// expected reports in tests/golden/, and a reader for those files.
#pragma once
#include <wx/string.h>

#include "FakeController.h"
#include "LogReport.h"

class Korvane_Interface;

// 05.11.2014 17:45:44; "Korvane+-001", no optional sensor, 1234 run hours,
// clock offset -1,5 s; a PIC18F4620 at 40 MHz (id 0x061, revision 5), MCP
// clock, 64 kB of log memory, build 5 (bit 7 set), capacity 8192 records.
LogReportInputs MixedLogInputs();
// Gives k the device state behind MixedLogInputs (image and status members).
void SetMixedLogDevice(Korvane_Interface& k);
// Records of every type with skipped ones among them, and two valid
// water-change entries of four: the reply behind log_mixed.txt.
Bytes MixedLogReply();

// The text of tests/golden/<name> (UTF-8).
wxString LogGolden(const char* name);
