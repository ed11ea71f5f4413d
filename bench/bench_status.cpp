// Status reads against the paced fake controller.
#include "Bench.h"
#include "FakeStatusDevice.h"
#include "Korvane-Interface.h"

namespace {
// Per block: command, echo, ACK, command again, data, END; one burst.
size_t BlockWire(size_t data) { return 5 + data; }
}

KORVANE_BENCH(StatusBench, 10) {
    FakeController fake;
    fake.SetPaced(true);
    FakeStatusDevice dev(fake);
    Korvane_Interface k;
    k.lComTimeOut = kBenchTimeOutMs;
    const wxString port = wxString::FromUTF8(fake.Path().c_str());
    const double gap = GapWaitMs(kBenchTimeOutMs);

    // Clock, state, measurements, lights.
    BenchTiming t = BenchTime([&] { return !k.Korvane_ReadStatus(port, true).empty(); }, 5, &fake);
    BenchLinkRow("full status poll (4 blocks)", t, BlockWire(8) + BlockWire(11) + BlockWire(8) + BlockWire(32),
                 4 * gap, "4 bursts");
    // Clock and ident, as the port check's probe.
    t = BenchTime(
        [&] {
            k.lStatusCycle = 0;
            return !k.Korvane_ReadStatus(port, false).empty();
        },
        5, &fake);
    BenchLinkRow("status probe (2 blocks)", t, BlockWire(8) + BlockWire(23), 2 * gap, "2 bursts");
}
