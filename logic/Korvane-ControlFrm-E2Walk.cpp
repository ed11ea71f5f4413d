// The EEPROM value image into the settings pages and back.
// Empty until the settings walks are built.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::ShowE2Werte() {}
bool Korvane_ControlFrm::SaveE2Werte() { return true; }
