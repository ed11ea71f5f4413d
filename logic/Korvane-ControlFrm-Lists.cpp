// Value lists of the combo boxes: the numeric lists and their cache, the
// fixed word lists, the byte/percent scale of the dimmer values, and the
// number texts the settings pages share.
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <vector>
#include <wx/combobox.h>
#include <wx/intl.h>

#include "ComboText.h"
#include "Korvane-ControlFrm.h"
#include "ValueLists.h"
#include "platform/Reporter.h"

namespace {
using Frm = Korvane_ControlFrm;

// Indexes into ArrayTables.
enum FixedList { kEventsList = 0, kWWAktionList = 1, kTimeSetFuncList = 2, kResetItemList = 3, kPHKalibList = 4 };

// Position = the switching-event code of a socket.
const wxChar* const kEvents[] = {
    wxT("Permanent AUS"), wxT("Filter"),       wxT("Mondlicht"),   wxT("Licht1"),
    wxT("Licht2"),        wxT("Licht3"),       wxT("Licht4"),      wxT("Licht5"),
    wxT("Licht6"),        wxT("Timer1"),       wxT("Timer2"),      wxT("Timer3"),
    wxT("Timer4"),        wxT("Timer5"),       wxT("Timer6"),      wxT("Heizung1"),
    wxT("Heizung2"),      L"Kühlung",          wxT("CO2-Zugabe"),  wxT("Alkalisieren"),
    wxT("Leitwert HI"),   wxT("Leitwert LO"),  wxT("Option HI"),   wxT("Option LO"),
    wxT("Pegel LO"),      wxT("Pegel HI"),     L"Überlauf",        wxT("Tagzeit"),
    wxT("Dimmlicht aktiv"), wxT("System-Service"), wxT("System-Warnung"), wxT("Permanent EIN"),
};
// The actions a socket can take, with its first entry "KEINE" selected in each socket's box at
// load.
const wxChar* const kWWAktion[] = {wxT("KEINE"), wxT("AUS"), wxT("EIN")};
// This list and the reset list are the only fixed lists passed through wxGetTranslation, and that
// happens once, when the list is first built.
const wxChar* const kTimeSetFunc[] = {wxT("AutoCalibrate"), wxT("Ign.Calibrate"), wxT("ResetOffset"),
                                      wxT("SetFixOffset"), wxT("SetRelOffset")};
const wxChar* const kResetItem[] = {wxT("Alles"),  wxT("Messungen"), wxT("Switches"),
                                    wxT("Dimmer"), wxT("System"),    wxT("Warnungen")};
// The pH calibration references are kept with a decimal comma, so they appear as written.
const wxChar* const kPHKalib[] = {wxT("4,01"), wxT("7,01"), wxT("10,01")};

// Fills fixed list `which` on its first use, then loads it.
template <std::size_t n>
void LoadFixedList(Frm& frame, wxComboBox* combo, int which, const wxChar* const (&texts)[n],
                   bool translate, int index) {
    // A reference into the frame's ArrayTables, so every box loaded with the same list shares one
    // wxArrayString.
    wxArrayString& list = frame.ArrayTables[which];
    // The texts are added only while the shared list is empty. Later calls, such as one per
    // socket, reuse it unchanged.
    if (list.empty())
        for (const wxChar* text : texts) list.Add(translate ? wxGetTranslation(text) : wxString(text));
    frame.Set_wxComboBoxChoiceTable(combo, &list, index);
}

using namespace valuelists;

// Combo boxes in load order: single boxes, and the same fields of every
// light or timer (record by record, fields in the order given).
class Boxes {
public:
    // A brace list given here becomes the first boxes of the load order.
    Boxes(std::initializer_list<wxComboBox*> boxes = {}) : all(boxes) {}
    // Records form the outer loop and fields the inner one. For two lights with fields A and B,
    // the order is light1.A, light1.B, light2.A, light2.B.
    template <class Record, std::size_t n>
    Boxes& Each(const Record (&records)[n], std::initializer_list<wxComboBox* Record::*> fields) {
        for (const Record& r : records)
            for (auto field : fields) all.push_back(r.*field);
        return *this;
    }
    // Appends single boxes after all the boxes collected so far.
    Boxes& Then(std::initializer_list<wxComboBox*> boxes) {
        all.insert(all.end(), boxes);
        return *this;
    }
    // May hold null boxes. Each one still goes through the table lookup, and
    // Set_wxComboBoxChoiceTable then skips it.
    std::vector<wxComboBox*> all;
};

// Every box asks the cache for the same parameters, so only the first box builds the list and the
// others share it.
void Load(Frm& frame, const NumList& l, int index, const Boxes& boxes) {
    for (wxComboBox* box : boxes.all) LoadNumList(frame, box, l, index);
}

// The dimmer value boxes that follow the percent setting, per light.
const std::initializer_list<wxComboBox* DimmersBlock::*> kScaledDimmerBoxes = {
    &DimmersBlock::pDimMinWert, &DimmersBlock::pDimMaxWert, &DimmersBlock::pMoonIntensWert,
    &DimmersBlock::pLichtPauseDimAufWert};
} // namespace

