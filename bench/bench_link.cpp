// Framing alone: a key command against the paced fake controller, and the hex
// dump of a whole receive buffer (the log's raw form).
#include <cstdio>

#include "Bench.h"
#include "Korvane-Interface.h"
#include "StatusDecode.h"

KORVANE_BENCH(FramingBench, 50) {
    FakeController fake;
    fake.SetPaced(true);
    Korvane_Interface k;
    k.lComTimeOut = kBenchTimeOutMs;
    const wxString port = wxString::FromUTF8(fake.Path().c_str());

    // Command, echo, ACK, command again, END: one burst.
    BenchTiming t = BenchTime([&] { return k.Korvane_SendSimpleCmd(port, CMD_KEY_F1); }, 10, &fake);
    BenchLinkRow("key command (F1)", t, 5, GapWaitMs(kBenchTimeOutMs), "1 burst");

    Bytes buffer(COMPORT_BUFFER_SIZE);
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<unsigned char>(i * 31);
    t = BenchTime([&] { return HexDump(buffer.data(), buffer.size()).length() > 0; }, 3);
    char value[32];
    std::snprintf(value, sizeof value, "%.2f ms", t.ms);
    BenchPlainRow("hex dump of a full receive buffer", value, "525,312 bytes, as the log's raw form shows them", t.ok);
}
