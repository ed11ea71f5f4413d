#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::CreatePageSchalter(wxPanel* page) {}
