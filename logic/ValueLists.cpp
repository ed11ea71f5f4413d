// The value lists of the combo boxes: the cache of numeric lists and the fixed word lists, the one table of which
// list each box gets at start-up, the loader that puts a list into a box,
// and the byte/percent scale of the dimmer values with its check box.
#include "ValueLists.h"

#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <variant>
#include <vector>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>

#include "ComboText.h"
#include "Korvane-ControlFrm.h"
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
const wxChar* const kWWAktion[] = {wxT("KEINE"), wxT("AUS"), wxT("EIN")};
const wxChar* const kTimeSetFunc[] = {wxT("AutoCalibrate"), wxT("Ign.Calibrate"), wxT("ResetOffset"),
                                      wxT("SetFixOffset"), wxT("SetRelOffset")};
const wxChar* const kResetItem[] = {wxT("Alles"),  wxT("Messungen"), wxT("Switches"),
                                    wxT("Dimmer"), wxT("System"),    wxT("Warnungen")};
// The pH calibration references already carry a decimal comma and are not translated.
const wxChar* const kPHKalib[] = {wxT("4,01"), wxT("7,01"), wxT("10,01")};

// Fills fixed list `which` on its first use, then loads it.
template <std::size_t n>
void LoadFixedList(Frm& frame, wxComboBox* combo, int which, const wxChar* const (&texts)[n],
                   bool translate, int index) {
    // ArrayTables caches each fixed list; only the first call for a list fills it, so the
    // translate choice of that first call sticks and later calls only load the stored items.
    wxArrayString& list = frame.ArrayTables[which];
    if (list.empty())
        for (const wxChar* text : texts) list.Add(translate ? wxGetTranslation(text) : wxString(text));
    frame.Set_wxComboBoxChoiceTable(combo, &list, index);
}

using namespace valuelists;
using D = DimmersBlock;
using T = TimersBlock;
using S = Frm::SwitchesBlock;

// One box, or one field of every light, timer or socket record, and the list
// it gets at start-up: a numeric list with the selection to show (and a text
// shown after it), or a fixed list's builder.
struct ListRow {
    // The alternative held decides how StartUpLoads reads the row: a frame member names one box, a
    // record member one box per record, and neighbouring rows of the same alternative form one
    // run.
    std::variant<wxComboBox* Frm::*, wxComboBox* D::*, wxComboBox* T::*, wxComboBox* S::*> box;
    // Non-null marks a numeric row, with fixed left null; a fixed row is the reverse.
    const NumList* numeric = nullptr;
    // 1-based position of the item to show, -1 for the last, anything else the first;
    // kTempCalibration's 32 picks -3,1 plus 31 steps, the 0,0 entry of its 63.
    int index = 0;
    void (Frm::*fixed)(wxComboBox*) = nullptr;
    // Written into the box after the list is loaded, replacing the text that index chose.
    const wxChar* text = nullptr;
};
// The list is kept by address, so it has to outlive the table, as the namespace-scope constants in
// ValueListTexts do.
template <class B> ListRow Num(B box, const NumList& list, int index = 0, const wxChar* text = nullptr) {
    return {box, &list, index, nullptr, text};
}
// A fixed row leaves index and text unused; the builder picks the selection itself.
template <class B> ListRow Fixed(B box, void (Frm::*builder)(wxComboBox*)) { return {box, nullptr, 0, builder}; }

