// The configuration and the program settings as XML files.
// Empty until the XML files are built.
#include "Korvane-ControlFrm.h"

bool Korvane_ControlFrm::SaveXMLConfig(wxString fileName, bool progSettings) { return false; }
bool Korvane_ControlFrm::LoadXMLConfig(wxString fileName) { return false; }
