// The protocol object and the records that gather the controls of each
// light, timer, socket and min/max pair, so the logic can work by index.
#include "Korvane-ControlFrm.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "Korvane-Interface.h"
#include "LayoutRows.h"

namespace {
using F = Korvane_ControlFrm;

// Group boxes all share one window name, so they come from the members.
const rows::Six<wxStaticBox> kLightBoxes = KORVANE_SIX_MEMBERS(WxStaticBoxDimmerLicht, );
// Each entry is used as this->*kTimerBoxes[n - 1], so entry n - 1 picks timer n's group box out of
// the frame; the empty second macro argument means no suffix is added.
const rows::Six<wxStaticBox> kTimerBoxes = KORVANE_SIX_MEMBERS(WxStaticBoxTimersTimer, );
// Same member names as kTimerBoxes with Intervallsteuerung added, giving the inner interval box of
// each timer; CreateObjectLists stores it as pIntervallGroupBox.
const rows::Six<wxStaticBox> kIntervalBoxes = KORVANE_SIX_MEMBERS(WxStaticBoxTimersTimer, Intervallsteuerung);
// Expands to the four socket-box member pointers of strip k, sockets 1 to 4 in that order.
#define STRIP(k)                                                                                   \
    &F::WxStaticBoxSchalterSchaltleiste##k##Steckdose1, &F::WxStaticBoxSchalterSchaltleiste##k##Steckdose2, \
        &F::WxStaticBoxSchalterSchaltleiste##k##Steckdose3, &F::WxStaticBoxSchalterSchaltleiste##k##Steckdose4
// Strip-major order, so index i belongs to strip i / 4 + 1 and socket i % 4 + 1; for example,
// index 5 is strip 2, socket 2. The loop in CreateObjectLists relies on the same formula, so the
// order here must not change.
wxStaticBox* F::*const kSocketBoxes[12] = {STRIP(1), STRIP(2), STRIP(3)};
#undef STRIP

// A record field and the window name of the control it points at; "%d"
// stands for the light or timer number. A field with an id field after it
// also takes the control's window id.
template <class Rec>
struct FieldRow {
    // Stores the looked-up window into one field of the record. The window has to be cast to the
    // field's own control type first, which is why this is a function and not a plain member
    // pointer.
    void (*assign)(Rec&, wxWindow*);
    // A printf-style window name. Fill passes one number for lights and timers, and two for
    // sockets.
    const char* pattern;
};

// Only the partial specialisation below is defined. Any M that is not a pointer-to-member whose
// target is itself a pointer therefore fails to compile.
template <auto M>
struct FieldOf;
// Deduces the record type and the control type from the type of the member pointer, so each table
// row needs only the member name.
template <class Rec, class Ctl, Ctl* Rec::*M>
struct FieldOf<M> {
    // dynamic_cast gives null if FindWindow found nothing or if the window has another type, so a
    // missing or mismatched control leaves the field null rather than wrong.
    static void Assign(Rec& rec, wxWindow* w) { rec.*M = dynamic_cast<Ctl*>(w); }
    // Id is a second member pointer, to the long that holds the control's window id next to its
    // pointer.
    template <long Rec::*Id>
    static void AssignWithId(Rec& rec, wxWindow* w) {
        // The pointer is assigned first because the id is read from it on the next line.
        Assign(rec, w);
        // A missing control gets id 0 instead of being dereferenced.
        rec.*Id = rec.*M ? (rec.*M)->GetId() : 0;
    }
};
// Turns a member name and a pattern into a FieldRow whose assign function fills just that member.
#define FIELD(rec, field, pattern) {&FieldOf<&rec::field>::Assign, pattern}
// Pastes the p and l prefixes around the name. FIELD_ID(DimmersBlock, EinStunde, ...) fills
// pEinStunde and stores its id in lEinStundeId, so both members must exist with those exact names.
#define FIELD_ID(rec, field, pattern) \
    {&FieldOf<&rec::p##field>::template AssignWithId<&rec::l##field##Id>, pattern}

// Rows for each light's status block; Button fills pButton and lButtonId.
const FieldRow<F::StatusDimmerBlock> kStatusDimmerFields[] = {
    FIELD_ID(F::StatusDimmerBlock, Button, "WxButtonStatusDimmerLicht%d"),
    FIELD(F::StatusDimmerBlock, pRunHours, "WxStaticTextStatusDimmerLicht%dRunHours"),
    FIELD(F::StatusDimmerBlock, pRunHoursEinheit, "WxStaticTextStatusDimmerLicht%dRunHoursEinheit"),
    FIELD(F::StatusDimmerBlock, pDim, "WxStaticTextStatusDimmerLicht%dDim"),
    FIELD(F::StatusDimmerBlock, pDimAnz, "WxStaticTextStatusDimmerLicht%dDimAnz"),
    FIELD(F::StatusDimmerBlock, pDimEinheit, "WxStaticTextStatusDimmerLicht%dDimEinheit"),
    FIELD(F::StatusDimmerBlock, pDimStat, "WxStaticTextStatusDimmerLicht%dDimStat"),
    FIELD(F::StatusDimmerBlock, pEinbrennen, "WxStaticTextStatusDimmerLicht%dEinbrennen"),
    FIELD(F::StatusDimmerBlock, pEinbrennenStunden, "WxStaticTextStatusDimmerLicht%dEinbrennenStunden"),
    FIELD(F::StatusDimmerBlock, pEinbrennenStundenEinheit, "WxStaticTextStatusDimmerLicht%dEinbrennenStundenEinheit"),
    FIELD(F::StatusDimmerBlock, pPause, "WxStaticTextStatusDimmerLicht%dPause"),
};

// Each light's setting controls. Patterns are matched against window names exactly as written,
// including their case.
const FieldRow<DimmersBlock> kDimmerFields[] = {
    FIELD(DimmersBlock, pAvail, "wxCheckBoxDimmerLicht%dAvail"),
    FIELD(DimmersBlock, pOnAtWW, "wxCheckBoxDimmerLicht%dOnAtWW"),
    FIELD(DimmersBlock, pRunHoursReset, "wxCheckBoxDimmerLicht%dRunHoursReset"),
    FIELD(DimmersBlock, pBurnReset, "WxCheckBoxDimmerLicht%dBurnReset"),
    FIELD(DimmersBlock, pMoonIntens, "WxStaticTextDimmerLicht%dMoonIntens"),
    FIELD(DimmersBlock, pMoonIntensWert, "WxComboBoxDimmerLicht%dMoonIntensWert"),
    FIELD(DimmersBlock, pEin, "WxStaticTextDimmerLicht%dEin"),
    FIELD_ID(DimmersBlock, EinStunde, "WxComboBoxDimmerLicht%dEinStunde"),
    FIELD(DimmersBlock, pEinSeparator, "WxStaticTextDimmerLicht%dEinSeparator"),
    FIELD_ID(DimmersBlock, EinMinute, "WxComboBoxDimmerLicht%dEinMinute"),
    FIELD(DimmersBlock, pEinBis, "WxStaticTextDimmerLicht%dEinBis"),
    FIELD_ID(DimmersBlock, EinBisStunde, "WxComboBoxDimmerLicht%dEinBisStunde"),
    FIELD(DimmersBlock, pEinBisSeparator, "WxStaticTextDimmerLicht%dEinBisSeparator"),
    FIELD_ID(DimmersBlock, EinBisMinute, "WxComboBoxDimmerLicht%dEinBisMinute"),
    FIELD(DimmersBlock, pDimPhys, "WxCheckBoxDimmerLicht%dDimPhys"),
    FIELD(DimmersBlock, pDimInvers, "WxCheckBoxDimmerLicht%dDimInvers"),
    FIELD(DimmersBlock, pDimAvail, "WxCheckBoxDimmerLicht%dDimAvail"),
    FIELD(DimmersBlock, pDimON, "WxStaticTextDimmerLicht%dDimON"),
    FIELD(DimmersBlock, pDimONWert, "WxComboBoxDimmerLicht%dDimONWert"),
    FIELD(DimmersBlock, pDimMinMax, "WxStaticTextDimmerLicht%dDimMinMax"),
    FIELD(DimmersBlock, pDimMinWert, "WxComboBoxDimmerLicht%dDimMinWert"),
    FIELD(DimmersBlock, pDimMaxWert, "WxComboBoxDimmerLicht%dDimMaxWert"),
    FIELD(DimmersBlock, pDimOF, "WxStaticTextDimmerLicht%dDimOF"),
    FIELD(DimmersBlock, pDimOFWert, "WxComboBoxDimmerLicht%dDimOFWert"),
    FIELD(DimmersBlock, pPauseAvail, "WxCheckBoxDimmerLicht%dPauseAvail"),
    FIELD(DimmersBlock, pLichtPause, "WxStaticTextDimmerLicht%dLichtPause"),
    FIELD_ID(DimmersBlock, LichtPauseStunde, "WxComboBoxDimmerLicht%dLichtPauseStunde"),
    FIELD(DimmersBlock, pLichtPauseSeparator, "WxStaticTextDimmerLicht%dLichtPauseSeparator"),
    FIELD_ID(DimmersBlock, LichtPauseMinute, "WxComboBoxDimmerLicht%dLichtPauseMinute"),
    FIELD(DimmersBlock, pLichtPauseBis, "WxStaticTextDimmerLicht%dLichtPauseBis"),
    FIELD_ID(DimmersBlock, LichtPauseBisStunde, "WxComboBoxDimmerLicht%dLichtPauseBisStunde"),
    FIELD(DimmersBlock, pLichtPauseBisSeparator, "WxStaticTextDimmerLicht%dLichtPauseBisSeparator"),
    FIELD_ID(DimmersBlock, LichtPauseBisMinute, "WxComboBoxDimmerLicht%dLichtPauseBisMinute"),
    FIELD(DimmersBlock, pLichtPauseDimDauer, "WxStaticTextDimmerLicht%dLichtPauseDimDauer"),
    FIELD(DimmersBlock, pLichtPauseDimDauerWert, "WxComboBoxDimmerLicht%dLichtPauseDimDauerWert"),
    FIELD(DimmersBlock, pLichtPauseDimAuf, "WxStaticTextDimmerLicht%dLichtPauseDimAuf"),
    FIELD(DimmersBlock, pLichtPauseDimAufWert, "WxComboBoxDimmerLicht%dLichtPauseDimAufWert"),
};

// Each timer's setting controls. The rows with ids are the time fields (hour, minute, second) for
// on, off, interval duration and interval pause.
const FieldRow<TimersBlock> kTimerFields[] = {
    FIELD(TimersBlock, pAvail, "WxCheckBoxTimersTimer%dAvail"),
    FIELD(TimersBlock, pActiveOnMo, "WxCheckBoxTimersTimer%dActiveOnMo"),
    FIELD(TimersBlock, pActiveOnDi, "WxCheckBoxTimersTimer%dActiveOnDi"),
    FIELD(TimersBlock, pActiveOnMi, "WxCheckBoxTimersTimer%dActiveOnMi"),
    FIELD(TimersBlock, pActiveOnDo, "WxCheckBoxTimersTimer%dActiveOnDo"),
    FIELD(TimersBlock, pActiveOnFr, "WxCheckBoxTimersTimer%dActiveOnFr"),
    FIELD(TimersBlock, pActiveOnSa, "WxCheckBoxTimersTimer%dActiveOnSa"),
    FIELD(TimersBlock, pActiveOnSo, "WxCheckBoxTimersTimer%dActiveOnSo"),
    FIELD(TimersBlock, pAsFeeding, "WxCheckBoxTimersTimer%dAsFeeding"),
    FIELD(TimersBlock, pHighAtDayOf, "WxCheckBoxTimersTimer%dHighAtDayOf"),
    FIELD(TimersBlock, pPuls, "WxStaticTextTimersTimer%dPuls"),
    FIELD(TimersBlock, pPulsWert, "WxComboBoxTimersTimer%dPulsWert"),
    FIELD(TimersBlock, pEin, "WxStaticTextTimersTimer%dEin"),
    FIELD_ID(TimersBlock, EinStundeWert, "WxComboBoxTimersTimer%dEinStundeWert"),
    FIELD(TimersBlock, pEinStundeMinuteSeparator, "WxStaticTextTimersTimer%dEinStundeMinuteSeparator"),
    FIELD_ID(TimersBlock, EinMinuteWert, "WxComboBoxTimersTimer%dEinMinuteWert"),
    FIELD(TimersBlock, pEinMinuteSekundeSeparator, "WxStaticTextTimersTimer%dEinMinuteSekundeSeparator"),
    FIELD_ID(TimersBlock, EinSekundeWert, "WxComboBoxTimersTimer%dEinSekundeWert"),
    FIELD(TimersBlock, pAus, "WxStaticTextTimersTimer%dAus"),
    FIELD_ID(TimersBlock, AusStundeWert, "WxComboBoxTimersTimer%dAusStundeWert"),
    FIELD(TimersBlock, pAusSeparatorStundeMinute, "WxStaticTextTimersTimer%dAusSeparatorStundeMinute"),
    FIELD_ID(TimersBlock, AusMinuteWert, "WxComboBoxTimersTimer%dAusMinuteWert"),
    FIELD(TimersBlock, pAusMinuteSekundeSeparator, "WxStaticTextTimersTimer%dAusMinuteSekundeSeparator"),
    FIELD_ID(TimersBlock, AusSekundeWert, "WxComboBoxTimersTimer%dAusSekundeWert"),
    FIELD(TimersBlock, pIntervallAvail, "WxCheckBoxTimersTimer%dIntervallAvail"),
    FIELD(TimersBlock, pIntervallEinDauer, "WxStaticTextTimersTimer%dIntervallEinDauer"),
    FIELD_ID(TimersBlock, IntervallEinDauerStundeWert, "WxComboBoxTimersTimer%dIntervallEinDauerStundeWert"),
    FIELD(TimersBlock, pIntervallEinDauerSeparatorStundeMinute, "WxStaticTextTimersTimer%dIntervallEinDauerSeparatorStundeMinute"),
    FIELD_ID(TimersBlock, IntervallEinDauerMinuteWert, "WxComboBoxTimersTimer%dIntervallEinDauerMinuteWert"),
    FIELD(TimersBlock, pIntervallEinDauerSeparatorMinuteSekunde, "WxStaticTextTimersTimer%dIntervallEinDauerSeparatorMinuteSekunde"),
    FIELD_ID(TimersBlock, IntervallEinDauerSekundeWert, "WxComboBoxTimersTimer%dIntervallEinDauerSekundeWert"),
    FIELD(TimersBlock, pIntervallEinPause, "WxStaticTextTimersTimer%dIntervallEinPause"),
    FIELD_ID(TimersBlock, IntervallEinPauseStundeWert, "WxComboBoxTimersTimer%dIntervallEinPauseStundeWert"),
    FIELD(TimersBlock, pIntervallEinPauseSeparatorStundeMinute, "WxStaticTextTimersTimer%dIntervallEinPauseSeparatorStundeMinute"),
    FIELD_ID(TimersBlock, IntervallEinPauseMinuteWert, "WxComboBoxTimersTimer%dIntervallEinPauseMinuteWert"),
    FIELD(TimersBlock, pIntervallEinPauseSeparatorMinuteSekunde, "WxStaticTextTimersTimer%dIntervallEinPauseSeparatorMinuteSekunde"),
    FIELD_ID(TimersBlock, IntervallEinPauseSekundeWert, "WxComboBoxTimersTimer%dIntervallEinPauseSekundeWert"),
    FIELD(TimersBlock, pPulsWert2, "WxComboBoxTimersTimer%dPulsWert"),
};

// Sockets: "%d" twice, strip then socket.
const FieldRow<F::SwitchesBlock> kSwitchFields[] = {
    FIELD_ID(F::SwitchesBlock, Button, "WxButtonStatusSchaltleiste%dDose%d"),
    FIELD(F::SwitchesBlock, pLabel, "WxButtonStatusSchaltleiste%dDose%d"),
    FIELD_ID(F::SwitchesBlock, SchaltEventWert, "WxComboBoxSchalterSchaltleiste%dSteckdose%dSchaltEventWert"),
    FIELD(F::SwitchesBlock, pWWAktionWert, "WxComboBoxSchalterSchaltleiste%dSteckdose%dWWAktionWert"),
    FIELD(F::SwitchesBlock, pFutterpauseAus, "WxCheckBoxSchalterSchaltleiste%dSteckdose%dFutterpauseAus"),
    FIELD(F::SwitchesBlock, pInvers, "WxCheckBoxSchalterSchaltleiste%dSteckdose%dInvers"),
};
#undef FIELD
#undef FIELD_ID

// The Sensoren page's pairs, after the six dimmer pairs.
struct SensorPair {
    // Member pointers into the frame, read with this->* once the frame's controls exist.
    wxComboBox* F::*pMin;
    // Maximum combo box of the same pair as pMin.
    wxComboBox* F::*pMax;
};
// Entry i becomes MinMaxList[6 + i]. For example, entry 2 (temperature alarm limits) lands at
// MinMaxList[8], so reordering these rows shifts every index that follows.
const SensorPair kSensorPairs[6] = {
    {&F::WxComboBoxSensorenPhWertKalibrierungMinRefWert, &F::WxComboBoxSensorenPhWertKalibrierungMaxRefWert},
    {&F::WxComboBoxSensorenOptionKalibrierungMinRefWert, &F::WxComboBoxSensorenOptionKalibrierungMaxRefWert},
    {&F::WxComboBoxSensorenTemperaturAlarmLimitMinOKWert, &F::WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert},
    {&F::WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert, &F::WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert},
    {&F::WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert, &F::WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert},
    {&F::WxComboBoxSensorenOptionAlarmgrenzenMinOKWert, &F::WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert},
};

// Builds the MinMaxBlock positionally: min box, its id, max box, its id. A null box gets id 0 and
// is not dereferenced.
MinMaxBlock Pair(wxComboBox* min, wxComboBox* max) {
    return {min, min ? min->GetId() : 0, max, max ? max->GetId() : 0};
}

// num... are the numbers substituted into each pattern. Their count must match the number of %d in
// the patterns, which is one for lights and timers and two for sockets.
template <class Rec, size_t N, class... Num>
void Fill(wxWindow* frame, Rec& rec, const FieldRow<Rec> (&fields)[N], Num... num) {
    // Every row performs a fresh name lookup from the frame. The patterns go through FromAscii, so
    // they must stay plain ASCII.
    for (const auto& f : fields)
        f.assign(rec, frame->FindWindow(wxString::Format(wxString::FromAscii(f.pattern), num...)));
}
} // namespace

// Finds each light, timer and socket control by window name and collects them into per-index
// records. It also reads frame members directly, so it can only give useful results after the
// pages that create and name those controls have been built.
void Korvane_ControlFrm::CreateObjectLists() {
    // The interface object is created here, before any record is filled.
    pInterface = new Korvane_Interface();

    // FIRMWARE_VERSION is wrapped in wxT, so it must be a narrow string literal macro.
    WxStaticTextSetupPICKommunikationFirmwareVersionWert->SetLabel(wxT(FIRMWARE_VERSION));
    // With 2, 0, 5 the "%i.%i%i" yields "2.05", and the following "Build %i" with 5 yields "Build
    // 5".
    WxStaticTextAboutVersion->SetLabel(wxString::Format(
        L"Programmversion: %i.%i%i  Build %i  für die Korvane-Firmware: v%s", 2, 0, 5, 5, wxT(FIRMWARE_VERSION)));

    // n runs 1 to 6 because the window names use the light and timer number; the arrays are
    // indexed with n - 1.
    for (int n = 1; n <= 6; ++n) {
        // A reference, so Fill writes straight into the list entry.
        StatusDimmerBlock& status = StatusDimmerList[n - 1];
        // Fields whose control cannot be found stay null; FIELD_ID rows also get id 0.
        Fill(this, status, kStatusDimmerFields, n);
        // Gives names such as "Licht3" for n = 3.
        status.sName = wxString::Format(wxT("Licht%d"), n);
        // The status block and the dimmer block of one light point at the same group box.
        status.pGroupBox = this->*kLightBoxes[n - 1];

        // The setting records are kept in a separate list from the status records, both indexed by
        // light.
        DimmersBlock& dimmer = DimmerList[n - 1];
        // This fills pDimMinWert and pDimMaxWert, which the MinMaxList line below reads, so it
        // must run before that line.
        Fill(this, dimmer, kDimmerFields, n);
        dimmer.pGroupBox = this->*kLightBoxes[n - 1];

        // Timers share the index n with lights, with six of each.
        TimersBlock& timer = TimerList[n - 1];
        Fill(this, timer, kTimerFields, n);
        // The outer timer box and the interval box below are taken from the member tables, not
        // looked up by name.
        timer.pGroupBox = this->*kTimerBoxes[n - 1];
        // Each timer record carries both its outer box and its interval box.
        timer.pIntervallGroupBox = this->*kIntervalBoxes[n - 1];

        // MinMaxList[0..5] hold the dimmer minimum and maximum boxes of lights 1 to 6. Their ids
        // are read from the pointers that Fill just set.
        MinMaxList[n - 1] = Pair(dimmer.pDimMinWert, dimmer.pDimMaxWert);
    }
    // MinMaxList[6..11] hold the Sensoren pairs in kSensorPairs order, so MinMaxList has at least
    // 12 entries.
    for (int i = 0; i < 6; ++i) MinMaxList[6 + i] = Pair(this->*kSensorPairs[i].pMin, this->*kSensorPairs[i].pMax);

    // Twelve sockets: three strips of four.
    for (int i = 0; i < 12; ++i) {
        // For i = 7, strip = 7 / 4 + 1 = 2 and socket = 7 % 4 + 1 = 4.
        const int strip = i / 4 + 1, socket = i % 4 + 1;
        // SwitchList is indexed in the same strip-major order as kSocketBoxes.
        SwitchesBlock& sw = SwitchList[i];
        // The two numbers fill the strip and socket placeholders in that order.
        Fill(this, sw, kSwitchFields, strip, socket);
        // For i = 7 this gives "Schaltleiste2-Steckdose4".
        sw.sName = wxString::Format(wxT("Schaltleiste%d-Steckdose%d"), strip, socket);
        // The same index picks the socket's group box from the strip-major table.
        sw.pGroupBox = this->*kSocketBoxes[i];
    }
}
