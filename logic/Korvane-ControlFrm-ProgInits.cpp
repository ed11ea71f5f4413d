// The program settings file: the nine settings of the Setup page and the
// captions of the sockets and lights, read at start-up and written on request.
#include "Korvane-ControlFrm.h"

#include <cstdlib>
#include <iterator>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/statbox.h>
#include <wx/tglbtn.h>
#include <wx/xml/xml.h>

#include "ComboText.h"
#include "ConfigFile.h"
#include "Korvane-Interface.h"
#include "ValueListTexts.h"

namespace {
using Frm = Korvane_ControlFrm;

// How a setting's text maps onto its control.
enum class Form {
    Timeout,  // the port timeout, its box "%.03li"
    Check,    // a check box, "true" / "false"
    Number2,  // a number box, "%.02li"
    Number3,  // a number box, "%.03li"
    ClockSet, // "true": the clock-set function at item 1, else item 0
    Toggle,   // the toggle, "true" / "false"
};

struct SettingRow {
    const wxChar* name;
    Form form;
    wxCheckBox* Frm::*check;
    wxComboBox* Frm::*combo;
};

const SettingRow kSettings[] = {
    {wxT("ComTimeOut"), Form::Timeout, nullptr, &Frm::WxComboBoxSetupPICKommunikationCfgCommTimerOutWert},
    {wxT("DimValsAsPercent"), Form::Check, &Frm::WxCheckBoxSetupPICApplicationsControlDimValsAsProzent, nullptr},
    {wxT("SoftAlarm"), Form::Check, &Frm::WxCheckBoxSetupPICApplicationsControlSoftwareAlarm, nullptr},
    {wxT("DefaultBurnHours"), Form::Number2, nullptr, &Frm::WxComboBoxSetupPICEinstellungenLichtBurnHoursWert},
    {wxT("StatusUpdateIntervall"), Form::Number3, nullptr,
     &Frm::WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert},
    {wxT("SaveLogOnAlarm"), Form::Check, &Frm::WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm, nullptr},
    {wxT("SetTimeWithConfig"), Form::Check, &Frm::WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig, nullptr},
    {wxT("SetTimeWithIgnoreCal"), Form::ClockSet, nullptr, &Frm::WxComboBoxSetupPICKommunikationTimeSetFunction},
    {wxT("UseUSBIP"), Form::Toggle, nullptr, nullptr},
};

// Timeouts this small would make every exchange fail.
const long kSmallestTimeout = 4;
const long kTimeoutInstead = 250;

const SettingRow* RowOf(const wxString& name) {
    for (const SettingRow& row : kSettings)
        if (name == row.name) return &row;
    return nullptr;
}

bool IsTrue(const wxString& text) { return text.IsSameAs(wxT("true"), false); }
wxString TrueFalse(bool on) { return on ? wxT("true") : wxT("false"); }

using valuelists::LeadingNumber;

const wxXmlNode* SettingsElement(const wxXmlDocument* doc, const wxString& name, bool ignoreCase) {
    return doc ? configfile::FindElement(doc->GetRoot(), name, ignoreCase) : nullptr;
}

wxXmlNode* NewElement(const wxString& name, const wxString& attribute, const wxString& value) {
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    node->AddAttribute(attribute, value);
    return node;
}
} // namespace

void Korvane_ControlFrm::LoadProgInits() {
    if (wxFileExists(sProgIniFile)) LoadXMLConfig(sProgIniFile);

    wxToggleButton* usbip = WxToggleButtonSetupPCInterfaceComPortUSBIP;
    for (size_t i = 0; pIniValues && i < std::size(sIniValues); ++i) {
        const SettingRow* row = RowOf(pIniValues[i].sName);
        if (!row) continue;
        const wxString& text = *pIniValues[i].pValue;
        wxComboBox* box = row->combo ? this->*row->combo : nullptr;
        switch (row->form) {
        case Form::Timeout: {
            long ms = LeadingNumber(text);
            if (ms <= kSmallestTimeout) ms = kTimeoutInstead;
            pInterface->lComTimeOut = ms;
            SetComboText(box, wxString::Format(wxT("%.03li"), ms));
            break;
        }
        case Form::Check:
            (this->*row->check)->SetValue(IsTrue(text));
            break;
        case Form::Number2:
            SetComboText(box, wxString::Format(wxT("%.02li"), LeadingNumber(text)));
            break;
        case Form::Number3:
            SetComboText(box, wxString::Format(wxT("%.03li"), LeadingNumber(text)));
            break;
        case Form::ClockSet: {
            const unsigned item = IsTrue(text) ? 1 : 0;
            if (item < box->GetCount()) SetComboText(box, box->GetString(item));
            break;
        }
        case Form::Toggle:
            usbip->SetValue(IsTrue(text));
            break;
        }
    }

    ConnectUSBIP(usbip->GetValue());
    Load_UserData();
}

