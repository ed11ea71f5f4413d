// What runs once the window is built, and what runs when it goes.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::RunStartUpSequence() { CreateValueLists(); }

void Korvane_ControlFrm::ShutDownConnection() {}
