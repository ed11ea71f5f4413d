// Enabling rules and the check boxes' handlers that apply them: a control
// whose feature is off stays visible but greyed out. The check boxes are the
// only state; every rule sets its controls from their current values, so
// applying a rule twice changes nothing. Each box applies its own rule; the
// lights and timers have one handler per number.
#include <initializer_list>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "ControlState.h"
#include "Korvane-ControlFrm.h"

namespace {
// The cast turns a negative number into a large unsigned one, so one compare accepts only 0 to 5:
// both -1 and 6 fail.
bool ValidNumber(long n) { return static_cast<unsigned long>(n) <= 5; }
} // namespace

// Duration and level of the dimmed pause need the light available, the pause on and the light
// dimmable. Each of these Display methods returns false for an index outside 0 to 5 and true
// otherwise.
bool Korvane_ControlFrm::ShowDimmerLichtPauseDimDisplay(long light) {
    if (!ValidNumber(light)) return false;
    const DimmersBlock& d = DimmerList[light];
    EnableAll(Ticked(d.pAvail) && Ticked(d.pPauseAvail) && Ticked(d.pDimAvail),
              {d.pLichtPauseDimDauer, d.pLichtPauseDimDauerWert, d.pLichtPauseDimAuf, d.pLichtPauseDimAufWert});
    return true;
}

// The pause times need the light and its pause. The dimmed-pause rule is re-run after them because
// it depends on the pause box too.
bool Korvane_ControlFrm::ShowDimmerLichtPauseDisplay(long light) {
    if (!ValidNumber(light)) return false;
    const DimmersBlock& d = DimmerList[light];
    EnableAll(Ticked(d.pAvail) && Ticked(d.pPauseAvail),
              {d.pLichtPause, d.pLichtPauseStunde, d.pLichtPauseSeparator, d.pLichtPauseMinute, d.pLichtPauseBis,
               d.pLichtPauseBisStunde, d.pLichtPauseBisSeparator, d.pLichtPauseBisMinute});
    return ShowDimmerLichtPauseDimDisplay(light);
}

// The dimmable controls need the light and its dimmable box. The dimmed-pause rule follows for the
// same reason.
bool Korvane_ControlFrm::ShowDimmerDimbarDisplay(long light) {
    if (!ValidNumber(light)) return false;
    const DimmersBlock& d = DimmerList[light];
    EnableAll(Ticked(d.pAvail) && Ticked(d.pDimAvail),
              {d.pDimPhys, d.pDimInvers, d.pBurnReset, d.pDimON, d.pDimONWert, d.pDimMinMax, d.pDimMinWert,
               d.pDimMaxWert, d.pDimOF, d.pDimOFWert, d.pMoonIntens, d.pMoonIntensWert});
    return ShowDimmerLichtPauseDimDisplay(light);
}

// Applies availability to the light's page and its status line, then runs the dimmable and pause
// rules, each of which re-runs the dimmed-pause rule. The burn-reset box is set first by
// availability and then again by the dimmable rule called below. It therefore ends enabled only
// when the light is both available and dimmable.
bool Korvane_ControlFrm::ShowDimmerDisplay(long light) {
    if (!ValidNumber(light)) return false;
    const DimmersBlock& d = DimmerList[light];
    const StatusDimmerBlock& s = StatusDimmerList[light];
    const bool on = Ticked(d.pAvail);
    EnableAll(on, {d.pOnAtWW, s.pButton});
    // An inactive light shows no run hours, level or burn-in hours.
    const struct {
        wxStaticText* text;
        const wxChar* idle;
    } cleared[] = {{s.pRunHours, wxT("0")}, {s.pDimAnz, wxT("000")}, {s.pEinbrennenStunden, wxT("000")}};
    if (!on)
        for (const auto& c : cleared)
            if (c.text) c.text->SetLabel(c.idle);
    EnableAll(on, {s.pRunHours, s.pRunHoursEinheit, s.pDim, s.pDimAnz, s.pDimEinheit, s.pDimStat, s.pPause,
                   s.pEinbrennen, s.pEinbrennenStunden, s.pEinbrennenStundenEinheit});
    EnableAll(on, {d.pGroupBox, d.pEin, d.pEinStunde, d.pEinSeparator, d.pEinMinute, d.pEinBis, d.pEinBisStunde,
                   d.pEinBisSeparator, d.pEinBisMinute, d.pDimAvail, d.pPauseAvail});
    // The run-hours reset stays usable even for an inactive light.
    EnableAll(true, {d.pRunHoursReset});
    EnableAll(on, {d.pBurnReset});
    ShowDimmerDimbarDisplay(light);
    return ShowDimmerLichtPauseDisplay(light);
}

