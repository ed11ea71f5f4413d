// What the status page shows after a poll: clock, firmware, ident, measured
// values coloured against their set points, lights, moon, lamps, sockets,
// inputs and the log counters. Reads only the status members, the option
// kind of the image and the set-point and hardware controls.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include <cstring>

#include "ControlState.h"
#include "Korvane-ControlFrm.h"
#include "ValueListTexts.h"
#include "link/Korvane-E2Names.h"
#include "link/Korvane-Interface.h"
#include "platform/Cp1252.h"

namespace {
const wxColour kActive(255, 255, 0);    // state bit set; value below its band
const wxColour kWarning(255, 192, 203); // alarm bit set; value above its band
const wxColour kGood(0, 255, 0);        // value inside its band; the ident
// Only the negative-temperature path uses this colour, and it replaces the set-point colouring for
// that case.
const wxColour kNegative(128, 255, 255); // temperature below zero

// Sets the background and puts the label back, which repaints at once.
void Paint(wxControl* control, const wxColour& colour) {
    // The label is read before the colour change so that exactly the same text is put back.
    const wxString label = control->GetLabel();
    control->SetBackgroundColour(colour);
    control->SetLabel(label);
    control->Refresh();
}

using valuelists::LeadingNumber;

// A fixed-width text of the controller, up to its first NUL.
wxString DeviceText(const char* bytes, size_t width) {
    // strnlen stops at width when the field has no NUL, so a full field yields width bytes. The
    // bytes are decoded as CP1252.
    return cp1252::Decode(reinterpret_cast<const unsigned char*>(bytes), strnlen(bytes, width));
}

// A signed 16-bit value held as 0..65535, with its decimals.
wxString Signed16Text(Korvane_Interface* k, long v, long decimals) {
    // 0..32767 is shown as positive. Anything above it is two's complement, so 65535 with 2
    // decimals becomes "-" plus lKommaStr(1, 2). The trailing blank matches the other value
    // labels.
    if (v <= 0x7FFF) return k->lKommaStr(v, decimals) + wxT(" ");
    return wxT("-") + k->lKommaStr(65536 - v, decimals) + wxT(" ");
}

// One signal lamp: its control, the status member and bit, and whether a
// set bit is a warning.
struct SignalLamp {
    wxStaticText* Korvane_ControlFrm::*text;
    long Korvane_Interface::*bits;
    int bit;
    // When set, the lamp is drawn with SetActiveWarnColor (kWarning) instead of SetActiveColor
    // (kActive).
    bool warn;
};
using F = Korvane_ControlFrm;
using K = Korvane_Interface;
// ShowSignalLamps draws the rows in this order, and bit is a shift count 0..7 into the named
// member. InDayTime reads lAlarmBits bit 6, the same 0x40 that ColourBySetPoint uses to choose day
// or night set points.
const SignalLamp kSignalLamps[] = {
    {&F::WxStaticTextStatusSignaleFilter, &K::lStatusBitsA, 6, false},
    {&F::WxStaticTextStatusSignaleHeizung1, &K::lStatusBitsB, 0, false},
    {&F::WxStaticTextStatusSignaleHeizung2, &K::lStatusBitsB, 1, false},
    {&F::WxStaticTextStatusSignaleCooler, &K::lStatusBitsA, 7, false},
    {&F::WxStaticTextStatusSignalePhCO2, &K::lStatusBitsA, 0, false},
    {&F::WxStaticTextStatusSignalePhAlk, &K::lStatusBitsA, 1, false},
    {&F::WxStaticTextStatusSignaleLwHi, &K::lStatusBitsA, 2, false},
    {&F::WxStaticTextStatusSignaleLwLo, &K::lStatusBitsA, 3, false},
    {&F::WxStaticTextStatusSignaleOpHi, &K::lStatusBitsA, 4, false},
    {&F::WxStaticTextStatusSignaleOpLo, &K::lStatusBitsA, 5, false},
    {&F::WxStaticTextStatusSignaleWasserpumpe, &K::lStatusBitsB, 2, false},
    {&F::WxStaticTextStatusSignaleFutterPause, &K::lStatusBitsB, 4, false},
    {&F::WxStaticTextStatusSignaleMoonLight, &K::lStatusBitsB, 3, false},
    {&F::WxStaticTextStatusSignaleWaterChPause, &K::lStatusBitsB, 5, false},
    {&F::WxStaticTextStatusSignaleWarn, &K::lStatusBitsB, 6, true},
    {&F::WxStaticTextStatusSignaleService, &K::lAlarmBits, 7, true},
    {&F::WxStaticTextStatusSignaleInDayTime, &K::lAlarmBits, 6, false},
    {&F::WxStaticTextStatusSignaleDimmerDemo, &K::lStatusBitsB, 7, false},
    {&F::WxStaticTextStatusSignaleAlarmOnTE, &K::lAlarmBits, 0, true},
    {&F::WxStaticTextStatusSignaleAlarmOnPH, &K::lAlarmBits, 1, true},
    {&F::WxStaticTextStatusSignaleAlarmOnLW, &K::lAlarmBits, 2, true},
    {&F::WxStaticTextStatusSignaleAlarmOnOP, &K::lAlarmBits, 3, true},
    {&F::WxStaticTextStatusSignaleAlarmOnLM, &K::lAlarmBits, 4, true},
    {&F::WxStaticTextStatusSignaleAlarmOnPF, &K::lAlarmBits, 5, true},
};

// The set point and tolerance boxes of a value, by day and by night.
struct SetPointBoxes {
    wxComboBox* F::*dayValue;
    wxComboBox* F::*dayHyst;
    wxComboBox* F::*nightValue;
    wxComboBox* F::*nightHyst;
};
// These are member pointers, so the one table serves whichever frame is passed in.
// ColourBySetPoint picks the day or the night pair from it.
const SetPointBoxes kTemperatureSetPoints = {
    &F::WxComboBoxSensorenTemperaturEinstellungenSollTagWert, &F::WxComboBoxSensorenTemperaturEinstellungenTagHystWert,
    &F::WxComboBoxSensorenTemperaturEinstellungenSollNachtWert,
    &F::WxComboBoxSensorenTemperaturEinstellungenNachtHystWert};
const SetPointBoxes kPhSetPoints = {
    &F::WxComboBoxSensorenPhWertEinstellungenSollTagWert, &F::WxComboBoxSensorenPhWertEinstellungenTagHystWert,
    &F::WxComboBoxSensorenPhWertEinstellungenSollNachtWert, &F::WxComboBoxSensorenPhWertEinstellungenNachtHystWert};
const SetPointBoxes kOptionSetPoints = {
    &F::WxComboBoxSensorenOptionEinstellungenSollTagWert, &F::WxComboBoxSensorenOptionEinstellungenTagHystWert,
    &F::WxComboBoxSensorenOptionEinstellungenSollNachtWert, &F::WxComboBoxSensorenOptionEinstellungenNachtHystWert};

// Inputs 1..4 read bits 12..15 of lSwitchBits, which follow the twelve socket bits.
wxStaticText* Korvane_ControlFrm::* const kOptoInputs[4] = {
    &F::WxStaticTextStatusInputOptoIn1, &F::WxStaticTextStatusInputOptoIn2, &F::WxStaticTextStatusInputOptoIn3,
    &F::WxStaticTextStatusInputOptoIn4};

// The phase byte's word: new moon around 127, full moon around 0.
wxString MoonPhaseText(long phase) {
    // Tracing the ranges: 0..2 and 130..255 give "VOLL", 3..124 gives "desc", and 125..129 gives
    // "NEU". The caller masks the phase to one byte.
    if (phase >= 3 && phase <= 124) return wxT("desc");
    if (phase >= 125 && phase <= 129) return wxT("NEU");
    return wxT("VOLL");
}

// Dimming wins over M, and M wins over R. A dimming light shows U when its dim-up bit is also set,
// otherwise D. A light with no bit set shows an empty label.
wxString LightStateLetter(long bit, const Korvane_Interface& k) {
    if (k.lLightDimMask & bit) return (k.lLightDimUpMask & bit) ? wxT("U") : wxT("D");
    if (k.lLightMMask & bit) return wxT("M");
    if (k.lLightRMask & bit) return wxT("R");
    return wxEmptyString;
}

// The value's colour against the set point and tolerance of the time of day.
void ColourBySetPoint(F& f, K& k, wxStaticText* text, bool enabled, long v, const SetPointBoxes& b, long decimals) {
    // Both boxes are parsed with DecK2L at the value's own decimals, so target and tolerance share
    // the scale of v.
    const bool day = (k.lAlarmBits & 0x40) != 0;
    wxComboBox* target = f.*(day ? b.dayValue : b.nightValue);
    wxComboBox* tolerance = f.*(day ? b.dayHyst : b.nightHyst);
    f.SetMeasureColor(text, enabled, v, k.DecK2L(target->GetValue(), decimals),
                      k.DecK2L(tolerance->GetValue(), decimals));
}

void ShowFirmwareAndIdent(F& f, K& k) {
    // The build is masked to its low 7 bits, so a build byte of 0x85 shows "Build 5".
    f.WxStaticTextSetupPICKommunikationFirmwareVersionWert->SetLabel(
        DeviceText(k.szFirmware, 7) + wxString::Format(wxT(" Build %li"), static_cast<long>(k.ucFwBuild & 0x7F)));

    wxString ident = DeviceText(k.szKennung, 12);
    // Trimming both ends makes a blank-only ident empty, which hides the main label.
    ident.Trim(true).Trim(false);
    // The ident is a name the user gave the device: an "&" in it stays an "&".
    if (!ident.empty() && !f.WxComboBoxSetupPCInterfaceComPortWert->GetValue().empty()) {
        f.WxStaticTextMain->SetLabelText(ident);
        Paint(f.WxStaticTextMain, kGood);
        f.WxStaticTextMain->Show(true);
    } else {
        // The label is hidden when there is no ident or no port is entered.
        f.WxStaticTextMain->Show(false);
    }
    // A null plComTimeOut shows as 0. The ident button reads as the ident, two blanks, then the
    // timeout.
    const long timeout = k.plComTimeOut ? *k.plComTimeOut : 0;
    f.WxButtonSetupPICKommunikationKennungWert->SetLabelText(ident + wxString::Format(wxT("  %li"), timeout));
}

void ShowDateAndTime(F& f, K& k) {
    const wxString date = k.MakeDateString(static_cast<unsigned char>(k.lRtcWeekDay & 0xFF),
                                           static_cast<unsigned char>(k.lRtcDay),
                                           static_cast<unsigned char>(k.lRtcMonth),
                                           static_cast<unsigned char>(k.lRtcYear), true, wxEmptyString);
    f.WxStaticTextSetupPICKommunikationDatumWert->SetLabel(date);
    f.WxStaticTextStatusMesswerteDatum->SetLabel(date);

    const wxString clock = wxString::Format(wxT("%.02li:%.02li:%.02li"), k.lRtcHour, k.lRtcMinute, k.lRtcSecond);
    const bool summer = (k.lRtcWeekDay & 0x08) != 0;
    // The Setup page always gets a MEZ or MESZ suffix. The status page gets " sz" only in summer.
    f.WxStaticTextSetupPICKommunikationZeitWert->SetLabel(clock + (summer ? wxT(" MESZ") : wxT(" MEZ")));
    f.WxStaticTextStatusMesswerteZeit->SetLabel(summer ? clock + wxT(" sz") : clock);

    // Packed date: day in bits 0..4, month in bits 5..8, year in bits 9..15. For example 10859 is
    // day 11, month 3, year 21. Weekday 7 and "noch nie" are handed to MakeDateString for its own
    // cases.
    const long ww = k.lLastWWDate;
    f.WxStaticTextSetupPICKommunikationLastWWDateWert->SetLabel(
        k.MakeDateString(7, static_cast<unsigned char>(ww & 0x1F), static_cast<unsigned char>((ww >> 5) & 0x0F),
                         static_cast<unsigned char>((ww >> 9) & 0x7F), true, wxT("noch nie")));
}

void ShowLights(F& f, K& k) {
    // Six lights use bits 0..5 of each mask, so StatusDimmerList must hold at least six entries.
    // Burn hours show their low byte and run hours their low 16 bits.
    for (long i = 0; i < 6; ++i) {
        const F::StatusDimmerBlock& s = f.StatusDimmerList[i];
        const long bit = 1L << i;
        s.pDimAnz->SetLabel(f.Byte2String(k.LightStatus[i].lDimValue, true, true, false));
        s.pDimEinheit->SetLabel(wxT("%"));
        s.pDimStat->SetLabel(LightStateLetter(bit, k));
        s.pEinbrennenStunden->SetLabel(wxString::Format(wxT("%li"), k.LightStatus[i].lBurnHours & 0xFF));
        s.pRunHours->SetLabel(wxString::Format(wxT("%li"), k.LightStatus[i].lRunHours & 0xFFFF));
        f.SetActiveColor(s.pButton, (k.lLightOnMask & bit) != 0);
        f.SetActiveColor(s.pPause, (k.lLightPauseMask & bit) != 0);
    }
}

void ShowMoon(F& f, K& k) {
    f.WxStaticTextStatusSignaleMoonStatPhaseWert->SetLabel(f.Byte2String(k.lMoonPhase, true, true, false));
    f.WxStaticTextStatusSignaleMoonStatPhaseEinheit->SetLabel(wxT("%"));
    f.WxStaticTextStatusSignaleMoonStatPhaseText->SetLabel(MoonPhaseText(k.lMoonPhase & 0xFF));
    f.WxStaticTextStatusSignaleMoonStatIllumnWert->SetLabel(f.Byte2String(k.lMoonIllum, true, true, false));
    f.WxStaticTextStatusSignaleMoonStatIllumnEinheit->SetLabel(wxT("%"));
}

// This caps the count inside the interface itself, not only on screen. For example, 520 with a
// maximum of 500 is stored as 500.
void ShowLogCounters(F& f, K& k) {
    // Lowered here so the alarm check of the same poll sees the capped count.
    if (k.lLogAnz >= k.lLogMaxAnz) k.lLogAnz = k.lLogMaxAnz;
    f.WxStaticTextProtokollOptionenAnzahlDatenSetsWert->SetLabel(wxString::Format(wxT("%li"), k.lLogAnz));
    f.WxStaticTextProtokollOptionenAnzahlDatenMaxAnz->SetLabel(wxString::Format(wxT("%li"), k.lLogMaxAnz));
}

void ShowMeasuredValues(F& f, K& k) {
    // Temperature: above 1300 the 16-bit value is negative.
    const long te = k.lTeWert;
    // Values 0..1300 are positive tenths, up to 130.0. Anything above is negative, so 65535 shows
    // as "-0.1" and skips set-point colouring. Paint runs before SetLabel, so the new text is set
    // after the colour.
    if (te <= 1300) {
        f.WxStaticTextStatusMesswerteTeWert->SetLabel(k.lKommaStr(te, 1) + wxT(" "));
        ColourBySetPoint(f, k, f.WxStaticTextStatusMesswerteTeWert, true, te, kTemperatureSetPoints, 1);
    } else {
        Paint(f.WxStaticTextStatusMesswerteTeWert, kNegative);
        f.WxStaticTextStatusMesswerteTeWert->SetLabel(wxT("-") + k.lKommaStr(65536 - te, 1) + wxT(" "));
    }

    const long ph = k.lPhWert;
    f.WxStaticTextStatusMesswertePhWert->SetLabel(k.lKommaStr(ph, 2) + wxT(" "));
    ColourBySetPoint(f, k, f.WxStaticTextStatusMesswertePhWert, Ticked(f.WxCheckBoxSetupPICHardwarePH), ph,
                     kPhSetPoints, 2);

    // The raw conductivity is doubled, then compared against the HI and LO set points widened by
    // the hysteresis, each read as a leading integer.
    const long lw = k.lLwWert * 2;
    f.WxStaticTextStatusMesswerteLwWert->SetLabel(wxString::Format(wxT("%li "), lw));
    f.SetMeasure2Color(f.WxStaticTextStatusMesswerteLwWert, Ticked(f.WxCheckBoxSetupPICHardwareLW), lw,
                       LeadingNumber(f.WxComboBoxSensorenLeitwertEinstellungenSollHIWert->GetValue()),
                       LeadingNumber(f.WxComboBoxSensorenLeitwertEinstellungenSollLOWert->GetValue()),
                       LeadingNumber(f.WxComboBoxSensorenLeitwertEinstellungenHystWert->GetValue()));

    // Option sensor: its raw value while fitted; otherwise the controller
    // reports the pH deviation there.
    const long op = k.lOpWert & 0xFFFF;
    // The label's enabled state chooses between the raw reading and the signed pH deviation. Only
    // the pH kind is coloured against set points; other kinds keep their previous colour.
    if (f.WxStaticTextStatusMesswerteOpWert->IsThisEnabled()) {
        f.WxStaticTextStatusMesswerteOpWert->SetLabel(wxString::Format(wxT("%li "), op));
        if (k.lE2Values[E2_OP_TYPE] == kOptionPh)
            ColourBySetPoint(f, k, f.WxStaticTextStatusMesswerteOpWert, Ticked(f.WxCheckBoxSetupPICHardwareOP), op,
                             kOptionSetPoints, 2);
    } else {
        f.WxStaticTextStatusMesswerteOpWert->SetLabel(Signed16Text(&k, op, 2));
    }
}

void ShowSignalLamps(F& f, K& k) {
    for (const SignalLamp& lamp : kSignalLamps) {
        const bool on = ((k.*lamp.bits >> lamp.bit) & 1) != 0;
        if (lamp.warn)
            f.SetActiveWarnColor(f.*lamp.text, on);
        else
            f.SetActiveColor(f.*lamp.text, on);
    }
}

void ShowSocketsAndInputs(F& f, K& k) {
    // Twelve sockets read bits 0..11, so SwitchList needs twelve entries.
    for (long i = 0; i < 12; ++i) f.SetActiveColor(f.SwitchList[i].pButton, ((k.lSwitchBits >> i) & 1) != 0);
    for (long i = 0; i < 4; ++i) f.SetActiveColor(f.*kOptoInputs[i], ((k.lSwitchBits >> (12 + i)) & 1) != 0);
}
} // namespace

