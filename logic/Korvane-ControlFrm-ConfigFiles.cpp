// Loading and saving the configuration as a file: the XML form or the raw
// 820-byte image. Neither button talks to the controller. The XML writer and
// reader serve the program settings file as well, telling the two files by
// their root element.
#include "Korvane-ControlFrm.h"

#include <cstring>
#include <iterator>
#include <string>
#include <vector>
#include <wx/filedlg.h>
#include <wx/xml/xml.h>

#include "AtomicFile.h"
#include "ConfigFormat.h"
#include "FileDialogs.h"
#include "Korvane-Interface.h"
#include "platform/Reporter.h"

namespace {
const long kMsgStyleExcl = MSG_STYLE_EXCLAMATION;
const wchar_t* const kWildcard = L"Konfig-Files (*.cfg;*.xml)|Korvane*.cfg;Korvane*.xml";
const wchar_t* const kProposedName = L"Korvane+.xml";
} // namespace

void Korvane_ControlFrm::WxButtonSetupPICKommunikationLoadConfigClick(wxCommandEvent& event) {
    const wxString name = AskFilePath(WxOpenFileDialog, L"Konfiguration laden", kWildcard, kProposedName);
    // A refused file leaves the image and the pages as they were; otherwise
    // (cancel included) the pages show the image again.
    if (!name.empty() && !LoadConfigFile(name)) return;
    ShowE2Werte();
}

void Korvane_ControlFrm::WxButtonSetupPICKommunikationSaveConfigClick(wxCommandEvent& event) {
    const wxString name = AskFilePath(WxSaveFileDialog, L"Konfiguration sichern", kWildcard, kProposedName);
    if (name.empty()) return;
    if (!SaveE2Werte()) return; // a typed value does not fit: reported, nothing written
    const wxString lower = name.Lower();
    if (lower.EndsWith(wxT(".cfg")))
        SaveConfigImage(name);
    else if (lower.EndsWith(wxT(".xml")))
        SaveXMLConfig(name, false);
    else
        ReportMessage(wxString::FromUTF8("Nicht verwendbares Format für die Korvane-Konfiguration.."),
                      wxT("Konfigurations-Format"), kMsgStyleExcl);
}

bool Korvane_ControlFrm::LoadConfigFile(const wxString& fileName) {
    // Exactly 820 bytes are an image, whatever the file's name.
    std::string bytes;
    if (configfile::ReadImageFile(fileName, &bytes)) {
        long image[E2_IMAGE_ANZ];
        long spare = 0;
        configfile::DecodeImage(bytes, image, &spare);
        return TakeCheckedImage(fileName, image, spare);
    }
    switch (LoadXMLConfigFile(fileName)) {
    case ConfigLoad::Taken:
        return true;
    case ConfigLoad::Incompatible:
        ReportMessage(wxString::FromUTF8("Datei enthält keine Korvane-Konfiguration.."),
                      wxT("Konfigurations-Datei"), kMsgStyleExcl);
        return false;
    case ConfigLoad::BadValues:
        break;
    }
    return false;
}

bool Korvane_ControlFrm::SaveConfigImage(const wxString& fileName) {
    if (atomicfile::WriteFileAtomic(fileName, configfile::EncodeImage(*pInterface))) return true;
    ReportFileNotWritten(fileName, wxT("Save-Config"));
    return false;
}

bool Korvane_ControlFrm::SaveXMLConfig(wxString fileName, bool progSettings) {
    wxXmlDocument doc;
    wxXmlNode* root = configfile::NewDocument(
        doc, progSettings ? configfile::SettingsRootName() : configfile::ConfigRootName());
    if (progSettings) {
        std::vector<wxXmlNode*> nodes;
        for (const SwitchesBlock& b : SwitchList) nodes.push_back(SaveXMLIniCreateSwitchNode(&b));
        for (const StatusDimmerBlock& b : StatusDimmerList) nodes.push_back(SaveXMLIniCreateLightNode(&b));
        if (pIniValues)
            for (size_t i = 0; i < std::size(sIniValues); ++i) nodes.push_back(SaveXMLIniEntry(&pIniValues[i]));
        for (wxXmlNode* n : nodes)
            if (n) root->AddChild(n);
    } else {
        for (long i = 0; i < pInterface->lE2ParamAnz; ++i)
            root->AddChild(SaveXMLConfigCreateNode(&pInterface->pE2Params[i]));
    }
    // Escapes can make the file several times the length of its texts: a
    // file the reader would refuse is not written, and the old one stays.
    const std::string bytes = configfile::Serialize(doc);
    if (bytes.size() <= configfile::kLargestDocument && atomicfile::WriteFileAtomic(fileName, bytes)) return true;
    ReportFileNotWritten(fileName, progSettings ? wxT("Save-IniFile") : wxT("Save-Config"));
    return false;
}

