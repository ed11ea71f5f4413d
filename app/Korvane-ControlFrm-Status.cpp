#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::CreatePageStatus(wxPanel* page) {}