// Everything of the timer follows its availability box. The interval times need both that box and
// the interval box.
bool Korvane_ControlFrm::ShowTimerDisplay(long timer) {
    if (!ValidNumber(timer)) return false;
    const TimersBlock& t = TimerList[timer];
    const bool on = Ticked(t.pAvail);
    EnableAll(on, {t.pGroupBox, t.pEin, t.pActiveOnMo, t.pActiveOnDi, t.pActiveOnMi, t.pActiveOnDo, t.pActiveOnFr,
                   t.pActiveOnSa, t.pActiveOnSo, t.pHighAtDayOf, t.pPuls, t.pPulsWert, t.pAsFeeding,
                   t.pEinStundeWert, t.pEinStundeMinuteSeparator, t.pEinMinuteWert, t.pEinMinuteSekundeSeparator,
                   t.pEinSekundeWert, t.pAus, t.pAusStundeWert, t.pAusSeparatorStundeMinute, t.pAusMinuteWert,
                   t.pAusMinuteSekundeSeparator, t.pAusSekundeWert, t.pIntervallAvail, t.pIntervallGroupBox});
    EnableAll(on && Ticked(t.pIntervallAvail),
              {t.pIntervallEinDauer, t.pIntervallEinDauerStundeWert, t.pIntervallEinDauerSeparatorStundeMinute,
               t.pIntervallEinDauerMinuteWert, t.pIntervallEinDauerSeparatorMinuteSekunde,
               t.pIntervallEinDauerSekundeWert, t.pIntervallEinPause, t.pIntervallEinPauseStundeWert,
               t.pIntervallEinPauseSeparatorStundeMinute, t.pIntervallEinPauseMinuteWert,
               t.pIntervallEinPauseSeparatorMinuteSekunde, t.pIntervallEinPauseSekundeWert});
    return true;
}

// The moon-light time boxes are usable only while the old-style moon-light box is ticked. The
// times themselves are shown and saved either way.
void Korvane_ControlFrm::ShowMondlicht() {
    EnableAll(Ticked(WxCheckBoxSetupPICHardwareMondLichtOldStyle),
              {WxStaticTextSetupPICHardwareMondLichtZeitenStart, WxComboBoxSetupPICHardwareMondLichtZeitenStartStunde,
               WxStaticTextSetupPICHardwareMondLichtZeitenStartSeparator,
               WxComboBoxSetupPICHardwareMondLichtZeitenStartMinute, WxStaticTextSetupPICHardwareMondLichtZeitenEnde,
               WxComboBoxSetupPICHardwareMondLichtZeitenEndeStunde,
               WxStaticTextSetupPICHardwareMondLichtZeitenEndeSeparator,
               WxComboBoxSetupPICHardwareMondLichtZeitenEndeMinute, WxStaticBoxSetupPICHardwareMondLicht});
}

// With automatic daylight saving ticked, the summer-time box is greyed out, and its tick is left
// as it is.
void Korvane_ControlFrm::ApplySummerTimeRule() {
    WxCheckBoxSetupPICEinstellungenSommerzeit->Enable(!Ticked(WxCheckBoxSetupPICEinstellungenAutoDayLight));
}

