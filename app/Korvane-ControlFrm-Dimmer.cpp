// The Dimmer page.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::CreatePageDimmer(wxPanel* page) {}
