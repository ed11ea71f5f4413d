// The status page's command table and its box, and the kinds of optional
// sensor: their list, the handler of the kind's box, and the names, units and
// value lists the option's controls take from the kind.
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/checkbox.h>
#include <wx/button.h>

#include "ComboText.h"
#include "Korvane-ControlFrm.h"
#include "Korvane-Interface.h"
#include "ValueLists.h"

namespace {
// They live as long as the program; the window points at them.
const StatusCommandBlock CommandTable[] = {
    {wxT("Status-Update"), wxT("Status-Update"), 0},
    {wxT("Save-IniFile"), wxT("Save-IniFile"), 0},
    {wxT("Taste F1"), wxT("Futterpause"), CMD_KEY_F1},
    {wxT("Taste F2"), wxT("Wasserwechsel"), CMD_KEY_F2},
    {wxT("Taste F3"), wxT("Licht-Demo"), CMD_KEY_F3},
    {wxT("Taste F4"), wxT("DimDisplay"), CMD_KEY_F4},
    {wxT("Taste F5"), wxT("Sommer/Winterzeit"), CMD_KEY_F5},
    {wxT("Taste F6"), wxT("Kalibrier-Menue"), CMD_KEY_F6},
    {wxT("Taste F7"), wxT("Escape"), CMD_KEY_F7},
    {wxT("Reset WW-Log"), L"WW-Log löschen", CMD_RESET_WWLOG},
    {wxT("Firmware-Update"), wxT("Reset"), CMD_FIRMWARE_UPDATE},
};
// An empty name ends the table.
const OptionBlock OptionTable[] = {
    {wxT("Redox-Sensor"), wxT("Redox"), wxT("mV")},
    {wxT("pH-Sensor"), wxT("pH"), wxT("pH")},
    {wxT("Druck-Sensor"), wxT("Druck"), wxT("mPa")},
    {wxEmptyString, wxEmptyString, wxEmptyString},
};

// Slot of ArrayTables that holds the option kinds' names; Create_wxArrayTableOption fills it, and
// ShowSetupPICHardwareOptionNameParams treats its size as the count of valid option indices.
const int kOptionList = 6; // in ArrayTables
} // namespace

// Pointing pCommandTable at the static table lets the handlers index rows by the combo box
// position. The box items are the table's names in row order, so position n is row n. The button's
// tooltip starts with row 0's text.
void Korvane_ControlFrm::Create_StatusCommandTable() {
    pCommandTable = CommandTable;
    wxArrayString names;
    for (const StatusCommandBlock& row : CommandTable) names.Add(row.sCmdName);
    Set_wxComboBoxChoiceTable(WxComboBoxStatusSignaleCommandChoice, &names, 1);
    WxButtonStatusSignaleCommandExec->SetToolTip(pCommandTable[0].sCmdToolTip);
}

// The list is built only on the first call while the slot is empty; later calls reuse it.
// lOptionAnz is counted by walking to the empty-name row, which gives 3 for the three kinds here.
// When lOptionAnz is already nonzero, pOptionTable is used as it stands.
void Korvane_ControlFrm::Create_wxArrayTableOption(wxComboBox* combo) {
    wxArrayString& names = ArrayTables[kOptionList];
    if (names.empty()) {
        if (lOptionAnz == 0) {
            pOptionTable = OptionTable;
            while (!pOptionTable[lOptionAnz].sOptionName.empty()) ++lOptionAnz;
        }
        for (long i = 0; i < lOptionAnz; ++i) names.Add(pOptionTable[i].sOptionName);
    }
    Set_wxComboBoxChoiceTable(combo, &names, 1);
}

// Refreshes the option labels for the newly selected kind, then redraws the status values so they
// use the new labels and unit.
void Korvane_ControlFrm::WxComboBoxSetupPICHardwareOptionNameUpdated(wxCommandEvent& event) {
    ShowSetupPICHardwareOptionNameParams(WxComboBoxSetupPICHardwareOptionName->GetSelection(), nullptr);
    UpdateStatusAnzeigen();
}

