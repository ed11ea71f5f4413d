// The Sensoren page: four measurement columns side by side (temperature, pH,
// conductivity, option sensor), each with an outer box and three inner boxes:
// settings, night time or calibration, alarm limits.
#include <iterator>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include "Korvane-ControlFrm.h"
#include "LayoutKit.h"
#include "LayoutRows.h"

// A short alias for KORVANE_ROW_MEMBER that keeps the tables narrow. It is never undefined, so it
// stays in effect to the end of this file.
#define M KORVANE_ROW_MEMBER

namespace {
using Frm = Korvane_ControlFrm;

// Where a value row's three controls stand in a column: the combo box, its
// label to the left and its unit text to the right.
struct RowColumns {
    // Only x positions and widths; each ValueRow supplies its own y values.
    int comboX, comboW, labelX, labelW, unitX, unitW;
    // Text of the unit label shown to the right of the combo box.
    const wxChar* unit;
};
// Label spans x 15 to 73, the combo box 74 to 126 and the unit 127 to 142, so the three touch
// without overlapping.
const RowColumns kTemperatur{74, 52, 15, 58, 127, 15, L"°C"};
// The alarm rows sit 2 pixels further left, with a 3-pixel-wider unit.
const RowColumns kTemperaturAlarm{72, 52, 14, 58, 125, 18, L"°C"};
// The pH column is shifted 150 pixels right of the temperature column.
const RowColumns kPh{224, 52, 165, 58, 277, 16, wxT("pH")};
// The label starts 2 pixels earlier and is 2 pixels wider, so it still ends at x 222, just before
// the combo box at 224.
const RowColumns kPhAlkal{224, 52, 163, 60, 277, 16, wxT("pH")};
// The alarm label starts 1 pixel later than in kPh.
const RowColumns kPhAlarm{224, 52, 166, 58, 277, 16, wxT("pH")};
// The combo box is 65 wide, not 52, and its label is narrower: 315 + 45 = 360, where the combo box
// starts.
const RowColumns kLeitwert{360, 65, 315, 45, 428, 14, L"µS"};
// The option column's label is 65 wide, and the unit starts at 586, right after the 52-wide combo
// box that begins at 532.
const RowColumns kOption{532, 52, 465, 65, 586, 22, wxT("mV")};

// One value: combo box (21 high) at y, label and unit (17 high) at textY.
struct ValueRow {
    // Shared column geometry. Several rows refer to the same RowColumns object.
    const RowColumns& at;
    // Frame member that receives the created combo box.
    wxComboBox* Frm::*combo;
    // Window name of the combo box. The tables below pass it through M together with the member.
    const wxChar* comboName;
    // Literal ids, except the calibration and alarm-limit combo boxes, which use ID_ constants.
    int comboId;
    // Initial text of the combo box.
    const wxChar* value;
    // Top of the combo box. The label and unit are placed separately at textY.
    int y;
    // Frame member that receives the label.
    wxStaticText* Frm::*label;
    // Window name of the label.
    const wxChar* labelName;
    // Id of the label.
    int labelId;
    // The label text, right-aligned against the combo box.
    const wxChar* labelText;
    // Usually 2 pixels below y (3 pixels in the alarm rows), so the 17-high texts line up with the
    // 21-high combo box.
    int textY;
    // Frame member that receives the unit text.
    wxStaticText* Frm::*unit;
    // Window name of the unit text.
    const wxChar* unitName;
    // Id of the unit text.
    int unitId;
    // Window style for the combo box; some rows pass wxTE_CENTRE.
    long comboStyle = 0;
    // Extra build flags, such as rows::kNumericOnly on the two conductivity alarm limits.
    unsigned comboFlags = 0;
    // Only the conductivity Max.Ref row sets this, to 231, which puts its unit level with the
    // combo box instead of the label.
    int unitY = 0; // 0: textY
};

// The outer box at (5, 5), 145 by 350, ends at y 355. The inner boxes end at 188, 259 and 350,
// leaving gaps of 4 and 5 pixels and staying inside the outer box.
const rows::Row kTemperaturBoxes[] = {
    {M(WxStaticBoxSensorenTemperatur), 1017, wxT("Temperatur"), 5, 5, 145, 350},
    {M(WxStaticBoxSensorenTemperaturEinstellungen), 1114, wxT("Einstellungen"), 10, 20, 135, 168},
    {M(WxStaticBoxSensorenTemperaturNachtzeit), 1115, wxT("Nachtzeit"), 10, 192, 135, 67},
    {M(WxStaticBoxSensorenTemperaturAlarmgrenzen), 1116, wxT("Alarmgrenzen"), 10, 264, 135, 86},
};
// Rows follow a 23-pixel pitch from y 37 to 152 in the settings box. The alarm rows restart at 280
// inside the alarm box that begins at 264.
const ValueRow kTemperaturValues[] = {
    {kTemperatur, M(WxComboBoxSensorenTemperaturEinstellungenSollTagWert), 1132, wxT("27,0"), 37,
     M(WxStaticTextSensorenTemperaturEinstellungenSollTag), 1117, wxT("Soll Tag :"), 39,
     M(WxStaticTextSensorenTemperaturEinstellungenSollTagEinheit), 1125},
    {kTemperatur, M(WxComboBoxSensorenTemperaturEinstellungenTagHystWert), 1134, wxT("0,5"), 60,
     M(WxStaticTextSensorenTemperaturEinstellungenTagHyst), 1119, wxT("Tag Hyst :"), 62,
     M(WxStaticTextSensorenTemperaturEinstellungenTagHystEinheit), 1127},
    {kTemperatur, M(WxComboBoxSensorenTemperaturEinstellungenSollNachtWert), 1133, wxT("26,0"), 83,
     M(WxStaticTextSensorenTemperaturEinstellungenSollNacht), 1118, wxT("Soll Nacht :"), 85,
     M(WxStaticTextSensorenTemperaturEinstellungenSollNachtEinheit), 1126},
    {kTemperatur, M(WxComboBoxSensorenTemperaturEinstellungenNachtHystWert), 1879, wxT("0,5"), 106,
     M(WxStaticTextSensorenTemperaturEinstellungenNachtHyst), 1880, wxT("Nacht Hyst:"), 108,
     M(WxStaticTextSensorenTemperaturEinstellungenNachtHystEinheit), 1881},
    {kTemperatur, M(WxComboBoxSensorenTemperaturEinstellungenCoolerWert), 1135, wxT("30,0"), 129,
     M(WxStaticTextSensorenTemperaturEinstellungenCooler), 1120, L"Kühler ab :", 131,
     M(WxStaticTextSensorenTemperaturEinstellungenCoolerEinheit), 1128},
    {kTemperatur, M(WxComboBoxSensorenTemperaturEinstellungenCoolerHystWert), 1158, wxT("0,5"), 152,
     M(WxStaticTextSensorenTemperaturEinstellungenCoolerHyst), 1151, L"Kühl.Hyst :", 154,
     M(WxStaticTextSensorenTemperaturEinstellungenCoolerHystEinheit), 1232},
    {kTemperaturAlarm, M(WxComboBoxSensorenTemperaturAlarmLimitMinOKWert), ID_WxComboBoxSensorenTemperaturAlarmLimitMinOKWert, wxT("24,0"), 280,
     M(WxStaticTextSensorenTemperaturAlarmLimitMinOK), 1123, wxT("Min.OK :"), 283,
     M(WxStaticTextSensorenTemperaturAlarmLimitMinOKEinheit), 1129},
    {kTemperaturAlarm, M(WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert), ID_WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert, wxT("32,0"), 303,
     M(WxStaticTextSensorenTemperaturAlarmLimitMaxOK), 1124, wxT("Max.OK :"), 305,
     M(WxStaticTextSensorenTemperaturAlarmLimitMaxOKEinheit), 1130},
};
// Controls that do not fit the combo-label-unit pattern of a ValueRow.
const rows::Row kTemperaturOthers[] = {
    // Start and end of the night time, hour and minute.
    {M(WxComboBoxSensorenTemperaturNachtzeitAnfangStunde), 1138, wxT("20"), 60, 208, 35, 21, 0, 0},
    {M(WxComboBoxSensorenTemperaturNachtzeitAnfangMinute), 1139, wxT("00"), 100, 208, 35, 21, 0, 0},
    {M(WxStaticTextSensorenTemperaturNachtzeitAnfang), 1121, wxT("Start :"), 25, 210, 35, 17, kit::kRight},
    {M(WxStaticTextSensorenTemperaturNachtzeitSeparator), 1140, wxT(":"), 97, 210, 3, 17, kit::kCentre},
    {M(WxComboBoxSensorenTemperaturNachtzeitEndeStunde), 1141, wxT("08"), 60, 231, 35, 21, 0, 0},
    {M(WxComboBoxSensorenTemperaturNachtzeitEndeMinute), 1142, wxT("30"), 100, 231, 35, 21, 0, 0},
    {M(WxStaticTextSensorenTemperaturNachtzeitEnde), 1122, wxT("Ende :"), 25, 233, 35, 17, kit::kRight},
    {M(WxStaticTextSensorenTemperaturNachtzeitEndeSeparator), 1143, wxT(":"), 97, 233, 3, 17, kit::kCentre},
    {M(WxCheckBoxSensorenTemperaturAlarmgrenzenBeepLo), 1864, wxT("BeepLO"), 20, 328, 55, 17},
    {M(WxCheckBoxSensorenTemperaturAlarmgrenzenBeepHi), 1865, wxT("BeepHI"), 85, 328, 55, 17},
};

// Same heights as the temperature boxes, shifted 150 pixels right.
const rows::Row kPhBoxes[] = {
    {M(WxStaticBoxSensorenPhWert), 1018, wxT("pH-Wert"), 155, 5, 145, 350},
    {M(WxStaticBoxSensorenPhWertEinstellungen), 1144, wxT("Einstellungen"), 160, 20, 135, 168},
    {M(WxStaticBoxSensorenPhWertKalibrierung), 1145, wxT("Kalibrierung"), 160, 192, 135, 67},
    {M(WxStaticBoxSensorenPhWertAlarmgrenzen), 1146, wxT("Alarmgrenzen"), 160, 264, 135, 86},
};
// The same 23-pixel row pitch as temperature, with the pH unit on every row.
const ValueRow kPhValues[] = {
    {kPh, M(WxComboBoxSensorenPhWertEinstellungenSollTagWert), 1156, wxT("7,00"), 37,
     M(WxStaticTextSensorenPhWertEinstellungenSollTag), 1147, wxT("Soll Tag :"), 39,
     M(WxStaticTextSensorenPhWertEinstellungenSollTagEinheit), 1631},
    {kPh, M(WxComboBoxSensorenPhWertEinstellungenTagHystWert), 1157, wxT("0,05"), 60,
     M(WxStaticTextSensorenPhWertEinstellungenTagHyst), 1148, wxT("Tag Hyst :"), 62,
     M(WxStaticTextSensorenPhWertEinstellungenTagHystEinheit), 1632},
    {kPh, M(WxComboBoxSensorenPhWertEinstellungenSollNachtWert), 1650, wxT("7,20"), 83,
     M(WxStaticTextSensorenPhWertEinstellungenSollNacht), 1651, wxT("Soll Nacht :"), 85,
     M(WxStaticTextSensorenPhWertEinstellungenSollNachtEinheit), 1652},
    {kPh, M(WxComboBoxSensorenPhWertEinstellungenNachtHystWert), 1882, wxT("0,15"), 106,
     M(WxStaticTextSensorenPhWertEinstellungenNachtHyst), 1884, wxT("Nacht Hyst:"), 108,
     M(WxStaticTextSensorenPhWertEinstellungenNachtHystEinheit), 1883},
    {kPhAlkal, M(WxComboBoxSensorenPhWertEinstellungenAlkalWert), 1891, wxT("4,65"), 129,
     M(WxStaticTextSensorenPhWertEinstellungenAlkal), 1892, wxT("alkal.Wert :"), 131,
     M(WxStaticTextSensorenPhWertEinstellungenAlkalEinheit), 1895},
    // The two buffer references.
    {kPh, M(WxComboBoxSensorenPhWertKalibrierungMinRefWert), ID_WxComboBoxSensorenPhWertKalibrierungMinRefWert, wxT("4,01"), 208,
     M(WxStaticTextSensorenPhWertKalibrierungMinRef), 1149, wxT("Min.Ref:"), 210,
     M(WxStaticTextSensorenPhWertKalibrierungMinRefEinheit), 1633},
    {kPh, M(WxComboBoxSensorenPhWertKalibrierungMaxRefWert), ID_WxComboBoxSensorenPhWertKalibrierungMaxRefWert, wxT("7,01"), 231,
     M(WxStaticTextSensorenPhWertKalibrierungMaxRef), 1150, wxT("Max.Ref:"), 233,
     M(WxStaticTextSensorenPhWertKalibrierungMaxRefEinheit), 1634},
    {kPhAlarm, M(WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert), ID_WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert, wxT("6,50"), 280,
     M(WxStaticTextSensorenPhWertAlarmgrenzenMinOK), 1154, wxT("Min.OK :"), 283,
     M(WxStaticTextSensorenPhWertAlarmgrenzenMinOKEinheit), 1635},
    {kPhAlarm, M(WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert), ID_WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert, wxT("7,50"), 303,
     M(WxStaticTextSensorenPhWertAlarmgrenzenMaxOK), 1155, wxT("Max.OK :"), 305,
     M(WxStaticTextSensorenPhWertAlarmgrenzenMaxOKEinheit), 1636},
};
// The Nachtpause check box passes rows::kTicked; its counterpart in the option column passes no
// flags.
const rows::Row kPhOthers[] = {
    {M(WxCheckBoxSensorenPhWertEinstellungenNachtpause), 1153, wxT("Nachtpause"), 167, 149, 80, 18, 0, rows::kTicked},
    {M(WxStaticTextSensorenPhWertEinstellungenLetzteKal), 1608, wxT("Letzte Kal.:"), 170, 168, 55, 18, kit::kRight},
    {M(WxStaticTextSensorenPhWertEinstellungenLetzteKalDatum), 1609, wxT("05.03.2012"), 230, 168, 60, 18, kit::kLeft},
    {M(WxCheckBoxSensorenPhWertAlarmgrenzenBeepLo), 1866, wxT("BeepLO"), 170, 328, 55, 17},
    {M(WxCheckBoxSensorenPhWertAlarmgrenzenBeepHi), 1867, wxT("BeepHI"), 235, 328, 55, 17},
};

// The conductivity settings box is 40 pixels lower than its neighbours.
const rows::Row kLeitwertBoxes[] = {
    {M(WxStaticBoxSensorenLeitwert), 1019, wxT("Leitwert"), 305, 5, 145, 350},
    {M(WxStaticBoxSensorenLeitwertEinstellungen), 1163, wxT("Einstellungen"), 310, 20, 135, 128},
    {M(WxStaticBoxSensorenLeitwertKalibrierung), 1164, wxT("Kalibrierung"), 310, 192, 135, 67},
    {M(WxStaticBoxSensorenLeitwertAlarmgrenzen), 1165, wxT("Alarmgrenzen"), 310, 264, 135, 86},
};
// The user types these values; the two alarm limits accept digits only.
const ValueRow kLeitwertValues[] = {
    {kLeitwert, M(WxComboBoxSensorenLeitwertEinstellungenSollHIWert), 1176, wxT("123456"), 37,
     M(WxStaticTextSensorenLeitwertEinstellungenSollHI), 1175, wxT("Soll-HI :"), 39,
     M(WxStaticTextSensorenLeitwertEinstellungenSollHIWertEinheit), 1177, wxTE_CENTRE},
    {kLeitwert, M(WxComboBoxSensorenLeitwertEinstellungenSollLOWert), 1660, wxT("123456"), 60,
     M(WxStaticTextSensorenLeitwertEinstellungenSollLO), 1656, wxT("Soll-LO :"), 62,
     M(WxStaticTextSensorenLeitwertEinstellungenSollLOWertEinheit), 1657},
    {kLeitwert, M(WxComboBoxSensorenLeitwertEinstellungenHystWert), 1661, wxT("123456"), 83,
     M(WxStaticTextSensorenLeitwertEinstellungenHyst), 1658, wxT("Hyst :"), 85,
     M(WxStaticTextSensorenLeitwertEinstellungenHystEinheit), 1659},
    {kLeitwert, M(WxComboBoxSensorenLeitwertKalibrierungRefMinWert), ID_WxComboBoxSensorenLeitwertKalibrierungRefMinWert, wxT("700"), 208,
     M(WxStaticTextSensorenLeitwertKalibrierungMinRef), 1166, wxT("Min.Ref:"), 210,
     M(WxStaticTextSensorenLeitwertKalibrierungRefMinEinheit), 1172},
    {kLeitwert, M(WxComboBoxSensorenLeitwertKalibrierungRefMaxWert), ID_WxComboBoxSensorenLeitwertKalibrierungRefMaxWert, wxT("1413"), 231,
     M(WxStaticTextSensorenLeitwertKalibrierungMaxRef), 1653, wxT("Max.Ref:"), 233,
     M(WxStaticTextSensorenLeitwertKalibrierungRefMaxEinheit), 1654, 0, 0, 231},
    {kLeitwert, M(WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert), ID_WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert, wxT("1200"), 280,
     M(WxStaticTextSensorenLeitwertAlarmgrenzenMinOK), 1167, wxT("Min.OK :"), 283,
     M(WxStaticTextSensorenLeitwertAlarmgrenzenMinOKEinheit), 1173, wxTE_CENTRE, rows::kNumericOnly},
    {kLeitwert, M(WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert), ID_WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert, wxT("65000"), 303,
     M(WxStaticTextSensorenLeitwertAlarmgrenzenMaxOK), 1168, wxT("Max.OK :"), 305,
     M(WxStaticTextSensorenLeitwertAlarmgrenzenMaxOKEinheit), 1174, wxTE_CENTRE, rows::kNumericOnly},
};
// The settings box here ends at 20 + 128 = 148. The calibration box starts at 192, so check boxes
// at y 155 and 170 (17 high, ending at 187) fit between them.
const rows::Row kLeitwertOthers[] = {
    {M(WxCheckBoxSensorenLeitwertEinstellungenHiPulsTimer3), 1949, wxT("HiTimr3"), 320, 108, 55, 17},
    {M(WxCheckBoxSensorenLeitwertEinstellungenLoPulsTimer4), 1948, wxT("LoTimr4"), 380, 108, 55, 17},
    {M(WxStaticTextSensorenLeitwertEinstellungenLetzteKal), 1610, wxT("Letzte Kal.:"), 320, 128, 55, 18, kit::kRight},
    {M(WxStaticTextSensorenLeitwertEinstellungenLetzteKalDatum), 1611, wxT("05.03.2012"), 380, 128, 60, 18, kit::kLeft},
    // The pulse timers of the pH (1, 2) and option (5, 6) settings: there is
    // room for them only here, between the conductivity boxes.
    {M(WxCheckBoxSensorenPhWertEinstellungenHiPulsTimer1), 1950, wxT("CO2Timr1"), 310, 155, 65, 17},
    {M(WxCheckBoxSensorenOptionEinstellungenHiPulsTimer5), 1951, wxT("OpHiTmr5"), 380, 155, 65, 17},
    {M(WxCheckBoxSensorenPhWertEinstellungenLoPulsTimer2), 1952, wxT("AlkTimer2"), 310, 170, 65, 17},
    {M(WxCheckBoxSensorenOptionEinstellungenLoPulsTimer6), 1953, wxT("OpLoTm6"), 380, 170, 65, 17},
    {M(WxCheckBoxSensorenLeitwertAlarmgrenzenBeepLo), 1868, wxT("BeepLO"), 320, 328, 55, 17},
    {M(WxCheckBoxSensorenLeitwertAlarmgrenzenBeepHi), 1869, wxT("BeepHI"), 385, 328, 55, 17},
};

// The option sensor's kind (Setup page) retitles this column and decides
// which of its boxes get lists.
const rows::Row kOptionBoxes[] = {
    {M(WxStaticBoxSensorenOption), 1131, wxT("Option"), 455, 5, 160, 350},
    {M(WxStaticBoxSensorenOptionEinstellungen), 1205, wxT("Einstellungen"), 460, 20, 150, 168},
    {M(WxStaticBoxSensorenOptionKalibrierung), 1206, wxT("Kalibrierung"), 460, 192, 150, 67},
    {M(WxStaticBoxSensorenOptionAlarmgrenzen), 1207, wxT("Alarmgrenzen"), 460, 264, 150, 86},
};
// Every row uses the kOption geometry, so labels start at x 465 and units end at 608, inside the
// 150-wide inner boxes (460 to 610).
const ValueRow kOptionValues[] = {
    {kOption, M(WxComboBoxSensorenOptionEinstellungenSollTagWert), 1215, wxT("12345"), 37,
     M(WxStaticTextSensorenOptionEinstellungenSollTag), 1208, wxT("Soll Tag :"), 39,
     M(WxStaticTextSensorenOptionEinstellungenSollTagEinheit), 1221, wxTE_CENTRE},
    {kOption, M(WxComboBoxSensorenOptionEinstellungenTagHystWert), 1216, wxT("12345"), 60,
     M(WxStaticTextSensorenOptionEinstellungenTagHyst), 1214, wxT("Tag Hyst :"), 62,
     M(WxStaticTextSensorenOptionEinstellungenTagHystEinheit), 1222, wxTE_CENTRE},
    {kOption, M(WxComboBoxSensorenOptionEinstellungenSollNachtWert), 1666, wxT("12345"), 83,
     M(WxStaticTextSensorenOptionEinstellungenSollNacht), 1662, wxT("Soll Nacht :"), 85,
     M(WxStaticTextSensorenOptionEinstellungenSollNachtEinheit), 1663, wxTE_CENTRE},
    {kOption, M(WxComboBoxSensorenOptionEinstellungenNachtHystWert), 1885, wxT("12345"), 106,
     M(WxStaticTextSensorenOptionEinstellungenNachtHyst), 1886, wxT("Nacht Hyst :"), 108,
     M(WxStaticTextSensorenOptionEinstellungenNachtHystEinheit), 1887, wxTE_CENTRE},
    {kOption, M(WxComboBoxSensorenOptionEinstellungenAlkalWert), 1893, wxT("4,25"), 129,
     M(WxStaticTextSensorenOptionEinstellungenAlkal), 1894, wxT("alkal.Wert :"), 131,
     M(WxStaticTextSensorenOptionEinstellungenAlkalEinheit), 1896},
    {kOption, M(WxComboBoxSensorenOptionKalibrierungMinRefWert), ID_WxComboBoxSensorenOptionKalibrierungMinRefWert, wxT("123456"), 208,
     M(WxStaticTextSensorenOptionKalibrierungMinRef), 1209, wxT("Min.Ref:"), 210,
     M(WxStaticTextSensorenOptionKalibrierungMinRefEinheit), 1223, wxTE_CENTRE},
    {kOption, M(WxComboBoxSensorenOptionKalibrierungMaxRefWert), ID_WxComboBoxSensorenOptionKalibrierungMaxRefWert, wxT("123456"), 231,
     M(WxStaticTextSensorenOptionKalibrierungMaxRef), 1210, wxT("Max.Ref:"), 233,
     M(WxStaticTextSensorenOptionKalibrierungMaxRefEinheit), 1224, wxTE_CENTRE},
    {kOption, M(WxComboBoxSensorenOptionAlarmgrenzenMinOKWert), ID_WxComboBoxSensorenOptionAlarmgrenzenMinOKWert, wxT("123456"), 280,
     M(WxStaticTextSensorenOptionAlarmgrenzenMinOK), 1211, wxT("Min.OK :"), 283,
     M(WxStaticTextSensorenOptionAlarmgrenzenMinOKEinheit), 1225, wxTE_CENTRE},
    {kOption, M(WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert), ID_WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert, wxT("123456"), 303,
     M(WxStaticTextSensorenOptionAlarmgrenzenMaxOK), 1212, wxT("Max.OK :"), 305,
     M(WxStaticTextSensorenOptionAlarmgrenzenMaxOKEinheit), 1226, wxTE_CENTRE},
};
// The same kinds of extras as the pH column, but without the pulse-timer boxes, which are placed
// in the conductivity column.
const rows::Row kOptionOthers[] = {
    {M(WxCheckBoxSensorenOptionEinstellungenNachtpause), 1152, wxT("Nachtpause"), 475, 149, 80, 17},
    {M(WxStaticTextSensorenOptionEinstellungenLetzteKal), 1664, wxT("Letzte Kal.:"), 478, 168, 55, 17, kit::kRight},
    {M(WxStaticTextSensorenOptionEinstellungenLetzteKalDatum), 1665, wxT("05.03.2012"), 538, 168, 60, 18, kit::kLeft},
    {M(WxCheckBoxSensorenOptionAlarmgrenzenBeepLo), 1870, wxT("BeepLO"), 475, 328, 55, 17},
    {M(WxCheckBoxSensorenOptionAlarmgrenzenBeepHi), 1871, wxT("BeepHI"), 540, 328, 55, 17},
};

// One measurement column's tables, walked in order by CreatePageSensoren.
struct Column {
    // Exactly four rows are read from this array.
    const rows::Row* boxes; // outer box, then the three inner boxes
    // Built one by one through BuildValueRow.
    const ValueRow* values;
    // Taken with std::size in KORVANE_COLUMN, so it follows the table length.
    std::size_t valueCount;
    // Built in one call after the value rows.
    const rows::Row* others;
    // Taken with std::size in KORVANE_COLUMN, like valueCount.
    std::size_t otherCount;
};
// Pastes the column name into the four table names, so every column needs kNameBoxes, kNameValues
// and kNameOthers. std::size is the reason <iterator> is included.
#define KORVANE_COLUMN(name)                                                                       \
    Column { k##name##Boxes, k##name##Values, std::size(k##name##Values), k##name##Others,          \
             std::size(k##name##Others) }
// Columns are built in this order, from left to right.
const Column kColumns[] = {KORVANE_COLUMN(Temperatur), KORVANE_COLUMN(Ph), KORVANE_COLUMN(Leitwert),
                           KORVANE_COLUMN(Option)};

// Expands one ValueRow into three rows::Row entries and builds them with the same rows::Build as
// the other tables.
void BuildValueRow(Frm& frame, wxWindow* page, const ValueRow& v) {
    // The column's x positions and widths for all three controls.
    const RowColumns& c = v.at;
    // Built in this order: combo box, then label, then unit.
    const rows::Row three[] = {
        {v.combo, v.comboName, v.comboId, v.value, c.comboX, v.y, c.comboW, 21, v.comboStyle, v.comboFlags},
        {v.label, v.labelName, v.labelId, v.labelText, c.labelX, v.textY, c.labelW, 17, kit::kRight},
        {v.unit, v.unitName, v.unitId, c.unit, c.unitX, v.unitY ? v.unitY : v.textY, c.unitW, 17, kit::kLeft},
    };
    // A local three-element array, built at once.
    rows::Build(frame, page, three);
}
} // namespace

// Builds the four columns in kColumns order. Within each column it creates the boxes, then the
// value rows, then the other controls. The calibration and alarm combo boxes that the Records file
// pairs into MinMaxList[6..11] are among the controls created here.
void Korvane_ControlFrm::CreatePageSensoren(wxPanel* page) {
    // Columns are independent of each other; all positions are absolute on the page.
    for (const Column& column : kColumns) {
        // Boxes come first within each column.
        rows::Build(*this, page, column.boxes, 4);
        // Value rows come after their column's boxes.
        for (std::size_t i = 0; i < column.valueCount; ++i) BuildValueRow(*this, page, column.values[i]);
        // The extras are last, including the pH and option pulse-timer boxes listed in the
        // conductivity table.
        rows::Build(*this, page, column.others, column.otherCount);
    }
}
