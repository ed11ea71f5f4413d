// Decoding of log records, water-change entries and the reply layout.
#include <gtest/gtest.h>

#include <random>

#include "FakeLogDevice.h"
#include "LogReport.h"

using Log = FakeLogDevice;

namespace {
// Decodes one eight-byte record. With no listed pointer, a skipped record fails the test; with
// one, the skip flag goes back to the caller instead, so skip tests can pass. The record is
// returned either way, even when DecodeLogRecord refused it.
LogRecord Decode(const Bytes& b, bool optionFitted = false, bool* listed = nullptr) {
    LogRecord r;
    bool ok = DecodeLogRecord(b.data(), optionFitted, &r);
    if (listed) *listed = ok;
    EXPECT_TRUE(listed || ok) << "record skipped";
    return r;
}

// Checks the type and the month, day and hour that every record type shares. Log::Head is given as
// month, day, hour, so {5, 4, 12} means month 5, day 4, hour 12.
void ExpectHead(const LogRecord& r, long type, const Log::Head& h) {
    EXPECT_EQ(r.lType, type);
    EXPECT_EQ(r.lMonth, h.month);
    EXPECT_EQ(r.lDay, h.day);
    EXPECT_EQ(r.lHour, h.hour);
}
}

TEST(LogDecode, ExampleRecords) {
    LogRecord s = Decode({0x15, 0x61, 0x1C, 0x01, 0, 0, 0, 0});
    ExpectHead(s, LOG_STATUS, {5, 4, 12});
    EXPECT_EQ(s.lMinute, 28);
    EXPECT_EQ(s.lSecond, 4);

    LogRecord m = Decode({0x04, 0x09, 0x1C, 0x03, 0, 0, 0, 0});
    ExpectHead(m, LOG_MESSWERTE, {1, 4, 1});
    EXPECT_EQ(m.lTemperature, -284); // sign and magnitude, not two's complement
}

TEST(LogDecode, FieldsAndBitOrders) {
    // Hand-packed bytes, each field a distinct pattern, so a shifted or
    // swapped field shows.
    // Measurement: magnitude 0x1A5 (421), sign clear, pH 0x2F1 (753),
    // conductivity units 0xBEEF, option 0x9C3.
    LogRecord m = Decode({0x04, 0x09, 0xA5, 0xC5, 0xFB, 0xEE, 0x3B, 0x9C});
    EXPECT_EQ(m.lTemperature, 421);
    EXPECT_EQ(m.lPh, 753);
    // The conductivity field counts steps of two, so the field 0xBEEF (48879) decodes as 97758.
    EXPECT_EQ(m.lConductivity, 2 * 0xBEEF);
    // Without the optional sensor the 12-bit option field is a signed deviation: 0x9C3 is 2499,
    // which is at or above 2048, so it becomes 2499 - 4096 = -1597. With the sensor fitted, as on
    // the next line, the raw 2499 is kept.
    EXPECT_EQ(m.lOption, 0x9C3 - 4096);
    EXPECT_EQ(Decode({0x04, 0x09, 0xA5, 0xC5, 0xFB, 0xEE, 0x3B, 0x9C}, true).lOption, 0x9C3);

    // Status: output byte, B byte, then sockets low byte first.
    LogRecord s = Decode({0x15, 0x61, 0xFF, 0xFF, 0x81, 0x42, 0x34, 0x12});
    // Byte 2 is 0xFF, but the minute takes only its low six bits, giving 63. The second also reads
    // 63, so a time out of range is still listed rather than refused.
    EXPECT_EQ(s.lMinute, 63 & 0x3F);
    EXPECT_EQ(s.lSecond, 63);
    EXPECT_EQ(s.lOutputs, 0x81);
    EXPECT_EQ(s.lStateB, 0x42);
    EXPECT_EQ(s.lSwitches, 0x1234);

    // System: log count 12 bits from the high nibble of byte 3, run hours low byte first.
    LogRecord y = Decode({0x17, 0x61, 0x05, 0x70, 0xAB, 0x81, 0x10, 0x27});
    EXPECT_EQ(y.lMinute, 5);
    EXPECT_EQ(y.lSecond, 0);
    // 0xAB7 is byte 4 (0xAB) shifted up four bits with the high nibble of byte 3 (7) below it. The
    // run hours 0x2710, taken from bytes 6 and 7 low first, are 10000.
    EXPECT_EQ(y.lLogCount, 0xAB7);
    EXPECT_EQ(y.lEvents, 0x81);
    EXPECT_EQ(y.lRunHours, 10000);
}

