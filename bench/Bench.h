// Benchmark lines: each bench_*.cpp registers its lines; korvane_bench prints them.
#pragma once
#include <cstddef>
#include <functional>

#include "FakeController.h"

// Runs f `runs` times; the mean in ms, *ok false if any run failed.
double BenchTimeMs(const std::function<bool()>& f, int runs, bool* ok);
// One output line: what, time taken, and the wire time of wireBytes at 115200 baud.
void BenchLine(const char* what, double ms, size_t wireBytes, bool ok);

struct BenchRegistration {
    BenchRegistration(const char* name, void (*fn)());
};
#define KORVANE_BENCH(name)                                                     \
    static void name();                                                         \
    static BenchRegistration name##_registration(#name, name);                 \
    static void name()
