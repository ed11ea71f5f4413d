// Wall-clock helpers for the tests that let a device answer late.
#pragma once
#include <chrono>
#include <thread>

using Clock = std::chrono::steady_clock;

inline long MsSince(Clock::time_point t) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

inline void SleepMs(long ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Sleeps until ms after t: a late wake-up before it does not push this one later.
inline void SleepUntilMs(Clock::time_point t, long ms) {
    std::this_thread::sleep_until(t + std::chrono::milliseconds(ms));
}