TEST(LogDecode, PhOutsideRangeIsNoValue) {
    struct {
        long field, want;
    } cases[] = {{0, 0}, {376, 0}, {377, 377}, {755, 755}, {1023, 1023}};
    for (const auto& c : cases) {
        Log::Mess m{{3, 7, 9}, 250, c.field, 1000, 0};
        EXPECT_EQ(Decode(Log::Record(m)).lPh, c.want) << c.field;
    }
}

TEST(LogDecode, OptionFieldBySensorBit) {
    struct {
        long field, deviation, raw;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2047, 2047, 2047}, {2048, -2048, 2048}, {4095, -1, 4095}};
    for (const auto& c : cases) {
        Bytes b = Log::Record(Log::Mess{{3, 7, 9}, 0, 0, 0, c.field});
        EXPECT_EQ(Decode(b, false).lOption, c.deviation) << c.field;
        EXPECT_EQ(Decode(b, true).lOption, c.raw) << c.field;
    }
}

// Every type from generated fields, edge values and random ones.
TEST(LogDecode, GeneratedRecordsOfEveryType) {
    // A fixed seed keeps the 200 random heads and field values the same on every run, so a failure
    // can be reproduced.
    std::mt19937 rng(7);
    auto any = [&rng](long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng); };
    std::vector<Log::Head> heads = {{1, 4, 0}, {12, 31, 23}, {1, 1, 1}, {7, 15, 12}};
    for (int i = 0; i < 200; ++i) heads.push_back({any(1, 12), any(4, 31), any(0, 23)});

    for (const Log::Head& h : heads) {
        SCOPED_TRACE(testing::Message() << h.month << "/" << h.day << " " << h.hour);
        // pH fields start at 377 because lower ones decode as no value. Conductivity is drawn even
        // because the decoder doubles a stored field. The option is checked with the sensor fitted
        // so its raw field comes back.
        Log::Mess m{h, any(-511, 511), any(377, 1023), 2 * any(0, 65535), any(0, 4095)};
        LogRecord r = Decode(Log::Record(m), true);
        ExpectHead(r, LOG_MESSWERTE, h);
        EXPECT_EQ(r.lTemperature, m.temperature);
        EXPECT_EQ(r.lPh, m.phField);
        EXPECT_EQ(r.lConductivity, m.conductivity);
        EXPECT_EQ(r.lOption, m.optionField);
        // ucHead keeps the record's first two raw bytes unchanged.
        EXPECT_EQ(r.ucHead[0], Log::Record(m)[0]);
        EXPECT_EQ(r.ucHead[1], Log::Record(m)[1]);

        Log::Status s{h, any(0, 59), any(0, 59), any(0, 255), any(0, 255), any(0, 65535)};
        r = Decode(Log::Record(s));
        ExpectHead(r, LOG_STATUS, h);
        EXPECT_EQ(r.lMinute, s.minute);
        EXPECT_EQ(r.lSecond, s.second);
        EXPECT_EQ(r.lOutputs, s.outputs);
        EXPECT_EQ(r.lStateB, s.stateB);
        EXPECT_EQ(r.lSwitches, s.switches);

        // The first light is drawn from 1 so at least one light is on. A dimmer record with every
        // light off is skipped, and Decode without a flag would then fail.
        Log::Dimmer d{h, any(0, 59), {any(1, 127), any(0, 127), any(0, 127), any(0, 127),
                                      any(0, 127), any(0, 127)}};
        r = Decode(Log::Record(d));
        ExpectHead(r, LOG_DIMMER, h);
        EXPECT_EQ(r.lMinute, d.minute);
        for (int n = 0; n < 6; ++n) EXPECT_EQ(r.lLight[n], d.light[n]) << "light " << n + 1;

        Log::System y{h, any(0, 59), any(0, 59), any(0, 4095), any(0, 255), any(0, 65535)};
        r = Decode(Log::Record(y));
        ExpectHead(r, LOG_SYSTEM, h);
        EXPECT_EQ(r.lMinute, y.minute);
        EXPECT_EQ(r.lSecond, y.second);
        EXPECT_EQ(r.lLogCount, y.logCount);
        EXPECT_EQ(r.lEvents, y.events);
        EXPECT_EQ(r.lRunHours, y.runHours);
    }
    // Each light alone, at its largest value, lands in its own field.
    for (int n = 0; n < 6; ++n) {
        // A light of 127 set alone catches a field that spills into a neighbour or into the
        // minute.
        Log::Dimmer d{{2, 9, 8}, 59, {0, 0, 0, 0, 0, 0}};
        d.light[n] = 127;
        LogRecord r = Decode(Log::Record(d));
        for (int j = 0; j < 6; ++j) EXPECT_EQ(r.lLight[j], j == n ? 127 : 0) << n << " " << j;
        EXPECT_EQ(r.lMinute, 59);
    }
}

