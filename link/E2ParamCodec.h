// How one EEPROM parameter's value lies in the value image and in the
// controller's bytes: the one rule that the EEPROM read and write, the
// configuration text reader and the configuration files share.
//
// A parameter owns E2SlotCount longs of the image. The byte kinds (bytes,
// text and the two dash forms) hold one EEPROM byte per long; every other
// kind is one number of 1, 2 or 4 bytes, low byte first. A number of any
// other byte count cannot be carried: it has no value and no bytes.
//
// Pure functions on byte vectors; nothing here talks to the port.
#pragma once
#include <vector>

struct Korvane_IntE2ParmStru;

// True for the kinds that hold one image long per EEPROM byte.
bool E2IsByteSlotKind(long type);
// The image longs the parameter owns.
long E2SlotCount(const Korvane_IntE2ParmStru& param);
// The EEPROM bytes the parameter occupies when it can be carried; 0 when not.
long E2ByteCount(const Korvane_IntE2ParmStru& param);
// False for a number whose byte count is not 1, 2 or 4.
bool E2CanCarry(const Korvane_IntE2ParmStru& param);

// The parameter's E2SlotCount values from its E2ByteCount EEPROM bytes (each
// 0 to 255, numbers unsigned); false, and no values, when it cannot be
// carried or the byte count differs.
bool E2ValueFromBytes(const Korvane_IntE2ParmStru& param, const std::vector<unsigned char>& bytes,
                      std::vector<long>* value);
// The EEPROM bytes of E2SlotCount values: the low bytes of each; empty when
// the parameter cannot be carried or the value count differs.
std::vector<unsigned char> E2BytesFromValue(const Korvane_IntE2ParmStru& param,
                                            const std::vector<long>& value);
// The bytes of the values the parameter's own pointer reaches (image to wire).
std::vector<unsigned char> E2ParamBytes(const Korvane_IntE2ParmStru& param);

// Whether one image long of the parameter stands for the bytes the controller
// holds: a byte slot -128 to 255 (characters are stored signed), a number 0
// to the largest unsigned value of its bytes, a 4-byte number also as a
// signed 32-bit value (the raw image file holds it so). Nothing fits a
// parameter that cannot be carried.
bool E2SlotValueFits(const Korvane_IntE2ParmStru& param, long value);
// The image long as the controller takes it: a fitting value as it is, any
// other cut to the slot's bytes; 0 for a parameter that cannot be carried
// (as the read leaves it).
long E2SlotValueHeld(const Korvane_IntE2ParmStru& param, long value);
