#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::CreatePageStroemung(wxPanel* page) {}
