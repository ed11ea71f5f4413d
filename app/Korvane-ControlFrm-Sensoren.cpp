// The Sensoren page.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::CreatePageSensoren(wxPanel* page) {}
