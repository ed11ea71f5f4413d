// The program settings file: the nine settings of the Setup page and the
// captions of the sockets and lights, read at start-up and written on request.
// The settings themselves are the one table below.
#include "Korvane-ControlFrm.h"

#include <cstdlib>
#include <iterator>
#include <type_traits>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/statbox.h>
#include <wx/tglbtn.h>
#include <wx/xml/xml.h>

#include "AtomicFile.h"
#include "ComboText.h"
#include "ConfigFormat.h"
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

// The window's control a setting shows in, of whichever kind it is.
struct Control {
    Control(wxComboBox* Frm::*box) : combo(box) {}
    Control(wxCheckBox* Frm::*box) : check(box) {}
    Control(wxToggleButton* Frm::*button) : toggle(button) {}
    wxComboBox* Frm::*combo = nullptr;
    wxCheckBox* Frm::*check = nullptr;
    wxToggleButton* Frm::*toggle = nullptr;
};

// One program setting: its key (also the element name in the settings file),
// the text taken when the element has no value, its form and its control. A
// new setting is one row here and one more slot in sIniValues.
struct SettingRow {
    const wxChar* name;
    const wxChar* defaultText;
    Form form;
    Control control;
};

const SettingRow kSettings[] = {
    {wxT("ComTimeOut"), wxT("50"), Form::Timeout, &Frm::WxComboBoxSetupPICKommunikationCfgCommTimerOutWert},
    {wxT("DimValsAsPercent"), wxT("true"), Form::Check, &Frm::WxCheckBoxSetupPICApplicationsControlDimValsAsProzent},
    {wxT("SoftAlarm"), wxT("false"), Form::Check, &Frm::WxCheckBoxSetupPICApplicationsControlSoftwareAlarm},
    {wxT("DefaultBurnHours"), wxT("80"), Form::Number2, &Frm::WxComboBoxSetupPICEinstellungenLichtBurnHoursWert},
    {wxT("StatusUpdateIntervall"), wxT("000"), Form::Number3,
     &Frm::WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert},
    {wxT("SaveLogOnAlarm"), wxT("true"), Form::Check, &Frm::WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm},
    {wxT("SetTimeWithConfig"), wxT("true"), Form::Check, &Frm::WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig},
    {wxT("SetTimeWithIgnoreCal"), wxT("false"), Form::ClockSet, &Frm::WxComboBoxSetupPICKommunikationTimeSetFunction},
    {wxT("UseUSBIP"), wxT("false"), Form::Toggle, &Frm::WxToggleButtonSetupPCInterfaceComPortUSBIP},
};

// Timeouts this small would make every exchange fail.
const long kSmallestTimeout = 4;
const long kTimeoutInstead = 250;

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

void Korvane_ControlFrm::CreateIniValues() {
    static_assert(std::size(kSettings) == std::extent<decltype(TmpIniValues)>::value &&
                      std::size(kSettings) == std::extent<decltype(sIniValues)>::value,
                  "one entry per setting");
    if (pIniValues) return;
    for (size_t i = 0; i < std::size(kSettings); ++i)
        TmpIniValues[i] = {&sIniValues[i], kSettings[i].name, kSettings[i].defaultText};
    pIniValues = TmpIniValues;
}

void Korvane_ControlFrm::LoadProgInits() {
    if (wxFileExists(sProgIniFile)) LoadXMLConfig(sProgIniFile);

    for (size_t i = 0; pIniValues && i < std::size(kSettings); ++i) {
        const SettingRow& row = kSettings[i];
        const wxString& text = *pIniValues[i].pValue;
        wxComboBox* box = row.control.combo ? this->*row.control.combo : nullptr;
        switch (row.form) {
        case Form::Timeout: {
            long ms = LeadingNumber(text);
            if (ms <= kSmallestTimeout) ms = kTimeoutInstead;
            pInterface->lComTimeOut = ms;
            SetComboText(box, wxString::Format(wxT("%.03li"), ms));
            break;
        }
        case Form::Check:
            (this->*row.control.check)->SetValue(IsTrue(text));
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
            (this->*row.control.toggle)->SetValue(IsTrue(text));
            break;
        }
    }

    ConnectUSBIP(WxToggleButtonSetupPCInterfaceComPortUSBIP->GetValue());
    Load_UserData();
}

void Korvane_ControlFrm::SaveProgInits() {
    for (size_t i = 0; pIniValues && i < std::size(kSettings); ++i) {
        const SettingRow& row = kSettings[i];
        wxComboBox* box = row.control.combo ? this->*row.control.combo : nullptr;
        wxString text;
        switch (row.form) {
        case Form::Timeout:
            // The timeout the next exchange opens the port with: the box's
            // choice, or what failures raised it to. The port itself still
            // holds the one it last opened with.
            text = wxString::Format(wxT("%li"), pInterface->lComTimeOut);
            break;
        case Form::Check:
            text = TrueFalse((this->*row.control.check)->GetValue());
            break;
        case Form::Number2:
        case Form::Number3:
            text = box->GetValue();
            break;
        case Form::ClockSet:
            text = TrueFalse(ComboTextPosition(box) == 1);
            break;
        case Form::Toggle:
            text = TrueFalse((this->*row.control.toggle)->GetValue());
            break;
        }
        *pIniValues[i].pValue = text;
    }

    // A first save in a new home: the documents folder may not exist yet.
    // When it cannot be made, the failed save reports it alone.
    atomicfile::MakeFolderFor(sProgIniFile);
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