// Every box with a list at start-up, in load order. Consecutive rows of one
// record's fields are loaded record by record: light 1's fields, then light
// 2's, and so on. The first request of each numeric list takes the next
// cache slot.
const ListRow kStartUpLists[] = {
    Num(&Frm::WxComboBoxSensorenTemperaturEinstellungenSollTagWert, kTemperature),
    Num(&Frm::WxComboBoxSensorenTemperaturEinstellungenSollNachtWert, kTemperature),
    Num(&Frm::WxComboBoxSensorenTemperaturEinstellungenCoolerWert, kTemperature),
    Num(&Frm::WxComboBoxSensorenTemperaturAlarmLimitMinOKWert, kTemperature),
    Num(&Frm::WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert, kTemperature, -1),
    Num(&Frm::WxComboBoxSensorenTemperaturEinstellungenTagHystWert, kTemperatureHyst),
    Num(&Frm::WxComboBoxSensorenTemperaturEinstellungenNachtHystWert, kTemperatureHyst),
    Num(&Frm::WxComboBoxSensorenTemperaturEinstellungenCoolerHystWert, kTemperatureHyst),

    Num(&Frm::WxComboBoxSensorenTemperaturNachtzeitAnfangStunde, kHours),
    Num(&Frm::WxComboBoxSensorenTemperaturNachtzeitEndeStunde, kHours),
    Num(&Frm::WxComboBoxSetupPICHardwareMondLichtZeitenStartStunde, kHours),
    Num(&Frm::WxComboBoxSetupPICHardwareMondLichtZeitenEndeStunde, kHours),
    Num(&D::pEinStunde, kHours),
    Num(&D::pEinBisStunde, kHours),
    Num(&D::pLichtPauseStunde, kHours),
    Num(&D::pLichtPauseBisStunde, kHours),
    Num(&T::pEinStundeWert, kHours),
    Num(&T::pAusStundeWert, kHours),
    Num(&T::pIntervallEinDauerStundeWert, kHours),
    Num(&T::pIntervallEinPauseStundeWert, kHours),

    Num(&Frm::WxComboBoxSensorenTemperaturNachtzeitAnfangMinute, kMinutes),
    Num(&Frm::WxComboBoxSensorenTemperaturNachtzeitEndeMinute, kMinutes),
    Num(&Frm::WxComboBoxSetupPICHardwareMondLichtZeitenStartMinute, kMinutes),
    Num(&Frm::WxComboBoxSetupPICHardwareMondLichtZeitenEndeMinute, kMinutes),
    Num(&D::pEinMinute, kMinutes),
    Num(&D::pEinBisMinute, kMinutes),
    Num(&D::pLichtPauseMinute, kMinutes),
    Num(&D::pLichtPauseBisMinute, kMinutes),
    Num(&T::pEinMinuteWert, kMinutes),
    Num(&T::pEinSekundeWert, kMinutes),
    Num(&T::pAusMinuteWert, kMinutes),
    Num(&T::pAusSekundeWert, kMinutes),
    Num(&T::pIntervallEinDauerMinuteWert, kMinutes),
    Num(&T::pIntervallEinDauerSekundeWert, kMinutes),
    Num(&T::pIntervallEinPauseMinuteWert, kMinutes),
    Num(&T::pIntervallEinPauseSekundeWert, kMinutes),

    Num(&Frm::WxComboBoxSetupPICHardwareLwMeaRep, kRepeats),
    Num(&Frm::WxComboBoxSetupPICHardwarePhMeaRep, kRepeats),
    Num(&Frm::WxComboBoxSetupPICHardwareOpMeaRep, kRepeats),

    // The dimmer values that follow the percent setting start as bytes too.
    Num(&D::pDimONWert, kBytes),
    Num(&D::pDimOFWert, kBytes),
    Num(&D::pLichtPauseDimDauerWert, kBytes),
    Num(&D::pDimMinWert, kBytes),
    Num(&D::pDimMaxWert, kBytes),
    Num(&D::pMoonIntensWert, kBytes),
    Num(&D::pLichtPauseDimAufWert, kBytes),
    Num(&Frm::WxComboBoxSetupPICEinstellungenLichtBurnHoursWert, kBytes),
    Num(&Frm::WxComboBoxSetupPICEinstellungenDisplayDimWert, kBytes),
    Num(&Frm::WxComboBoxSetupPICEinstellungenFutterpauseWert, kBytes),
    Num(&Frm::WxComboBoxSetupPICHardwareLwPreDelay, kBytes),
    Num(&Frm::WxComboBoxSetupPICHardwarePhPreDelay, kBytes),
    Num(&Frm::WxComboBoxSetupPICHardwareOpPreDelay, kBytes),
    Num(&Frm::WxComboBoxStreamPumpControlPump1Power1Wert, kBytes),
    Num(&Frm::WxComboBoxStreamPumpControlPump1Power2Wert, kBytes),
    Num(&Frm::WxComboBoxStreamPumpControlPump2Power1Wert, kBytes),
    Num(&Frm::WxComboBoxStreamPumpControlPump2Power2Wert, kBytes),
    Num(&Frm::WxComboBoxStreamPumpControlPump3Power1Wert, kBytes),
    Num(&Frm::WxComboBoxStreamPumpControlPump3Power2Wert, kBytes),
    Num(&Frm::WxComboBoxStreamPumpControlPump4Power1Wert, kBytes),
    Num(&Frm::WxComboBoxStreamPumpControlPump4Power2Wert, kBytes),

    Num(&T::pPulsWert, kEighths),

    Num(&Frm::WxComboBoxSensorenPhWertEinstellungenSollTagWert, kPh),
    Num(&Frm::WxComboBoxSensorenPhWertEinstellungenSollNachtWert, kPh),
    Num(&Frm::WxComboBoxSensorenPhWertEinstellungenAlkalWert, kPh),
    Num(&Frm::WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert, kPh),
    Num(&Frm::WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert, kPh, -1),
    Num(&Frm::WxComboBoxSensorenPhWertEinstellungenTagHystWert, kPhHyst),
    Num(&Frm::WxComboBoxSensorenPhWertEinstellungenNachtHystWert, kPhHyst),
    Num(&Frm::WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, kMilliseconds),
    Num(&Frm::WxComboBoxSetupPICKommunikationCfgCommTimerOutWert, kMilliseconds),
    Num(&Frm::WxComboBoxSetupPICEinstellungenWarndaysLogFullWert, kWarnDays),
    Num(&Frm::WxComboBoxSetupPICApplicationsControlTempKalibWert, kTempCalibration, 32),
    Num(&Frm::WxComboBoxSetupPICKommunikationTimeSetOffsetWert, kClockOffset, 0, wxT("0,0")),

    Fixed(&Frm::WxComboBoxSetupPICKommunikationTimeSetFunction, &Frm::Create_wxArrayTableTimeSetFunc),
    Fixed(&Frm::WxComboBoxProtokollResetItem, &Frm::Create_wxArrayTableProtokollResetItem),
    Fixed(&Frm::WxComboBoxSensorenPhWertKalibrierungMinRefWert, &Frm::Create_wxArrayTablePHKalib),
    Fixed(&Frm::WxComboBoxSensorenPhWertKalibrierungMaxRefWert, &Frm::Create_wxArrayTablePHKalib),
    Fixed(&S::pSchaltEventWert, &Frm::Create_wxArrayTableEvents),
    Fixed(&S::pWWAktionWert, &Frm::Create_wxArrayTableWWAktion),
    Fixed(&Frm::WxComboBoxSetupPICHardwareOptionName, &Frm::Create_wxArrayTableOption),
};

