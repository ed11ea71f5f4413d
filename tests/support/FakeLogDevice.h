// The controller's measurement log for the fake controller: holds records and
// the water-change block, answers the log read (0xE9) and reset (0xEA), and
// makes records of every type from their fields.
#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "FakeController.h"

class FakeLogDevice {
public:
    // Fields of the record head, shared by all types.
    struct Head {
        long month, day, hour;
    };
    struct Mess {
        Head head;
        long temperature; // tenths of a degree, signed; magnitude 0..511
        long phField;     // the raw 10-bit field
        long conductivity; // µS/cm, even, 0..131070
        long optionField; // the raw 12-bit field
    };
    struct Status {
        Head head;
        long minute, second;
        long outputs, stateB, switches;
    };
    struct Dimmer {
        Head head;
        long minute;
        long light[6];
    };
    struct System {
        Head head;
        long minute, second;
        long logCount, events, runHours;
    };

    static Bytes Record(const Mess& m);
    static Bytes Record(const Status& s);
    static Bytes Record(const Dimmer& d);
    static Bytes Record(const System& s);
    // A water-change entry from its date (year - 2000) and time of day.
    static Bytes WaterChange(long day, long month, long year, long hour, long minute, long second);
    // A water-change entry from the raw 16-bit date and time.
    static Bytes WaterChangeRaw(long date, long time);

    // A reply's data bytes: count (high byte first), records, water-change block.
    static Bytes Reply(const std::vector<Bytes>& records, const Bytes& waterChange);
    // The water-change block of a log that never saw one.
    static Bytes NoWaterChanges() { return Bytes(16, 0xFF); }

    // The largest number of records a reply can carry.
    static constexpr long kMaxRecords = 65535;

    // Installs the two handlers on fc; the log starts empty, the water-change
    // block unset (0xFF).
    explicit FakeLogDevice(FakeController& fc);

    void Clear();
    void Add(const Bytes& record);
    void SetWaterChange(int i, const Bytes& entry);
    // n random records of every type (valid heads, dimmer records with a light on).
    void AddRandom(long n, uint32_t seed);
    // Fills the log to kMaxRecords records, every type and edge values among them.
    void FillFull(uint32_t seed);

    long Count();
    // The reply this log gives now.
    Bytes ReplyData();
    // Selectors of the resets received, in order.
    std::vector<long> Resets();
    // Runs on the device's thread after each reset it took, with its selector
    // (a status device that counts the records can follow it).
    void OnReset(std::function<void(long)> f);

private:
    std::mutex mu_;
    std::vector<Bytes> records_;
    Bytes waterChange_;
    std::vector<long> resets_;
    std::function<void(long)> onReset_;
};
