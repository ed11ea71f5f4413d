// What runs once the window is built, and what runs when it goes.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::RunStartUpSequence() {}

void Korvane_ControlFrm::ShutDownConnection() {}
