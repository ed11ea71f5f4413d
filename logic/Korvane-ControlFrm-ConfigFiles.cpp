// Loading and saving the configuration as a file.
// Empty until configuration files are built.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::WxButtonSetupPICKommunikationLoadConfigClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxButtonSetupPICKommunikationSaveConfigClick(wxCommandEvent& event) {}
