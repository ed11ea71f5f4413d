// The byte/percent switch of the dimmer lists and the option sensor kind.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::WxCheckBoxSetupPICApplicationsControlSetDimValsAsProzentClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxComboBoxSetupPICHardwareOptionNameUpdated(wxCommandEvent& event) {}
