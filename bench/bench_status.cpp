// Status read against the fake controller, and the hex dump of a whole log buffer.
#include <chrono>
#include <cstdio>

#include "Bench.h"
#include "FakeStatusDevice.h"
#include "Korvane-Interface.h"
#include "StatusDecode.h"

KORVANE_BENCH(StatusBench) {
    FakeController fake;
    FakeStatusDevice dev(fake);
    Korvane_Interface k;
    k.lComTimeOut = 50;
    wxString port = wxString::FromUTF8(fake.Path().c_str());
    bool ok;

    // Each block: cmd, echo, ACK, cmd, data, END.
    double ms = BenchTimeMs([&] { return !k.Korvane_ReadStatus(port, true).empty(); }, 5, &ok);
    BenchLine("full status read (4 blocks)", ms, 4 * 4 + (8 + 11 + 8 + 32) + 4, ok);
    ms = BenchTimeMs(
        [&] {
            k.lStatusCycle = 0;
            return !k.Korvane_ReadStatus(port, false).empty();
        },
        5, &ok);
    BenchLine("short status read (probe)", ms, 2 * 4 + (8 + 23) + 2, ok);

    Bytes log(COMPORT_BUFFER_SIZE);
    for (size_t i = 0; i < log.size(); ++i) log[i] = static_cast<unsigned char>(i * 31);
    ms = BenchTimeMs([&] { return HexDump(log.data(), log.size()).length() > 0; }, 3, &ok);
    std::printf("  hex dump of %zu bytes: %.1f ms\n", log.size(), ms);
}
