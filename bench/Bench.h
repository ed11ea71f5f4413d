// Benchmark rows: each bench_*.cpp registers a step that adds rows to one
// table; korvane_bench runs the steps in rank order and prints the table.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "FakeController.h"

// The timeout every command opens the port with, as the program's settings
// start it; every receive ends t/2 after the last byte of a burst.
const long kBenchTimeOutMs = 50;

// What `runs` runs of a step took: the middle run's time and, when a fake
// controller is given, how late its paced line was in that run (the fake
// device's own slowness); the mean CPU time of the calling thread (the
// program's own work: the fake controller runs on a thread of its own). ok
// false if any run failed.
struct BenchTiming {
    double ms, deviceMs, cpuMs;
    bool ok;
};
BenchTiming BenchTime(const std::function<bool()>& f, int runs, FakeController* fake = nullptr);

// The protocol's own wait for one burst of the device: the pause of t/2
// after its last byte that ends the receive.
double GapWaitMs(long timeoutMs);

// A row of an exchange with the paced fake controller: measured time against
// the wire time of wireBytes (both directions, at 115200 baud, 10 bits each),
// the protocol's waits, waitMs, and the fake device's lateness.
void BenchLinkRow(const std::string& what, const BenchTiming& t, size_t wireBytes, double waitMs,
                  const std::string& note = std::string());
// A row of a plain measurement: its value with unit, and a note.
void BenchPlainRow(const std::string& what, const std::string& value, const std::string& note = std::string(),
                   bool ok = true);

// Peak resident memory of this process in MiB since the last reset; the reset
// makes the next reading start from what is resident now. Negative where the
// system offers no reset.
void ResetPeakMemory();
double PeakMemoryMiB();

struct BenchRegistration {
    BenchRegistration(const char* name, int rank, void (*fn)());
};
// A benchmark step; steps run in the order of their rank.
#define KORVANE_BENCH(name, rank)                                              \
    static void name();                                                         \
    static BenchRegistration name##_registration(#name, rank, name);           \
    static void name()
