/*
 * Fakes the controller's EEPROM read (0xE7) and write (0xE8) on a FakeController. The image, the
 * reply delta and the count of stored writes sit in one State behind one mutex, shared by the test
 * and the handlers. A read answers all 256 bytes. A write takes 233 bytes plus the PC's checksum
 * and answers the device's own checksum shifted by the delta. It stores the bytes only when the
 * two checksums agree and the delta is zero. The static helpers build images with a valid last
 * byte, including one from a protocol object's parameter table.
 */
#include "FakeEepromDevice.h"

#include "Korvane-Interface.h"

namespace {
// A device that lost the thread of a transfer takes what still comes without
// answering, until the PC has given up.
void SwallowUntilQuiet(FakeController::Session& s) {
    unsigned char b;
    // Each byte restarts the 300 ms wait, so this returns only after a 300 ms silence from the PC.
    while (s.ReadByte(&b, 300)) {
    }
}
}

FakeEepromDevice::FakeEepromDevice(FakeController& fc) {
    // The handlers hold their own reference, so the State stays alive even after this object is
    // gone.
    std::shared_ptr<State> st = st_;
    fc.SetHandler(0xE7, [st](FakeController::Session& s) {
        if (!s.Ack()) return;
        Bytes out;
        {
            std::lock_guard<std::mutex> l(st->mu);
            out = st->eeprom;
        }
        s.Reply(out);
    });
    fc.SetHandler(0xE8, [st](FakeController::Session& s) {
        Bytes d;
        if (!s.Ack()) return;
        // 234 bytes: d[0..232] are data and d[233] is the PC's checksum.
        if (!s.TakeData(kWriteCount + 1, &d)) {
            SwallowUntilQuiet(s);
            return;
        }
        unsigned sum = 0;
        for (size_t i = 0; i < kWriteCount; ++i) sum += d[i];
        // Only the low 8 bits count: a sum of 0x1234 gives 0x34.
        const unsigned char own = static_cast<unsigned char>(sum);
        int delta;
        {
            std::lock_guard<std::mutex> l(st->mu);
            delta = st->delta;
        }
        // The delta wraps within a byte: own 0xFF with delta 1 answers 0x00.
        s.Reply({static_cast<unsigned char>(own + delta)});
        // A device that answers a wrong checksum does not store either.
        if (d[kWriteCount] != own || delta != 0) return;
        std::lock_guard<std::mutex> l(st->mu);
        // Only addresses 0 to 232 change; bytes 233 to 254 keep their old values but still enter
        // the new checksum.
        for (size_t i = 0; i < kWriteCount; ++i) st->eeprom[i] = d[i];
        st->eeprom = WithChecksum(st->eeprom);
        st->stored++;
    });
}

unsigned char FakeEepromDevice::Checksum(const Bytes& eeprom) {
    unsigned sum = 0;
    // Sums at most bytes 0 to 254; a shorter vector sums only what it has.
    for (size_t i = 0; i + 1 < kSize && i < eeprom.size(); ++i) sum += eeprom[i];
    return static_cast<unsigned char>(sum);
}

Bytes FakeEepromDevice::WithChecksum(Bytes eeprom) {
    eeprom.resize(kSize, 0);
    eeprom[kSize - 1] = Checksum(eeprom);
    return eeprom;
}

Bytes FakeEepromDevice::ImageBytes(const Korvane_Interface& k) {
    Bytes e(kSize, 0);
    // The table ends at the first entry whose lByteAnz is not positive.
    for (const Korvane_IntE2ParmStru* p = k.pE2Params; p->lByteAnz > 0; ++p) {
        // Numbers low byte first; the text kinds one value per character.
        const bool number = p->lByteAnz == 1 || p->lByteAnz == 2 || p->lByteAnz == 4;
        // Stopping below 255 keeps the checksum byte for WithChecksum.
        for (long i = 0; i < p->lByteAnz && p->lAddr + i < 255; ++i)
            e[p->lAddr + i] = static_cast<unsigned char>((number ? *p->plValue >> (8 * i) : p->plValue[i]) & 0xFF);
    }
    return WithChecksum(e);
}

void FakeEepromDevice::SetEeprom(const Bytes& eeprom) {
    std::lock_guard<std::mutex> l(st_->mu);
    st_->eeprom = eeprom;
    // Pads with zeros or cuts to 256 bytes; the checksum byte is kept as given, not recomputed.
    st_->eeprom.resize(kSize, 0);
}

Bytes FakeEepromDevice::Eeprom() {
    std::lock_guard<std::mutex> l(st_->mu);
    return st_->eeprom;
}

void FakeEepromDevice::SetChecksumReplyDelta(int delta) {
    std::lock_guard<std::mutex> l(st_->mu);
    st_->delta = delta;
}

int FakeEepromDevice::StoredWrites() {
    std::lock_guard<std::mutex> l(st_->mu);
    return st_->stored;
}
