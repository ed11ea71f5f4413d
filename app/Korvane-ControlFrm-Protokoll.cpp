#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::CreatePageProtokoll(wxPanel* page) {}

void Korvane_ControlFrm::CreatePageAbout(wxPanel* page) {}
