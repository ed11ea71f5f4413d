// The one rule for a parameter's bytes: image slots, the value from the
// EEPROM bytes and the bytes from the value, on byte vectors alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "E2ParamCodec.h"
#include "Korvane-Interface.h"

namespace {
using Bytes = std::vector<unsigned char>;
using Values = std::vector<long>;

Korvane_IntE2ParmStru Descriptor(long type, long n) {
    Korvane_IntE2ParmStru p{};
    p.lByteAnz = n;
    p.lType = type;
    return p;
}

Bytes Distinct(long n, long seed) {
    Bytes b;
    for (long i = 0; i < n; ++i) b.push_back(static_cast<unsigned char>((seed * 31 + i * 97 + 0x80) & 0xFF));
    return b;
}
} // namespace

// Every row: its slots are those the image layout gives it, its bytes cover
// its addresses, and a value read from distinct bytes goes back out as the
// same bytes, low byte first for the numbers.
TEST(E2Codec, EveryTableRowReadsAndWritesItsOwnBytes) {
    Korvane_Interface k;
    ASSERT_EQ(k.lE2ParamAnz, 193);
    for (long i = 0; i < k.lE2ParamAnz; ++i) {
        const Korvane_IntE2ParmStru& p = k.pE2Params[i];
        SCOPED_TRACE(p.sName.utf8_str().data());
        const long at = static_cast<long>(p.plValue - k.lE2Values);
        const long next = i + 1 < k.lE2ParamAnz ? static_cast<long>(k.pE2Params[i + 1].plValue - k.lE2Values)
                                                 : E2_IMAGE_ANZ;
        EXPECT_EQ(E2SlotCount(p), next - at);
        EXPECT_TRUE(E2CanCarry(p));
        ASSERT_EQ(E2ByteCount(p), p.lByteAnz);
        const long nextAddr = i + 1 < k.lE2ParamAnz ? k.pE2Params[i + 1].lAddr : 255;
        EXPECT_EQ(p.lAddr + E2ByteCount(p), nextAddr);

        const Bytes bytes = Distinct(p.lByteAnz, i);
        Values value;
        ASSERT_TRUE(E2ValueFromBytes(p, bytes, &value));
        ASSERT_EQ(static_cast<long>(value.size()), E2SlotCount(p));
        if (p.lType == E2TYPE_TEXT) {
            for (long j = 0; j < p.lByteAnz; ++j) EXPECT_EQ(value[j], bytes[j]);
        } else {
            long want = 0;
            for (long j = p.lByteAnz - 1; j >= 0; --j) want = want * 256 + bytes[j];
            EXPECT_EQ(value[0], want);
        }
        for (long v : value) {
            EXPECT_TRUE(E2SlotValueFits(p, v));
            EXPECT_EQ(E2SlotValueHeld(p, v), v);
        }
        EXPECT_EQ(E2BytesFromValue(p, value), bytes);

        // Through the descriptor's own pointer into the image.
        std::copy(value.begin(), value.end(), p.plValue);
        EXPECT_EQ(E2ParamBytes(p), bytes);
    }
}

