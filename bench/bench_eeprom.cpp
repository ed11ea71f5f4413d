// Whole configuration read (one 257-byte burst) and write (233 bytes and the
// checksum, each waiting for its echo) against the fake controller's EEPROM.
#include <cstdio>

#include "Bench.h"
#include "FakeEepromDevice.h"
#include "Korvane-Interface.h"

KORVANE_BENCH(EepromBench) {
    FakeController fake;
    FakeEepromDevice eeprom(fake);
    Bytes e(FakeEepromDevice::kSize);
    for (size_t i = 0; i < e.size(); ++i) e[i] = static_cast<unsigned char>(i * 37 + 11);
    eeprom.SetEeprom(FakeEepromDevice::WithChecksum(e));
    Korvane_Interface k;
    k.fFirmwareVersion = 201.008f;
    wxString port = wxString::FromUTF8(fake.Path().c_str());

    // cmd, echo, ACK, cmd, 256 bytes, END
    const size_t readWire = 4 + 257;
    // cmd, echo, ACK, cmd, 234 bytes with their echoes, checksum, END
    const size_t writeWire = 4 + 2 * 234 + 2;
    const long timeouts[] = {50, 10};
    for (long t : timeouts) {
        k.lComTimeOut = t;
        bool ok;
        char what[64];
        double ms = BenchTimeMs([&] { return k.Korvane_ReadIntE2(port); }, 10, &ok);
        std::snprintf(what, sizeof(what), "EEPROM read, timeout %li ms", t);
        BenchLine(what, ms, readWire, ok);
        ms = BenchTimeMs([&] { return k.Korvane_WriteIntE2(port); }, t >= 50 ? 1 : 3, &ok);
        std::snprintf(what, sizeof(what), "EEPROM write, timeout %li ms", t);
        BenchLine(what, ms, writeWire, ok);
    }
    std::printf("  (each echo of the write ends its receive t/2 after it arrived: the write\n"
                "   costs about 234 x t/2 beyond the wire time)\n");
}
