// The program settings file. Empty until the settings file is built.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::LoadProgInits() {}
void Korvane_ControlFrm::SaveProgInits() {}
