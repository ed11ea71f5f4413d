// Loading and saving the configuration as a file: the XML form or the raw
// 820-byte image. Neither button talks to the controller.
#include "Korvane-ControlFrm.h"

#include "ConfigFile.h"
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
    if (configfile::WriteFileAtomic(fileName, configfile::EncodeImage(*pInterface))) return true;
    ReportFileNotWritten(fileName, wxT("Save-Config"));
    return false;
}