// The records a row's field belongs to.
template <class Field> struct Records;
// Each specialisation maps a field type to the frame's array of records: 6 lights, 6 timers and 12
// sockets; the array size sets how many boxes one row yields.
template <> struct Records<wxComboBox* D::*> {
    static const D (&Of(const Frm& f))[6] { return f.DimmerList; }
};
template <> struct Records<wxComboBox* T::*> {
    static const T (&Of(const Frm& f))[6] { return f.TimerList; }
};
template <> struct Records<wxComboBox* S::*> {
    static const S (&Of(const Frm& f))[12] { return f.SwitchList; }
};

// The dimmer value boxes that follow the percent setting, per light.
const std::initializer_list<wxComboBox* D::*> kScaledDimmerBoxes = {&D::pDimMinWert, &D::pDimMaxWert,
                                                                     &D::pMoonIntensWert, &D::pLichtPauseDimAufWert};

StartUpLoad LoadOf(wxComboBox* box, const ListRow& row) {
    return {box, row.numeric, row.index, row.fixed, row.text};
}
} // namespace

// Resolves the table into concrete boxes in load order. A frame-member row gives one load; a run
// of rows with one record type gives one load per record and row, record by record, so the four
// dimmer hour rows yield 24 loads: light 1's four boxes, then light 2's.
std::vector<StartUpLoad> valuelists::StartUpLoads(const Korvane_ControlFrm& frame) {
    std::vector<StartUpLoad> loads;
    const ListRow* const end = std::end(kStartUpLists);
    for (const ListRow* row = std::begin(kStartUpLists); row != end;) {
        // A frame member is read straight from the frame; such a row never starts a run.
        if (const auto* member = std::get_if<wxComboBox* Frm::*>(&row->box)) {
            loads.push_back(LoadOf(frame.**member, *row));
            ++row;
            continue;
        }
        // The run of rows with fields of the same record.
        const ListRow* runEnd = row;
        while (runEnd != end && runEnd->box.index() == row->box.index()) ++runEnd;
        // The visit only supplies the held field type; every row of the run holds that same type,
        // so std::get inside cannot throw.
        std::visit(
            [&](auto first) {
                using Field = decltype(first);
                // The lambda is instantiated for every alternative, so the frame-member case has
                // to be excluded at compile time even though it never arrives here.
                if constexpr (!std::is_same_v<Field, wxComboBox* Frm::*>)
                    for (const auto& record : Records<Field>::Of(frame))
                        for (const ListRow* r = row; r != runEnd; ++r)
                            loads.push_back(LoadOf(record.*std::get<Field>(r->box), *r));
            },
            row->box);
        // A run holds at least its starting row, so the loop always advances.
        row = runEnd;
    }
    return loads;
}