// Kinds and counts the table does not use: the byte kinds always one slot
// per byte (also at 2 or 4 bytes), numbers of 1, 2 or 4 bytes, nothing else.
TEST(E2Codec, KindsAndCountsBeyondTheTable) {
    struct Case {
        long type, n, slots;
        bool carried;
        Bytes bytes;
        Values value;
    } cases[] = {
        {E2TYPE_HEX, 1, 1, true, {0xFE}, {0xFE}},
        {E2TYPE_DEC, 2, 1, true, {0x48, 0x3F}, {0x3F48}},
        {E2TYPE_FIX1, 4, 1, true, {0x78, 0x56, 0x34, 0x12}, {0x12345678}},
        {E2TYPE_FIX2, 4, 1, true, {0xFF, 0xFF, 0xFF, 0xFF}, {0xFFFFFFFFL}},
        {E2TYPE_BOOL, 1, 1, true, {0x01}, {1}},
        {E2TYPE_BYTES, 2, 2, true, {0x41, 0xE4}, {0x41, 0xE4}},
        {E2TYPE_BYTES, 4, 4, true, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {E2TYPE_TEXT, 1, 1, true, {0x20}, {0x20}},
        {E2TYPE_BYTES_DASH, 3, 3, true, {0x1F, 0x2A, 0x03}, {0x1F, 0x2A, 0x03}},
        {E2TYPE_HEX_DASH, 2, 2, true, {0x00, 0xFF}, {0x00, 0xFF}},
        {E2TYPE_TEXT, 0, 0, true, {}, {}},
        {E2TYPE_HEX_DASH, -1, 0, true, {}, {}},
        {E2TYPE_HEX, 3, 1, false, {1, 2, 3}, {}},
        {E2TYPE_DEC, 8, 1, false, Bytes(8, 1), {}},
        {E2TYPE_HEX, 0, 1, false, {}, {}},
    };
    for (const Case& c : cases) {
        const Korvane_IntE2ParmStru p = Descriptor(c.type, c.n);
        SCOPED_TRACE("kind " + std::to_string(c.type) + ", " + std::to_string(c.n) + " bytes");
        EXPECT_EQ(E2SlotCount(p), c.slots);
        EXPECT_EQ(E2CanCarry(p), c.carried);
        EXPECT_EQ(E2ByteCount(p), static_cast<long>(c.carried ? c.bytes.size() : 0));
        Values value{-7};
        EXPECT_EQ(E2ValueFromBytes(p, c.bytes, &value), c.carried);
        if (c.carried) {
            EXPECT_EQ(value, c.value);
            EXPECT_EQ(E2BytesFromValue(p, c.value), c.bytes);
        } else {
            EXPECT_EQ(value, Values{-7}) << "no value for a count it cannot carry";
            EXPECT_TRUE(E2BytesFromValue(p, Values(c.slots, 1)).empty());
            EXPECT_FALSE(E2SlotValueFits(p, 0));
            EXPECT_EQ(E2SlotValueHeld(p, 5), 0) << "as the read leaves it";
        }
    }
    // The wrong number of bytes or values is refused, not padded or cut.
    const Korvane_IntE2ParmStru two = Descriptor(E2TYPE_HEX, 2);
    const Korvane_IntE2ParmStru three = Descriptor(E2TYPE_HEX_DASH, 3);
    Values value;
    EXPECT_FALSE(E2ValueFromBytes(two, {1}, &value));
    EXPECT_FALSE(E2ValueFromBytes(three, {1, 2, 3, 4}, &value));
    EXPECT_TRUE(E2BytesFromValue(two, {1, 2}).empty());
    EXPECT_TRUE(E2BytesFromValue(three, {1, 2}).empty());
    Korvane_IntE2ParmStru none = two;
    none.plValue = nullptr;
    EXPECT_TRUE(E2ParamBytes(none).empty());
}

// What fits a slot, and what the controller holds of what does not: its
// bytes read back. A fitting value and its cut form send the same bytes.
TEST(E2Codec, SlotValueRangesAndWhatIsHeld) {
    struct Case {
        long type, n, value;
        bool fits;
        long held;
    } cases[] = {
        {E2TYPE_TEXT, 12, -128, true, -128},  {E2TYPE_TEXT, 12, 255, true, 255},
        {E2TYPE_TEXT, 12, -129, false, 0x7F}, {E2TYPE_TEXT, 12, 256, false, 0},
        {E2TYPE_HEX_DASH, 3, -1, true, -1},   {E2TYPE_BYTES, 2, 0x1E4, false, 0xE4},
        {E2TYPE_HEX, 1, 255, true, 255},      {E2TYPE_HEX, 1, -1, false, 255},
        {E2TYPE_DEC, 1, 0x1234, false, 0x34}, {E2TYPE_DEC, 2, 65535, true, 65535},
        {E2TYPE_DEC, 2, 65536, false, 0},     {E2TYPE_HEX, 2, -2, false, 0xFFFE},
        {E2TYPE_FIX1, 4, -1, true, -1},       {E2TYPE_FIX1, 4, 0xFFFFFFFFL, true, 0xFFFFFFFFL},
        {E2TYPE_FIX2, 4, INT32_MIN, true, INT32_MIN},
        {E2TYPE_FIX2, 4, static_cast<long>(INT32_MIN) - 1, false, 0x7FFFFFFF},
        {E2TYPE_HEX, 4, 0x100000000L, false, 0}, {E2TYPE_BOOL, 1, LONG_MIN, false, 0},
    };
    for (const Case& c : cases) {
        const Korvane_IntE2ParmStru p = Descriptor(c.type, c.n);
        SCOPED_TRACE("kind " + std::to_string(c.type) + ", value " + std::to_string(c.value));
        EXPECT_EQ(E2SlotValueFits(p, c.value), c.fits);
        EXPECT_EQ(E2SlotValueHeld(p, c.value), c.held);
        EXPECT_TRUE(E2SlotValueFits(p, c.held));
        Values one(E2SlotCount(p), 0), cut(E2SlotCount(p), 0);
        one[0] = c.value;
        cut[0] = c.held;
        EXPECT_EQ(E2BytesFromValue(p, one), E2BytesFromValue(p, cut));
    }
}
