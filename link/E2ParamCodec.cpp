/*
 * Translates one parameter's values between longs in the value image and its EEPROM bytes, low
 * byte first. SlotBytes fixes how many bytes stand behind each long, and every public function
 * gives false, empty or 0 once that width is 0. Nothing is shared between the functions: each
 * works only on the descriptor and the vectors it is given.
 */
#include "E2ParamCodec.h"

#include <cstdint>

#include "Korvane-Interface.h"

namespace {
// EEPROM bytes behind one image long; 0 for a parameter that cannot be carried.
long SlotBytes(const Korvane_IntE2ParmStru& p) {
    // For the byte kinds, lByteAnz counts slots rather than bytes per slot, so the width is one
    // whatever it holds.
    if (E2IsByteSlotKind(p.lType)) return 1;
    const long n = p.lByteAnz;
    // Any other count, for example 3, gives 0, and every function below then treats the parameter
    // as not carried.
    return n == 1 || n == 2 || n == 4 ? n : 0;
}

// For 1 byte this gives 0xFF; for 2 bytes, 0xFFFF.
unsigned long SlotMask(long bytes) { return (1UL << (8 * bytes)) - 1; }
} // namespace

bool E2IsByteSlotKind(long type) {
    return type == E2TYPE_BYTES || type == E2TYPE_TEXT || type == E2TYPE_BYTES_DASH ||
           type == E2TYPE_HEX_DASH;
}

long E2SlotCount(const Korvane_IntE2ParmStru& p) {
    // A zero or negative lByteAnz leaves a byte kind with no slots.
    if (E2IsByteSlotKind(p.lType)) return p.lByteAnz > 0 ? p.lByteAnz : 0;
    return 1;
}

bool E2CanCarry(const Korvane_IntE2ParmStru& p) { return SlotBytes(p) > 0; }

long E2ByteCount(const Korvane_IntE2ParmStru& p) { return E2SlotCount(p) * SlotBytes(p); }

bool E2ValueFromBytes(const Korvane_IntE2ParmStru& p, const std::vector<unsigned char>& bytes,
                      std::vector<long>* value) {
    const long w = SlotBytes(p);
    if (w == 0 || static_cast<long>(bytes.size()) != E2ByteCount(p)) return false;
    value->assign(E2SlotCount(p), 0);
    for (long s = 0; s < E2SlotCount(p); ++s) {
        unsigned long v = 0;
        // Little-endian assembly with no sign extension: a 2-byte number read as {0x34, 0x12}
        // becomes 0x1234, which is 4660.
        for (long i = 0; i < w; ++i) v |= static_cast<unsigned long>(bytes[s * w + i]) << (8 * i);
        (*value)[s] = static_cast<long>(v);
    }
    return true;
}

std::vector<unsigned char> E2BytesFromValue(const Korvane_IntE2ParmStru& p,
                                            const std::vector<long>& value) {
    std::vector<unsigned char> out;
    const long w = SlotBytes(p);
    if (w == 0 || static_cast<long>(value.size()) != E2SlotCount(p)) return out;
    for (long v : value)
        for (long i = 0; i < w; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
    return out;
}

std::vector<unsigned char> E2ParamBytes(const Korvane_IntE2ParmStru& p) {
    if (!p.plValue) return {};
    // Reads E2SlotCount longs from plValue, so the pointer must reach that many.
    return E2BytesFromValue(p, std::vector<long>(p.plValue, p.plValue + E2SlotCount(p)));
}

bool E2SlotValueFits(const Korvane_IntE2ParmStru& p, long v) {
    const long w = SlotBytes(p);
    if (w == 0) return false;
    if (E2IsByteSlotKind(p.lType)) return v >= -128 && v <= 255;
    if (w == 4) return v >= INT32_MIN && v <= static_cast<long>(UINT32_MAX);
    // For a 2-byte number this allows 0 to 65535; any negative value fails.
    return v >= 0 && static_cast<unsigned long>(v) <= SlotMask(w);
}

long E2SlotValueHeld(const Korvane_IntE2ParmStru& p, long v) {
    if (E2SlotValueFits(p, v)) return v;
    const long w = SlotBytes(p);
    if (w == 0) return 0;
    // A value that does not fit is masked to the slot's width. A 2-byte number of -1 is held as
    // 65535, and 300 in a byte slot is held as 44.
    return static_cast<long>(static_cast<unsigned long>(v) & SlotMask(w));
}