// Loads every start-up list into its box in table order, then sets the dimmer scale, the option
// parameters and the status command table.
void Korvane_ControlFrm::CreateValueLists() {
    // Each numeric cache slot is reset to a default block before any list is requested, so slots
    // are handed out afresh in table order.
    for (NumTableBlock& slot : NumTables) slot = NumTableBlock();
    for (const StartUpLoad& load : valuelists::StartUpLoads(*this)) {
        if (load.numeric) {
            LoadNumList(*this, load.box, *load.numeric, load.index);
            if (load.text) SetComboText(load.box, load.text);
        } else {
            (this->*load.fixed)(load.box);
        }
    }
    // Records that the dimmer boxes now hold byte lists; UpdateDimValsAsProzent rescales only when
    // the check box disagrees with this.
    lDimScale = DimScale(false); // the dimmer boxes hold byte lists
    ShowSetupPICHardwareOptionNameParams(0, nullptr);
    Create_StatusCommandTable();
}

// Replaces the box's items with list, or with none for a null list, and shows one of them; a null
// box is ignored.
void Korvane_ControlFrm::Set_wxComboBoxChoiceTable(wxComboBox* combo, wxArrayString* list, int index) {
    if (!combo) return;
    // Made editable so its text can be set, and always left read-only at the end, whatever its
    // state before.
    if (!combo->IsEditable()) combo->SetEditable(true);
    ReplaceComboList(combo, list ? *list : wxArrayString());
    if (list && !list->empty()) {
        const int count = static_cast<int>(list->size());
        wxString text;
        // 1 picks the first item and count the last; -1 also picks the last.
        if (index >= 1 && index <= count) text = (*list)[index - 1];
        else if (index == -1) text = list->Last();
        // An out-of-range index, or an empty chosen item, falls back to the first item as stored;
        // only an item chosen by index has its points turned into commas.
        if (text.empty()) text = (*list)[0];
        else text.Replace(wxT("."), wxT(","));
        SetComboText(combo, text);
    }
    combo->SetEditable(false);
}