// Head bytes decide listing whatever the data: a first byte of 0x00 to 0x03 or 0xFF, or a second
// byte of 0x00 or 0xFF, is not listed; other heads are.
TEST(LogDecode, SkipRules) {
    struct {
        unsigned char b0, b1;
        bool listed;
    } cases[] = {{0x00, 0x61, false}, {0x01, 0x61, false}, {0x02, 0x61, false},
                 {0x03, 0x61, false}, {0xFF, 0x61, false}, {0x15, 0x00, false},
                 {0x15, 0xFF, false}, {0x04, 0x01, true},  {0xFE, 0xFE, true},
                 {0x07, 0x08, true}};
    for (const auto& c : cases) {
        bool listed;
        LogRecord r;
        // DecodeLogRecord is called directly so the skip flag is read without the Decode wrapper's
        // expectation.
        listed = DecodeLogRecord(Bytes({c.b0, c.b1, 1, 2, 3, 4, 5, 6}).data(), false, &r);
        EXPECT_EQ(listed, c.listed) << std::hex << int(c.b0) << " " << int(c.b1);
    }
    // Starting at true shows that Decode really cleared the flag for the all-off dimmer record.
    bool listed = true;
    Decode(Log::Record(Log::Dimmer{{3, 12, 8}, 15, {0, 0, 0, 0, 0, 0}}), false, &listed);
    EXPECT_FALSE(listed) << "a dimmer record with every light off";
    Decode(Log::Record(Log::Dimmer{{3, 12, 8}, 15, {0, 0, 0, 0, 0, 1}}), false, &listed);
    EXPECT_TRUE(listed);
    // A measurement of all zeros is a measurement.
    Decode(Log::Record(Log::Mess{{3, 12, 8}, 0, 0, 0, 0}), false, &listed);
    EXPECT_TRUE(listed);
}

TEST(LogDecode, WaterChangeEntries) {
    WaterChangeEntry e;
    // The date packs day | month << 5 | year << 9, with the year counted from 2000. Time 1 gives
    // second 2 because the time field counts two-second steps.
    ASSERT_TRUE(DecodeWaterChange(Log::WaterChangeRaw((1 | 7 << 5 | 14 << 9), 1).data(), 2014, &e));
    EXPECT_EQ(e.lDay, 1);
    EXPECT_EQ(e.lMonth, 7);
    EXPECT_EQ(e.lYear, 14);
    EXPECT_EQ(e.lHour, 0);
    EXPECT_EQ(e.lMinute, 0);
    EXPECT_EQ(e.lSecond, 2);
    // 43199 steps are 86398 seconds, which is 23:59:58, the last time that fits in a day; 43200
    // (24:00:00) is refused below.
    ASSERT_TRUE(DecodeWaterChange(Log::WaterChangeRaw((31 | 12 << 5 | 99 << 9), 43199).data(), 2099, &e));
    EXPECT_EQ(e.lDay, 31);
    EXPECT_EQ(e.lMonth, 12);
    EXPECT_EQ(e.lYear, 99);
    EXPECT_EQ(e.lHour, 23);
    EXPECT_EQ(e.lMinute, 59);
    EXPECT_EQ(e.lSecond, 58);

    // Entries of all ones or all zeros are refused, as are a year after the PC's year, year 0, a
    // month outside 1..12, day 0 and time 43200. A year field of 100 is refused even when the PC's
    // year, 2200, is later.
    struct {
        long date, time, year;
        bool listed;
    } cases[] = {
        {0xFFFF, 0xFFFF, 2030, false},
        {0, 0, 2030, false},
        {5 | 3 << 5 | 15 << 9, 0, 2015, true},
        {5 | 3 << 5 | 16 << 9, 0, 2015, false}, // later than the PC's year
        {5 | 3 << 5 | 0 << 9, 0, 2015, false},  // year 2000
        {5 | 13 << 5 | 15 << 9, 0, 2015, false},
        {5 | 0 << 5 | 15 << 9, 0, 2015, false},
        {0 | 3 << 5 | 15 << 9, 0, 2015, false},
        {5 | 3 << 5 | 15 << 9, 43200, 2015, false}, // 24:00:00
        {5 | 3 << 5 | 100 << 9, 0, 2200, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeWaterChange(Log::WaterChangeRaw(c.date, c.time).data(), c.year, &e),
                  c.listed)
            << std::hex << c.date << " " << std::dec << c.time;
    }
}

