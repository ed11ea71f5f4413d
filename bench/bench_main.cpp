#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>
#include <wx/init.h>

#include "Bench.h"

namespace {
std::vector<std::pair<const char*, void (*)()>>& Registry() {
    static std::vector<std::pair<const char*, void (*)()>> r;
    return r;
}
}

BenchRegistration::BenchRegistration(const char* name, void (*fn)()) {
    Registry().emplace_back(name, fn);
}

double BenchTimeMs(const std::function<bool()>& f, int runs, bool* ok) {
    auto t0 = std::chrono::steady_clock::now();
    *ok = true;
    for (int i = 0; i < runs; ++i) *ok = f() && *ok;
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / runs;
}

void BenchLine(const char* what, double ms, size_t wireBytes, bool ok) {
    std::printf("%-40s %10.2f ms   wire %9.2f ms (%zu bytes)%s\n", what, ms,
                FakeController::WireMicros(wireBytes) / 1000.0, wireBytes, ok ? "" : "  FAILED");
}

// A start-up run in a process of its own (bench_startup.cpp).
int RunStartUpChild(int argc, char** argv);

// korvane_bench [name-substring]
int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--startup-child") == 0) return RunStartUpChild(1, argv);
    wxInitializer init;
    for (auto& e : Registry()) {
        if (argc > 1 && !std::strstr(e.first, argv[1])) continue;
        e.second();
    }
    return 0;
}
