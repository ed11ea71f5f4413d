// Renaming sockets and lights from their status-page buttons.
// Empty until names are built.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::WxButtonStatusLichtClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxButtonStatusSchaltleisteDoseClick(wxCommandEvent& event) {}

void Korvane_ControlFrm::Save_UserData() {}
void Korvane_ControlFrm::Load_UserData() {}
