// The status page's command box and the About page's mail link.
// Empty until the status commands are built.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::WxComboBoxStatusSignaleCommandUpdated(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxButtonStatusSignaleStatusUpdateClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxHyperLinkCtrlAbouteMailHyperLink(wxHyperlinkEvent& event) {}
