// The Setup page.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::CreatePageSetup(wxPanel* page) {}
