// The fake controller's internal EEPROM: 256 bytes, the last one the checksum
// (low 8 bits of the sum of bytes 0 to 254). 0xE7 answers the whole EEPROM
// and END_BYTE; 0xE8 takes bytes 0 to 232 and the PC's checksum, each echoed,
// answers its own checksum of the bytes it took and END_BYTE, and stores them
// when both checksums agree. FakeController::Misbehave(0xE8, WrongDataEcho, i)
// corrupts the echo of byte i (233 is the checksum), StopAfterData stops
// echoing half way.
#pragma once
#include <memory>
#include <mutex>

#include "FakeController.h"

class Korvane_Interface;

class FakeEepromDevice {
public:
    static const size_t kSize = 256;
    static const size_t kWriteCount = 233; // addresses 0 to 232
    explicit FakeEepromDevice(FakeController& fc);

    // The low 8 bits of the sum of bytes 0 to 254.
    static unsigned char Checksum(const Bytes& eeprom);
    // Byte 255 := the checksum of the rest.
    static Bytes WithChecksum(Bytes eeprom);
    // The EEPROM bytes of a protocol object's value image, checksum included.
    static Bytes ImageBytes(const Korvane_Interface& k);

    // Sets all 256 bytes as given, checksum byte included.
    void SetEeprom(const Bytes& eeprom);
    Bytes Eeprom();
    // The checksum byte the device answers a write with is off by this much.
    void SetChecksumReplyDelta(int delta);
    // Writes the device stored.
    int StoredWrites();

private:
    struct State {
        std::mutex mu;
        Bytes eeprom = Bytes(kSize, 0);
        int delta = 0;
        int stored = 0;
    };
    std::shared_ptr<State> st_ = std::make_shared<State>();
};