void Korvane_ControlFrm::SaveProgInits() {
    for (size_t i = 0; pIniValues && i < std::size(sIniValues); ++i) {
        const SettingRow* row = RowOf(pIniValues[i].sName);
        if (!row) continue;
        wxComboBox* box = row->combo ? this->*row->combo : nullptr;
        wxString text;
        switch (row->form) {
        case Form::Timeout:
            // The timeout the next exchange opens the port with: the box's
            // choice, or what failures raised it to. The port itself still
            // holds the one it last opened with.
            text = wxString::Format(wxT("%li"), pInterface->lComTimeOut);
            break;
        case Form::Check:
            text = TrueFalse((this->*row->check)->GetValue());
            break;
        case Form::Number2:
        case Form::Number3:
            text = box->GetValue();
            break;
        case Form::ClockSet:
            text = TrueFalse(ComboTextPosition(box) == 1);
            break;
        case Form::Toggle:
            text = TrueFalse(WxToggleButtonSetupPCInterfaceComPortUSBIP->GetValue());
            break;
        }
        *pIniValues[i].pValue = text;
    }

    // A first save in a new home: the documents folder may not exist yet.
    // When it cannot be made, the failed save reports it alone.
    const wxFileName file(sProgIniFile);
    if (!file.GetPath().empty() && !wxFileName::DirExists(file.GetPath())) {
        wxLogNull quiet;
        wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    SaveXMLConfig(sProgIniFile, true);
    Save_UserData();
}

wxXmlNode* Korvane_ControlFrm::SaveXMLIniCreateSwitchNode(const SwitchesBlock* block) {
    if (!block || !block->pLabel) return nullptr;
    return NewElement(block->sName, wxT("Label"), block->pLabel->GetLabelText());
}

wxXmlNode* Korvane_ControlFrm::SaveXMLIniCreateLightNode(const StatusDimmerBlock* block) {
    if (!block || !block->pGroupBox) return nullptr;
    return NewElement(block->sName, wxT("Label"), block->pGroupBox->GetLabelText());
}

wxXmlNode* Korvane_ControlFrm::SaveXMLIniEntry(const IniValuesBlock* block) {
    if (!block || !block->pValue) return nullptr;
    return NewElement(block->sName, wxT("Value"), *block->pValue);
}

void Korvane_ControlFrm::ReadXMLIniSwitchNode(const wxXmlDocument* doc, const SwitchesBlock* block) {
    const wxXmlNode* node = block ? SettingsElement(doc, block->sName, false) : nullptr;
    if (!node) return;
    wxString caption;
    if (!node->GetAttribute(wxT("Label"), &caption)) caption = block->sName.AfterLast('-');
    if (block->pLabel) block->pLabel->SetLabelText(caption);
    if (block->pGroupBox) block->pGroupBox->SetLabelText(caption);
}

void Korvane_ControlFrm::ReadXMLIniLightsNode(const wxXmlDocument* doc, const StatusDimmerBlock* block) {
    const wxXmlNode* node = block ? SettingsElement(doc, block->sName, false) : nullptr;
    if (!node) return;
    wxString caption;
    if (!node->GetAttribute(wxT("Label"), &caption)) caption = block->sName;
    if (block->pButton) block->pButton->SetLabelText(caption);
    if (block->pGroupBox) block->pGroupBox->SetLabelText(caption);
}

void Korvane_ControlFrm::ReadXMLIniValueNode(const wxXmlDocument* doc, const IniValuesBlock* block) {
    const wxXmlNode* node = block && block->pValue ? SettingsElement(doc, block->sName, true) : nullptr;
    if (!node) return;
    if (!node->GetAttribute(wxT("Value"), block->pValue)) *block->pValue = block->sDefault;
}
