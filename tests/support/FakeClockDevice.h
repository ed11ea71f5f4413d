// The fake controller's clock set (0xE6) and sensor calibration (0xEC): takes
// the data bytes with their echoes and confirms with END_BYTE.
#pragma once
#include <memory>
#include <mutex>

#include "FakeController.h"

class FakeClockDevice {
public:
    explicit FakeClockDevice(FakeController& fc);
    // Data bytes of the last clock set / calibration the device confirmed.
    Bytes ClockBytes();
    Bytes CalibBytes();

private:
    struct State {
        std::mutex mu;
        Bytes clock, calib;
    };
    std::shared_ptr<State> st_ = std::make_shared<State>();
};
