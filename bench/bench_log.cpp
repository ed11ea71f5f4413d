// Measurement log: read and report of the largest log the buffers hold, over
// the paced line, and the report alone.
#include <cstdio>
#include <malloc.h>
#include <string>

#include "Bench.h"
#include "FakeLogDevice.h"
#include "Korvane-Interface.h"
#include "LogReport.h"
#include "LogSamples.h"

namespace {
// In use from the heap, large mapped blocks included.
double HeapMiB() {
    struct mallinfo2 m = mallinfo2();
    return (m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

std::string Text(const char* format, double a, double b = 0) {
    char t[160];
    std::snprintf(t, sizeof t, format, a, b);
    return t;
}
}

KORVANE_BENCH(LogBench, 30) {
    FakeController fake;
    fake.SetPaced(true);
    FakeLogDevice log(fake);
    log.FillFull(1);
    Korvane_Interface k;
    SetMixedLogDevice(k);
    k.lComTimeOut = kBenchTimeOutMs;
    const wxString port = wxString::FromUTF8(fake.Path().c_str());

    // Command, echo, ACK, command again, count + records + water-change
    // block, END: one burst of half a megabyte.
    const size_t wire = 4 + LOG_REPLY_BYTES(FakeLogDevice::kMaxRecords) + 1;
    ResetPeakMemory();
    const double start = PeakMemoryMiB();
    BenchTiming t = BenchTime([&] { return !k.Korvane_ReadExtE2(port, false).empty() && k.bLogReadOk; }, 1, &fake);
    BenchLinkRow("log read + report, 65,535 records", t, wire, GapWaitMs(kBenchTimeOutMs),
                 start > 0 ? Text("1 burst; memory peak %.1f MiB over its start", PeakMemoryMiB() - start)
                           : "1 burst");

    // The report alone, from the reply's bytes.
    Bytes reply = log.ReplyData();
    const LogReportInputs in = MixedLogInputs();
    t = BenchTime([&] { return !BuildLogReport(in, reply.data(), static_cast<long>(reply.size())).empty(); }, 3);
    const double heapBefore = HeapMiB();
    ResetPeakMemory();
    const double resident = PeakMemoryMiB();
    wxString report = BuildLogReport(in, reply.data(), static_cast<long>(reply.size()));
    const double buildPeak = PeakMemoryMiB() - resident;
    const double held = HeapMiB() - heapBefore;
    BenchPlainRow("log report alone, 65,535 records", Text("%.2f ms", t.ms),
                  std::to_string(report.length()) + " characters; " +
                      Text("%.1f MiB held, %.1f MiB peak while built; ", held, buildPeak) +
                      Text("CPU %.2f ms", t.cpuMs),
                  t.ok);
}
