// The controller protocol object: owns the port, runs every command and
// holds the device data (EEPROM image, status values, timeout).
#pragma once
#include <cstddef>
#include <vector>
#include <wx/string.h>

#include "ComPort-Interface.h"

class PortSession;
struct StatusIdentBlock;
struct StatusStateBlock;
struct StatusMesswerteBlock;
struct StatusLightsBlock;
struct StatusRtcBlock;

#define FIRMWARE_VERSION "201.008"

enum ControllerCmd {
    CMD_WRITE_USERAREA = 0xDF,
    CMD_READ_USERAREA = 0xE0,
    CMD_STATUS_IDENT = 0xE1,
    CMD_STATUS_STATE = 0xE2,
    CMD_STATUS_MESSWERTE = 0xE3,
    CMD_STATUS_LIGHTS = 0xE4,
    CMD_STATUS_RTC = 0xE5,
    CMD_SET_TIMEDATE = 0xE6,
    CMD_READ_INTE2 = 0xE7,
    CMD_WRITE_INTE2 = 0xE8,
    CMD_READ_EXTE2 = 0xE9,
    CMD_RESET_EXTE2 = 0xEA,
    CMD_RESET_WWLOG = 0xEB,
    CMD_DS18X20_CALIB = 0xEC,
    CMD_FIRMWARE_UPDATE = 0xEF,
    CMD_KEY_F1 = 0xF1,
    CMD_KEY_F2 = 0xF2,
    CMD_KEY_F3 = 0xF3,
    CMD_KEY_F4 = 0xF4,
    CMD_KEY_F5 = 0xF5,
    CMD_KEY_F6 = 0xF6,
    CMD_KEY_F7 = 0xF7
};

#define ACK_BYTE 0x5A
#define END_BYTE 0xA5

// The port's mode for every command.
#define KORVANE_PORT_MODE "115200,n,8,1"

// Largest timeout the growth after failures reaches (the Setup page's top value).
#define KORVANE_MAX_COMTIMEOUT 995

// Value kinds of a parameter's configuration text.
enum {
    E2TYPE_HEX = 0,
    E2TYPE_DEC = 1,
    E2TYPE_BYTES = 2,
    E2TYPE_FIX1 = 3,
    E2TYPE_FIX2 = 4,
    E2TYPE_TEXT = 5,
    E2TYPE_BYTES_DASH = 6,
    E2TYPE_HEX_DASH = 7,
    E2TYPE_BOOL = 8
};

#define E2_IMAGE_ANZ 204      // longs in the value image
#define E2_PARAM_TABLE_ANZ 194 // 193 parameters and the closing descriptor

struct Korvane_IntE2ParmStru {
    long lAddr;
    long lByteAnz;
    long lType;
    long* plValue;
    long lDefault;
    wxString sName;
    wxString sText;
    wxString sRemark;
};

struct LightStatusBlock {
    long lDimValue;
    long lBurnHours;
    long lRunHours;
};

class Korvane_Interface {
public:
    Korvane_Interface();
    virtual ~Korvane_Interface();
    // The parameter table points into this object's own image, and the port
    // handle is this object's alone.
    Korvane_Interface(const Korvane_Interface&) = delete;
    Korvane_Interface& operator=(const Korvane_Interface&) = delete;

    void Korvane_Init();

    // Number and parameter texts (lKommaStr and MakeDateString forward to the
    // free functions of ValueText.h).
    wxString lKommaStr(long value, long decimals);
    long DecK2L(wxString text, long decimals);
    wxString MakeDateString(unsigned char weekday, unsigned char day, unsigned char month,
                            unsigned char year, bool longForm, wxString fallback);
    wxString MakeDefaultStr(const Korvane_IntE2ParmStru* param);
    void WriteE2(const Korvane_IntE2ParmStru* param, const wxString* text);
    void GetBuf(const Korvane_IntE2ParmStru* param);
    bool PutBuf(const Korvane_IntE2ParmStru* param);

