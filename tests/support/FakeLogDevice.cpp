/*
 * Builds 8-byte log records by packing each field, lowest bit first, and keeps a list of records
 * and the 16-byte water-change block under mu_. The read handler answers a 16-bit count, every
 * record and the block. The reset handler takes one selector byte, logs it, and clears the records
 * only for selector 0. It then runs the OnReset hook and sends END_BYTE. The random and full fills
 * use the same record builders, so tests see records in exactly the shape the device stores them.
 */
#include "FakeLogDevice.h"

#include <random>
#include <utility>

namespace {
const unsigned char kReadLog = 0xE9;
const unsigned char kResetLog = 0xEA;

// The device stores each record as fields packed one after the other from
// bit 0 of byte 0 upwards.
Bytes Pack(std::initializer_list<std::pair<long, int>> fields) {
    // In every Record overload the field widths add up to 64 bits. For example Mess is
    // 16+9+1+10+16+12, which fills all 8 bytes. A value wider than its field keeps only its low
    // bits.
    Bytes out(8, 0);
    int bit = 0;
    for (const auto& f : fields) {
        for (int i = 0; i < f.second; ++i, ++bit) {
            // Bit n of the record lands in byte n/8, bit n%8: bit 11 is bit 3 of byte 1.
            if ((f.first >> i) & 1) out[bit / 8] |= static_cast<unsigned char>(1u << (bit % 8));
        }
    }
    return out;
}

Bytes WithHead(long type, const FakeLogDevice::Head& h, Bytes body) {
    // The head takes 2+4+5+5 = 16 bits, exactly bytes 0 and 1, which each record reserves with a
    // zero field. Byte 1 holds day bits 2 to 4 and the hour, so it is zero when the hour is 0 and
    // the day is below 4.
    Bytes head = Pack({{type, 2}, {h.month, 4}, {h.day, 5}, {h.hour, 5}});
    body[0] = head[0];
    body[1] = head[1];
    return body;
}
}

Bytes FakeLogDevice::Record(const Mess& m) {
    // Sign and magnitude, not two's complement: -25 stores 25 and sets the sign bit.
    long magnitude = m.temperature < 0 ? -m.temperature : m.temperature;
    return WithHead(0, m.head,
                    Pack({{0, 16},
                          {magnitude, 9},
                          {m.temperature < 0 ? 1 : 0, 1},
                          {m.phField, 10},
                          {m.conductivity / 2, 16},
                          {m.optionField, 12}}));
}

Bytes FakeLogDevice::Record(const Status& s) {
    return WithHead(1, s.head,
                    Pack({{0, 16},
                          {s.minute, 6},
                          {s.second, 6},
                          {0, 4},
                          {s.outputs, 8},
                          {s.stateB, 8},
                          {s.switches, 16}}));
}

Bytes FakeLogDevice::Record(const Dimmer& d) {
    return WithHead(2, d.head,
                    Pack({{0, 16},
                          {d.minute, 6},
                          {d.light[0], 7},
                          {d.light[1], 7},
                          {d.light[2], 7},
                          {d.light[3], 7},
                          {d.light[4], 7},
                          {d.light[5], 7}}));
}

Bytes FakeLogDevice::Record(const System& s) {
    return WithHead(3, s.head,
                    Pack({{0, 16},
                          {s.minute, 6},
                          {s.second, 6},
                          {s.logCount, 12},
                          {s.events, 8},
                          {s.runHours, 16}}));
}

Bytes FakeLogDevice::WaterChangeRaw(long date, long time) {
    return {static_cast<unsigned char>(date >> 8), static_cast<unsigned char>(date),
            static_cast<unsigned char>(time >> 8), static_cast<unsigned char>(time)};
}

Bytes FakeLogDevice::WaterChange(long day, long month, long year, long hour, long minute,
                                 long second) {
    // Time counts in 2-second steps, so an odd second is dropped: 12:30:45 gives 12*1800 + 30*30 +
    // 22 = 22522.
    return WaterChangeRaw(day | (month << 5) | (year << 9), hour * 1800 + minute * 30 + second / 2);
}

