// A device whose side of the line goes away in the middle of a command (an
// unplugged adapter): every command fails cleanly and soon, closes its port
// before any message, and the next command on a new device works.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include "FakeClockDevice.h"
#include "FakeController.h"
#include "FakeEepromDevice.h"
#include "FakeLogDevice.h"
#include "FakeStatusDevice.h"
#include "FakeUserAreaDevice.h"
#include "Korvane-Interface.h"
#include "RecordingReporter.h"

using Fault = FakeController::Fault;

namespace {
using Clock = std::chrono::steady_clock;

// A controller with every command's device behind it.
struct Device {
    FakeController fake;
    FakeStatusDevice status{fake};
    FakeEepromDevice eeprom{fake};
    FakeLogDevice log{fake};
    FakeUserAreaDevice area{fake};
    FakeClockDevice clock{fake};
    wxString Port() const { return wxString::FromUTF8(fake.Path().c_str()); }
};

struct Command {
    const char* name;
    unsigned char cmd;
    long param; // data bytes taken before the line goes
    // Runs the command; true when it succeeded.
    std::function<bool(Korvane_Interface&, const wxString&)> run;
};

const Command kCommands[] = {
    {"simple command", CMD_KEY_F1, 0,
     [](Korvane_Interface& k, const wxString& p) { return k.Korvane_SendSimpleCmd(p, CMD_KEY_F1); }},
    {"status read", CMD_STATUS_STATE, 0,
     [](Korvane_Interface& k, const wxString& p) {
         k.lLogAnz = -1;
         k.Korvane_ReadStatus(p, true);
         return k.lLogAnz != -1;
     }},
    {"configuration read", CMD_READ_INTE2, 0,
     [](Korvane_Interface& k, const wxString& p) { return k.Korvane_ReadIntE2(p); }},
    {"configuration write", CMD_WRITE_INTE2, 20,
     [](Korvane_Interface& k, const wxString& p) { return k.Korvane_WriteIntE2(p); }},
    {"clock set", CMD_SET_TIMEDATE, 3,
     [](Korvane_Interface& k, const wxString& p) { return k.Korvane_SetTimeDate(p, 0, 0); }},
    {"calibration", CMD_DS18X20_CALIB, 0,
     [](Korvane_Interface& k, const wxString& p) { return k.Korvane_DS18x20_Calib(p, 5); }},
    {"log read", CMD_READ_EXTE2, 0,
     [](Korvane_Interface& k, const wxString& p) {
         k.Korvane_ReadExtE2(p, false);
         return k.bLogReadOk;
     }},
    {"log reset", CMD_RESET_EXTE2, 0,
     [](Korvane_Interface& k, const wxString& p) { return k.Korvane_ResetExtE2(1, p); }},
    {"user-area read", CMD_READ_USERAREA, 0,
     [](Korvane_Interface& k, const wxString& p) { return !k.Korvane_ReadUserArea(p).empty(); }},
    {"user-area write", CMD_WRITE_USERAREA, 10,
     [](Korvane_Interface& k, const wxString& p) {
         return k.Korvane_WriteUserArea(p, wxT("Heizung|Filter|Licht"));
     }},
};
}

TEST(HangUp, EveryCommandFailsCleanlyAndTheNextDeviceWorks) {
    RecordingReporter reporter;
    Korvane_Interface k;
    k.ucHwConfig = 0x01; // has a user area
    k.fFirmwareVersion = std::strtof("201.008", nullptr);
    reporter.onMessage = [&k] { EXPECT_FALSE(k.pComPort->IsOpen()) << "box over an open port"; };
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.name);
        k.lComTimeOut = 20;
        {
            Device gone;
            gone.area.SetStored("0003abc");
            gone.fake.Misbehave(c.cmd, Fault::HangUp, c.param);
            const auto t0 = Clock::now();
            EXPECT_FALSE(c.run(k, gone.Port()));
            // A few timeouts at most: no attempt waits for a line that is gone.
            EXPECT_LT(Clock::now() - t0, std::chrono::seconds(2));
            EXPECT_FALSE(k.pComPort->IsOpen());
            EXPECT_EQ(k.pComPort->lRxAnz, 0);
        }
        Device next;
        next.area.SetStored("0003abc");
        EXPECT_TRUE(c.run(k, next.Port()));
        EXPECT_FALSE(k.pComPort->IsOpen());
    }
}
