// The controller's measurement log: the layout of its reply, the decoding of
// its records and water-change entries, and the German text report made from
// them. Pure functions on byte buffers; the exchange lives in Korvane-ExtE2.cpp.
#pragma once
#include <cstddef>
#include <vector>
#include <wx/string.h>

enum LogRecordType {
    LOG_MESSWERTE = 0, // hourly measurements
    LOG_STATUS = 1,    // outputs, alarms, sockets and inputs
    LOG_DIMMER = 2,    // the six lights' dimmer values
    LOG_SYSTEM = 3     // system events
};

#define LOG_RECORD_BYTES 8
#define LOG_WW_ENTRIES 4
#define LOG_WW_ENTRY_BYTES 4
#define LOG_HEAD_BYTES 2 // the record count in front of the records
// Data bytes of a complete reply with n records.
#define LOG_REPLY_BYTES(n) (LOG_HEAD_BYTES + LOG_RECORD_BYTES * (n) + LOG_WW_ENTRIES * LOG_WW_ENTRY_BYTES)

// One decoded record; only the fields of its type are meaningful.
struct LogRecord {
    long lType;
    long lMonth, lDay, lHour;
    long lMinute, lSecond; // status and system (dimmer: minute only)
    unsigned char ucHead[2]; // bytes 0 and 1 as they came

    // LOG_MESSWERTE
    long lTemperature; // tenths of a degree Celsius, signed
    long lPh;          // hundredths; 0 when the field held no valid pH
    long lConductivity; // µS/cm
    long lOption;      // raw sensor value, or the pH deviation in hundredths

    // LOG_STATUS
    long lOutputs;  // output byte: outputs or alarms in bits 0-5, filter, cooling
    long lStateB;   // the B byte
    long lSwitches; // sockets in bits 0-11, opto inputs in bits 12-15

    // LOG_DIMMER
    long lLight[6]; // percent

    // LOG_SYSTEM
    long lLogCount;
    long lEvents;
    long lRunHours;
};

// Decodes one 8-byte record. False when the record is to be skipped: an
// empty or invalid head, or a dimmer record with every light at 0.
// optionFitted: the optional-sensor bit of the configuration at read time.
bool DecodeLogRecord(const unsigned char* rec, bool optionFitted, LogRecord* out);

struct WaterChangeEntry {
    long lDay, lMonth, lYear; // year - 2000
    long lHour, lMinute, lSecond;
};

// Decodes one 4-byte water-change entry. False when it is not a valid date
// and time of this century up to currentYear (four digits).
bool DecodeWaterChange(const unsigned char* e, long currentYear, WaterChangeEntry* out);

// What a reply of `len` data bytes holds.
struct LogReplyLayout {
    long lCount;     // N from bytes 0-1; -1 when fewer than 2 bytes came
    bool bComplete;  // the N records and the water-change block came, and nothing more
};
LogReplyLayout InspectLogReply(const unsigned char* data, long len);

// Everything a reply holds, decoded.
struct LogReply {
    LogReplyLayout layout;
    // Only from a complete reply with at least one record: the records that
    // are listed, in order, and the valid water-change entries.
    std::vector<LogRecord> records;
    std::vector<WaterChangeEntry> waterChanges;
};
// optionFitted as for DecodeLogRecord; currentYear as for DecodeWaterChange.
LogReply DecodeLogReply(const unsigned char* data, long len, bool optionFitted,
                        long currentYear);

// Everything the report takes besides the reply.
struct LogReportInputs {
    int iDay, iMonth, iYear, iHour, iMinute, iSecond; // PC's local time of the read
    wxString sIdent;      // device ident, trimmed
    bool bOptionFitted;
    long lRunHours;       // system power-on hours from the image
    long lRtcOffset;      // clock offset from the image, 16 bits, tenths of a second per day
    unsigned char ucHwConfig;
    unsigned char ucFwBuild;
    long lCpuDevId;
    long lLogMaxAnz;
};

// The report of a decoded reply: with no record decoded (no complete reply,
// or none with a record) the text is the title and the configuration block.
wxString BuildLogReport(const LogReportInputs& in, const LogReply& reply);
// The same from the reply's data bytes (nullptr when no reply arrived).
wxString BuildLogReport(const LogReportInputs& in, const unsigned char* data, long len);

// The raw form: "Inhalt des ExtE2", the dump of the reply (empty when none
// arrived) and the configuration block.
wxString BuildLogRawReport(const LogReportInputs& in, const wxString& dump);

// The report's pieces, for the two builders above and for tests.
wxString LogReportTitle(const LogReportInputs& in);
wxString LogConfigBlock(const LogReportInputs& in);
