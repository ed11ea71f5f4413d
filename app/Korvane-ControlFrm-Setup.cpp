// The Setup page: the controller's general settings, the program's own
// behaviour and the fitted hardware on the left; communication with the
// controller and the serial port on the right.
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "Korvane-ControlFrm.h"
#include "LayoutKit.h"
#include "LayoutRows.h"

// Short name for KORVANE_ROW_MEMBER; each row below starts with what it makes of a member's name.
#define M KORVANE_ROW_MEMBER

namespace {

// Loop counts of a measurement: the only list given at creation.
const wxChar* const kLoopCounts[] = {wxT("0"), wxT("1"), wxT("2"), wxT("3")};

// Each row gives the member, its window id, its label or initial text, then x, y, width and height
// on the page, followed where present by a style, flags such as kTicked or kDisabled, and a list
// of entries. The seven boxes come first and tile the left column: Einstellungen spans y 20 to
// 132, Applikations-Kontrolle 132 to 205 and Hardware 205 to 350, which is where the outer box (y
// 5, height 350) ends. After the boxes, rows are ordered by y. A label sits 3 px below its 21 px
// combo and 5 px to its right, e.g. 20 + 40 + 5 = 65.
const rows::Row kSetup[] = {
    {M(WxStaticBoxSetupPIC), 1040, wxT("Korvane"), 5, 5, 345, 350},
    {M(WxStaticBoxSetupPICEinstellungen), 1178, wxT("Einstellungen"), 10, 20, 335, 112},
    {M(WxStaticBoxSetupPICApplicationsControl), 2010, wxT("Applikations-Kontrolle"), 10, 132, 335, 73},
    {M(WxStaticBoxSetupPICHardware), 1179, wxT("Hardware - Ausstattung"), 10, 205, 335, 145},
    {M(WxStaticBoxSetupPICHardwareMondLicht), 1190, wxT("Mondlicht"), 220, 215, 120, 85},
    {M(WxStaticBoxSetupPICKommunikation), 1191, wxT("Korvane-Kommunikation"), 355, 5, 260, 300},
    {M(WxStaticBoxSetupPCInterface), 1041, wxT("PC-Interface"), 355, 305, 260, 50},

    // Einstellungen: four byte settings, two columns of check boxes.
    {M(WxCheckBoxSetupPICEinstellungenOptIn1Invers), 1187, wxT("OptIn1 Invers"), 180, 30, 85, 17},
    {M(WxCheckBoxSetupPICEinstellungenSommerzeit), 1185, wxT("Sommerzeit"), 270, 30, 72, 17},
    {M(WxComboBoxSetupPICEinstellungenFutterpauseWert), 1188, wxT("10"), 20, 35, 40, 21, 0, 0},
    {M(WxStaticTextSetupPICEinstellungenFutterpause), 1189, wxT("Minuten Futterpause"), 65, 38, 110, 17, kit::kLeft},
    {M(WxCheckBoxSetupPICEinstellungenOptIn2Invers), 1854, wxT("OptIn2 Invers"), 180, 45, 85, 17},
    {M(WxCheckBoxSetupPICEinstellungenSysBeeps), 1859, wxT("SysBeeps"), 270, 45, 70, 17},
    {M(WxComboBoxSetupPICEinstellungenDisplayDimWert), 1857, wxT("05"), 20, 58, 40, 21, 0, 0},
    {M(WxCheckBoxSetupPICEinstellungenOptIn3Invers), 1855, wxT("OptIn3 Invers"), 180, 60, 85, 17},
    {M(WxCheckBoxSetupPICEinstellungenKeyBeeps), 1860, wxT("KeyBeeps"), 270, 60, 70, 17},
    {M(WxStaticTextSetupPICEinstellungenDisplayDim), 1858, wxT("Minuten DimDisplay"), 65, 61, 110, 17, kit::kLeft},
    {M(WxCheckBoxSetupPICEinstellungenOptIn4Invers), 1856, wxT("OptIn4 Invers"), 180, 75, 85, 17},
    {M(WxCheckBoxSetupPICEinstellungenLogDim), 1861, wxT("LogDimmer"), 270, 75, 70, 17},
    {M(WxComboBoxSetupPICEinstellungenWarndaysLogFullWert), 1648, wxT("31"), 20, 81, 40, 21, 0, 0},
    {M(WxStaticTextSetupPICEinstellungenWarndaysLogFull), 1649, wxT("Warntage vor LogVoll"), 65, 84, 110, 17, kit::kLeft},
    {M(WxCheckBoxSetupPICEinstellungenLogVollAlarm), 1863, wxT("LogVoll Alarm"), 180, 90, 85, 17},
    {M(WxCheckBoxSetupPICEinstellungenLogSwitch), 1862, wxT("LogSwitch"), 270, 90, 70, 17},
    {M(WxComboBoxSetupPICEinstellungenLichtBurnHoursWert), 1235, wxT("255"), 20, 104, 40, 21, 0, 0},
    {M(WxCheckBoxSetupPICEinstellungenAutoDayLight), ID_WxCheckBoxSetupPICEinstellungenAutoDayLight, wxT("AutoSommerZ"), 180, 105, 85, 17},
    {M(WxCheckBoxSetupPICEinstellungenLogErrors), 2017, wxT("LogErrors"), 270, 105, 70, 17},
    {M(WxStaticTextSetupPICEinstellungenLichtBurnHours), 1236, L"Stunden für BurnReset", 65, 107, 110, 17, kit::kLeft},

    // Applikations-Kontrolle. The frame hides the temperature calibration
    // until the controller and the user allow it.
    {M(WxCheckBoxSetupPICApplicationsControlDimValsAsProzent), ID_WxCheckBoxSetupPICApplicationsControlDimValsAsProzent, wxT("DimVals als Prozente"), 20, 148, 150, 17, 0, rows::kTicked},
    {M(WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig), 1925, wxT("Setze Uhrzeit mit der Konfig"), 180, 148, 155, 17},
    {M(WxCheckBoxSetupPICApplicationsControlSoftwareAlarm), 1186, L"Software-Alarm ausführen", 20, 163, 150, 17},
    {M(WxCheckBoxSetupPICApplicationsControlSetTimeWithStatusUpdate), 1627, wxT("Setze Uhrzeit mit StatusUpd."), 180, 163, 155, 17},
    {M(WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm), ID_WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm, wxT("Autosave bei LogVoll-Alarm"), 20, 178, 150, 17},
    {M(WxComboBoxSetupPICApplicationsControlTempKalibWert), 1928, wxT("000"), 180, 180, 47, 21, 0, 0},
    {M(WxButtonSetupPICApplicationsControlTempKalibExec), ID_WxButtonSetupPICApplicationsControlTempKalibExec, wxT("Set TE-SensorKal"), 235, 181, 100, 19},

    // Hardware - Ausstattung: the fitted parts; per sensor (pH, conductivity,
    // option) pre-wait, measurement repetitions and loop count; the option's kind.
    {M(WxCheckBoxSetupPICHardwareTwoHeaters), ID_WxCheckBoxSetupPICHardwareTwoHeaters, wxT("Zwei Heizer"), 20, 222, 90, 17, 0, rows::kTicked},
    {M(WxCheckBoxSetupPICHardwarePE), 1622, wxT("Pegelsensor"), 120, 222, 90, 17, 0, rows::kTicked},
    {M(WxCheckBoxSetupPICHardwareDCF), 1183, wxT("DCF-Option"), 20, 242, 90, 17},
    {M(WxStaticTextSetupPICHardwareCalOptions), 1918, wxT("PreWait, Meas, Wdh"), 92, 260, 113, 17, kit::kCentre},
    {M(WxComboBoxSetupPICHardwarePhPreDelay), 1913, wxT("255"), 90, 276, 48, 21, 0, 0},
    {M(WxComboBoxSetupPICHardwarePhMeaRep), 1912, wxT("63"), 140, 276, 35, 21, 0, 0},
    {M(WxComboBoxSetupPICHardwarePhMeaLoop), 1916, wxT("3"), 177, 276, 30, 21, 0, 0, rows::Entries(kLoopCounts)},
    {M(WxCheckBoxSetupPICHardwarePH), ID_WxCheckBoxSetupPICHardwarePH, wxT("pH-Sensor"), 20, 278, 70, 17, 0, rows::kTicked},
    {M(WxComboBoxSetupPICHardwareLwPreDelay), 1915, wxT("255"), 90, 298, 48, 21, 0, 0},
    {M(WxComboBoxSetupPICHardwareLwMeaRep), 1914, wxT("63"), 140, 298, 35, 21, 0, 0},
    {M(WxComboBoxSetupPICHardwareLwMeaLoop), 1917, wxT("3"), 177, 298, 30, 21, 0, 0, rows::Entries(kLoopCounts)},
    {M(WxCheckBoxSetupPICHardwareLW), ID_WxCheckBoxSetupPICHardwareLW, wxT("Leitwert"), 20, 300, 70, 17, 0, rows::kTicked},
    {M(WxComboBoxSetupPICHardwareOpPreDelay), 1921, wxT("255"), 90, 320, 48, 21, 0, 0},
    {M(WxComboBoxSetupPICHardwareOpMeaRep), 1920, wxT("63"), 140, 320, 35, 21, 0, 0},
    {M(WxComboBoxSetupPICHardwareOpMeaLoop), 1919, wxT("3"), 177, 320, 30, 21, 0, 0, rows::Entries(kLoopCounts)},
    {M(WxComboBoxSetupPICHardwareOptionName), ID_WxComboBoxSetupPICHardwareOptionName, wxT(""), 225, 320, 115, 21, 0, 0},
    {M(WxCheckBoxSetupPICHardwareOP), ID_WxCheckBoxSetupPICHardwareOP, wxT("Option"), 20, 322, 70, 17},
    {M(WxStaticTextSetupPICHardwareOpIsType), 1427, wxT("ist:"), 208, 322, 17, 17, kit::kCentre},

    // Mondlicht.
    {M(WxCheckBoxSetupPICHardwareMondLichtOldStyle), ID_WxCheckBoxSetupPICHardwareMondLichtOldStyle, wxT("Mondlicht mit Timer"), 225, 227, 110, 17, 0, rows::kTicked},
    {M(WxComboBoxSetupPICHardwareMondLichtZeitenStartStunde), 1199, wxT("23"), 260, 245, 35, 21, 0, 0},
    {M(WxComboBoxSetupPICHardwareMondLichtZeitenStartMinute), 1200, wxT("15"), 300, 245, 35, 21, 0, 0},
    {M(WxStaticTextSetupPICHardwareMondLichtZeitenStart), 1197, wxT("Start :"), 225, 247, 35, 17, kit::kRight},
    {M(WxStaticTextSetupPICHardwareMondLichtZeitenStartSeparator), 1203, wxT(":"), 297, 247, 3, 17, kit::kCentre},
    {M(WxComboBoxSetupPICHardwareMondLichtZeitenEndeStunde), 1201, wxT("02"), 260, 270, 35, 21, 0, 0},
    {M(WxComboBoxSetupPICHardwareMondLichtZeitenEndeMinute), 1202, wxT("30"), 300, 270, 35, 21, 0, 0},
    {M(WxStaticTextSetupPICHardwareMondLichtZeitenEnde), 1198, wxT("Ende :"), 225, 272, 35, 17, kit::kRight},
    {M(WxStaticTextSetupPICHardwareMondLichtZeitenEndeSeparator), 1204, wxT(":"), 297, 272, 3, 17, kit::kCentre},

    // Korvane-Kommunikation. The unit "Sekunden" sizes itself to its text;
    // the clock offset waits for a clock-set function that uses it.
    {M(WxButtonSetupPICKommunikationKennungWert), ID_WxButtonSetupPICKommunikationKennungWert, wxT("Offline"), 483, 28, 122, 19},
    {M(WxStaticTextSetupPICKommunikationKennung), 1492, wxT("Kommunikation :"), 360, 30, 120, 17, kit::kRight},
    {M(WxStaticTextSetupPICKommunikationFirmwareVersionWert), 1498, wxT("201.002"), 483, 53, 122, 19, kit::kLamp},
    {M(WxStaticTextSetupPICKommunikationFirmwareVersion), 1497, wxT("Firmware - Version :"), 360, 55, 120, 17, kit::kRight},
    {M(WxStaticTextSetupPICKommunikationDatumWert), 1495, wxT("Do, 01.November 2012"), 483, 78, 122, 19, kit::kLamp},
    {M(WxStaticTextSetupPICKommunikationDatumv), 1607, wxT("Korvane - Datum :"), 360, 80, 120, 17, kit::kRight},
    {M(WxStaticTextSetupPICKommunikationZeitWert), 1494, wxT("12:44:66"), 483, 103, 122, 19, kit::kLamp},
    {M(WxStaticTextSetupPICKommunikationZeit), 1557, wxT("Korvane - Zeit :"), 360, 105, 120, 17, kit::kRight},
    {M(WxStaticTextSetupPICKommunikationLastWWDateWert), 1924, wxT("01.November 2012"), 483, 128, 122, 19, kit::kLamp},
    {M(WxStaticTextSetupPICKommunikationLastWWDate), 1923, wxT("Letzter Wasserwechsel :"), 360, 130, 120, 17, kit::kRight},
    {M(WxComboBoxSetupPICKommunikationCfgCommTimerOutWert), ID_WxComboBoxSetupPICKommunikationCfgCommTimerOutWert, wxT("250"), 500, 155, 50, 21, wxTE_CENTRE, 0},
    {M(WxStaticTextSetupPICKommunikationCfgCommTimerOut), 1890, wxT("Kommunikations - TimeOut :"), 360, 157, 135, 17, kit::kRight},
    {M(WxStaticTextSetupPICKommunikationCfgCommTimerOutEinheit), 2013, wxT("MilliSek's"), 555, 157, 51, 17, kit::kLeft},
    {M(WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert), ID_WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, wxT("010"), 500, 180, 50, 21, wxTE_CENTRE, 0},
    {M(WxStaticTextSetupPICKommunikationCfgReadUpdateTimerText), 2012, wxT("Status-Update Intervall :"), 360, 182, 135, 17, kit::kRight},
    {M(WxStaticTextSetupPICKommunikationCfgReadUpdateTimerEinheit), 1230, wxT("Sekunden"), 555, 182, -1, -1, kit::kPlain},
    {M(WxButtonSetupPICKommunikationTimeSet), ID_WxButtonSetupPICKommunikationTimeSet, wxT("Uhrzeit setzen"), 365, 210, 80, 23},
    {M(WxComboBoxSetupPICKommunikationTimeSetFunction), ID_WxComboBoxSetupPICKommunikationTimeSetFunction, wxT("AutoCalibrate"), 450, 211, 95, 21, wxTE_CENTRE, 0},
    {M(WxComboBoxSetupPICKommunikationTimeSetOffsetWert), 2014, wxT("00,0"), 550, 211, 55, 21, wxTE_CENTRE, rows::kDisabled},
    {M(WxButtonSetupPICKommunikationReadConfig), ID_WxButtonSetupPICKommunikationReadConfig, wxT("Konfig auslesen"), 365, 243, 115, 23},
    {M(WxButtonSetupPICKommunikationWriteConfig), ID_WxButtonSetupPICKommunikationWriteConfig, wxT("Konfig schreiben"), 490, 243, 115, 23},
    {M(WxButtonSetupPICKommunikationSaveConfig), ID_WxButtonSetupPICKommunikationSaveConfig, wxT("Sichere Konfig"), 365, 272, 115, 23},
    {M(WxButtonSetupPICKommunikationLoadConfig), ID_WxButtonSetupPICKommunikationLoadConfig, wxT("Lade Konfig"), 490, 272, 115, 23},

    // PC-Interface.
    {M(WxButtonSetupPCInterfaceComPortAutoSet), ID_WxButtonSetupPCInterfaceComPortAutoSet, wxT("AutoSet"), 495, 320, 50, 25},
    {M(WxToggleButtonSetupPCInterfaceComPortUSBIP), ID_WxToggleButtonSetupPCInterfaceComPortUSBIP, wxT("USB/IP"), 555, 320, 50, 25},
    {M(WxComboBoxSetupPCInterfaceComPortWert), ID_WxComboBoxSetupPCInterfaceComPortWert, wxT("COMxx"), 423, 322, 65, 21, 0, 0},
    {M(WxStaticTextSetupPCInterfaceComPort), 1477, wxT("COM-Port :"), 365, 325, 55, 17, kit::kRight},
};
} // namespace

// Build is handed the table itself with no count beside it, so the array's own length decides how
// many rows there are. Every control on the page, boxes included, comes from kSetup; adding a
// control means adding a row whose position falls inside its box. For example, Mondlicht at x 220,
// y 215 with size 120 by 85 ends at 340 and 300, inside Hardware's 345 and 350.
void Korvane_ControlFrm::CreatePageSetup(wxPanel* page) { rows::Build(*this, page, kSetup); }
