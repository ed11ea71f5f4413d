// Decoding of the controller's five status blocks into the protocol object.
// Pure functions of the reply's data bytes (END_BYTE already dropped), so they
// run without a port. Each decodes only when the whole block arrived: a short
// reply changes nothing and gives false; bytes past the block are ignored.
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

bool DecodeStatusIdent(const unsigned char* data, size_t n, Korvane_Interface& k);
bool DecodeStatusState(const unsigned char* data, size_t n, Korvane_Interface& k);
bool DecodeStatusMesswerte(const unsigned char* data, size_t n, Korvane_Interface& k);
bool DecodeStatusLights(const unsigned char* data, size_t n, Korvane_Interface& k);
bool DecodeStatusRtc(const unsigned char* data, size_t n, Korvane_Interface& k);

// Data bytes of a status command's block; 0 for any other byte.
long StatusBlockAnz(long cmd);
// Dispatches by command byte; false for a byte that is not a status block.
bool DecodeStatusBlock(long cmd, const unsigned char* data, size_t n, Korvane_Interface& k);

// The firmware text read as a decimal number with a point ("201.008" gives
// 201.008); a text that does not start with a number gives 0. Needs no locale.
float ParseFirmwareVersion(const char* text);

// Hex dump: a header line, then rows of 16 bytes with offset, hex and
// printable characters; at least one row, also for no bytes.
wxString HexDump(const unsigned char* data, size_t n);
