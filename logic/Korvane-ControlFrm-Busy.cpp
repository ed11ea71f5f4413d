// The busy state: cursor, status lamp and the port field of the status bar.
// Empty until the busy state is built.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::SetBusyStatus(bool busy) {}
void Korvane_ControlFrm::ShowBitmap(bool busy) {}
