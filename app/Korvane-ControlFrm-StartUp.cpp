// What runs once the window is built, and what runs when it goes.
#include "Korvane-ControlFrm.h"

#include <iterator>
#include <type_traits>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

namespace {
// The program settings: key (also the element name in the settings file) and
// the text taken when the element has no value.
const struct {
    const wxChar* name;
    const wxChar* defaultText;
} kIniKeys[] = {
    {wxT("ComTimeOut"), wxT("50")},
    {wxT("DimValsAsPercent"), wxT("true")},
    {wxT("SoftAlarm"), wxT("false")},
    {wxT("DefaultBurnHours"), wxT("80")},
    {wxT("StatusUpdateIntervall"), wxT("000")},
    {wxT("SaveLogOnAlarm"), wxT("true")},
    {wxT("SetTimeWithConfig"), wxT("true")},
    {wxT("SetTimeWithIgnoreCal"), wxT("false")},
    {wxT("UseUSBIP"), wxT("false")},
};

const wchar_t* const kDisclaimer =
    L"\nDie Benutzung dieses Programms und der Firmware des Korvane+ erfolgt auf eigene Gefahr.\n"
    L"Der Hersteller des Programms übernimmt keinerlei Haftung für Schäden jeder Art.\n"
    L"Unterstützung und Fehlermeldungen bitte an die unten angegebene e-Mail-Adresse.\n"
    L"\n"
    L"Viel Freude mit Korvane-Control!";

// Field 0 the lamp, field 1 the port and busy word, field 2 the alerts.
const int kStatusWidths[] = {20, 90, 518};
} // namespace

void Korvane_ControlFrm::RunStartUpSequence() {
    WxStatusBarMain->SetFieldsCount(static_cast<int>(std::size(kStatusWidths)), kStatusWidths);
    pStatusBitmap = nullptr; // the first busy change creates the lamp

    CreateValueLists();

    WxHyperLinkCtrlAbouteMail->SetURL(WxHyperLinkCtrlAbouteMail->GetLabel());
    // Hardware options the user cannot set.
    for (wxCheckBox* box : {WxCheckBoxSetupPICHardwareTwoHeaters, WxCheckBoxSetupPICHardwarePE,
                            WxCheckBoxSetupPICHardwareDCF})
        box->Enable(false);
    // ChangeValue: the program's own text changes raise no event.
    WxMemoProtokollText->ChangeValue(wxEmptyString);
    WxMemoAboutDisclaimer->ChangeValue(wxString(kDisclaimer));

    SetBusyStatus(false);

    wxFileName documents(wxGetHomeDir(), wxT("Korvane"));
    documents.AppendDir(wxT("Eigene Dateien"));
    sDataFilePrefix = documents.GetFullPath();
    static_assert(std::size(kIniKeys) == std::extent<decltype(TmpIniValues)>::value, "one entry per setting");
    if (!pIniValues) {
        for (size_t i = 0; i < std::size(kIniKeys); ++i)
            TmpIniValues[i] = {&sIniValues[i], kIniKeys[i].name, kIniKeys[i].defaultText};
        pIniValues = TmpIniValues;
    }
    sProgIniFile = sDataFilePrefix + wxT("-Control.ini");

    LoadProgInits();
    StartMainTimer(true);
}

void Korvane_ControlFrm::ShutDownConnection() {
    // The timer is stopped already; the script's run must not start it again.
    if (!WxComboBoxSetupPCInterfaceComPortWert->GetValue().empty() &&
        WxToggleButtonSetupPCInterfaceComPortUSBIP->GetValue())
        RunConnectUSBIP(false, false);
}
