// Limit alarms and the log-full warning. Empty until the alarms are built.
#include "Korvane-ControlFrm.h"

bool Korvane_ControlFrm::Chk4Alerts() { return false; }
