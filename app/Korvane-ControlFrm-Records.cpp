// The protocol object and the records that gather the controls of each
// light, timer, socket and min/max pair.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::CreateObjectLists() {}
