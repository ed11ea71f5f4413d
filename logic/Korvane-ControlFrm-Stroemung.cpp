// The flow-pump page's display. Empty until the flow page rules are built.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::WxCheckBoxStreamPumpControlUpdateDisplayEvent(wxCommandEvent& event) {}

void Korvane_ControlFrm::WxCheckBoxStreamPumpControlUpdateDisplay(bool update) {}
