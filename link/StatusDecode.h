// Decoding of the controller's five status blocks: pure functions from the
// reply's data bytes (END_BYTE already dropped) to one plain record per block,
// which the protocol object copies into its members. Each decodes only when
// the whole block arrived: a short reply gives false and leaves the record as
// it was; bytes past the block are ignored.
#pragma once
#include <cstddef>
#include <wx/string.h>

#include "Korvane-Interface.h"

// Data bytes of each block.
enum {
    STATUS_IDENT_ANZ = 23,
    STATUS_STATE_ANZ = 11,
    STATUS_MESSWERTE_ANZ = 8,
    STATUS_LIGHTS_ANZ = 32,
    STATUS_RTC_ANZ = 8
};

// The values of each block, named like the members they go to.
struct StatusIdentBlock {
    char szFirmware[8];
    char szKennung[13];
    long lCpuDevId;
    unsigned char ucHwConfig;
    unsigned char ucFwBuild;
    float fFirmwareVersion; // szFirmware read as a number
};

struct StatusStateBlock {
    long lStatusBitsA, lStatusBitsB, lAlarmBits, lSwitchBits;
    long lLogMaxAnz, lLogAnz;
    long lLastWWDate;
};

struct StatusMesswerteBlock {
    long lTeWert, lLwWert, lPhWert, lOpWert; // each 0..65535 as it came
};

struct StatusLightsBlock {
    long lLightOnMask, lLightDimMask, lLightDimUpMask, lLightPauseMask, lLightRMask,
        lLightMMask;
    long lMoonPhase, lMoonIllum;
    LightStatusBlock LightStatus[6];
};

struct StatusRtcBlock {
    long lRtcHour, lRtcMinute, lRtcSecond, lRtcWeekDay, lRtcDay, lRtcMonth, lRtcYear;
    long lRtcTimeOffs; // the clock offset, for the image slot of E2_RTC_TIME_OFFS
};

bool DecodeStatusIdent(const unsigned char* data, size_t n, StatusIdentBlock* out);
bool DecodeStatusState(const unsigned char* data, size_t n, StatusStateBlock* out);
bool DecodeStatusMesswerte(const unsigned char* data, size_t n, StatusMesswerteBlock* out);
bool DecodeStatusLights(const unsigned char* data, size_t n, StatusLightsBlock* out);
bool DecodeStatusRtc(const unsigned char* data, size_t n, StatusRtcBlock* out);

// Data bytes of a status command's block; 0 for any other byte.
long StatusBlockAnz(long cmd);

// The firmware text read as a decimal number with a point ("201.008" gives
// 201.008); a text that does not start with a number gives 0. Needs no locale.
float ParseFirmwareVersion(const char* text);

// Hex dump: a header line, then rows of 16 bytes with offset, hex and
// printable characters; at least one row, also for no bytes.
wxString HexDump(const unsigned char* data, size_t n);
