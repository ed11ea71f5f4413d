// The Timer page.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::CreatePageTimer(wxPanel* page) {}
