// What the status page shows after a poll. Empty until the display is built.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::UpdateStatusWerte() {}
void Korvane_ControlFrm::SetActiveColor(wxStaticText* text, bool on) {}
void Korvane_ControlFrm::SetActiveColor(wxButton* button, bool on) {}
void Korvane_ControlFrm::SetActiveWarnColor(wxStaticText* text, bool on) {}
void Korvane_ControlFrm::SetMeasureColor(wxStaticText* text, bool enabled, long value, long target, long tolerance) {}
void Korvane_ControlFrm::SetMeasure2Color(wxStaticText* text, bool enabled, long value, long high, long low,
                                          long tolerance) {}
