// Which controls are enabled, following the check boxes that switch a
// function on or off.
#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::WxCheckBoxSetupPICEinstellungenAutoDayLightClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwareMondLichtClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwareOptionClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwareLWClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwarePHClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwareTwoHeatersClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxTimersTimer1IntervallAvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxTimersTimer2IntervallAvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxTimersTimer3IntervallAvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxTimersTimer4IntervallAvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxTimersTimer5IntervallAvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxTimersTimer6IntervallAvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxTimersTimer1AvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxTimersTimer2AvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxTimersTimer3AvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxTimersTimer4AvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxTimersTimer5AvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxTimersTimer6AvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxDimmerLicht1LichtPauseClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxDimmerLicht2LichtPauseClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxDimmerLicht3LichtPauseClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxDimmerLicht4LichtPauseClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxDimmerLicht5LichtPauseClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxDimmerLicht6LichtPauseClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxDimmerLicht1DimBarClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxDimmerLicht2DimBarClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxDimmerLicht3DimBarClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxDimmerLicht4DimBarClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxDimmerLicht5DimBarClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::WxCheckBoxDimmerLicht6DimBarClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::wxCheckBoxDimmerLicht1AvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::wxCheckBoxDimmerLicht2AvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::wxCheckBoxDimmerLicht3AvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::wxCheckBoxDimmerLicht4AvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::wxCheckBoxDimmerLicht5AvailClick(wxCommandEvent& event) {}
void Korvane_ControlFrm::wxCheckBoxDimmerLicht6AvailClick(wxCommandEvent& event) {}