// Re-applies every rule in turn: all six lights, the second heater, the option, conductivity and
// pH pages, summer time, moon light and all six timers. The option's pH kind comes from the kind
// box's current selection, not from the stored value.
void Korvane_ControlFrm::UpdateStatusAnzeigen() {
    for (long light = 0; light < 6; ++light) ShowDimmerDisplay(light);

    WxStaticTextStatusSignaleHeizung2->Enable(Ticked(WxCheckBoxSetupPICHardwareTwoHeaters));

    const bool op = Ticked(WxCheckBoxSetupPICHardwareOP);
    // Compares the list position, which is the same number the Select row stores in E2_OP_TYPE.
    const bool phKind = WxComboBoxSetupPICHardwareOptionName->GetSelection() == kOptionPh;
    EnableAll(op, {WxComboBoxSetupPICHardwareOpPreDelay, WxComboBoxSetupPICHardwareOpMeaRep,
                   WxComboBoxSetupPICHardwareOpMeaLoop, WxStaticTextSetupPICHardwareOpIsType,
                   WxComboBoxSetupPICHardwareOptionName, WxStaticTextStatusMesswerteOp,
                   WxStaticTextStatusMesswerteOpWert, WxStaticTextStatusMesswerteOpEinheit,
                   WxStaticBoxSensorenOption, WxStaticBoxSensorenOptionEinstellungen,
                   WxStaticTextSensorenOptionEinstellungenSollTag, WxComboBoxSensorenOptionEinstellungenSollTagWert,
                   WxStaticTextSensorenOptionEinstellungenSollTagEinheit, WxStaticTextSensorenOptionEinstellungenTagHyst,
                   WxComboBoxSensorenOptionEinstellungenTagHystWert,
                   WxStaticTextSensorenOptionEinstellungenTagHystEinheit,
                   WxStaticTextSensorenOptionEinstellungenSollNacht,
                   WxComboBoxSensorenOptionEinstellungenSollNachtWert,
                   WxStaticTextSensorenOptionEinstellungenSollNachtEinheit,
                   WxStaticTextSensorenOptionEinstellungenNachtHyst,
                   WxComboBoxSensorenOptionEinstellungenNachtHystWert,
                   WxStaticTextSensorenOptionEinstellungenNachtHystEinheit});
    // The night pause needs the option on and of the pH kind.
    EnableAll(op && phKind, {WxCheckBoxSensorenOptionEinstellungenNachtpause});
    EnableAll(op, {WxStaticTextSensorenOptionEinstellungenAlkal, WxComboBoxSensorenOptionEinstellungenAlkalWert,
                   WxStaticTextSensorenOptionEinstellungenAlkalEinheit});
    EnableAll(op, {WxStaticBoxSensorenOptionKalibrierung, WxStaticTextSensorenOptionKalibrierungMinRef,
                   WxComboBoxSensorenOptionKalibrierungMinRefWert, WxStaticTextSensorenOptionKalibrierungMinRefEinheit,
                   WxStaticTextSensorenOptionKalibrierungMaxRef, WxComboBoxSensorenOptionKalibrierungMaxRefWert,
                   WxStaticTextSensorenOptionKalibrierungMaxRefEinheit,
                   WxStaticTextSensorenOptionEinstellungenLetzteKal,
                   WxStaticTextSensorenOptionEinstellungenLetzteKalDatum,
                   WxCheckBoxSensorenOptionEinstellungenHiPulsTimer5, WxCheckBoxSensorenOptionEinstellungenLoPulsTimer6,
                   WxStaticBoxSensorenOptionAlarmgrenzen, WxStaticTextSensorenOptionAlarmgrenzenMinOK,
                   WxComboBoxSensorenOptionAlarmgrenzenMinOKWert, WxStaticTextSensorenOptionAlarmgrenzenMinOKEinheit,
                   WxStaticTextSensorenOptionAlarmgrenzenMaxOK, WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert,
                   WxStaticTextSensorenOptionAlarmgrenzenMaxOKEinheit, WxCheckBoxSensorenOptionAlarmgrenzenBeepHi,
                   WxCheckBoxSensorenOptionAlarmgrenzenBeepLo});
    // Night pause and alkalinity exist only for a pH sensor on the option input.
    for (wxWindow* w :
         std::initializer_list<wxWindow*>{WxCheckBoxSensorenOptionEinstellungenNachtpause,
                                          WxStaticTextSensorenOptionEinstellungenAlkal,
                                          WxComboBoxSensorenOptionEinstellungenAlkalWert,
                                          WxStaticTextSensorenOptionEinstellungenAlkalEinheit})
        w->Show(phKind);

    // The conductivity controls, including its pulse-timer boxes and calibration date, follow the
    // conductivity hardware box.
    EnableAll(Ticked(WxCheckBoxSetupPICHardwareLW),
              {WxComboBoxSetupPICHardwareLwPreDelay, WxComboBoxSetupPICHardwareLwMeaRep,
               WxComboBoxSetupPICHardwareLwMeaLoop, WxStaticTextStatusMesswerteLw, WxStaticTextStatusMesswerteLwWert,
               WxStaticTextStatusMesswerteLwEinheit, WxStaticBoxSensorenLeitwert,
               WxStaticBoxSensorenLeitwertEinstellungen, WxStaticTextSensorenLeitwertEinstellungenSollHI,
               WxComboBoxSensorenLeitwertEinstellungenSollHIWert,
               WxStaticTextSensorenLeitwertEinstellungenSollHIWertEinheit,
               WxStaticTextSensorenLeitwertEinstellungenSollLO, WxComboBoxSensorenLeitwertEinstellungenSollLOWert,
               WxStaticTextSensorenLeitwertEinstellungenSollLOWertEinheit,
               WxStaticTextSensorenLeitwertEinstellungenHyst, WxComboBoxSensorenLeitwertEinstellungenHystWert,
               WxStaticTextSensorenLeitwertEinstellungenHystEinheit, WxStaticTextSensorenLeitwertEinstellungenLetzteKal,
               WxStaticTextSensorenLeitwertEinstellungenLetzteKalDatum, WxStaticBoxSensorenLeitwertKalibrierung,
               WxStaticTextSensorenLeitwertKalibrierungMinRef, WxComboBoxSensorenLeitwertKalibrierungRefMinWert,
               WxStaticTextSensorenLeitwertKalibrierungRefMinEinheit, WxStaticTextSensorenLeitwertKalibrierungMaxRef,
               WxComboBoxSensorenLeitwertKalibrierungRefMaxWert, WxStaticTextSensorenLeitwertKalibrierungRefMaxEinheit,
               WxCheckBoxSensorenLeitwertEinstellungenHiPulsTimer3, WxCheckBoxSensorenLeitwertEinstellungenLoPulsTimer4,
               WxStaticBoxSensorenLeitwertAlarmgrenzen, WxStaticTextSensorenLeitwertAlarmgrenzenMinOK,
               WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert, WxStaticTextSensorenLeitwertAlarmgrenzenMinOKEinheit,
               WxStaticTextSensorenLeitwertAlarmgrenzenMaxOK, WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert,
               WxStaticTextSensorenLeitwertAlarmgrenzenMaxOKEinheit, WxCheckBoxSensorenLeitwertAlarmgrenzenBeepHi,
               WxCheckBoxSensorenLeitwertAlarmgrenzenBeepLo});

    // The pH sensor's controls follow its hardware box in the same way.
    EnableAll(Ticked(WxCheckBoxSetupPICHardwarePH),
              {WxComboBoxSetupPICHardwarePhPreDelay, WxComboBoxSetupPICHardwarePhMeaRep,
               WxComboBoxSetupPICHardwarePhMeaLoop, WxStaticTextStatusMesswertePh, WxStaticTextStatusMesswertePhWert,
               WxStaticTextStatusMesswertePhEinheit, WxStaticBoxSensorenPhWert, WxStaticBoxSensorenPhWertEinstellungen,
               WxStaticTextSensorenPhWertEinstellungenSollTag, WxComboBoxSensorenPhWertEinstellungenSollTagWert,
               WxStaticTextSensorenPhWertEinstellungenSollTagEinheit, WxStaticTextSensorenPhWertEinstellungenTagHyst,
               WxComboBoxSensorenPhWertEinstellungenTagHystWert, WxStaticTextSensorenPhWertEinstellungenTagHystEinheit,
               WxStaticTextSensorenPhWertEinstellungenSollNacht, WxComboBoxSensorenPhWertEinstellungenSollNachtWert,
               WxStaticTextSensorenPhWertEinstellungenSollNachtEinheit, WxStaticTextSensorenPhWertEinstellungenNachtHyst,
               WxComboBoxSensorenPhWertEinstellungenNachtHystWert,
               WxStaticTextSensorenPhWertEinstellungenNachtHystEinheit, WxStaticTextSensorenPhWertEinstellungenAlkal,
               WxComboBoxSensorenPhWertEinstellungenAlkalWert, WxStaticTextSensorenPhWertEinstellungenAlkalEinheit,
               WxCheckBoxSensorenPhWertEinstellungenNachtpause, WxStaticTextSensorenPhWertEinstellungenLetzteKal,
               WxStaticTextSensorenPhWertEinstellungenLetzteKalDatum, WxStaticBoxSensorenPhWertKalibrierung,
               WxStaticTextSensorenPhWertKalibrierungMinRef, WxComboBoxSensorenPhWertKalibrierungMinRefWert,
               WxStaticTextSensorenPhWertKalibrierungMinRefEinheit, WxStaticTextSensorenPhWertKalibrierungMaxRef,
               WxComboBoxSensorenPhWertKalibrierungMaxRefWert, WxStaticTextSensorenPhWertKalibrierungMaxRefEinheit,
               WxCheckBoxSensorenPhWertEinstellungenHiPulsTimer1, WxCheckBoxSensorenPhWertEinstellungenLoPulsTimer2,
               WxStaticBoxSensorenPhWertAlarmgrenzen, WxStaticTextSensorenPhWertAlarmgrenzenMinOK,
               WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert, WxStaticTextSensorenPhWertAlarmgrenzenMinOKEinheit,
               WxStaticTextSensorenPhWertAlarmgrenzenMaxOK, WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert,
               WxStaticTextSensorenPhWertAlarmgrenzenMaxOKEinheit, WxCheckBoxSensorenPhWertAlarmgrenzenBeepHi,
               WxCheckBoxSensorenPhWertAlarmgrenzenBeepLo});

    // Summer time and moon light are re-applied here, so a full refresh leaves no rule out.
    ApplySummerTimeRule();
    ShowMondlicht();
    // The timers come last; their rules read only their own boxes.
    for (long timer = 0; timer < 6; ++timer) ShowTimerDisplay(timer);
}