TEST(LogDecode, ReplyLayout) {
    // The count bytes 0x00 0x02 read as 2, so the high byte comes first. The layout is two count
    // bytes, eight bytes per record and a 16-byte water-change block: 2 + 16 + 16 = 34.
    Bytes reply = {0x00, 0x02};
    reply.resize(2 + 16 + 16, 0x11);
    struct {
        long len, count;
        bool complete;
    } cases[] = {{0, -1, false}, {1, -1, false}, {2, 2, false}, {33, 2, false},
                 {34, 2, true},  {35, 2, false}}; // a byte more than its records: not whole either
    reply.push_back(0x22);
    // Below two bytes no count is read (-1). From two bytes on the count is read, and only the
    // exact length 34 is complete.
    for (const auto& c : cases) {
        LogReplyLayout l = InspectLogReply(reply.data(), c.len);
        EXPECT_EQ(l.lCount, c.count) << c.len;
        EXPECT_EQ(l.bComplete, c.complete) << c.len;
    }
    Bytes empty = {0x00, 0x00};
    empty.resize(18, 0xFF);
    // An empty log is 18 bytes: the count of 0 plus the water-change block.
    EXPECT_TRUE(InspectLogReply(empty.data(), 18).bComplete);
    EXPECT_EQ(InspectLogReply(empty.data(), 18).lCount, 0);
    EXPECT_FALSE(InspectLogReply(nullptr, 0).bComplete);
    Bytes full = {0xFF, 0xFF};
    EXPECT_EQ(InspectLogReply(full.data(), 2).lCount, 65535);
    // 2 + 65535 × 8 + 16 = 524298, the largest reply.
    EXPECT_EQ(LOG_REPLY_BYTES(65535L), 524298L);
}

TEST(LogDecode, WholeReplyGivesTheListedRecordsAndValidEntries) {
    const Bytes ww = Log::WaterChange(1, 7, 14, 10, 30, 0);
    Bytes block = ww;
    block.resize(16, 0xFF); // three entries never set
    const Bytes reply = Log::Reply({Log::Record(Log::Mess{{3, 12, 8}, 250, 700, 500, 0}),
                                    Log::Record(Log::Dimmer{{3, 12, 8}, 15, {0, 0, 0, 0, 0, 0}}),
                                    Log::Record(Log::System{{3, 12, 9}, 1, 2, 3, 0x81, 4})},
                                   block);
    // The last argument, 2014, is the PC's year, which bounds the water-change years.
    LogReply r = DecodeLogReply(reply.data(), static_cast<long>(reply.size()), false, 2014);
    EXPECT_TRUE(r.layout.bComplete);
    EXPECT_EQ(r.layout.lCount, 3);
    ASSERT_EQ(r.records.size(), 2u); // the dimmer record with every light off is skipped
    EXPECT_EQ(r.records[0].lType, LOG_MESSWERTE);
    EXPECT_EQ(r.records[0].lTemperature, 250);
    EXPECT_EQ(r.records[1].lType, LOG_SYSTEM);
    EXPECT_EQ(r.records[1].lEvents, 0x81);
    // The three entries filled with 0xFF are refused like the all-ones case, leaving only the set
    // one.
    ASSERT_EQ(r.waterChanges.size(), 1u);
    EXPECT_EQ(r.waterChanges[0].lMonth, 7);
    EXPECT_EQ(r.waterChanges[0].lMinute, 30);

    // A reply one byte short decodes nothing.
    r = DecodeLogReply(reply.data(), static_cast<long>(reply.size()) - 1, false, 2014);
    // Completeness is checked first: without it no record is decoded, though all three records are
    // still whole in the shorter buffer.
    EXPECT_FALSE(r.layout.bComplete);
    EXPECT_TRUE(r.records.empty());
    EXPECT_TRUE(r.waterChanges.empty());
}
