/*
 * Handles the fake controller's commands 0xE6 and 0xEC and keeps the data bytes each one
 * confirmed, guarded by a mutex that the accessors share.
 */
#include "FakeClockDevice.h"

FakeClockDevice::FakeClockDevice(FakeController& fc) {
    // The handlers capture the shared State, not this, so it stays alive on the controller's
    // thread even after this object is gone.
    std::shared_ptr<State> st = st_;
    fc.SetHandler(0xE6, [st](FakeController::Session& s) {
        Bytes d;
        if (!s.Ack() || !s.TakeData(7, &d)) return;
        // The function sits in the high nibble of the fourth data byte. Functions 3 and 4 take two
        // more bytes, so their stored clock data holds nine bytes.
        const int fn = d[3] >> 4; // the clock-set function
        if ((fn == 3 || fn == 4) && !s.TakeData(2, &d)) return;
        s.End();
        std::lock_guard<std::mutex> l(st->mu);
        st->clock = d;
    });
    fc.SetHandler(0xEC, [st](FakeController::Session& s) {
        Bytes d;
        if (!s.Ack() || !s.TakeData(1, &d)) return;
        s.End();
        std::lock_guard<std::mutex> l(st->mu);
        st->calib = d;
    });
}

Bytes FakeClockDevice::ClockBytes() {
    std::lock_guard<std::mutex> l(st_->mu);
    return st_->clock;
}

Bytes FakeClockDevice::CalibBytes() {
    std::lock_guard<std::mutex> l(st_->mu);
    return st_->calib;
}