// UpdateStatusRead calls this before Chk4Alerts, which is why the log count is capped here first.
void Korvane_ControlFrm::UpdateStatusWerte() {
    Korvane_Interface& k = *pInterface;
    ShowFirmwareAndIdent(*this, k);
    ShowDateAndTime(*this, k);
    ShowLights(*this, k);
    ShowMoon(*this, k);
    ShowLogCounters(*this, k);
    ShowMeasuredValues(*this, k);
    ShowSignalLamps(*this, k);
    ShowSocketsAndInputs(*this, k);
}

// wxNullColour puts the control back to its default background.
void Korvane_ControlFrm::SetActiveColor(wxStaticText* text, bool on) { Paint(text, on ? kActive : wxNullColour); }

void Korvane_ControlFrm::SetActiveColor(wxButton* button, bool on) { Paint(button, on ? kActive : wxNullColour); }

void Korvane_ControlFrm::SetActiveWarnColor(wxStaticText* text, bool on) {
    Paint(text, on ? kWarning : wxNullColour);
}

// A single set point makes high equal low. With target 250 and tolerance 5, 244 is yellow,
// 245..255 is green, and 256 is pink.
void Korvane_ControlFrm::SetMeasureColor(wxStaticText* text, bool enabled, long value, long target, long tolerance) {
    SetMeasure2Color(text, enabled, value, target, target, tolerance);
}

void Korvane_ControlFrm::SetMeasure2Color(wxStaticText* text, bool enabled, long value, long high, long low,
                                          long tolerance) {
    // A disabled value gets the default colour whatever it holds. Both band edges count as inside,
    // so they show kGood.
    if (!enabled)
        Paint(text, wxNullColour);
    else if (value < low - tolerance)
        Paint(text, kActive);
    else if (value > high + tolerance)
        Paint(text, kWarning);
    else
        Paint(text, kGood);
}