// Loads a numeric list into combo through the NumTables cache and returns the slot used, or -1
// when no slot is free or matching.
int Korvane_ControlFrm::Create_wxArrayTableNums(wxComboBox* combo, float fFrom, float fTo, float fStep,
                                                int iWidth, int iDecimals, int index) {
    int found = -1;
    // The loop stops at the first hit; since free slots are taken in order, every matching slot
    // lies before the first free one.
    for (int i = 0; i < static_cast<int>(std::size(NumTables)) && found < 0; ++i) {
        const NumTableBlock& s = NumTables[i];
        const bool same = s.fFrom == fFrom && s.fTo == fTo && s.fStep == fStep && s.iWidth == iWidth &&
                          s.iDecimals == iDecimals;
        // Free means from, to and step all 0; such a slot takes the new parameters below.
        const bool free = s.fFrom == 0 && s.fTo == 0 && s.fStep == 0;
        if (same || free) found = i;
    }
    // The error is reported and the box is left as it was.
    if (found < 0) {
        ReportMessage(wxString::FromUTF8("Anlegen einer neuen Tabelle ist nicht mehr möglich.."),
                      wxT("ArrayTableNums"), MSG_STYLE_ERROR);
        return -1;
    }
    NumTableBlock& slot = NumTables[found];
    // A matching slot already holds its items and is reused as it is; only a free slot is filled,
    // its texts built once here.
    if (slot.Items.empty()) {
        slot.fFrom = fFrom;
        slot.fTo = fTo;
        slot.fStep = fStep;
        slot.iWidth = iWidth;
        slot.iDecimals = iDecimals;
        slot.Items = valuelists::NumberTexts(fFrom, fTo, fStep, iWidth, iDecimals);
    }
    // index still picks the shown item, so boxes sharing a slot can show different items.
    Set_wxComboBoxChoiceTable(combo, &slot.Items, index);
    return found;
}

// Like WWAktion and PHKalib, untranslated; only TimeSetFunc and ResetItem pass through
// wxGetTranslation. Index 0 and 1 both show the first entry.
void Korvane_ControlFrm::Create_wxArrayTableEvents(wxComboBox* combo) {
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

// Switches the four scaled dimmer boxes of each light between the byte and the percent list and
// converts the shown value: a box showing 128 reloads the 0 to 100 list and shows 50, and back
// again 50 becomes 128.
void Korvane_ControlFrm::UpdateDimValsAsProzent() {
    const bool percent = WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->GetValue();
    const long scale = DimScale(percent);
    // Nothing to do while the boxes already hold this scale, so a repeated call never converts
    // twice.
    if (scale == lDimScale) return;
    const NumList& list = DimList(percent);
    for (const DimmersBlock& light : DimmerList)
        for (auto field : kScaledDimmerBoxes) {
            wxComboBox* box = light.*field;
            if (!box) continue;
            // Read before reloading, because loading the list replaces the shown text with the
            // first item.
            const wxString shown = box->GetValue();
            LoadNumList(*this, box, list, 0);
            // percent converts bytes to percent, otherwise percent goes back to bytes; the text
            // has at least two digits.
            SetComboText(box, RescaledDimText(shown, percent));
        }
    lDimScale = scale;
}

void Korvane_ControlFrm::WxCheckBoxSetupPICApplicationsControlSetDimValsAsProzentClick(wxCommandEvent& event) {
    UpdateDimValsAsProzent();
}

wxString Korvane_ControlFrm::Byte2String(long value, bool toPercent, bool plain, bool toByte) {
    return valuelists::ByteText(value, toPercent, plain, toByte);
}

long Korvane_ControlFrm::String2Byte(wxString text, bool percent) {
    return valuelists::ByteFromText(text, percent);
}

// The three texts land in sTimeSplitHH, sTimeSplitMM and sTimeSplitSS for callers to read
// afterwards.
void Korvane_ControlFrm::lTimeSplit(long* seconds) {
    // No seconds show as zero.
    const TimeTexts t = TimeSplitTexts(seconds ? *seconds : 0);
    sTimeSplitHH = t.hh;
    sTimeSplitMM = t.mm;
    sTimeSplitSS = t.ss;
}

// Unpacks a NumList for Create_wxArrayTableNums; returns its cache slot or -1.
int LoadNumList(Korvane_ControlFrm& frame, wxComboBox* box, const valuelists::NumList& l, int index) {
    return frame.Create_wxArrayTableNums(box, l.from, l.to, l.step, l.width, l.decimals, index);
}
