// The fake controller's status side: a settable device state (clock, ident,
// bits, log counts, measured values, lights) and the handlers that answer the
// five status commands from it, byte for byte as the controller encodes them.
//
//   FakeController fake;
//   FakeStatusDevice dev(fake);                 // answers 0xE1..0xE5
//   dev.Update([](FakeStatus& s) { s.temperature = -15; s.alarmBits = 0x01; });
//   k.Korvane_ReadStatus(port, true);           // reads the new state
//
// Faults come from the controller as usual: fake.Misbehave(0xE3, Fault::WrongEnd).
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>

#include "FakeController.h"

class Korvane_Interface;

struct FakeLight {
    int dimValue;  // 0..255
    int burnHours; // remaining burn-in hours, 0..255
    int runHours;  // operating hours, 0..65535
};

struct FakeStatus {
    // Clock (0xE5).
    int hour = 12, minute = 30, second = 0;
    int weekDay = 5; // 0 Sunday .. 6 Saturday, 7 none
    bool summerTime = true;
    int day = 1, month = 8, year = 2014;
    int clockOffset = 0; // tenths of a second per day, -32768..32767

    // Ident (0xE1). Texts are raw bytes, sent blank-padded to 7 and 12.
    std::string firmware = "201.008";
    std::string ident = "Korvane+-001";
    int cpuDevId = 0x0C07; // 18F4620, revision 7
    int hwConfig = 0x2F;   // 18F4620 with user area, 40 MHz, calibration, MCP7941x, 64 kB log
    int fwBuild = 12;

    // State (0xE2).
    int statusBitsA = 0x41; // filter, CO2
    int statusBitsB = 0x05; // heater 1, water pump
    int alarmBits = 0x40;   // day time
    int switchBits = 0x0013;
    int logMaxAnz = 8192;
    int logAnz = 100;
    int wwDay = 1, wwMonth = 7, wwYear = 2014; // last water change

    // Measured values (0xE3); temperature and option are signed.
    int temperature = 250;  // tenths of a degree
    int ph = 700;           // hundredths
    int conductivity = 400; // units of 2 uS/cm
    int option = 0;

    // Lights (0xE4); bit i is light i+1.
    int lightOnMask = 0x03, lightDimMask = 0x02, lightDimUpMask = 0x02, lightPauseMask = 0;
    int lightRMask = 0, lightMMask = 0;
    int moonPhase = 128, moonIllum = 200;
    std::array<FakeLight, 6> lights = {{{255, 0, 1200},
                                        {128, 10, 300},
                                        {0, 0, 0},
                                        {0, 0, 0},
                                        {0, 0, 0},
                                        {0, 0, 0}}};
};

class FakeStatusDevice {
public:
    // Installs the status handlers on fc, answering from `start`.
    explicit FakeStatusDevice(FakeController& fc, const FakeStatus& start = FakeStatus());

    FakeStatus Get() const;
    void Set(const FakeStatus& s);
    void Update(const std::function<void(FakeStatus&)>& change);

    // Data bytes (without END_BYTE) of a status command's reply.
    static Bytes Encode(unsigned char cmd, const FakeStatus& s);
    Bytes Encode(unsigned char cmd) const { return Encode(cmd, Get()); }

private:
    struct Shared {
        mutable std::mutex mu;
        FakeStatus state;
    };
    std::shared_ptr<Shared> shared_; // shared with the handlers
};

// The status members of a protocol object, grouped by the block that carries them.
struct StatusMembers {
    struct Ident {
        std::string firmware, kennung; // the whole arrays, closing NULs included
        long cpuDevId;
        int hwConfig, fwBuild;
        float version;
    } ident;
    struct State {
        long bitsA, bitsB, alarm, switchBits, logMaxAnz, logAnz, lastWWDate;
    } state;
    struct Messwerte {
        long te, lw, ph, op;
    } messwerte;
    struct Lights {
        long on, dim, dimUp, pause, r, m, moonPhase, moonIllum;
        std::array<long, 6> dimValue, burnHours, runHours;
    } lights;
    struct Rtc {
        long hour, minute, second, weekDay, day, month, year, offset; // offset: the image slot
    } rtc;
};

StatusMembers CaptureStatus(const Korvane_Interface& k);
// What a program holds after reading all five blocks of state s (the version
// as strtod reads the firmware text: keep such texts plain).
StatusMembers ExpectedStatus(const FakeStatus& s);

bool operator==(const StatusMembers::Ident& a, const StatusMembers::Ident& b);
bool operator==(const StatusMembers::State& a, const StatusMembers::State& b);
bool operator==(const StatusMembers::Messwerte& a, const StatusMembers::Messwerte& b);
bool operator==(const StatusMembers::Lights& a, const StatusMembers::Lights& b);
bool operator==(const StatusMembers::Rtc& a, const StatusMembers::Rtc& b);
bool operator==(const StatusMembers& a, const StatusMembers& b);
std::ostream& operator<<(std::ostream& os, const StatusMembers::Ident& m);
std::ostream& operator<<(std::ostream& os, const StatusMembers::State& m);
std::ostream& operator<<(std::ostream& os, const StatusMembers::Messwerte& m);
std::ostream& operator<<(std::ostream& os, const StatusMembers::Lights& m);
std::ostream& operator<<(std::ostream& os, const StatusMembers::Rtc& m);
std::ostream& operator<<(std::ostream& os, const StatusMembers& m);
