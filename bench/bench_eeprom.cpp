// Whole configuration read (one 257-byte burst) and write (233 bytes and the
// checksum, each waiting for its echo) against the paced fake controller.
#include <string>

#include "Bench.h"
#include "FakeEepromDevice.h"
#include "Korvane-Interface.h"

KORVANE_BENCH(EepromBench, 20) {
    FakeController fake;
    fake.SetPaced(true);
    FakeEepromDevice eeprom(fake);
    Bytes e(FakeEepromDevice::kSize);
    for (size_t i = 0; i < e.size(); ++i) e[i] = static_cast<unsigned char>(i * 37 + 11);
    eeprom.SetEeprom(FakeEepromDevice::WithChecksum(e));
    Korvane_Interface k;
    k.fFirmwareVersion = 201.008f;
    const wxString port = wxString::FromUTF8(fake.Path().c_str());
    const size_t sent = FakeEepromDevice::kWriteCount + 1; // the bytes and the checksum

    // Command, echo, ACK, command again, 256 bytes, END: one burst.
    const size_t readWire = 4 + FakeEepromDevice::kSize + 1;
    // Command, echo, ACK, command again; each byte and its echo; the
    // device's checksum and END.
    const size_t writeWire = 4 + 2 * sent + 2;
    // The command's answer; one echo per configuration byte; the checksum's
    // echo with the device's checksum and END.
    const size_t writeBursts = 1 + FakeEepromDevice::kWriteCount + 1;

    k.lComTimeOut = kBenchTimeOutMs;
    BenchTiming t = BenchTime([&] { return k.Korvane_ReadIntE2(port); }, 5, &fake);
    BenchLinkRow("configuration read", t, readWire, GapWaitMs(k.lComTimeOut), "1 burst");
    t = BenchTime([&] { return k.Korvane_WriteIntE2(port); }, 1, &fake);
    const std::string note = std::to_string(writeBursts) + " bursts: the echo waits are nearly all of it";
    BenchLinkRow("configuration write", t, writeWire, writeBursts * GapWaitMs(k.lComTimeOut), note);

    // The same write at a short timeout: the waits shrink with it.
    k.lComTimeOut = 10;
    t = BenchTime([&] { return k.Korvane_WriteIntE2(port); }, 3, &fake);
    BenchLinkRow("configuration write, t = 10 ms", t, writeWire, writeBursts * GapWaitMs(k.lComTimeOut),
                 std::to_string(writeBursts) + " bursts of 5 ms waits");
}
