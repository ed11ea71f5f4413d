/*
 * Drives the benchmark. Each step registers itself through a static object before main runs. main
 * then sorts the steps by rank and runs those whose name contains the filter argument. Every step
 * appends rows, which PrintTable writes at the end. BenchTime keeps the middle of several timed
 * runs, and memory readings come from this process's /proc files.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>
#include <wx/init.h>

#include "Bench.h"

namespace {
struct Step {
    const char* name;
    int rank;
    void (*fn)();
};
// A function-local static, so registrations made by other files' static initializers find the
// vector built, whatever order the files initialize in.
std::vector<Step>& Steps() {
    static std::vector<Step> s;
    return s;
}

// A link row fills the numeric times and leaves value empty; a plain row carries only value and
// note, with its numbers zero.
struct Row {
    std::string what;
    bool link; // timed against wire and waits
    double ms, wireMs, waitMs, deviceMs, cpuMs;
    std::string value, note;
    bool ok;
};
std::vector<Row>& Rows() {
    static std::vector<Row> r;
    return r;
}

// CPU time of the calling thread only, so the fake controller's own thread is not counted.
double ThreadCpuMs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::string Fixed(double v, int decimals) {
    char t[32];
    std::snprintf(t, sizeof t, "%.*f", decimals, v);
    return t;
}

void PrintTable() {
    std::printf("Fake controller on a pseudo-terminal, paced at 115200 baud (10 bits a byte); port timeout t = %li ms.\n"
                "wire: every byte of the exchange, both directions, at line rate. waits: the protocol's own, t/2 = %.0f ms\n"
                "after the last byte of each burst of the device, which ends its receive. device: how late the fake\n"
                "device's paced line was. overhead: measured over wire + waits + device. CPU: the program's own work,\n"
                "the CPU time of its thread. Times: the middle run of several, the mean CPU time.\n\n",
                kBenchTimeOutMs, GapWaitMs(kBenchTimeOutMs));
    std::printf("%-36s %12s %9s %9s %8s %9s %9s %9s  %s\n", "what", "measured", "wire ms", "waits ms", "device",
                "budget", "overhead", "CPU ms", "notes");
    double worst = 0;
    for (const Row& r : Rows()) {
        std::string note = r.note + (r.ok ? "" : "  FAILED");
        if (!r.link) {
            std::printf("%-36s %12s %9s %9s %8s %9s %9s %9s  %s\n", r.what.c_str(), r.value.c_str(), "", "", "", "",
                        "", "", note.c_str());
            continue;
        }
        const double budget = r.wireMs + r.waitMs + r.deviceMs;
        // Overhead is the measured time over the budget in percent: 66 ms against a 60 ms budget
        // gives 10.0. A zero budget gives 0 instead of dividing.
        const double over = budget > 0 ? 100.0 * (r.ms - budget) / budget : 0;
        worst = std::max(worst, over);
        std::printf("%-36s %9s ms %9s %9s %8s %9s %7s %% %9s  %s\n", r.what.c_str(), Fixed(r.ms, 2).c_str(),
                    Fixed(r.wireMs, 2).c_str(), Fixed(r.waitMs, 2).c_str(), Fixed(r.deviceMs, 2).c_str(),
                    Fixed(budget, 2).c_str(), Fixed(over, 1).c_str(), Fixed(r.cpuMs, 2).c_str(), note.c_str());
    }
    std::printf("\nlargest overhead of the program over wire + waits + device: %.1f %% (target: under 10 %%)\n", worst);
}
}

BenchRegistration::BenchRegistration(const char* name, int rank, void (*fn)()) {
    Steps().push_back(Step{name, rank, fn});
}

BenchTiming BenchTime(const std::function<bool()>& f, int runs, FakeController* fake) {
    struct Run {
        double ms, deviceMs;
    };
    std::vector<Run> all;
    BenchTiming t{0, 0, 0, true};
    const double cpu0 = ThreadCpuMs();
    for (int i = 0; i < runs; ++i) {
        // Reset before each run, so the lateness stored is that run's own.
        if (fake) fake->ResetPacingLate();
        const auto t0 = std::chrono::steady_clock::now();
        // f() comes first in the &&, so every run still executes after an earlier failure, while
        // ok stays false once any run fails.
        t.ok = f() && t.ok;
        const auto t1 = std::chrono::steady_clock::now();
        all.push_back(Run{std::chrono::duration<double, std::milli>(t1 - t0).count(),
                          fake ? fake->PacingLateMs() : 0.0});
    }
    t.cpuMs = (ThreadCpuMs() - cpu0) / runs;
    // The middle run: a loaded machine only ever adds time.
    std::sort(all.begin(), all.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
    // After sorting by time, index size/2 is the median for 5 runs (index 2) and the upper middle
    // for 10 (index 5); deviceMs comes from that same run.
    t.ms = all[all.size() / 2].ms;
    t.deviceMs = all[all.size() / 2].deviceMs;
    return t;
}

// The timeout is raised to at least 2 before an integer halving: 50 gives 25, 15 gives 7, and 0
// gives 1.
double GapWaitMs(long timeoutMs) { return std::max(2L, timeoutMs) / 2; }

void BenchLinkRow(const std::string& what, const BenchTiming& t, size_t wireBytes, double waitMs,
                  const std::string& note) {
    Rows().push_back(
        Row{what, true, t.ms, FakeController::WireMicros(wireBytes) / 1000.0, waitMs, t.deviceMs, t.cpuMs, "", note, t.ok});
}

void BenchPlainRow(const std::string& what, const std::string& value, const std::string& note, bool ok) {
    Rows().push_back(Row{what, false, 0, 0, 0, 0, 0, value, note, ok});
}

void ResetPeakMemory() {
    // Writing 5 to clear_refs makes the kernel reset VmHWM to the current resident size; if the
    // file cannot be opened, nothing is written.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

double PeakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // VmHWM is reported in kB, so dividing by 1024 gives MiB; -1 means no such line was found.
        if (line.compare(0, 6, "VmHWM:") == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return -1;
}

// A start-up run in a process of its own (bench_startup.cpp).
int RunStartUpChild(int argc, char** argv);

// korvane_bench [step-name-substring]
int main(int argc, char** argv) {
    // Checked before wxInitializer, because the start-up child runs its own wxEntry.
    if (argc > 1 && std::strcmp(argv[1], "--startup-child") == 0) return RunStartUpChild(1, argv);
    wxInitializer init;
    std::vector<Step> steps = Steps();
    // Steps of equal rank keep the order they registered in.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.rank < b.rank; });
    for (const Step& s : steps) {
        if (argc > 1 && !std::strstr(s.name, argv[1])) continue;
        std::fprintf(stderr, "running %s ...\n", s.name);
        s.fn();
    }
    PrintTable();
    return 0;
}
