// The byte/percent switch of the dimmer lists and the option sensor kind.
#include <wx/combobox.h>

#include "Korvane-ControlFrm.h"

void Korvane_ControlFrm::WxCheckBoxSetupPICApplicationsControlSetDimValsAsProzentClick(wxCommandEvent& event) {
    UpdateDimValsAsProzent();
}

void Korvane_ControlFrm::WxComboBoxSetupPICHardwareOptionNameUpdated(wxCommandEvent& event) {
    ShowSetupPICHardwareOptionNameParams(WxComboBoxSetupPICHardwareOptionName->GetSelection(), nullptr);
    UpdateStatusAnzeigen();
}