void Korvane_ControlFrm::CreateValueLists() {
    // Every cache slot is reset before any Load claims one, so each numeric list below is looked
    // up and built again.
    for (NumTableBlock& slot : NumTables) slot = NumTableBlock();

    using D = DimmersBlock;
    using T = TimersBlock;
    // Index 0 selects the first entry, the lowest temperature.
    Load(*this, kTemperature, 0,
         {WxComboBoxSensorenTemperaturEinstellungenSollTagWert, WxComboBoxSensorenTemperaturEinstellungenSollNachtWert,
          WxComboBoxSensorenTemperaturEinstellungenCoolerWert, WxComboBoxSensorenTemperaturAlarmLimitMinOKWert});
    // Index -1 selects the last entry, so the maximum alarm limit starts at the top of the list
    // while the minimum starts at the bottom.
    Load(*this, kTemperature, -1, {WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert});
    Load(*this, kTemperatureHyst, 0,
         {WxComboBoxSensorenTemperaturEinstellungenTagHystWert, WxComboBoxSensorenTemperaturEinstellungenNachtHystWert,
          WxComboBoxSensorenTemperaturEinstellungenCoolerHystWert});
    Load(*this, kHours, 0,
         Boxes{WxComboBoxSensorenTemperaturNachtzeitAnfangStunde, WxComboBoxSensorenTemperaturNachtzeitEndeStunde,
               WxComboBoxSetupPICHardwareMondLichtZeitenStartStunde, WxComboBoxSetupPICHardwareMondLichtZeitenEndeStunde}
             .Each(DimmerList, {&D::pEinStunde, &D::pEinBisStunde, &D::pLichtPauseStunde, &D::pLichtPauseBisStunde})
             .Each(TimerList, {&T::pEinStundeWert, &T::pAusStundeWert, &T::pIntervallEinDauerStundeWert,
                               &T::pIntervallEinPauseStundeWert}));
    Load(*this, kMinutes, 0,
         Boxes{WxComboBoxSensorenTemperaturNachtzeitAnfangMinute, WxComboBoxSensorenTemperaturNachtzeitEndeMinute,
               WxComboBoxSetupPICHardwareMondLichtZeitenStartMinute, WxComboBoxSetupPICHardwareMondLichtZeitenEndeMinute}
             .Each(DimmerList, {&D::pEinMinute, &D::pEinBisMinute, &D::pLichtPauseMinute, &D::pLichtPauseBisMinute})
             .Each(TimerList, {&T::pEinMinuteWert, &T::pEinSekundeWert, &T::pAusMinuteWert, &T::pAusSekundeWert,
                               &T::pIntervallEinDauerMinuteWert, &T::pIntervallEinDauerSekundeWert,
                               &T::pIntervallEinPauseMinuteWert, &T::pIntervallEinPauseSekundeWert}));
    Load(*this, kRepeats, 0,
         {WxComboBoxSetupPICHardwareLwMeaRep, WxComboBoxSetupPICHardwarePhMeaRep, WxComboBoxSetupPICHardwareOpMeaRep});
    Load(*this, kBytes, 0,
         Boxes{}
             .Each(DimmerList, {&D::pDimONWert, &D::pDimOFWert, &D::pLichtPauseDimDauerWert, &D::pDimMinWert,
                                &D::pDimMaxWert, &D::pMoonIntensWert, &D::pLichtPauseDimAufWert})
             .Then({WxComboBoxSetupPICEinstellungenLichtBurnHoursWert, WxComboBoxSetupPICEinstellungenDisplayDimWert,
                    WxComboBoxSetupPICEinstellungenFutterpauseWert, WxComboBoxSetupPICHardwareLwPreDelay,
                    WxComboBoxSetupPICHardwarePhPreDelay, WxComboBoxSetupPICHardwareOpPreDelay,
                    WxComboBoxStreamPumpControlPump1Power1Wert, WxComboBoxStreamPumpControlPump1Power2Wert,
                    WxComboBoxStreamPumpControlPump2Power1Wert, WxComboBoxStreamPumpControlPump2Power2Wert,
                    WxComboBoxStreamPumpControlPump3Power1Wert, WxComboBoxStreamPumpControlPump3Power2Wert,
                    WxComboBoxStreamPumpControlPump4Power1Wert, WxComboBoxStreamPumpControlPump4Power2Wert}));
    // Only the timers' pulse box uses this list. Boxes{} starts empty, and Each adds one box per
    // timer.
    Load(*this, kEighths, 0, Boxes{}.Each(TimerList, {&T::pPulsWert}));
    Load(*this, kPh, 0,
         {WxComboBoxSensorenPhWertEinstellungenSollTagWert, WxComboBoxSensorenPhWertEinstellungenSollNachtWert,
          WxComboBoxSensorenPhWertEinstellungenAlkalWert, WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert});
    Load(*this, kPh, -1, {WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert});
    Load(*this, kPhHyst, 0,
         {WxComboBoxSensorenPhWertEinstellungenTagHystWert, WxComboBoxSensorenPhWertEinstellungenNachtHystWert});
    Load(*this, kMilliseconds, 0,
         {WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, WxComboBoxSetupPICKommunikationCfgCommTimerOutWert});
    Load(*this, kWarnDays, 0, {WxComboBoxSetupPICEinstellungenWarndaysLogFullWert});
    // Index 32 is one-based and selects the 32nd entry of the calibration list.
    Load(*this, kTempCalibration, 32, {WxComboBoxSetupPICApplicationsControlTempKalibWert});
    Load(*this, kClockOffset, 0, {WxComboBoxSetupPICKommunikationTimeSetOffsetWert});
    // Overrides the first entry that Load just selected.
    SetComboText(WxComboBoxSetupPICKommunikationTimeSetOffsetWert, wxT("0,0"));
    // UpdateDimValsAsProzent compares this value with the checkbox state. The value must match the
    // kBytes lists loaded above, or the next update would be skipped or would convert the values a
    // second time.
    lDimScale = 255; // the dimmer boxes now hold byte lists

    Create_wxArrayTableTimeSetFunc(WxComboBoxSetupPICKommunikationTimeSetFunction);
    Create_wxArrayTableProtokollResetItem(WxComboBoxProtokollResetItem);
    Create_wxArrayTablePHKalib(WxComboBoxSensorenPhWertKalibrierungMinRefWert);
    Create_wxArrayTablePHKalib(WxComboBoxSensorenPhWertKalibrierungMaxRefWert);
    for (const SwitchesBlock& socket : SwitchList) {
        // Index 0 falls back to the first entry, "Permanent AUS". The events list is built on the
        // first socket and shared by the rest.
        Create_wxArrayTableEvents(socket.pSchaltEventWert);
        Create_wxArrayTableWWAktion(socket.pWWAktionWert);
    }

    Create_wxArrayTableOption(WxComboBoxSetupPICHardwareOptionName);
    ShowSetupPICHardwareOptionNameParams(0, nullptr);
    Create_StatusCommandTable();
}

