// The main window's event table: every user action and the timer reach the
// window through it.
#include "Korvane-ControlFrm.h"

BEGIN_EVENT_TABLE(Korvane_ControlFrm, wxFrame)
EVT_CLOSE(Korvane_ControlFrm::OnClose)
END_EVENT_TABLE()
