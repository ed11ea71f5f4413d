// Measurement log: read and report of the largest log the buffers hold.
#include <cstdio>
#include <malloc.h>

#include "Bench.h"
#include "FakeLogDevice.h"
#include "Korvane-Interface.h"
#include "LogReport.h"
#include "LogSamples.h"

namespace {
// In use from the heap, large mapped blocks included.
double HeapMb() {
    struct mallinfo2 m = mallinfo2();
    return (m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}
}

KORVANE_BENCH(LogBench) {
    FakeController fake;
    FakeLogDevice log(fake);
    log.FillFull(1);
    Korvane_Interface k;
    k.lComTimeOut = 50;
    wxString port = wxString::FromUTF8(fake.Path().c_str());
    bool ok;

    // cmd, echo, ACK, cmd, count + records + water-change block, END.
    const size_t wire = 4 + LOG_REPLY_BYTES(FakeLogDevice::kMaxRecords) + 1;
    double ms = BenchTimeMs(
        [&] { return !k.Korvane_ReadExtE2(port, false).empty() && k.bLogReadOk; }, 3, &ok);
    BenchLine("log read + report, 65535 records", ms, wire, ok);
    ms = BenchTimeMs(
        [&] { return !k.Korvane_ReadExtE2(port, true).empty() && k.bLogReadOk; }, 3, &ok);
    BenchLine("log read, raw form (hex dump)", ms, wire, ok);

    // The report alone, from the reply's bytes.
    Bytes reply = log.ReplyData();
    LogReportInputs in = MixedLogInputs();
    ms = BenchTimeMs(
        [&] {
            return !BuildLogReport(in, reply.data(), static_cast<long>(reply.size())).empty();
        },
        3, &ok);
    double before = HeapMb();
    wxString report = BuildLogReport(in, reply.data(), static_cast<long>(reply.size()));
    double held = HeapMb() - before;
    std::printf("  report alone: %.1f ms; %zu characters, %.1f MB held while it lives "
                "(%.1f MB as cp1252)\n",
                ms, report.length(), held, report.length() / (1024.0 * 1024.0));
}