// The index is one-based. 1 to count picks that entry, and -1 picks the last. Any other value,
// including 0, picks the first. For a list of three, 2 gives (*list)[1], while 0 and 5 both give
// (*list)[0].
void Korvane_ControlFrm::Set_wxComboBoxChoiceTable(wxComboBox* combo, wxArrayString* list, int index) {
    if (!combo) return;
    if (!combo->IsEditable()) combo->SetEditable(true);
    ReplaceComboList(combo, list ? *list : wxArrayString());
    if (list && !list->empty()) {
        const int count = static_cast<int>(list->size());
        wxString text;
        if (index >= 1 && index <= count) text = (*list)[index - 1];
        else if (index == -1) text = list->Last();
        // An empty chosen entry falls back to the first entry unchanged. Any other chosen text
        // gets its decimal point turned into a comma, so "7.5" is shown as "7,5".
        if (text.empty()) text = (*list)[0];
        else text.Replace(wxT("."), wxT(","));
        SetComboText(combo, text);
    }
    combo->SetEditable(false);
}

int Korvane_ControlFrm::Create_wxArrayTableNums(wxComboBox* combo, float fFrom, float fTo, float fStep,
                                                int iWidth, int iDecimals, int index) {
    int found = -1;
    // A linear scan that stops at the first slot whose five parameters match exactly, as float
    // equality, or whose range and step are all zero, which marks it free.
    for (int i = 0; i < static_cast<int>(std::size(NumTables)) && found < 0; ++i) {
        const NumTableBlock& s = NumTables[i];
        const bool same = s.fFrom == fFrom && s.fTo == fTo && s.fStep == fStep && s.iWidth == iWidth &&
                          s.iDecimals == iDecimals;
        const bool free = s.fFrom == 0 && s.fTo == 0 && s.fStep == 0;
        if (same || free) found = i;
    }
    // When every slot is taken by other parameters, the user sees an error box, -1 is returned and
    // the combo is left as it was.
    if (found < 0) {
        ReportMessage(wxString::FromUTF8("Anlegen einer neuen Tabelle ist nicht mehr möglich.."),
                      wxT("ArrayTableNums"), wxOK | wxICON_ERROR | wxSTAY_ON_TOP);
        return -1;
    }
    NumTableBlock& slot = NumTables[found];
    // Only a slot without items is filled, so a slot already built for these parameters is reused
    // as it is.
    if (slot.Items.empty()) {
        slot.fFrom = fFrom;
        slot.fTo = fTo;
        slot.fStep = fStep;
        slot.iWidth = iWidth;
        slot.iDecimals = iDecimals;
        slot.Items = valuelists::NumberTexts(fFrom, fTo, fStep, iWidth, iDecimals);
    }
    // The box receives a pointer to the slot's own list, which all boxes with these parameters
    // share.
    Set_wxComboBoxChoiceTable(combo, &slot.Items, index);
    // The slot index is returned, or -1 when no slot was free.
    return found;
}