    // Framing (on an open port).
    long Korvane_ReadOneByte();
    bool Korvane_ReadCmdAck(long cmd);
    bool Korvane_SendData(long byte);
    bool Korvane_SendCmd(long cmd);
    bool Korvane_SendSimpleCmd(wxString port, long cmd);
    bool Korvane_ReadData(long cmd, long n);

    // EEPROM image.
    bool Korvane_ReadIntE2(wxString port);
    bool Korvane_WriteIntE2(wxString port);

    // Status blocks.
    wxString Korvane_ReadStatus(wxString port, bool full);
    wxString DumpBuffer(long* bytes);
    // Decodes a status command's data bytes and takes the values into the
    // members; false (nothing changed) for a short reply or another command.
    bool TakeStatusBlock(long cmd, const unsigned char* data, size_t n);
    void TakeStatus(const StatusIdentBlock& b);
    void TakeStatus(const StatusStateBlock& b);
    void TakeStatus(const StatusMesswerteBlock& b);
    void TakeStatus(const StatusLightsBlock& b);
    void TakeStatus(const StatusRtcBlock& b);

    // Clock and sensor calibration.
    bool Korvane_SetTimeDate(wxString port, long mode, long offset);
    bool Korvane_DS18x20_Calib(wxString port, long value);

    // Measurement log.
    wxString Korvane_ReadExtE2(wxString port, bool raw);
    bool Korvane_ResetExtE2(long which, wxString port);

    // User area.
    wxString Korvane_ReadUserArea(wxString port);
    bool Korvane_WriteUserArea(wxString port, wxString text);

    long* plComTimeOut;
    long lComTimeOut;
    long lStatusCycle;
    long lE2Addr;
    long lE2CheckSum;
    float fFirmwareVersion;
    long lE2Values[E2_IMAGE_ANZ];
    long lE2Spare;
    char szFirmware[8];
    char szKennung[13];
    unsigned char ucHwConfig;
    unsigned char ucFwBuild;
    long lCpuDevId;
    long lRtcHour, lRtcMinute, lRtcSecond, lRtcWeekDay, lRtcDay, lRtcMonth, lRtcYear;
    long lStatusBitsA, lStatusBitsB, lAlarmBits, lSwitchBits;
    long lLogMaxAnz, lLogAnz;
    long lLastWWDate;
    long lTeWert, lLwWert, lPhWert, lOpWert;
    long lLightOnMask, lLightDimMask, lLightDimUpMask, lLightPauseMask, lLightRMask,
        lLightMMask;
    long lMoonPhase, lMoonIllum;
    LightStatusBlock LightStatus[6];
    Korvane_IntE2ParmStru* pE2Params;
    long lE2ParamAnz;
    long lE2WriteParamAnz;
    ComPort_Interface* pComPort;
    // Set by every log read: true only when the reply came whole (all its
    // records and the water-change block), so callers can tell a report of
    // the log from one of a failed read.
    bool bLogReadOk = false;

private:
    friend class PortSession;
    friend void ReportFailure(Korvane_Interface&, const wxString&, const wxString&, long);

    // Read step: up to `attempts` single-byte reads; true when a byte came and
    // equals `expected`. *used gets the attempts taken.
    bool ReadStep(long expected, long attempts, long* used);
    bool SendStep(long byte);
    // The one sender of a parameter's bytes (PutBuf and the configuration
    // write); *everyEcho is cleared when an echo was wrong.
    bool SendParam(const Korvane_IntE2ParmStru* param, bool* everyEcho);
    // lComTimeOut += ms, bounded.
    void GrowComTimeOut(long ms);
    // The session of the command that runs; nullptr between commands.
    PortSession* pSession = nullptr;

    // Builds this object's parameter table (value pointers into lE2Values).
    void BuildE2Params();
    // Writes the construction start values into lE2Values.
    void SetE2StartValues();

    Korvane_IntE2ParmStru E2ParamTable[E2_PARAM_TABLE_ANZ];
};