wxXmlNode* Korvane_ControlFrm::SaveXMLConfigCreateNode(const Korvane_IntE2ParmStru* param) {
    return configfile::CreateParamNode(*param);
}

bool Korvane_ControlFrm::LoadXMLConfig(wxString fileName) {
    return LoadXMLConfigFile(fileName) == ConfigLoad::Taken;
}

void Korvane_ControlFrm::ReadXMLConfigNode(const wxXmlDocument* doc, const Korvane_IntE2ParmStru* param) {
    configfile::ReadParamNode(*pInterface, *doc, *param, pInterface->lE2Values);
}

Korvane_ControlFrm::ConfigLoad Korvane_ControlFrm::LoadXMLConfigFile(const wxString& fileName) {
    wxXmlDocument doc;
    const configfile::DocKind kind = configfile::LoadDocument(doc, fileName)
                                         ? configfile::KindOf(doc)
                                         : configfile::DocKind::Foreign;
    if (kind == configfile::DocKind::Configuration) {
        // The whole file goes into a copy first, so a bad value changes nothing.
        long image[E2_IMAGE_ANZ];
        std::memcpy(image, pInterface->lE2Values, sizeof(image));
        // Only the file's own values are judged, and named as the file wrote them.
        std::vector<wxString> texts;
        const std::vector<bool> taken = configfile::ReadParams(*pInterface, doc, image, &texts);
        return TakeCheckedImage(fileName, image, pInterface->lE2Spare, &taken, &texts) ? ConfigLoad::Taken
                                                                                        : ConfigLoad::BadValues;
    }
    if (kind == configfile::DocKind::Settings) {
        // The settings file: captions and setting texts, never the image.
        for (const SwitchesBlock& b : SwitchList) ReadXMLIniSwitchNode(&doc, &b);
        for (const StatusDimmerBlock& b : StatusDimmerList) ReadXMLIniLightsNode(&doc, &b);
        if (pIniValues)
            for (size_t i = 0; i < std::size(sIniValues); ++i) ReadXMLIniValueNode(&doc, &pIniValues[i]);
        return ConfigLoad::Taken;
    }
    ReportMessage(wxT("XML-Daten sind nicht mit Korvane-Control+ kompatibel.."), wxT("XML-Konfig"),
                  kMsgStyleExcl);
    return ConfigLoad::Incompatible;
}

bool Korvane_ControlFrm::TakeCheckedImage(const wxString& fileName, const long* image, long spare,
                                          const std::vector<bool>* only, const std::vector<wxString>* texts) {
    wxString name;
    long value = 0;
    long index = -1;
    if (configfile::FindUnfitValue(*pInterface, image, &name, &value, only, &index)) {
        const bool hasText = texts && index >= 0 && static_cast<size_t>(index) < texts->size();
        const wxString text = hasText ? (*texts)[index] : wxString::Format(wxT("%li"), value);
        const wxString format =
            wxString::FromUTF8("Die Datei %s enthält ungültige Werte..\nParameter %s: Wert %s");
        ReportMessage(wxString::Format(format, fileName, name, text),
                      wxT("Load-Config"), kMsgStyleExcl);
        return false;
    }
    std::memcpy(pInterface->lE2Values, image, sizeof(pInterface->lE2Values));
    pInterface->lE2Spare = spare;
    return true;
}

void Korvane_ControlFrm::ReportFileNotWritten(const wxString& fileName, const wxString& caption) {
    ReportMessage(wxString::Format(wxT("Die Datei %s konnte nicht geschrieben werden.."), fileName), caption,
                  kMsgStyleExcl);
}