void Korvane_ControlFrm::Create_wxArrayTableEvents(wxComboBox* combo) {
    // Index 0 selects the first entry, as index 1 does for the other fixed lists below.
    LoadFixedList(*this, combo, kEventsList, kEvents, false, 0);
}
void Korvane_ControlFrm::Create_wxArrayTableWWAktion(wxComboBox* combo) {
    LoadFixedList(*this, combo, kWWAktionList, kWWAktion, false, 1);
}
void Korvane_ControlFrm::Create_wxArrayTableTimeSetFunc(wxComboBox* combo) {
    LoadFixedList(*this, combo, kTimeSetFuncList, kTimeSetFunc, true, 1);
}
void Korvane_ControlFrm::Create_wxArrayTableProtokollResetItem(wxComboBox* combo) {
    LoadFixedList(*this, combo, kResetItemList, kResetItem, true, 1);
}
void Korvane_ControlFrm::Create_wxArrayTablePHKalib(wxComboBox* combo) {
    LoadFixedList(*this, combo, kPHKalibList, kPHKalib, false, 1);
}

// Swaps the four scaled dimmer boxes of each light between the byte and the percent list, keeping
// each box's value converted to the new scale.
void Korvane_ControlFrm::UpdateDimValsAsProzent() {
    const bool percent = WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->GetValue();
    const long scale = percent ? 100 : 255;
    // Returns when the boxes already hold the requested scale, so a value is never converted
    // twice.
    if (scale == lDimScale) return;
    const NumList& list = percent ? kPercent : kBytes;
    for (const DimmersBlock& light : DimmerList)
        for (auto field : kScaledDimmerBoxes) {
            wxComboBox* box = light.*field;
            if (!box) continue;
            // The shown text is read first, because the reload on the next line selects the list's
            // first entry.
            const wxString shown = box->GetValue();
            LoadNumList(*this, box, list, 0);
            // strtol reads only the leading integer, so "50,5" becomes 50. The flags choose the
            // conversion direction: to percent when the box is switched on, and back to a byte
            // otherwise.
            SetComboText(box, Byte2String(std::strtol(shown.utf8_str(), nullptr, 10), percent, false, !percent));
        }
    lDimScale = scale;
}

wxString Korvane_ControlFrm::Byte2String(long value, bool toPercent, bool plain, bool toByte) {
    return valuelists::ByteText(value, toPercent, plain, toByte);
}

long Korvane_ControlFrm::String2Byte(wxString text, bool percent) {
    return valuelists::ByteFromText(text, percent);
}

// Splits a second count into three zero-padded texts. A null pointer sets all three to "00".
void Korvane_ControlFrm::lTimeSplit(long* seconds) {
    if (!seconds) {
        sTimeSplitHH = sTimeSplitMM = sTimeSplitSS = wxT("00");
        return;
    }
    const long s = *seconds;
    // Precision .02 on an integer pads it to at least two digits. Hours do not wrap at 24, so
    // 90000 seconds gives "25".
    sTimeSplitHH = wxString::Format(wxT("%.02li"), s / 3600);
    sTimeSplitMM = wxString::Format(wxT("%.02li"), (s % 3600) / 60);
    // For 3725 seconds, the three texts are "01", "02" and "05".
    sTimeSplitSS = wxString::Format(wxT("%.02li"), (s % 3600) % 60);
}

// Returns the cache slot used, or -1 when none was free.
int LoadNumList(Korvane_ControlFrm& frame, wxComboBox* box, const valuelists::NumList& l, int index) {
    return frame.Create_wxArrayTableNums(box, l.from, l.to, l.step, l.width, l.decimals, index);
}