FakeLogDevice::FakeLogDevice(FakeController& fc) : waterChange_(NoWaterChanges()) {
    // The handlers capture this, so they read the live log at each exchange.
    fc.SetHandler(kReadLog, [this](FakeController::Session& s) {
        Bytes data = ReplyData(); // ready before the ack, so the reply follows without a gap
        if (s.Ack()) s.Reply(data);
    });
    fc.SetHandler(kResetLog, [this](FakeController::Session& s) {
        if (!s.Ack()) return;
        Bytes which;
        if (!s.TakeData(1, &which)) return;
        // The hook is copied under the lock and called after it is released. Because std::mutex is
        // not recursive, this lets the hook call back into this log, Count for example, without
        // deadlock.
        std::function<void(long)> after;
        {
            std::lock_guard<std::mutex> l(mu_);
            resets_.push_back(which[0]);
            // Any other selector is only recorded.
            if (which[0] == 0) records_.clear();
            after = onReset_;
        }
        if (after) after(which[0]);
        // END_BYTE follows the hook, so whatever the hook changed is in place before the PC sees
        // the exchange end.
        s.End();
    });
}

void FakeLogDevice::Clear() {
    std::lock_guard<std::mutex> l(mu_);
    records_.clear();
}

void FakeLogDevice::Add(const Bytes& record) {
    std::lock_guard<std::mutex> l(mu_);
    records_.push_back(record);
}

void FakeLogDevice::SetWaterChange(int i, const Bytes& entry) {
    std::lock_guard<std::mutex> l(mu_);
    // Entry i fills bytes 4i to 4i+3 of the block, so i runs from 0 to 3.
    for (int k = 0; k < 4; ++k) waterChange_[4 * i + k] = entry[k];
}

void FakeLogDevice::AddRandom(long n, uint32_t seed) {
    // The same seed always yields the same records.
    std::mt19937 rng(seed);
    auto any = [&rng](long lo, long hi) {
        return std::uniform_int_distribution<long>(lo, hi)(rng);
    };
    for (long i = 0; i < n; ++i) {
        Head h{any(1, 12), any(1, 31), any(0, 23)};
        if (h.hour == 0 && h.day < 4) h.day += 4; // byte 1 would be 0: a record the reader skips
        // The record types rotate with the index: Mess, Status, Dimmer, System.
        switch (i % 4) {
        case 0:
            // Conductivity is drawn even, up to 131070, so halving it into 16 bits loses nothing.
            Add(Record(Mess{h, any(-511, 511), any(0, 1023), 2 * any(0, 65535), any(0, 4095)}));
            break;
        case 1:
            Add(Record(Status{h, any(0, 59), any(0, 59), any(0, 255), any(0, 255), any(0, 65535)}));
            break;
        case 2: {
            // light[0] is at least 1, so every random dimmer record has a light on.
            Dimmer d{h, any(0, 59), {any(1, 100), any(0, 100), any(0, 100), any(0, 100),
                                     any(0, 100), any(0, 127)}};
            Add(Record(d));
            break;
        }
        default:
            Add(Record(System{h, any(0, 59), any(0, 59), any(0, 4095), any(0, 255), any(0, 65535)}));
            break;
        }
    }
}

void FakeLogDevice::FillFull(uint32_t seed) {
    Clear();
    Head h{12, 31, 23};
    // Head month 1, day 4, hour 0 is the smallest head whose byte 1 is not zero.
    Add(Record(Mess{Head{1, 4, 0}, 0, 0, 0, 0}));
    Add(Record(Mess{h, -511, 1023, 131070, 4095}));
    Add(Record(Mess{h, 511, 377, 2, 2048}));
    Add(Record(Status{h, 59, 59, 255, 255, 65535}));
    Add(Record(Dimmer{h, 59, {127, 127, 127, 127, 127, 127}}));
    Add(Record(System{h, 59, 59, 4095, 255, 65535}));
    // Six fixed records are already in, so 65529 random ones follow.
    AddRandom(kMaxRecords - Count(), seed);
}

long FakeLogDevice::Count() {
    std::lock_guard<std::mutex> l(mu_);
    return static_cast<long>(records_.size());
}

Bytes FakeLogDevice::Reply(const std::vector<Bytes>& records, const Bytes& waterChange) {
    Bytes out;
    // 2 count bytes, 8 per record and the 16-byte block.
    out.reserve(2 + 8 * records.size() + 16);
    out.push_back(static_cast<unsigned char>(records.size() >> 8));
    out.push_back(static_cast<unsigned char>(records.size()));
    for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
    out.insert(out.end(), waterChange.begin(), waterChange.end());
    return out;
}

Bytes FakeLogDevice::ReplyData() {
    std::lock_guard<std::mutex> l(mu_);
    return Reply(records_, waterChange_);
}

void FakeLogDevice::OnReset(std::function<void(long)> f) {
    std::lock_guard<std::mutex> l(mu_);
    onReset_ = std::move(f);
}

std::vector<long> FakeLogDevice::Resets() {
    std::lock_guard<std::mutex> l(mu_);
    return resets_;
}
