// Rows of the Sensoren and Setup pages and of the flow-pump boxes.
#include "E2WalkRows.h"
#include "Korvane-ControlFrm.h"
#include "link/Korvane-E2Names.h"

namespace e2walk {

namespace {
// A 16-bit mask for rows that take a whole value.
const long kWord = 0xFFFF;
// A day set point of 25.0 with hysteresis 0.5 is 250 in bits 0 to 8 and 5 from bit 9, so the value
// holds 250 + 5 × 512 = 2810.
const long kTemperature = 511; // tenths of a degree in bits 0 to 8
const long kTempHyst = 127;    // tenths in bits 9 to 15

// Rows shared by the pH sensor and an optional sensor of the pH kind.
struct PhControls {
    // Aggregate members are filled by position, so callers must list the boxes in this order.
    // alarmHi takes the MaxOK box and alarmLo the MinOK box.
    wxComboBox *minRef, *maxRef, *day, *night, *dayHyst, *nightHyst, *alkal, *alarmHi, *alarmLo;
    wxCheckBox *nightOff, *beepHi, *beepLo;
};
// Parameter numbers of one sensor, given by position like PhControls. The pH sensor and the option
// each pass their own set.
struct PhParams {
    long config, day, night, hyst, alkal, alarmHi, alarmLo;
};
// The config value holds the minimum reference in bits 0 and 1, the maximum reference in bits 2
// and 3, night off in bit 4 and the beeps in bits 6 and 7. Bit 5, the sensor-present flag, is left
// to the caller. Set points use Conv::Ph, shown as v × 5 + 100 with two decimals, so a stored 86
// shows as 530. The day hysteresis takes the low nibble of the hyst value and the night hysteresis
// the high one, each step being 5 hundredths.
Rows PhRows(const PhControls& c, const PhParams& p) {
    return {
        Text(Conv::Select, c.minRef, F(p.config, 0, 3)),
        Text(Conv::Select, c.maxRef, F(p.config, 2, 3)),
        Bit(c.nightOff, p.config, 4),
        Bit(c.beepHi, p.config, 7),
        Bit(c.beepLo, p.config, 6),
        Text(Conv::Ph, c.day, F(p.day)),
        Text(Conv::Ph, c.night, F(p.night)),
        Text(Conv::PhStep, c.dayHyst, F(p.hyst, 0, 15)),
        Text(Conv::PhStep, c.nightHyst, F(p.hyst, 4, 15)),
        Text(Conv::Ph, c.alkal, F(p.alkal)),
        Text(Conv::Ph, c.alarmHi, F(p.alarmHi)),
        Text(Conv::Ph, c.alarmLo, F(p.alarmLo)),
    };
}

// Pre-delay, repetitions and loops of one calibration measurement.
Rows CalibrationRows(wxComboBox* delay, wxComboBox* repeats, wxComboBox* loops, long delayParam, long repeatParam) {
    // The delay takes a whole value. The repeat value holds repetitions in bits 0 to 5 (up to 63)
    // and loops in bits 6 and 7 (up to 3).
    return {
        Text(Conv::Byte, delay, F(delayParam)),
        Text(Conv::Byte, repeats, F(repeatParam, 0, 63)),
        Text(Conv::Number, loops, F(repeatParam, 6, 3)),
    };
}

// Adds rows at the end and keeps the walk order. That order decides which row's text a refusal
// reports, since a save skips every row after the first refusal.
void Append(Rows& to, const Rows& rows) { to.insert(to.end(), rows.begin(), rows.end()); }
} // namespace

// E2_SYSCONFIG holds the six pulse-timer choices in bits 0 to 5 and the two beep boxes in bits 6
// and 7. E2_DAYBEG and E2_DAYEND keep four low bits for flags and minutes from bit 5. At 60
// seconds per unit, 22:30 is 1350 units, within the 2047 the mask allows. E2_DAYBEG fills the
// Nachtzeit-Ende boxes and E2_DAYEND the Anfang boxes. The moon times count 2-second units in a
// full word, so 20:00 is 36000.
Rows SystemRows(Korvane_ControlFrm& f) {
    return {
        Bit(f.WxCheckBoxSensorenPhWertEinstellungenHiPulsTimer1, E2_SYSCONFIG, 0),
        Bit(f.WxCheckBoxSensorenPhWertEinstellungenLoPulsTimer2, E2_SYSCONFIG, 1),
        Bit(f.WxCheckBoxSensorenLeitwertEinstellungenHiPulsTimer3, E2_SYSCONFIG, 2),
        Bit(f.WxCheckBoxSensorenLeitwertEinstellungenLoPulsTimer4, E2_SYSCONFIG, 3),
        Bit(f.WxCheckBoxSensorenOptionEinstellungenHiPulsTimer5, E2_SYSCONFIG, 4),
        Bit(f.WxCheckBoxSensorenOptionEinstellungenLoPulsTimer6, E2_SYSCONFIG, 5),
        Bit(f.WxCheckBoxSetupPICEinstellungenKeyBeeps, E2_SYSCONFIG, 6),
        Bit(f.WxCheckBoxSetupPICEinstellungenSysBeeps, E2_SYSCONFIG, 7),
        Bit(f.WxCheckBoxSetupPICEinstellungenOptIn1Invers, E2_SOCKINVERT, 12),
        Bit(f.WxCheckBoxSetupPICEinstellungenOptIn2Invers, E2_SOCKINVERT, 13),
        Bit(f.WxCheckBoxSetupPICEinstellungenOptIn3Invers, E2_SOCKINVERT, 14),
        Bit(f.WxCheckBoxSetupPICEinstellungenOptIn4Invers, E2_SOCKINVERT, 15),
        Text(Conv::Byte, f.WxComboBoxSetupPICEinstellungenDisplayDimWert, F(E2_DISPLAYDIM)),
        Text(Conv::Byte, f.WxComboBoxSetupPICEinstellungenFutterpauseWert, F(E2_FEEDPAUSE)),
        Bit(f.WxCheckBoxSetupPICEinstellungenSommerzeit, E2_DAYBEG, 0),
        Bit(f.WxCheckBoxSetupPICHardwareMondLichtOldStyle, E2_DAYBEG, 1),
        Bit(f.WxCheckBoxSetupPICEinstellungenLogErrors, E2_DAYBEG, 2),
        Bit(f.WxCheckBoxSetupPICEinstellungenAutoDayLight, E2_DAYBEG, 3),
        // day begin and end in minutes above four flag bits; bit 4 is lost
        Clock(60, f.WxComboBoxSensorenTemperaturNachtzeitEndeStunde, f.WxComboBoxSensorenTemperaturNachtzeitEndeMinute,
              nullptr, F(E2_DAYBEG, 5, 0x7FF)),
        Clock(60, f.WxComboBoxSensorenTemperaturNachtzeitAnfangStunde,
              f.WxComboBoxSensorenTemperaturNachtzeitAnfangMinute, nullptr, F(E2_DAYEND, 5, 0x7FF)),
        Bit(f.WxCheckBoxStreamPumpControlPump1Enable, E2_DAYEND, 0, Direction::SaveOnly),
        Bit(f.WxCheckBoxStreamPumpControlPump2Enable, E2_DAYEND, 1, Direction::SaveOnly),
        Bit(f.WxCheckBoxStreamPumpControlPump3Enable, E2_DAYEND, 2, Direction::SaveOnly),
        Bit(f.WxCheckBoxStreamPumpControlPump4Enable, E2_DAYEND, 3, Direction::SaveOnly),
        Clock(2, f.WxComboBoxSetupPICHardwareMondLichtZeitenStartStunde,
              f.WxComboBoxSetupPICHardwareMondLichtZeitenStartMinute, nullptr, F(E2_MOONBEG, 0, kWord)),
        Clock(2, f.WxComboBoxSetupPICHardwareMondLichtZeitenEndeStunde,
              f.WxComboBoxSetupPICHardwareMondLichtZeitenEndeMinute, nullptr, F(E2_MOONEND, 0, kWord)),
    };
}

// Conductivity rows with scale 2 show twice the stored value and save half of what is typed,
// dropping the remainder: 1501 typed stores 750, which shows again as 1500. The hysteresis is
// split: its low 5 bits sit in bits 0 to 4 of E2_LW_CONFIG and the rest in E2_LW_HYSTVAL, so it
// equals low + E2_LW_HYSTVAL × 32. Date rows are only shown; saving skips them and leaves their
// parameters as copied.
Rows SensorRows(Korvane_ControlFrm& f) {
    Rows rows = {
        Text(Conv::Tenths, f.WxComboBoxSensorenTemperaturEinstellungenSollTagWert, F(E2_TE_DAYVAL, 0, kTemperature)),
        Text(Conv::Tenths, f.WxComboBoxSensorenTemperaturEinstellungenTagHystWert, F(E2_TE_DAYVAL, 9, kTempHyst)),
        Text(Conv::Tenths, f.WxComboBoxSensorenTemperaturEinstellungenSollNachtWert,
             F(E2_TE_NIGHTVAL, 0, kTemperature)),
        Text(Conv::Tenths, f.WxComboBoxSensorenTemperaturEinstellungenNachtHystWert, F(E2_TE_NIGHTVAL, 9, kTempHyst)),
        Text(Conv::Tenths, f.WxComboBoxSensorenTemperaturEinstellungenCoolerWert, F(E2_TE_COOLVAL, 0, kTemperature)),
        Text(Conv::Tenths, f.WxComboBoxSensorenTemperaturEinstellungenCoolerHystWert, F(E2_TE_COOLVAL, 9, kTempHyst)),
        // the alarm limits keep only bits 0 to 8 and the beep bit
        Text(Conv::Tenths, f.WxComboBoxSensorenTemperaturAlarmLimitMinOKWert, F(E2_TE_ALARMLO, 0, kTemperature)),
        Bit(f.WxCheckBoxSensorenTemperaturAlarmgrenzenBeepLo, E2_TE_ALARMLO, 15),
        Text(Conv::Tenths, f.WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert, F(E2_TE_ALARMHI, 0, kTemperature)),
        Bit(f.WxCheckBoxSensorenTemperaturAlarmgrenzenBeepHi, E2_TE_ALARMHI, 15),

        // conductivity in steps of 2 µS; the hysteresis's low 5 bits in the config value
        Split(Conv::Number, f.WxComboBoxSensorenLeitwertEinstellungenHystWert, F(E2_LW_CONFIG, 0, 31),
              F(E2_LW_HYSTVAL)),
        Bit(f.WxCheckBoxSetupPICHardwareLW, E2_LW_CONFIG, 5),
        Text(Conv::Number, f.WxComboBoxSensorenLeitwertEinstellungenSollHIWert, F(E2_LW_HIVAL, 0, kWord), 2),
        Text(Conv::Number, f.WxComboBoxSensorenLeitwertEinstellungenSollLOWert, F(E2_LW_LOVAL, 0, kWord), 2),
        Text(Conv::Number, f.WxComboBoxSensorenLeitwertKalibrierungRefMinWert, F(E2_LW_LOCALVAL, 0, kWord)),
        Text(Conv::Number, f.WxComboBoxSensorenLeitwertKalibrierungRefMaxWert, F(E2_LW_HICALVAL, 0, kWord)),
        Text(Conv::Number, f.WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert, F(E2_LW_ALARMLO, 0, kWord), 2),
        Text(Conv::Number, f.WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert, F(E2_LW_ALARMHI, 0, kWord), 2),
        Bit(f.WxCheckBoxSensorenLeitwertAlarmgrenzenBeepHi, E2_LW_CONFIG, 7),
        Bit(f.WxCheckBoxSensorenLeitwertAlarmgrenzenBeepLo, E2_LW_CONFIG, 6),
        Date(f.WxStaticTextSensorenLeitwertEinstellungenLetzteKalDatum, E2_LW_CALIBDATE),
    };
    Append(rows, PhRows({f.WxComboBoxSensorenPhWertKalibrierungMinRefWert, f.WxComboBoxSensorenPhWertKalibrierungMaxRefWert,
                         f.WxComboBoxSensorenPhWertEinstellungenSollTagWert,
                         f.WxComboBoxSensorenPhWertEinstellungenSollNachtWert,
                         f.WxComboBoxSensorenPhWertEinstellungenTagHystWert,
                         f.WxComboBoxSensorenPhWertEinstellungenNachtHystWert,
                         f.WxComboBoxSensorenPhWertEinstellungenAlkalWert, f.WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert,
                         f.WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert, f.WxCheckBoxSensorenPhWertEinstellungenNachtpause,
                         f.WxCheckBoxSensorenPhWertAlarmgrenzenBeepHi, f.WxCheckBoxSensorenPhWertAlarmgrenzenBeepLo},
                        {E2_PH_CONFIG, E2_PH_DAYVAL, E2_PH_NIGHTVAL, E2_PH_HYSTVAL, E2_PH_ALKVAL, E2_PH_ALARMHI,
                         E2_PH_ALARMLO}));
    // Bit 5 of E2_PH_CONFIG is added here because PhRows leaves it to the caller.
    rows.push_back(Bit(f.WxCheckBoxSetupPICHardwarePH, E2_PH_CONFIG, 5));
    rows.push_back(Date(f.WxStaticTextSensorenPhWertEinstellungenLetzteKalDatum, E2_PH_CALIBDATE));
    return rows;
}

// Walked before OptionPhRows in both directions, because the shown or stored E2_OP_TYPE decides
// whether the pH-kind rows apply. The kind is stored as a list position.
Rows OptionKindRows(Korvane_ControlFrm& f) {
    return {
        Bit(f.WxCheckBoxSetupPICHardwareOP, E2_OP_CONFIG, 5),
        Text(Conv::Select, f.WxComboBoxSetupPICHardwareOptionName, F(E2_OP_TYPE)),
    };
}

// The pH sensor's rows, applied to the option parameters. When the kind is not pH these rows are
// not saved. E2_OP_CONFIG then holds only bit 5, since the OptionKindRows write cleared it first,
// while the other option parameters keep their copied values.
Rows OptionPhRows(Korvane_ControlFrm& f) {
    return PhRows(
        {f.WxComboBoxSensorenOptionKalibrierungMinRefWert, f.WxComboBoxSensorenOptionKalibrierungMaxRefWert,
         f.WxComboBoxSensorenOptionEinstellungenSollTagWert, f.WxComboBoxSensorenOptionEinstellungenSollNachtWert,
         f.WxComboBoxSensorenOptionEinstellungenTagHystWert, f.WxComboBoxSensorenOptionEinstellungenNachtHystWert,
         f.WxComboBoxSensorenOptionEinstellungenAlkalWert, f.WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert,
         f.WxComboBoxSensorenOptionAlarmgrenzenMinOKWert, f.WxCheckBoxSensorenOptionEinstellungenNachtpause,
         f.WxCheckBoxSensorenOptionAlarmgrenzenBeepHi, f.WxCheckBoxSensorenOptionAlarmgrenzenBeepLo},
        {E2_OP_CONFIG, E2_OP_DAYVAL, E2_OP_NIGHTVAL, E2_OP_HYSTVAL, E2_OP_ALKVAL, E2_OP_ALARMHI, E2_OP_ALARMLO});
}

// Shown for every option kind, unlike the pH-kind rows.
Rows OptionDateRows(Korvane_ControlFrm& f) {
    return {Date(f.WxStaticTextSensorenOptionEinstellungenLetzteKalDatum, E2_OP_CALIBDATE)};
}

// E2_LOGOPTS holds the warning days in bits 0 to 4 (up to 31) and three log flags in bits 5 to 7.
// The calibration settings of the conductivity, pH and option sensors follow.
Rows LogRows(Korvane_ControlFrm& f) {
    Rows rows = {
        Text(Conv::Byte, f.WxComboBoxSetupPICEinstellungenWarndaysLogFullWert, F(E2_LOGOPTS, 0, 31)),
        Bit(f.WxCheckBoxSetupPICEinstellungenLogSwitch, E2_LOGOPTS, 5),
        Bit(f.WxCheckBoxSetupPICEinstellungenLogDim, E2_LOGOPTS, 6),
        Bit(f.WxCheckBoxSetupPICEinstellungenLogVollAlarm, E2_LOGOPTS, 7),
    };
    Append(rows, CalibrationRows(f.WxComboBoxSetupPICHardwareLwPreDelay, f.WxComboBoxSetupPICHardwareLwMeaRep,
                                 f.WxComboBoxSetupPICHardwareLwMeaLoop, E2_LW_CALDELAY, E2_LW_CALREPEAT));
    Append(rows, CalibrationRows(f.WxComboBoxSetupPICHardwarePhPreDelay, f.WxComboBoxSetupPICHardwarePhMeaRep,
                                 f.WxComboBoxSetupPICHardwarePhMeaLoop, E2_PH_CALDELAY, E2_PH_CALREPEAT));
    Append(rows, CalibrationRows(f.WxComboBoxSetupPICHardwareOpPreDelay, f.WxComboBoxSetupPICHardwareOpMeaRep,
                                 f.WxComboBoxSetupPICHardwareOpMeaLoop, E2_OP_CALDELAY, E2_OP_CALREPEAT));
    return rows;
}

} // namespace e2walk