// Only the summer-time rule depends on this box.
void Korvane_ControlFrm::WxCheckBoxSetupPICEinstellungenAutoDayLightClick(wxCommandEvent& event) {
    ApplySummerTimeRule();
}
// These boxes run the whole refresh, because the option and sensor boxes grey out controls on
// several pages.
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwareMondLichtClick(wxCommandEvent& event) { UpdateStatusAnzeigen(); }
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwareOptionClick(wxCommandEvent& event) { UpdateStatusAnzeigen(); }
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwareLWClick(wxCommandEvent& event) { UpdateStatusAnzeigen(); }
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwarePHClick(wxCommandEvent& event) { UpdateStatusAnzeigen(); }
void Korvane_ControlFrm::WxCheckBoxSetupPICHardwareTwoHeatersClick(wxCommandEvent& event) { UpdateStatusAnzeigen(); }
// Bound to no control.
void Korvane_ControlFrm::WxCheckBoxSensorenPhWertEinstellungenCO2SteuerungClick(wxCommandEvent& event) {
    UpdateStatusAnzeigen();
}
void Korvane_ControlFrm::WxCheckBoxSetupPICEinstellungenAlarmClick(wxCommandEvent& event) { UpdateStatusAnzeigen(); }

// Light and timer n (1 to 6) apply the rule to index n - 1. The two methods
// named after a light are reached by no event.
#define KORVANE_NUMBERED_RULES(n)                                                                  \
    void Korvane_ControlFrm::wxCheckBoxDimmerLicht##n##AvailClick(wxCommandEvent&) { ShowDimmerDisplay(n - 1); } \
    void Korvane_ControlFrm::WxCheckBoxDimmerLicht##n##DimBarClick(wxCommandEvent&) {               \
        ShowDimmerDimbarDisplay(n - 1);                                                            \
    }                                                                                              \
    void Korvane_ControlFrm::WxCheckBoxDimmerLicht##n##LichtPauseClick(wxCommandEvent&) {           \
        ShowDimmerLichtPauseDisplay(n - 1);                                                        \
    }                                                                                              \
    void Korvane_ControlFrm::WxCheckBoxTimersTimer##n##AvailClick(wxCommandEvent&) { ShowTimerDisplay(n - 1); } \
    void Korvane_ControlFrm::WxCheckBoxTimersTimer##n##IntervallAvailClick(wxCommandEvent&) {       \
        ShowTimerDisplay(n - 1);                                                                   \
    }                                                                                              \
    void Korvane_ControlFrm::CheckBoxDimmerLicht##n##DimBarStatus() { ShowDimmerDimbarDisplay(n - 1); } \
    void Korvane_ControlFrm::CheckBoxDimmerLicht##n##Status() { ShowDimmerLichtPauseDisplay(n - 1); }
// Six expansions give lights and timers 1 to 6, matching the indices 0 to 5 that ValidNumber
// accepts. A timer's availability box and interval box both run the whole timer rule, because the
// interval controls depend on both.
KORVANE_NUMBERED_RULES(1)
KORVANE_NUMBERED_RULES(2)
KORVANE_NUMBERED_RULES(3)
KORVANE_NUMBERED_RULES(4)
KORVANE_NUMBERED_RULES(5)
KORVANE_NUMBERED_RULES(6)
#undef KORVANE_NUMBERED_RULES