// Returns without touching anything unless option indexes the built name list and value is null.
// So a selection of wxNOT_FOUND, or a call made before the list exists, changes nothing.
void Korvane_ControlFrm::ShowSetupPICHardwareOptionNameParams(long option, long* value) {
    const wxArrayString& names = ArrayTables[kOptionList];
    if (option < 0 || option >= static_cast<long>(names.size()) || value) return;
    SetComboText(WxComboBoxSetupPICHardwareOptionName, names[option]);

    const OptionBlock& row = pOptionTable[option];
    // An empty short name falls back to the full name. For row 1 this gives "pH-Option" and
    // "pH-Option :".
    const wxString base = row.sOptionShort.empty() ? row.sOptionName : row.sOptionShort;
    WxStaticBoxSensorenOption->SetLabel(base + wxT("-Option"));
    WxStaticTextStatusMesswerteOp->SetLabel(base + wxT("-Option :"));
    // The unit goes on the status row only while the option input is ticked. Otherwise the label
    // set just above is overwritten.
    if (WxCheckBoxSetupPICHardwareOP->GetValue()) {
        WxStaticTextStatusMesswerteOpEinheit->SetLabel(row.sOptionUnit);
    } else {
        // Without the option input the status row shows the pH difference.
        WxStaticTextStatusMesswerteOp->SetLabel(wxT("pH-Abweichung :"));
        WxStaticTextStatusMesswerteOpEinheit->SetLabel(wxT("pH"));
    }
    // All nine unit labels on the option page take the kind's unit, for example "mV" for the Redox
    // kind.
    for (wxStaticText* unit :
         {WxStaticTextSensorenOptionEinstellungenSollTagEinheit, WxStaticTextSensorenOptionEinstellungenTagHystEinheit,
          WxStaticTextSensorenOptionEinstellungenSollNachtEinheit, WxStaticTextSensorenOptionEinstellungenNachtHystEinheit,
          WxStaticTextSensorenOptionKalibrierungMinRefEinheit, WxStaticTextSensorenOptionKalibrierungMaxRefEinheit,
          WxStaticTextSensorenOptionEinstellungenAlkalEinheit, WxStaticTextSensorenOptionAlarmgrenzenMinOKEinheit,
          WxStaticTextSensorenOptionAlarmgrenzenMaxOKEinheit})
        unit->SetLabel(row.sOptionUnit);

    // Only the kOptionPh kind reloads value lists here. Other kinds leave the boxes with whatever
    // lists they already hold.
    if (option != kOptionPh) return;
    const struct {
        wxComboBox* box;
        const valuelists::NumList& list;
        int index;
    } phBoxes[] = {
        {WxComboBoxSensorenOptionEinstellungenSollTagWert, valuelists::kPh, 0},
        {WxComboBoxSensorenOptionEinstellungenSollNachtWert, valuelists::kPh, 0},
        {WxComboBoxSensorenOptionEinstellungenAlkalWert, valuelists::kPh, 0},
        {WxComboBoxSensorenOptionAlarmgrenzenMinOKWert, valuelists::kPh, 0},
        {WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert, valuelists::kPh, -1},
        {WxComboBoxSensorenOptionEinstellungenTagHystWert, valuelists::kPhHyst, 0},
        {WxComboBoxSensorenOptionEinstellungenNachtHystWert, valuelists::kPhHyst, 0},
    };
    // Each box is filled with its list through LoadNumList. The maximum-OK box alone passes -1 as
    // its index, where every other box passes 0.
    for (const auto& b : phBoxes) LoadNumList(*this, b.box, b.list, b.index);
    // The two calibration reference boxes are filled by their own builder rather than from a
    // NumList.
    Create_wxArrayTablePHKalib(WxComboBoxSensorenOptionKalibrierungMinRefWert);
    Create_wxArrayTablePHKalib(WxComboBoxSensorenOptionKalibrierungMaxRefWert);
}
