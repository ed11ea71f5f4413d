// The layout of the settings pages Sensoren, Dimmer, Timer and Setup as the
// layout half of the build leaves them: every control against tables of the
// page layouts, counts per class, start states, texts that fit, screenshots.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/settings.h>
#include <wx/tglbtn.h>
#include <wx/valtext.h>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"
#include "SharedFrameTest.h"

namespace {
// Label styles of static texts.
constexpr long kLeft = 0x00000001;
// Style expected for right-aligned labels, such as the "Soll Tag :" texts placed in front of their
// value boxes.
constexpr long kRight = 0x00000201;
// Style expected for centred texts, such as the ":" separators and "bis". The tests read the real
// window's own style flags, not this constant, when deciding whether a too-narrow text may spill.
constexpr long kCentre = 0x00000901;
// Style expected for the value displays on the Setup communication box, such as the firmware
// version, date and time. Their table rows use this constant and no other rows do.
constexpr long kLamp = 0x04000901;
// Zero style, used for the single text created at its default size ("Sekunden" in Setup), whose
// row also gives width and height -1.
constexpr long kPlain = 0;

using Member = wxWindow* (*)(const Korvane_ControlFrm&);
// Builds a captureless lambda that converts to a Member pointer and reads the named pointer field
// of the frame. A renamed or removed frame member therefore breaks the build instead of a test
// run.
#define MEMBER(name) [](const Korvane_ControlFrm& f) -> wxWindow* { return f.name; }

// A control and the frame member that must point at it.
struct Control {
    // Expected class, id, name, text, rectangle and style, in the aggregate order that the CTRL
    // and BOX macros fill: class, id, name, text, x, y, w, h, style.
    ExpectedControl row;
    // Accessor for the frame member. The first test requires it to return the same window that is
    // found on the page by the row's id, so an id and a member pointer cannot drift apart.
    Member member;
};
// Stringifies the identifier twice: once as the expected window name and once, through MEMBER, as
// the frame member to compare. A table row cannot name one control and point at another.
#define CTRL(cls, id, name, text, x, y, w, h, style)                                               \
    Control { {cls, id, wxT(#name), text, x, y, w, h, style}, MEMBER(name) }
// Group boxes all carry the window name "groupBox" and style 0, so only id, title, rectangle and
// member vary between them.
#define BOX(id, name, title, x, y, w, h)                                                           \
    Control { {"wxStaticBox", id, wxT("groupBox"), title, x, y, w, h, 0}, MEMBER(name) }

// Sensoren page: four columns of 145 or 160 pixels, each with an outer box and three inner boxes.
// Rows are looked up by id, so their order does not matter. ClassCountsPerPage requires exactly
// 145 rows here and 145 children on the panel.
const Control kSensoren[] = {
    BOX(1017, WxStaticBoxSensorenTemperatur, wxT("Temperatur"), 5, 5, 145, 350),
    BOX(1114, WxStaticBoxSensorenTemperaturEinstellungen, wxT("Einstellungen"), 10, 20, 135, 168),
    BOX(1115, WxStaticBoxSensorenTemperaturNachtzeit, wxT("Nachtzeit"), 10, 192, 135, 67),
    BOX(1116, WxStaticBoxSensorenTemperaturAlarmgrenzen, wxT("Alarmgrenzen"), 10, 264, 135, 86),
    BOX(1018, WxStaticBoxSensorenPhWert, wxT("pH-Wert"), 155, 5, 145, 350),
    BOX(1144, WxStaticBoxSensorenPhWertEinstellungen, wxT("Einstellungen"), 160, 20, 135, 168),
    BOX(1145, WxStaticBoxSensorenPhWertKalibrierung, wxT("Kalibrierung"), 160, 192, 135, 67),
    BOX(1146, WxStaticBoxSensorenPhWertAlarmgrenzen, wxT("Alarmgrenzen"), 160, 264, 135, 86),
    BOX(1019, WxStaticBoxSensorenLeitwert, wxT("Leitwert"), 305, 5, 145, 350),
    BOX(1163, WxStaticBoxSensorenLeitwertEinstellungen, wxT("Einstellungen"), 310, 20, 135, 128),
    BOX(1164, WxStaticBoxSensorenLeitwertKalibrierung, wxT("Kalibrierung"), 310, 192, 135, 67),
    BOX(1165, WxStaticBoxSensorenLeitwertAlarmgrenzen, wxT("Alarmgrenzen"), 310, 264, 135, 86),
    BOX(1131, WxStaticBoxSensorenOption, wxT("Option"), 455, 5, 160, 350),
    BOX(1205, WxStaticBoxSensorenOptionEinstellungen, wxT("Einstellungen"), 460, 20, 150, 168),
    BOX(1206, WxStaticBoxSensorenOptionKalibrierung, wxT("Kalibrierung"), 460, 192, 150, 67),
    BOX(1207, WxStaticBoxSensorenOptionAlarmgrenzen, wxT("Alarmgrenzen"), 460, 264, 150, 86),
    CTRL("wxComboBox", 1132, WxComboBoxSensorenTemperaturEinstellungenSollTagWert, wxT("27,0"), 74, 37, 52, 21, 0),
    CTRL("wxStaticText", 1117, WxStaticTextSensorenTemperaturEinstellungenSollTag, wxT("Soll Tag :"), 15, 39, 58, 17, kRight),
    CTRL("wxStaticText", 1125, WxStaticTextSensorenTemperaturEinstellungenSollTagEinheit, L"°C", 127, 39, 15, 17, kLeft),
    CTRL("wxComboBox", 1134, WxComboBoxSensorenTemperaturEinstellungenTagHystWert, wxT("0,5"), 74, 60, 52, 21, 0),
    CTRL("wxStaticText", 1119, WxStaticTextSensorenTemperaturEinstellungenTagHyst, wxT("Tag Hyst :"), 15, 62, 58, 17, kRight),
    CTRL("wxStaticText", 1127, WxStaticTextSensorenTemperaturEinstellungenTagHystEinheit, L"°C", 127, 62, 15, 17, kLeft),
    CTRL("wxComboBox", 1133, WxComboBoxSensorenTemperaturEinstellungenSollNachtWert, wxT("26,0"), 74, 83, 52, 21, 0),
    CTRL("wxStaticText", 1118, WxStaticTextSensorenTemperaturEinstellungenSollNacht, wxT("Soll Nacht :"), 15, 85, 58, 17, kRight),
    CTRL("wxStaticText", 1126, WxStaticTextSensorenTemperaturEinstellungenSollNachtEinheit, L"°C", 127, 85, 15, 17, kLeft),
    CTRL("wxComboBox", 1879, WxComboBoxSensorenTemperaturEinstellungenNachtHystWert, wxT("0,5"), 74, 106, 52, 21, 0),
    CTRL("wxStaticText", 1880, WxStaticTextSensorenTemperaturEinstellungenNachtHyst, wxT("Nacht Hyst:"), 15, 108, 58, 17, kRight),
    CTRL("wxStaticText", 1881, WxStaticTextSensorenTemperaturEinstellungenNachtHystEinheit, L"°C", 127, 108, 15, 17, kLeft),
    CTRL("wxComboBox", 1135, WxComboBoxSensorenTemperaturEinstellungenCoolerWert, wxT("30,0"), 74, 129, 52, 21, 0),
    CTRL("wxStaticText", 1120, WxStaticTextSensorenTemperaturEinstellungenCooler, L"Kühler ab :", 15, 131, 58, 17, kRight),
    CTRL("wxStaticText", 1128, WxStaticTextSensorenTemperaturEinstellungenCoolerEinheit, L"°C", 127, 131, 15, 17, kLeft),
    CTRL("wxComboBox", 1158, WxComboBoxSensorenTemperaturEinstellungenCoolerHystWert, wxT("0,5"), 74, 152, 52, 21, 0),
    CTRL("wxStaticText", 1151, WxStaticTextSensorenTemperaturEinstellungenCoolerHyst, L"Kühl.Hyst :", 15, 154, 58, 17, kRight),
    CTRL("wxStaticText", 1232, WxStaticTextSensorenTemperaturEinstellungenCoolerHystEinheit, L"°C", 127, 154, 15, 17, kLeft),
    CTRL("wxComboBox", 1138, WxComboBoxSensorenTemperaturNachtzeitAnfangStunde, wxT("20"), 60, 208, 35, 21, 0),
    CTRL("wxComboBox", 1139, WxComboBoxSensorenTemperaturNachtzeitAnfangMinute, wxT("00"), 100, 208, 35, 21, 0),
    CTRL("wxStaticText", 1121, WxStaticTextSensorenTemperaturNachtzeitAnfang, wxT("Start :"), 25, 210, 35, 17, kRight),
    CTRL("wxStaticText", 1140, WxStaticTextSensorenTemperaturNachtzeitSeparator, wxT(":"), 97, 210, 3, 17, kCentre),
    CTRL("wxComboBox", 1141, WxComboBoxSensorenTemperaturNachtzeitEndeStunde, wxT("08"), 60, 231, 35, 21, 0),
    CTRL("wxComboBox", 1142, WxComboBoxSensorenTemperaturNachtzeitEndeMinute, wxT("30"), 100, 231, 35, 21, 0),
    CTRL("wxStaticText", 1122, WxStaticTextSensorenTemperaturNachtzeitEnde, wxT("Ende :"), 25, 233, 35, 17, kRight),
    CTRL("wxStaticText", 1143, WxStaticTextSensorenTemperaturNachtzeitEndeSeparator, wxT(":"), 97, 233, 3, 17, kCentre),
    CTRL("wxComboBox", 1136, WxComboBoxSensorenTemperaturAlarmLimitMinOKWert, wxT("24,0"), 72, 280, 52, 21, 0),
    CTRL("wxStaticText", 1123, WxStaticTextSensorenTemperaturAlarmLimitMinOK, wxT("Min.OK :"), 14, 283, 58, 17, kRight),
    CTRL("wxStaticText", 1129, WxStaticTextSensorenTemperaturAlarmLimitMinOKEinheit, L"°C", 125, 283, 18, 17, kLeft),
    CTRL("wxComboBox", 1137, WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert, wxT("32,0"), 72, 303, 52, 21, 0),
    CTRL("wxStaticText", 1124, WxStaticTextSensorenTemperaturAlarmLimitMaxOK, wxT("Max.OK :"), 14, 305, 58, 17, kRight),
    CTRL("wxStaticText", 1130, WxStaticTextSensorenTemperaturAlarmLimitMaxOKEinheit, L"°C", 125, 305, 18, 17, kLeft),
    CTRL("wxCheckBox", 1864, WxCheckBoxSensorenTemperaturAlarmgrenzenBeepLo, wxT("BeepLO"), 20, 328, 55, 17, 0),
    CTRL("wxCheckBox", 1865, WxCheckBoxSensorenTemperaturAlarmgrenzenBeepHi, wxT("BeepHI"), 85, 328, 55, 17, 0),
    CTRL("wxComboBox", 1156, WxComboBoxSensorenPhWertEinstellungenSollTagWert, wxT("7,00"), 224, 37, 52, 21, 0),
    CTRL("wxStaticText", 1147, WxStaticTextSensorenPhWertEinstellungenSollTag, wxT("Soll Tag :"), 165, 39, 58, 17, kRight),
    CTRL("wxStaticText", 1631, WxStaticTextSensorenPhWertEinstellungenSollTagEinheit, wxT("pH"), 277, 39, 16, 17, kLeft),
    CTRL("wxComboBox", 1157, WxComboBoxSensorenPhWertEinstellungenTagHystWert, wxT("0,05"), 224, 60, 52, 21, 0),
    CTRL("wxStaticText", 1148, WxStaticTextSensorenPhWertEinstellungenTagHyst, wxT("Tag Hyst :"), 165, 62, 58, 17, kRight),
    CTRL("wxStaticText", 1632, WxStaticTextSensorenPhWertEinstellungenTagHystEinheit, wxT("pH"), 277, 62, 16, 17, kLeft),
    CTRL("wxComboBox", 1650, WxComboBoxSensorenPhWertEinstellungenSollNachtWert, wxT("7,20"), 224, 83, 52, 21, 0),
    CTRL("wxStaticText", 1651, WxStaticTextSensorenPhWertEinstellungenSollNacht, wxT("Soll Nacht :"), 165, 85, 58, 17, kRight),
    CTRL("wxStaticText", 1652, WxStaticTextSensorenPhWertEinstellungenSollNachtEinheit, wxT("pH"), 277, 85, 16, 17, kLeft),
    CTRL("wxComboBox", 1882, WxComboBoxSensorenPhWertEinstellungenNachtHystWert, wxT("0,15"), 224, 106, 52, 21, 0),
    CTRL("wxStaticText", 1884, WxStaticTextSensorenPhWertEinstellungenNachtHyst, wxT("Nacht Hyst:"), 165, 108, 58, 17, kRight),
    CTRL("wxStaticText", 1883, WxStaticTextSensorenPhWertEinstellungenNachtHystEinheit, wxT("pH"), 277, 108, 16, 17, kLeft),
    CTRL("wxComboBox", 1891, WxComboBoxSensorenPhWertEinstellungenAlkalWert, wxT("4,65"), 224, 129, 52, 21, 0),
    CTRL("wxStaticText", 1892, WxStaticTextSensorenPhWertEinstellungenAlkal, wxT("alkal.Wert :"), 163, 131, 60, 17, kRight),
    CTRL("wxStaticText", 1895, WxStaticTextSensorenPhWertEinstellungenAlkalEinheit, wxT("pH"), 277, 131, 16, 17, kLeft),
    CTRL("wxCheckBox", 1153, WxCheckBoxSensorenPhWertEinstellungenNachtpause, wxT("Nachtpause"), 167, 149, 80, 18, 0),
    CTRL("wxStaticText", 1608, WxStaticTextSensorenPhWertEinstellungenLetzteKal, wxT("Letzte Kal.:"), 170, 168, 55, 18, kRight),
    CTRL("wxStaticText", 1609, WxStaticTextSensorenPhWertEinstellungenLetzteKalDatum, wxT("05.03.2012"), 230, 168, 60, 18, kLeft),
    CTRL("wxComboBox", 1159, WxComboBoxSensorenPhWertKalibrierungMinRefWert, wxT("4,01"), 224, 208, 52, 21, 0),
    CTRL("wxStaticText", 1149, WxStaticTextSensorenPhWertKalibrierungMinRef, wxT("Min.Ref:"), 165, 210, 58, 17, kRight),
    CTRL("wxStaticText", 1633, WxStaticTextSensorenPhWertKalibrierungMinRefEinheit, wxT("pH"), 277, 210, 16, 17, kLeft),
    CTRL("wxComboBox", 1160, WxComboBoxSensorenPhWertKalibrierungMaxRefWert, wxT("7,01"), 224, 231, 52, 21, 0),
    CTRL("wxStaticText", 1150, WxStaticTextSensorenPhWertKalibrierungMaxRef, wxT("Max.Ref:"), 165, 233, 58, 17, kRight),
    CTRL("wxStaticText", 1634, WxStaticTextSensorenPhWertKalibrierungMaxRefEinheit, wxT("pH"), 277, 233, 16, 17, kLeft),
    CTRL("wxComboBox", 1161, WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert, wxT("6,50"), 224, 280, 52, 21, 0),
    CTRL("wxStaticText", 1154, WxStaticTextSensorenPhWertAlarmgrenzenMinOK, wxT("Min.OK :"), 166, 283, 58, 17, kRight),
    CTRL("wxStaticText", 1635, WxStaticTextSensorenPhWertAlarmgrenzenMinOKEinheit, wxT("pH"), 277, 283, 16, 17, kLeft),
    CTRL("wxComboBox", 1162, WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert, wxT("7,50"), 224, 303, 52, 21, 0),
    CTRL("wxStaticText", 1155, WxStaticTextSensorenPhWertAlarmgrenzenMaxOK, wxT("Max.OK :"), 166, 305, 58, 17, kRight),
    CTRL("wxStaticText", 1636, WxStaticTextSensorenPhWertAlarmgrenzenMaxOKEinheit, wxT("pH"), 277, 305, 16, 17, kLeft),
    CTRL("wxCheckBox", 1866, WxCheckBoxSensorenPhWertAlarmgrenzenBeepLo, wxT("BeepLO"), 170, 328, 55, 17, 0),
    CTRL("wxCheckBox", 1867, WxCheckBoxSensorenPhWertAlarmgrenzenBeepHi, wxT("BeepHI"), 235, 328, 55, 17, 0),
    CTRL("wxComboBox", 1176, WxComboBoxSensorenLeitwertEinstellungenSollHIWert, wxT("123456"), 360, 37, 65, 21, wxTE_CENTRE),
    CTRL("wxStaticText", 1175, WxStaticTextSensorenLeitwertEinstellungenSollHI, wxT("Soll-HI :"), 315, 39, 45, 17, kRight),
    CTRL("wxStaticText", 1177, WxStaticTextSensorenLeitwertEinstellungenSollHIWertEinheit, L"µS", 428, 39, 14, 17, kLeft),
    CTRL("wxComboBox", 1660, WxComboBoxSensorenLeitwertEinstellungenSollLOWert, wxT("123456"), 360, 60, 65, 21, 0),
    CTRL("wxStaticText", 1656, WxStaticTextSensorenLeitwertEinstellungenSollLO, wxT("Soll-LO :"), 315, 62, 45, 17, kRight),
    CTRL("wxStaticText", 1657, WxStaticTextSensorenLeitwertEinstellungenSollLOWertEinheit, L"µS", 428, 62, 14, 17, kLeft),
    CTRL("wxComboBox", 1661, WxComboBoxSensorenLeitwertEinstellungenHystWert, wxT("123456"), 360, 83, 65, 21, 0),
    CTRL("wxStaticText", 1658, WxStaticTextSensorenLeitwertEinstellungenHyst, wxT("Hyst :"), 315, 85, 45, 17, kRight),
    CTRL("wxStaticText", 1659, WxStaticTextSensorenLeitwertEinstellungenHystEinheit, L"µS", 428, 85, 14, 17, kLeft),
    CTRL("wxCheckBox", 1949, WxCheckBoxSensorenLeitwertEinstellungenHiPulsTimer3, wxT("HiTimr3"), 320, 108, 55, 17, 0),
    CTRL("wxCheckBox", 1948, WxCheckBoxSensorenLeitwertEinstellungenLoPulsTimer4, wxT("LoTimr4"), 380, 108, 55, 17, 0),
    CTRL("wxStaticText", 1610, WxStaticTextSensorenLeitwertEinstellungenLetzteKal, wxT("Letzte Kal.:"), 320, 128, 55, 18, kRight),
    CTRL("wxStaticText", 1611, WxStaticTextSensorenLeitwertEinstellungenLetzteKalDatum, wxT("05.03.2012"), 380, 128, 60, 18, kLeft),
    CTRL("wxCheckBox", 1950, WxCheckBoxSensorenPhWertEinstellungenHiPulsTimer1, wxT("CO2Timr1"), 310, 155, 65, 17, 0),
    CTRL("wxCheckBox", 1951, WxCheckBoxSensorenOptionEinstellungenHiPulsTimer5, wxT("OpHiTmr5"), 380, 155, 65, 17, 0),
    CTRL("wxCheckBox", 1952, WxCheckBoxSensorenPhWertEinstellungenLoPulsTimer2, wxT("AlkTimer2"), 310, 170, 65, 17, 0),
    CTRL("wxCheckBox", 1953, WxCheckBoxSensorenOptionEinstellungenLoPulsTimer6, wxT("OpLoTm6"), 380, 170, 65, 17, 0),
    CTRL("wxComboBox", 1169, WxComboBoxSensorenLeitwertKalibrierungRefMinWert, wxT("700"), 360, 208, 65, 21, 0),
    CTRL("wxStaticText", 1166, WxStaticTextSensorenLeitwertKalibrierungMinRef, wxT("Min.Ref:"), 315, 210, 45, 17, kRight),
    CTRL("wxStaticText", 1172, WxStaticTextSensorenLeitwertKalibrierungRefMinEinheit, L"µS", 428, 210, 14, 17, kLeft),
    CTRL("wxComboBox", 1655, WxComboBoxSensorenLeitwertKalibrierungRefMaxWert, wxT("1413"), 360, 231, 65, 21, 0),
    CTRL("wxStaticText", 1654, WxStaticTextSensorenLeitwertKalibrierungRefMaxEinheit, L"µS", 428, 231, 14, 17, kLeft),
    CTRL("wxStaticText", 1653, WxStaticTextSensorenLeitwertKalibrierungMaxRef, wxT("Max.Ref:"), 315, 233, 45, 17, kRight),
    CTRL("wxComboBox", 1170, WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert, wxT("1200"), 360, 280, 65, 21, wxTE_CENTRE),
    CTRL("wxStaticText", 1167, WxStaticTextSensorenLeitwertAlarmgrenzenMinOK, wxT("Min.OK :"), 315, 283, 45, 17, kRight),
    CTRL("wxStaticText", 1173, WxStaticTextSensorenLeitwertAlarmgrenzenMinOKEinheit, L"µS", 428, 283, 14, 17, kLeft),
    CTRL("wxComboBox", 1171, WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert, wxT("65000"), 360, 303, 65, 21, wxTE_CENTRE),
    CTRL("wxStaticText", 1168, WxStaticTextSensorenLeitwertAlarmgrenzenMaxOK, wxT("Max.OK :"), 315, 305, 45, 17, kRight),
    CTRL("wxStaticText", 1174, WxStaticTextSensorenLeitwertAlarmgrenzenMaxOKEinheit, L"µS", 428, 305, 14, 17, kLeft),
    CTRL("wxCheckBox", 1868, WxCheckBoxSensorenLeitwertAlarmgrenzenBeepLo, wxT("BeepLO"), 320, 328, 55, 17, 0),
    CTRL("wxCheckBox", 1869, WxCheckBoxSensorenLeitwertAlarmgrenzenBeepHi, wxT("BeepHI"), 385, 328, 55, 17, 0),
    CTRL("wxComboBox", 1215, WxComboBoxSensorenOptionEinstellungenSollTagWert, wxT("12345"), 532, 37, 52, 21, wxTE_CENTRE),
    CTRL("wxStaticText", 1208, WxStaticTextSensorenOptionEinstellungenSollTag, wxT("Soll Tag :"), 465, 39, 65, 17, kRight),
    CTRL("wxStaticText", 1221, WxStaticTextSensorenOptionEinstellungenSollTagEinheit, wxT("mV"), 586, 39, 22, 17, kLeft),
    CTRL("wxComboBox", 1216, WxComboBoxSensorenOptionEinstellungenTagHystWert, wxT("12345"), 532, 60, 52, 21, wxTE_CENTRE),
    CTRL("wxStaticText", 1214, WxStaticTextSensorenOptionEinstellungenTagHyst, wxT("Tag Hyst :"), 465, 62, 65, 17, kRight),
    CTRL("wxStaticText", 1222, WxStaticTextSensorenOptionEinstellungenTagHystEinheit, wxT("mV"), 586, 62, 22, 17, kLeft),
    CTRL("wxComboBox", 1666, WxComboBoxSensorenOptionEinstellungenSollNachtWert, wxT("12345"), 532, 83, 52, 21, wxTE_CENTRE),
    CTRL("wxStaticText", 1662, WxStaticTextSensorenOptionEinstellungenSollNacht, wxT("Soll Nacht :"), 465, 85, 65, 17, kRight),
    CTRL("wxStaticText", 1663, WxStaticTextSensorenOptionEinstellungenSollNachtEinheit, wxT("mV"), 586, 85, 22, 17, kLeft),
    CTRL("wxComboBox", 1885, WxComboBoxSensorenOptionEinstellungenNachtHystWert, wxT("12345"), 532, 106, 52, 21, wxTE_CENTRE),
    CTRL("wxStaticText", 1886, WxStaticTextSensorenOptionEinstellungenNachtHyst, wxT("Nacht Hyst :"), 465, 108, 65, 17, kRight),
    CTRL("wxStaticText", 1887, WxStaticTextSensorenOptionEinstellungenNachtHystEinheit, wxT("mV"), 586, 108, 22, 17, kLeft),
    CTRL("wxComboBox", 1893, WxComboBoxSensorenOptionEinstellungenAlkalWert, wxT("4,25"), 532, 129, 52, 21, 0),
    CTRL("wxStaticText", 1894, WxStaticTextSensorenOptionEinstellungenAlkal, wxT("alkal.Wert :"), 465, 131, 65, 17, kRight),
    CTRL("wxStaticText", 1896, WxStaticTextSensorenOptionEinstellungenAlkalEinheit, wxT("mV"), 586, 131, 22, 17, kLeft),
    CTRL("wxCheckBox", 1152, WxCheckBoxSensorenOptionEinstellungenNachtpause, wxT("Nachtpause"), 475, 149, 80, 17, 0),
    CTRL("wxStaticText", 1664, WxStaticTextSensorenOptionEinstellungenLetzteKal, wxT("Letzte Kal.:"), 478, 168, 55, 17, kRight),
    CTRL("wxStaticText", 1665, WxStaticTextSensorenOptionEinstellungenLetzteKalDatum, wxT("05.03.2012"), 538, 168, 60, 18, kLeft),
    CTRL("wxComboBox", 1217, WxComboBoxSensorenOptionKalibrierungMinRefWert, wxT("123456"), 532, 208, 52, 21, wxTE_CENTRE),
    CTRL("wxStaticText", 1209, WxStaticTextSensorenOptionKalibrierungMinRef, wxT("Min.Ref:"), 465, 210, 65, 17, kRight),
    CTRL("wxStaticText", 1223, WxStaticTextSensorenOptionKalibrierungMinRefEinheit, wxT("mV"), 586, 210, 22, 17, kLeft),
    CTRL("wxComboBox", 1218, WxComboBoxSensorenOptionKalibrierungMaxRefWert, wxT("123456"), 532, 231, 52, 21, wxTE_CENTRE),
    CTRL("wxStaticText", 1210, WxStaticTextSensorenOptionKalibrierungMaxRef, wxT("Max.Ref:"), 465, 233, 65, 17, kRight),
    CTRL("wxStaticText", 1224, WxStaticTextSensorenOptionKalibrierungMaxRefEinheit, wxT("mV"), 586, 233, 22, 17, kLeft),
    CTRL("wxComboBox", 1219, WxComboBoxSensorenOptionAlarmgrenzenMinOKWert, wxT("123456"), 532, 280, 52, 21, wxTE_CENTRE),
    CTRL("wxStaticText", 1211, WxStaticTextSensorenOptionAlarmgrenzenMinOK, wxT("Min.OK :"), 465, 283, 65, 17, kRight),
    CTRL("wxStaticText", 1225, WxStaticTextSensorenOptionAlarmgrenzenMinOKEinheit, wxT("mV"), 586, 283, 22, 17, kLeft),
    CTRL("wxComboBox", 1220, WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert, wxT("123456"), 532, 303, 52, 21, wxTE_CENTRE),
    CTRL("wxStaticText", 1212, WxStaticTextSensorenOptionAlarmgrenzenMaxOK, wxT("Max.OK :"), 465, 305, 65, 17, kRight),
    CTRL("wxStaticText", 1226, WxStaticTextSensorenOptionAlarmgrenzenMaxOKEinheit, wxT("mV"), 586, 305, 22, 17, kLeft),
    CTRL("wxCheckBox", 1870, WxCheckBoxSensorenOptionAlarmgrenzenBeepLo, wxT("BeepLO"), 475, 328, 55, 17, 0),
    CTRL("wxCheckBox", 1871, WxCheckBoxSensorenOptionAlarmgrenzenBeepHi, wxT("BeepHI"), 540, 328, 55, 17, 0),
};

// Setup page: the settings column on the left and the communication and PC-interface boxes on the
// right. ClassCountsPerPage requires 88 rows, equal to the panel's child count, including one
// toggle button and eight plain buttons.
const Control kSetup[] = {
    BOX(1040, WxStaticBoxSetupPIC, wxT("Korvane"), 5, 5, 345, 350),
    BOX(1178, WxStaticBoxSetupPICEinstellungen, wxT("Einstellungen"), 10, 20, 335, 112),
    BOX(2010, WxStaticBoxSetupPICApplicationsControl, wxT("Applikations-Kontrolle"), 10, 132, 335, 73),
    BOX(1179, WxStaticBoxSetupPICHardware, wxT("Hardware - Ausstattung"), 10, 205, 335, 145),
    BOX(1190, WxStaticBoxSetupPICHardwareMondLicht, wxT("Mondlicht"), 220, 215, 120, 85),
    BOX(1191, WxStaticBoxSetupPICKommunikation, wxT("Korvane-Kommunikation"), 355, 5, 260, 300),
    BOX(1041, WxStaticBoxSetupPCInterface, wxT("PC-Interface"), 355, 305, 260, 50),
    CTRL("wxCheckBox", 1187, WxCheckBoxSetupPICEinstellungenOptIn1Invers, wxT("OptIn1 Invers"), 180, 30, 85, 17, 0),
    CTRL("wxCheckBox", 1185, WxCheckBoxSetupPICEinstellungenSommerzeit, wxT("Sommerzeit"), 270, 30, 72, 17, 0),
    CTRL("wxComboBox", 1188, WxComboBoxSetupPICEinstellungenFutterpauseWert, wxT("10"), 20, 35, 40, 21, 0),
    CTRL("wxStaticText", 1189, WxStaticTextSetupPICEinstellungenFutterpause, wxT("Minuten Futterpause"), 65, 38, 110, 17, kLeft),
    CTRL("wxCheckBox", 1854, WxCheckBoxSetupPICEinstellungenOptIn2Invers, wxT("OptIn2 Invers"), 180, 45, 85, 17, 0),
    CTRL("wxCheckBox", 1859, WxCheckBoxSetupPICEinstellungenSysBeeps, wxT("SysBeeps"), 270, 45, 70, 17, 0),
    CTRL("wxComboBox", 1857, WxComboBoxSetupPICEinstellungenDisplayDimWert, wxT("05"), 20, 58, 40, 21, 0),
    CTRL("wxCheckBox", 1855, WxCheckBoxSetupPICEinstellungenOptIn3Invers, wxT("OptIn3 Invers"), 180, 60, 85, 17, 0),
    CTRL("wxCheckBox", 1860, WxCheckBoxSetupPICEinstellungenKeyBeeps, wxT("KeyBeeps"), 270, 60, 70, 17, 0),
    CTRL("wxStaticText", 1858, WxStaticTextSetupPICEinstellungenDisplayDim, wxT("Minuten DimDisplay"), 65, 61, 110, 17, kLeft),
    CTRL("wxCheckBox", 1856, WxCheckBoxSetupPICEinstellungenOptIn4Invers, wxT("OptIn4 Invers"), 180, 75, 85, 17, 0),
    CTRL("wxCheckBox", 1861, WxCheckBoxSetupPICEinstellungenLogDim, wxT("LogDimmer"), 270, 75, 70, 17, 0),
    CTRL("wxComboBox", 1648, WxComboBoxSetupPICEinstellungenWarndaysLogFullWert, wxT("31"), 20, 81, 40, 21, 0),
    CTRL("wxStaticText", 1649, WxStaticTextSetupPICEinstellungenWarndaysLogFull, wxT("Warntage vor LogVoll"), 65, 84, 110, 17, kLeft),
    CTRL("wxCheckBox", 1863, WxCheckBoxSetupPICEinstellungenLogVollAlarm, wxT("LogVoll Alarm"), 180, 90, 85, 17, 0),
    CTRL("wxCheckBox", 1862, WxCheckBoxSetupPICEinstellungenLogSwitch, wxT("LogSwitch"), 270, 90, 70, 17, 0),
    CTRL("wxComboBox", 1235, WxComboBoxSetupPICEinstellungenLichtBurnHoursWert, wxT("255"), 20, 104, 40, 21, 0),
    CTRL("wxCheckBox", 2019, WxCheckBoxSetupPICEinstellungenAutoDayLight, wxT("AutoSommerZ"), 180, 105, 85, 17, 0),
    CTRL("wxCheckBox", 2017, WxCheckBoxSetupPICEinstellungenLogErrors, wxT("LogErrors"), 270, 105, 70, 17, 0),
    CTRL("wxStaticText", 1236, WxStaticTextSetupPICEinstellungenLichtBurnHours, L"Stunden für BurnReset", 65, 107, 110, 17, kLeft),
    CTRL("wxCheckBox", 1888, WxCheckBoxSetupPICApplicationsControlDimValsAsProzent, wxT("DimVals als Prozente"), 20, 148, 150, 17, 0),
    CTRL("wxCheckBox", 1925, WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig, wxT("Setze Uhrzeit mit der Konfig"), 180, 148, 155, 17, 0),
    CTRL("wxCheckBox", 1186, WxCheckBoxSetupPICApplicationsControlSoftwareAlarm, L"Software-Alarm ausführen", 20, 163, 150, 17, 0),
    CTRL("wxCheckBox", 1627, WxCheckBoxSetupPICApplicationsControlSetTimeWithStatusUpdate, wxT("Setze Uhrzeit mit StatusUpd."), 180, 163, 155, 17, 0),
    CTRL("wxCheckBox", 1911, WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm, wxT("Autosave bei LogVoll-Alarm"), 20, 178, 150, 17, 0),
    CTRL("wxComboBox", 1928, WxComboBoxSetupPICApplicationsControlTempKalibWert, wxT("000"), 180, 180, 47, 21, 0),
    CTRL("wxButton", 1927, WxButtonSetupPICApplicationsControlTempKalibExec, wxT("Set TE-SensorKal"), 235, 181, 100, 19, 0),
    CTRL("wxCheckBox", 1233, WxCheckBoxSetupPICHardwareTwoHeaters, wxT("Zwei Heizer"), 20, 222, 90, 17, 0),
    CTRL("wxCheckBox", 1622, WxCheckBoxSetupPICHardwarePE, wxT("Pegelsensor"), 120, 222, 90, 17, 0),
    CTRL("wxCheckBox", 1183, WxCheckBoxSetupPICHardwareDCF, wxT("DCF-Option"), 20, 242, 90, 17, 0),
    CTRL("wxStaticText", 1918, WxStaticTextSetupPICHardwareCalOptions, wxT("PreWait, Meas, Wdh"), 92, 260, 113, 17, kCentre),
    CTRL("wxComboBox", 1913, WxComboBoxSetupPICHardwarePhPreDelay, wxT("255"), 90, 276, 48, 21, 0),
    CTRL("wxComboBox", 1912, WxComboBoxSetupPICHardwarePhMeaRep, wxT("63"), 140, 276, 35, 21, 0),
    CTRL("wxComboBox", 1916, WxComboBoxSetupPICHardwarePhMeaLoop, wxT("3"), 177, 276, 30, 21, 0),
    CTRL("wxCheckBox", 1180, WxCheckBoxSetupPICHardwarePH, wxT("pH-Sensor"), 20, 278, 70, 17, 0),
    CTRL("wxComboBox", 1915, WxComboBoxSetupPICHardwareLwPreDelay, wxT("255"), 90, 298, 48, 21, 0),
    CTRL("wxComboBox", 1914, WxComboBoxSetupPICHardwareLwMeaRep, wxT("63"), 140, 298, 35, 21, 0),
    CTRL("wxComboBox", 1917, WxComboBoxSetupPICHardwareLwMeaLoop, wxT("3"), 177, 298, 30, 21, 0),
    CTRL("wxCheckBox", 1181, WxCheckBoxSetupPICHardwareLW, wxT("Leitwert"), 20, 300, 70, 17, 0),
    CTRL("wxComboBox", 1921, WxComboBoxSetupPICHardwareOpPreDelay, wxT("255"), 90, 320, 48, 21, 0),
    CTRL("wxComboBox", 1920, WxComboBoxSetupPICHardwareOpMeaRep, wxT("63"), 140, 320, 35, 21, 0),
    CTRL("wxComboBox", 1919, WxComboBoxSetupPICHardwareOpMeaLoop, wxT("3"), 177, 320, 30, 21, 0),
    CTRL("wxComboBox", 1213, WxComboBoxSetupPICHardwareOptionName, wxT(""), 225, 320, 115, 21, 0),
    CTRL("wxCheckBox", 1184, WxCheckBoxSetupPICHardwareOP, wxT("Option"), 20, 322, 70, 17, 0),
    CTRL("wxStaticText", 1427, WxStaticTextSetupPICHardwareOpIsType, wxT("ist:"), 208, 322, 17, 17, kCentre),
    CTRL("wxCheckBox", 1182, WxCheckBoxSetupPICHardwareMondLichtOldStyle, wxT("Mondlicht mit Timer"), 225, 227, 110, 17, 0),
    CTRL("wxComboBox", 1199, WxComboBoxSetupPICHardwareMondLichtZeitenStartStunde, wxT("23"), 260, 245, 35, 21, 0),
    CTRL("wxComboBox", 1200, WxComboBoxSetupPICHardwareMondLichtZeitenStartMinute, wxT("15"), 300, 245, 35, 21, 0),
    CTRL("wxStaticText", 1197, WxStaticTextSetupPICHardwareMondLichtZeitenStart, wxT("Start :"), 225, 247, 35, 17, kRight),
    CTRL("wxStaticText", 1203, WxStaticTextSetupPICHardwareMondLichtZeitenStartSeparator, wxT(":"), 297, 247, 3, 17, kCentre),
    CTRL("wxComboBox", 1201, WxComboBoxSetupPICHardwareMondLichtZeitenEndeStunde, wxT("02"), 260, 270, 35, 21, 0),
    CTRL("wxComboBox", 1202, WxComboBoxSetupPICHardwareMondLichtZeitenEndeMinute, wxT("30"), 300, 270, 35, 21, 0),
    CTRL("wxStaticText", 1198, WxStaticTextSetupPICHardwareMondLichtZeitenEnde, wxT("Ende :"), 225, 272, 35, 17, kRight),
    CTRL("wxStaticText", 1204, WxStaticTextSetupPICHardwareMondLichtZeitenEndeSeparator, wxT(":"), 297, 272, 3, 17, kCentre),
    CTRL("wxButton", 1947, WxButtonSetupPICKommunikationKennungWert, wxT("Offline"), 483, 28, 122, 19, 0),
    CTRL("wxStaticText", 1492, WxStaticTextSetupPICKommunikationKennung, wxT("Kommunikation :"), 360, 30, 120, 17, kRight),
    CTRL("wxStaticText", 1498, WxStaticTextSetupPICKommunikationFirmwareVersionWert, wxT("201.002"), 483, 53, 122, 19, kLamp),
    CTRL("wxStaticText", 1497, WxStaticTextSetupPICKommunikationFirmwareVersion, wxT("Firmware - Version :"), 360, 55, 120, 17, kRight),
    CTRL("wxStaticText", 1495, WxStaticTextSetupPICKommunikationDatumWert, wxT("Do, 01.November 2012"), 483, 78, 122, 19, kLamp),
    CTRL("wxStaticText", 1607, WxStaticTextSetupPICKommunikationDatumv, wxT("Korvane - Datum :"), 360, 80, 120, 17, kRight),
    CTRL("wxStaticText", 1494, WxStaticTextSetupPICKommunikationZeitWert, wxT("12:44:66"), 483, 103, 122, 19, kLamp),
    CTRL("wxStaticText", 1557, WxStaticTextSetupPICKommunikationZeit, wxT("Korvane - Zeit :"), 360, 105, 120, 17, kRight),
    CTRL("wxStaticText", 1924, WxStaticTextSetupPICKommunikationLastWWDateWert, wxT("01.November 2012"), 483, 128, 122, 19, kLamp),
    CTRL("wxStaticText", 1923, WxStaticTextSetupPICKommunikationLastWWDate, wxT("Letzter Wasserwechsel :"), 360, 130, 120, 17, kRight),
    CTRL("wxComboBox", 1445, WxComboBoxSetupPICKommunikationCfgCommTimerOutWert, wxT("250"), 500, 155, 50, 21, wxTE_CENTRE),
    CTRL("wxStaticText", 1890, WxStaticTextSetupPICKommunikationCfgCommTimerOut, wxT("Kommunikations - TimeOut :"), 360, 157, 135, 17, kRight),
    CTRL("wxStaticText", 2013, WxStaticTextSetupPICKommunikationCfgCommTimerOutEinheit, wxT("MilliSek's"), 555, 157, 51, 17, kLeft),
    CTRL("wxComboBox", 1229, WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, wxT("010"), 500, 180, 50, 21, wxTE_CENTRE),
    CTRL("wxStaticText", 2012, WxStaticTextSetupPICKommunikationCfgReadUpdateTimerText, wxT("Status-Update Intervall :"), 360, 182, 135, 17, kRight),
    CTRL("wxStaticText", 1230, WxStaticTextSetupPICKommunikationCfgReadUpdateTimerEinheit, wxT("Sekunden"), 555, 182, -1, -1, kPlain),
    CTRL("wxButton", 1192, WxButtonSetupPICKommunikationTimeSet, wxT("Uhrzeit setzen"), 365, 210, 80, 23, 0),
    CTRL("wxComboBox", 2016, WxComboBoxSetupPICKommunikationTimeSetFunction, wxT("AutoCalibrate"), 450, 211, 95, 21, wxTE_CENTRE),
    CTRL("wxComboBox", 2014, WxComboBoxSetupPICKommunikationTimeSetOffsetWert, wxT("00,0"), 550, 211, 55, 21, wxTE_CENTRE),
    CTRL("wxButton", 1193, WxButtonSetupPICKommunikationReadConfig, wxT("Konfig auslesen"), 365, 243, 115, 23, 0),
    CTRL("wxButton", 1194, WxButtonSetupPICKommunikationWriteConfig, wxT("Konfig schreiben"), 490, 243, 115, 23, 0),
    CTRL("wxButton", 1196, WxButtonSetupPICKommunikationSaveConfig, wxT("Sichere Konfig"), 365, 272, 115, 23, 0),
    CTRL("wxButton", 1195, WxButtonSetupPICKommunikationLoadConfig, wxT("Lade Konfig"), 490, 272, 115, 23, 0),
    CTRL("wxButton", 1491, WxButtonSetupPCInterfaceComPortAutoSet, wxT("AutoSet"), 495, 320, 50, 25, 0),
    CTRL("wxToggleButton", 2008, WxToggleButtonSetupPCInterfaceComPortUSBIP, wxT("USB/IP"), 555, 320, 50, 25, 0),
    CTRL("wxComboBox", 1490, WxComboBoxSetupPCInterfaceComPortWert, wxT("COMxx"), 423, 322, 65, 21, 0),
    CTRL("wxStaticText", 1477, WxStaticTextSetupPCInterfaceComPort, wxT("COM-Port :"), 365, 325, 55, 17, kRight),
};

// One control of each of six lights or timers: prefix + number + item names
// it, ids[k - 1] is its id, it stands at the offset from its box's corner.
struct FamilyControl {
    // Class name as wxWidgets reports it. ControlOf also compares it against "wxStaticBox" to
    // choose the "groupBox" window name.
    const char* cls;
    // Name prefix before the number. For box rows it only selects the member fields through SIX,
    // because the expected name is replaced by "groupBox".
    const wchar_t* prefix;
    // Name part after the number. It is empty for the outer box row, whose members are then prefix
    // followed by the bare number.
    const wchar_t* item;
    // One member accessor per numbered copy; index k - 1 belongs to copy k.
    std::array<Member, 6> members;
    // One id per copy, again indexed by k - 1. The ids follow no common step, so each copy's id
    // must be listed by hand.
    std::array<int, 6> ids;
    // Start text of the copy. Null only on a family's first row, the outer box, whose title
    // ControlOf builds from the family title and the number.
    const wchar_t* text;
    const wchar_t* otherText; // the text of the numbers the page names, when not null
    // Offset from the copy's box corner given by BoxCorner, plus the fixed size that every copy
    // shares.
    int dx, dy, w, h;
    // Expected style. Only static texts carry a non-zero one in the two family tables.
    long style;
};
// Expands to the class, prefix, item and six member accessors of one FamilyControl, pasting the
// digits 1 to 6 between prefix and item to form the member names. The remaining fields follow in
// braces at the use site.
#define SIX(prefix, item, cls)                                                                     \
    cls, wxT(#prefix), wxT(#item), {                                                              \
        MEMBER(prefix##1##item), MEMBER(prefix##2##item), MEMBER(prefix##3##item),                 \
            MEMBER(prefix##4##item), MEMBER(prefix##5##item), MEMBER(prefix##6##item)              \
    }

// One Dimmer light laid out relative to its box. Expand repeats all 38 rows for each of the six
// lights, giving the 228 controls ClassCountsPerPage expects. The outer box must stay the first
// row, because FamilyControlsLieInsideTheirBoxes takes rows[0] as the container.
const FamilyControl kLight[] = {
    {SIX(WxStaticBoxDimmerLicht, , "wxStaticBox"), {1020, 1021, 1022, 1023, 1024, 1025}, nullptr, nullptr, 0, 0, 200, 175, 0},
    {SIX(wxCheckBoxDimmerLicht, Avail, "wxCheckBox"), {1793, 1798, 1799, 1800, 1801, 1802}, wxT("Aktiv"), nullptr, 5, 12, 45, 17, 0},
    {SIX(wxCheckBoxDimmerLicht, RunHoursReset, "wxCheckBox"), {1794, 1808, 1809, 1810, 1811, 1812}, wxT("RHrsR"), nullptr, 50, 12, 48, 17, 0},
    {SIX(wxCheckBoxDimmerLicht, OnAtWW, "wxCheckBox"), {1795, 1803, 1804, 1805, 1806, 1807}, wxT("@WW"), nullptr, 100, 12, 48, 17, 0},
    {SIX(WxCheckBoxDimmerLicht, BurnReset, "wxCheckBox"), {1430, 1454, 1485, 1524, 1554, 1585}, wxT("BurnR"), nullptr, 150, 12, 47, 17, 0},
    {SIX(WxComboBoxDimmerLicht, EinStunde, "wxComboBox"), {1244, 1447, 1478, 1517, 1547, 1578}, wxT("00"), wxT("08"), 30, 30, 35, 21, 0},
    {SIX(WxComboBoxDimmerLicht, EinMinute, "wxComboBox"), {1245, 1450, 1480, 1519, 1549, 1581}, wxT("00"), wxT("35"), 70, 30, 35, 21, 0},
    {SIX(WxComboBoxDimmerLicht, EinBisStunde, "wxComboBox"), {1246, 1451, 1482, 1521, 1551, 1582}, wxT("00"), wxT("22"), 120, 30, 35, 21, 0},
    {SIX(WxComboBoxDimmerLicht, EinBisMinute, "wxComboBox"), {1247, 1453, 1484, 1523, 1553, 1584}, wxT("00"), wxT("25"), 160, 30, 35, 21, 0},
    {SIX(WxStaticTextDimmerLicht, Ein, "wxStaticText"), {1237, 1446, 1476, 1516, 1546, 1577}, wxT("Ein :"), nullptr, 5, 32, 25, 17, kRight},
    {SIX(WxStaticTextDimmerLicht, EinSeparator, "wxStaticText"), {1238, 1448, 1479, 1518, 1548, 1579}, wxT(":"), nullptr, 67, 32, 3, 17, kCentre},
    {SIX(WxStaticTextDimmerLicht, EinBis, "wxStaticText"), {1239, 1449, 1481, 1520, 1550, 1580}, wxT("bis"), nullptr, 107, 32, 13, 17, kCentre},
    {SIX(WxStaticTextDimmerLicht, EinBisSeparator, "wxStaticText"), {1240, 1452, 1483, 1522, 1552, 1583}, wxT(":"), nullptr, 157, 32, 3, 17, kCentre},
    {SIX(WxCheckBoxDimmerLicht, DimAvail, "wxCheckBox"), {1242, 1455, 1486, 1525, 1555, 1586}, wxT("Dimmbar"), nullptr, 5, 53, 60, 17, 0},
    {SIX(WxComboBoxDimmerLicht, DimMinWert, "wxComboBox"), {1249, 1459, 1499, 1529, 1560, 1590}, wxT("00"), wxT("21"), 109, 53, 43, 21, 0},
    {SIX(WxComboBoxDimmerLicht, DimMaxWert, "wxComboBox"), {1250, 1460, 1500, 1530, 1561, 1591}, wxT("00"), wxT("15"), 152, 53, 43, 21, 0},
    {SIX(WxStaticTextDimmerLicht, DimMinMax, "wxStaticText"), {1429, 1457, 1489, 1528, 1559, 1588}, wxT("Min/Max:"), nullptr, 65, 55, 45, 17, kRight},
    {SIX(WxComboBoxDimmerLicht, MoonIntensWert, "wxComboBox"), {1796, 1813, 1814, 1815, 1816, 1817}, wxT("255"), nullptr, 5, 73, 43, 21, 0},
    {SIX(WxComboBoxDimmerLicht, DimONWert, "wxComboBox"), {1248, 1458, 1488, 1527, 1558, 1589}, wxT("00"), wxT("15"), 152, 76, 43, 21, 0},
    {SIX(WxStaticTextDimmerLicht, MoonIntens, "wxStaticText"), {1797, 1818, 1819, 1820, 1821, 1822}, wxT("MondIntens"), nullptr, 50, 78, 57, 17, kLeft},
    {SIX(WxStaticTextDimmerLicht, DimON, "wxStaticText"), {1241, 1456, 1487, 1526, 1556, 1587}, wxT("Dim.Ein:"), nullptr, 110, 78, 42, 17, kRight},
    {SIX(WxCheckBoxDimmerLicht, DimPhys, "wxCheckBox"), {1929, 1935, 1931, 1937, 1933, 1938}, wxT("Phys."), nullptr, 5, 95, 45, 17, 0},
    {SIX(WxCheckBoxDimmerLicht, DimInvers, "wxCheckBox"), {1930, 1936, 1932, 1939, 1934, 1940}, wxT("DimInv"), nullptr, 53, 95, 50, 17, 0},
    {SIX(WxComboBoxDimmerLicht, DimOFWert, "wxComboBox"), {1439, 1462, 1502, 1532, 1563, 1593}, wxT("00"), nullptr, 152, 99, 43, 21, 0},
    {SIX(WxStaticTextDimmerLicht, DimOF, "wxStaticText"), {1440, 1461, 1501, 1531, 1562, 1592}, wxT("Dim.Aus:"), nullptr, 109, 101, 43, 17, kRight},
    {SIX(WxCheckBoxDimmerLicht, PauseAvail, "wxCheckBox"), {1243, 1463, 1503, 1533, 1564, 1594}, wxT("Lichtpause"), nullptr, 5, 110, 70, 17, 0},
    {SIX(WxComboBoxDimmerLicht, LichtPauseStunde, "wxComboBox"), {1431, 1465, 1505, 1535, 1565, 1596}, wxT("00"), nullptr, 30, 127, 35, 21, 0},
    {SIX(WxComboBoxDimmerLicht, LichtPauseMinute, "wxComboBox"), {1432, 1467, 1507, 1537, 1566, 1598}, wxT("00"), nullptr, 70, 127, 35, 21, 0},
    {SIX(WxComboBoxDimmerLicht, LichtPauseBisStunde, "wxComboBox"), {1433, 1469, 1509, 1539, 1567, 1600}, wxT("00"), nullptr, 120, 127, 35, 21, 0},
    {SIX(WxComboBoxDimmerLicht, LichtPauseBisMinute, "wxComboBox"), {1434, 1471, 1511, 1541, 1568, 1602}, wxT("00"), nullptr, 160, 127, 35, 21, 0},
    {SIX(WxStaticTextDimmerLicht, LichtPause, "wxStaticText"), {1435, 1464, 1504, 1534, 1569, 1595}, wxT("Aus :"), nullptr, 5, 129, 25, 17, kRight},
    {SIX(WxStaticTextDimmerLicht, LichtPauseSeparator, "wxStaticText"), {1436, 1466, 1506, 1536, 1570, 1597}, wxT(":"), nullptr, 67, 129, 3, 17, kCentre},
    {SIX(WxStaticTextDimmerLicht, LichtPauseBis, "wxStaticText"), {1437, 1468, 1508, 1538, 1571, 1599}, wxT("bis"), nullptr, 107, 129, 13, 17, kCentre},
    {SIX(WxStaticTextDimmerLicht, LichtPauseBisSeparator, "wxStaticText"), {1438, 1470, 1510, 1540, 1572, 1601}, wxT(":"), nullptr, 157, 129, 3, 17, kCentre},
    {SIX(WxComboBoxDimmerLicht, LichtPauseDimDauerWert, "wxComboBox"), {1441, 1473, 1513, 1543, 1573, 1604}, wxT("00"), nullptr, 62, 149, 43, 21, 0},
    {SIX(WxComboBoxDimmerLicht, LichtPauseDimAufWert, "wxComboBox"), {1442, 1475, 1515, 1545, 1574, 1606}, wxT("00"), nullptr, 152, 149, 43, 21, 0},
    {SIX(WxStaticTextDimmerLicht, LichtPauseDimDauer, "wxStaticText"), {1443, 1472, 1512, 1542, 1575, 1603}, wxT("DimAus/Ein:"), nullptr, 2, 151, 60, 17, kRight},
    {SIX(WxStaticTextDimmerLicht, LichtPauseDimAuf, "wxStaticText"), {1444, 1474, 1514, 1544, 1576, 1605}, wxT("Dim.auf :"), nullptr, 107, 151, 45, 17, kRight},
};

// One timer laid out relative to its box. It has 39 rows, two of them boxes: the outer box (first,
// as rows[0] must be) and the interval box inside it. Six copies give 234 controls and 12 boxes.
const FamilyControl kTimer[] = {
    {SIX(WxStaticBoxTimersTimer, , "wxStaticBox"), {1026, 1028, 1027, 1029, 1716, 1717}, nullptr, nullptr, 0, 0, 200, 175, 0},
    {SIX(WxStaticBoxTimersTimer, Intervallsteuerung, "wxStaticBox"), {1259, 1269, 1270, 1271, 1718, 1719}, wxT("Intervallsteuerung"), nullptr, 5, 92, 190, 77, 0},
    {SIX(WxComboBoxTimersTimer, EinStundeWert, "wxComboBox"), {1253, 1319, 1331, 1343, 1723, 1730}, wxT("00"), nullptr, 80, 10, 35, 21, 0},
    {SIX(WxComboBoxTimersTimer, EinMinuteWert, "wxComboBox"), {1254, 1320, 1332, 1344, 1725, 1731}, wxT("00"), nullptr, 120, 10, 35, 21, 0},
    {SIX(WxComboBoxTimersTimer, EinSekundeWert, "wxComboBox"), {1255, 1321, 1333, 1345, 1726, 1732}, wxT("00"), nullptr, 160, 10, 35, 21, 0},
    {SIX(WxCheckBoxTimersTimer, Avail, "wxCheckBox"), {1667, 1679, 1680, 1681, 1715, 1724}, wxT("Aktiv"), nullptr, 7, 12, 45, 17, 0},
    {SIX(WxStaticTextTimersTimer, Ein, "wxStaticText"), {1251, 1280, 1289, 1306, 1720, 1727}, wxT("Ein :"), nullptr, 55, 12, 25, 17, kRight},
    {SIX(WxStaticTextTimersTimer, EinStundeMinuteSeparator, "wxStaticText"), {1272, 1291, 1295, 1307, 1721, 1728}, wxT(":"), nullptr, 117, 12, 3, 17, kCentre},
    {SIX(WxStaticTextTimersTimer, EinMinuteSekundeSeparator, "wxStaticText"), {1273, 1292, 1296, 1308, 1722, 1729}, wxT(":"), nullptr, 157, 12, 3, 17, kCentre},
    {SIX(WxComboBoxTimersTimer, AusStundeWert, "wxComboBox"), {1256, 1322, 1334, 1346, 1736, 1742}, wxT("00"), wxT("23"), 80, 32, 35, 21, 0},
    {SIX(WxComboBoxTimersTimer, AusMinuteWert, "wxComboBox"), {1257, 1323, 1335, 1347, 1737, 1743}, wxT("00"), wxT("15"), 120, 32, 35, 21, 0},
    {SIX(WxComboBoxTimersTimer, AusSekundeWert, "wxComboBox"), {1258, 1324, 1336, 1348, 1738, 1744}, wxT("00"), wxT("22"), 160, 32, 35, 21, 0},
    {SIX(WxStaticTextTimersTimer, Aus, "wxStaticText"), {1252, 1281, 1290, 1309, 1733, 1739}, wxT("Aus :"), nullptr, 55, 34, 25, 17, kRight},
    {SIX(WxStaticTextTimersTimer, AusSeparatorStundeMinute, "wxStaticText"), {1274, 1293, 1297, 1310, 1734, 1740}, wxT(":"), nullptr, 117, 34, 3, 17, kCentre},
    {SIX(WxStaticTextTimersTimer, AusMinuteSekundeSeparator, "wxStaticText"), {1275, 1294, 1298, 1311, 1735, 1741}, wxT(":"), nullptr, 157, 34, 3, 17, kCentre},
    {SIX(WxCheckBoxTimersTimer, ActiveOnMo, "wxCheckBox"), {1670, 1688, 1697, 1706, 1775, 1784}, wxT("Mo"), nullptr, 7, 55, 32, 17, 0},
    {SIX(WxCheckBoxTimersTimer, ActiveOnDi, "wxCheckBox"), {1671, 1689, 1698, 1707, 1776, 1785}, wxT("Di"), nullptr, 39, 55, 32, 17, 0},
    {SIX(WxCheckBoxTimersTimer, ActiveOnMi, "wxCheckBox"), {1672, 1690, 1699, 1708, 1777, 1786}, wxT("Mi"), nullptr, 71, 55, 32, 17, 0},
    {SIX(WxCheckBoxTimersTimer, ActiveOnDo, "wxCheckBox"), {1673, 1691, 1700, 1709, 1778, 1787}, wxT("Do"), nullptr, 103, 55, 32, 17, 0},
    {SIX(WxCheckBoxTimersTimer, ActiveOnFr, "wxCheckBox"), {1674, 1692, 1701, 1710, 1779, 1788}, wxT("Fr"), nullptr, 135, 55, 32, 17, 0},
    {SIX(WxCheckBoxTimersTimer, ActiveOnSa, "wxCheckBox"), {1675, 1693, 1702, 1711, 1780, 1789}, wxT("Sa"), nullptr, 167, 55, 30, 17, 0},
    {SIX(WxCheckBoxTimersTimer, AsFeeding, "wxCheckBox"), {1677, 1694, 1704, 1712, 1783, 1792}, wxT("AsFeeding"), nullptr, 7, 75, 70, 17, 0},
    {SIX(WxCheckBoxTimersTimer, HighAtDayOf, "wxCheckBox"), {1678, 1696, 1705, 1714, 1782, 1791}, wxT("On@DayOff"), nullptr, 82, 75, 80, 17, 0},
    {SIX(WxCheckBoxTimersTimer, ActiveOnSo, "wxCheckBox"), {1676, 1695, 1703, 1713, 1781, 1790}, wxT("So"), nullptr, 167, 75, 30, 17, 0},
    {SIX(WxComboBoxTimersTimer, PulsWert, "wxComboBox"), {1668, 1685, 1686, 1687, 1760, 1768}, wxT("8"), nullptr, 155, 101, 35, 21, 0},
    {SIX(WxCheckBoxTimersTimer, IntervallAvail, "wxCheckBox"), {1260, 1282, 1299, 1312, 1745, 1746}, wxT("Intervall Ein"), nullptr, 12, 105, 75, 17, 0},
    {SIX(WxStaticTextTimersTimer, Puls, "wxStaticText"), {1669, 1682, 1683, 1684, 1747, 1761}, wxT("Puls 8tel :"), nullptr, 100, 105, 55, 17, kRight},
    {SIX(WxComboBoxTimersTimer, IntervallEinDauerStundeWert, "wxComboBox"), {1263, 1325, 1337, 1349, 1751, 1765}, wxT("00"), nullptr, 75, 123, 35, 21, 0},
    {SIX(WxComboBoxTimersTimer, IntervallEinDauerMinuteWert, "wxComboBox"), {1264, 1326, 1338, 1350, 1752, 1766}, wxT("00"), nullptr, 115, 123, 35, 21, 0},
    {SIX(WxComboBoxTimersTimer, IntervallEinDauerSekundeWert, "wxComboBox"), {1265, 1327, 1339, 1351, 1753, 1767}, wxT("00"), nullptr, 155, 123, 35, 21, 0},
    {SIX(WxStaticTextTimersTimer, IntervallEinDauer, "wxStaticText"), {1261, 1283, 1300, 1313, 1748, 1762}, wxT("Dauer :"), nullptr, 35, 125, 40, 17, kRight},
    {SIX(WxStaticTextTimersTimer, IntervallEinDauerSeparatorStundeMinute, "wxStaticText"), {1276, 1284, 1301, 1314, 1749, 1763}, wxT(":"), nullptr, 112, 125, 3, 17, kCentre},
    {SIX(WxStaticTextTimersTimer, IntervallEinDauerSeparatorMinuteSekunde, "wxStaticText"), {1277, 1285, 1302, 1315, 1750, 1764}, wxT(":"), nullptr, 152, 125, 3, 17, kCentre},
    {SIX(WxComboBoxTimersTimer, IntervallEinPauseStundeWert, "wxComboBox"), {1266, 1328, 1340, 1352, 1757, 1772}, wxT("00"), nullptr, 75, 145, 35, 21, 0},
    {SIX(WxComboBoxTimersTimer, IntervallEinPauseMinuteWert, "wxComboBox"), {1267, 1329, 1341, 1353, 1758, 1773}, wxT("00"), nullptr, 115, 145, 35, 21, 0},
    {SIX(WxComboBoxTimersTimer, IntervallEinPauseSekundeWert, "wxComboBox"), {1268, 1330, 1342, 1354, 1759, 1774}, wxT("00"), nullptr, 155, 145, 35, 21, 0},
    {SIX(WxStaticTextTimersTimer, IntervallEinPause, "wxStaticText"), {1262, 1286, 1303, 1316, 1754, 1769}, wxT("Pause :"), nullptr, 35, 147, 40, 17, kRight},
    {SIX(WxStaticTextTimersTimer, IntervallEinPauseSeparatorStundeMinute, "wxStaticText"), {1278, 1287, 1304, 1317, 1755, 1770}, wxT(":"), nullptr, 112, 147, 3, 17, kCentre},
    {SIX(WxStaticTextTimersTimer, IntervallEinPauseSeparatorMinuteSekunde, "wxStaticText"), {1279, 1288, 1305, 1318, 1756, 1771}, wxT(":"), nullptr, 152, 147, 3, 17, kCentre},
};

// A page's family as the layout shows it: six boxes titled with the number,
// and the numbers whose controls are created with their other text.
struct Family {
    // Points at the first row of a family table; row 0 must be the outer box.
    const FamilyControl* rows;
    // Number of rows per copy. Expand multiplies it by six.
    size_t count;
    // Prefix of each outer box's title; the copy's number is appended, as in "Licht3".
    const wchar_t* title;
    // Decides, from the copy number 1 to 6, whether rows that have an otherText use it instead of
    // text.
    bool (*other)(int k);
};
// Odd lights 1, 3 and 5, the top row of boxes by BoxCorner, start with their other times and dim
// values. For example, the on-hour of light 3 is "08" while light 4 shows "00".
const Family kLights{kLight, std::size(kLight), L"Licht", [](int k) { return k % 2 == 1; }};
// Only timer 1 starts with different off times ("23", "15", "22"); timers 2 to 6 show "00".
const Family kTimers{kTimer, std::size(kTimer), L"Timer", [](int k) { return k == 1; }};

// Boxes fill three columns of two. Column (k - 1) / 2 steps 205 pixels to the right and row (k -
// 1) % 2 steps 175 down. For example, k = 1 gives (5, 5), k = 4 gives (210, 180) and k = 6 gives
// (415, 180).
wxPoint BoxCorner(int k) { return wxPoint(5 + 205 * ((k - 1) / 2), 5 + 175 * ((k - 1) % 2)); }

// Turns one family row into the concrete expected control of copy k. Ids and members come from
// index k - 1, and the position is the offset added to the copy's box corner.
Control ControlOf(const Family& family, const FamilyControl& c, int k) {
    // The number is rendered without padding, so names and titles read "...Licht3...", never "03".
    const wxString number = wxString::Format(wxT("%i"), k);
    const bool box = wxString::FromAscii(c.cls) == wxT("wxStaticBox");
    // The other text is taken only when the row has one and the family's predicate picks this
    // copy; otherwise the row's plain text stays.
    wxString text = c.otherText && family.other(k) ? c.otherText : c.text;
    // A row without text is the outer box. Its title replaces any choice made above, built from
    // the family title and the number, such as "Timer5". The interval box has its own text and
    // keeps "Intervallsteuerung".
    if (!c.text) text = wxString(family.title) + number;
    // For example, the on-hour of light 4 lands at (210, 180) + (30, 30) = (240, 210), with id
    // 1517 and text "00".
    const wxPoint at = BoxCorner(k) + wxPoint(c.dx, c.dy);
    // Boxes get the shared name "groupBox" as in the BOX macro. Every other control is named
    // prefix + number + item, such as "WxComboBoxDimmerLicht4EinStunde".
    return Control{{c.cls, c.ids[k - 1], box ? wxString(wxT("groupBox")) : c.prefix + number + c.item,
                    text, at.x, at.y, c.w, c.h, c.style},
                   c.members[k - 1]};
}

// Produces the whole page table for a family: every row for copy 1, then every row for copy 2, and
// so on up to 6. The result holds 6 * count controls, which ClassCountsPerPage compares against
// the panel's child count.
std::vector<Control> Expand(const Family& family) {
    std::vector<Control> out;
    for (int k = 1; k <= 6; ++k)
        for (size_t i = 0; i < family.count; ++i) out.push_back(ControlOf(family, family.rows[i], k));
    return out;
}

// A centred static text that needs a little more than its room spills out of
// it (the label draws its whole text, starting at the rounded-down centre
// offset); that is fine as long as the spill lands on no other control ("bis"
// between two time boxes).
bool SpillsIntoFreeRoom(wxWindow* page, const CutText& cut) {
    // The cut text's id is looked up on the given page only, so the window found belongs to that
    // page.
    wxWindow* w = FindById(page, cut.id);
    // Only centred static texts may spill. Left- or right-aligned labels, and any other class,
    // always count as cut, as does an id the page does not have.
    if (!dynamic_cast<wxStaticText*>(w) || !(w->GetWindowStyleFlag() & wxALIGN_CENTRE_HORIZONTAL))
        return false;
    // How many pixels the text needs beyond its room; the spill is spread over both sides.
    const int over = cut.needed - cut.room;
    wxRect drawn = w->GetRect();
    // The left edge moves by half the excess rounded up, matching a centre offset rounded down.
    // For example, "bis" in 13 pixels needing 16 gives an excess of 3, moving the rectangle 2 left
    // and widening it to 16.
    drawn.x -= (over + 1) / 2;
    drawn.width += over;
    // Every sibling on the page is tested against the widened rectangle, not just neighbours.
    // Group boxes are skipped because the text always lies inside one.
    for (wxWindow* other : page->GetChildren())
        if (other != w && !dynamic_cast<wxStaticBox*>(other) && other->GetRect().Intersects(drawn))
            return false;
    // No other control is touched, so this cut counts as harmless and TextsFitTheirControls drops
    // it.
    return true;
}

// Copies a whole C array of rows into a vector, with the element count deduced from the array
// type, so Sensoren and Setup match what Expand returns for the families.
template <size_t n> std::vector<Control> All(const Control (&rows)[n]) {
    return std::vector<Control>(rows, rows + n);
}

// Fixture over the shared frame of the layout kind; every test reads its panels and member
// pointers through frame.
class SettingsPagesTest : public SharedFrameTest<FrameKind::kLayout> {
protected:

    // One settings page: a trace label, the panel the controls must sit on, and the full list of
    // its expected controls.
    struct Page {
        const char* name;
        wxPanel* panel;
        std::vector<Control> controls;
    };
    // The order Sensoren, Dimmer, Timer, Setup is relied on by ClassCountsPerPage, whose expected
    // counts and totals are indexed in the same order. The family pages are rebuilt through Expand
    // on each call.
    std::vector<Page> Pages() const {
        return {{"Sensoren", frame->WxPanelSensoren, All(kSensoren)},
                {"Dimmer", frame->WxPanelDimmer, Expand(kLights)},
                {"Timer", frame->WxPanelTimer, Expand(kTimers)},
                {"Setup", frame->WxPanelSetup, All(kSetup)}};
    }
    // Searches the four settings panels in page order and returns the first window with the id, or
    // null when none has it. FamilyControlsLieInsideTheirBoxes uses it without knowing which page
    // a family belongs to.
    wxWindow* ById(int id) const {
        for (wxPanel* p : {frame->WxPanelSensoren, frame->WxPanelDimmer, frame->WxPanelTimer, frame->WxPanelSetup})
            if (wxWindow* w = FindById(p, id)) return w;
        return nullptr;
    }

};
} // namespace

// For every table row, the window with that id on its page must match class, name, text, rectangle
// and style, and must be the window the frame member points at.
TEST_F(SettingsPagesTest, EveryControlAsItsTableGivesIt) {
    for (const Page& page : Pages()) {
        SCOPED_TRACE(page.name);
        ASSERT_TRUE(page.panel);
        for (const Control& c : page.controls) {
            ExpectedControl row = c.row;
            // A missing id gives null here. The member check below then passes only if the member
            // is null too, while MatchesRow reports the mismatch.
            wxWindow* w = FindById(page.panel, row.id);
            // Width -1 marks a text created at its default size. Only the "Sekunden" row in Setup
            // has it, and the real size then stands in for the table's.
            if (row.w < 0 && w) {
                // A text of the default size takes the size its text needs.
                EXPECT_EQ(w->GetBestSize(), w->GetSize()) << row.id;
                // The default size must also be at least as wide as the expected text measured in
                // the control's own font, so the text is not cut.
                EXPECT_GE(w->GetSize().x, w->GetTextExtent(row.text).x) << row.id;
                // Copying the real size into the row lets MatchesRow compare the remaining fields
                // without a fixed pixel size for this text.
                row.w = w->GetSize().x;
                row.h = w->GetSize().y;
            }
            EXPECT_TRUE(MatchesRow(page.panel, row, page.panel));
            EXPECT_EQ(w, c.member(*frame)) << "member of " << row.name.utf8_str() << " (" << row.id << ")";
        }
    }
}

// Counts the direct children of each panel by their wxWidgets class name. Every control must be a
// direct child of its panel, and no class outside the expected map may appear.
TEST_F(SettingsPagesTest, ClassCountsPerPage) {
    using Counts = std::map<wxString, int>;
    // Class counts per page in the order of Pages(). For example, Sensoren has 16 boxes, 76 texts,
    // 37 combo boxes and 16 check boxes, which sum to 145.
    const Counts expected[] = {
        {{wxT("wxStaticBox"), 16}, {wxT("wxStaticText"), 76}, {wxT("wxComboBox"), 37}, {wxT("wxCheckBox"), 16}},
        {{wxT("wxStaticBox"), 6}, {wxT("wxStaticText"), 84}, {wxT("wxComboBox"), 90}, {wxT("wxCheckBox"), 48}},
        {{wxT("wxStaticBox"), 12}, {wxT("wxStaticText"), 78}, {wxT("wxComboBox"), 78}, {wxT("wxCheckBox"), 66}},
        {{wxT("wxStaticBox"), 7}, {wxT("wxStaticText"), 24}, {wxT("wxComboBox"), 24}, {wxT("wxCheckBox"), 24},
         {wxT("wxButton"), 8}, {wxT("wxToggleButton"), 1}},
    };
    // Totals per page. Each one must equal both the panel's child count and the table's row count,
    // so a control missing from the table or an extra window on the page fails here.
    const size_t totals[] = {145, 228, 234, 88};
    const std::vector<Page> pages = Pages();
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(pages[i].name);
        Counts counts;
        for (wxWindow* w : pages[i].panel->GetChildren()) ++counts[w->GetClassInfo()->GetClassName()];
        // Map equality also fails when the panel has a class with a count the map does not list.
        EXPECT_EQ(expected[i], counts);
        EXPECT_EQ(totals[i], pages[i].panel->GetChildren().size());
        EXPECT_EQ(totals[i], pages[i].controls.size());
    }
}

// Checks the state every control starts in: enabled, shown, tooltip, font and colours, check
// values, combo entries, toggle state and validators.
TEST_F(SettingsPagesTest, StartStates) {
    // Ticked: the pH night pause, every timer's weekdays, six Setup boxes.
    std::set<int> ticked = {1153, 1888, 1233, 1622, 1180, 1181, 1182};
    // Adds all six ids of each weekday row, Mo to So, of the timer table. That is 7 rows times 6
    // timers, 42 ids.
    for (const FamilyControl& c : kTimer)
        if (wxString(c.item).StartsWith(wxT("ActiveOn"))) ticked.insert(c.ids.begin(), c.ids.end());
    // 7 listed ids plus 42 weekday ids give 49. A changed weekday row or a duplicate id shows up
    // here before any window is checked.
    ASSERT_EQ(49u, ticked.size());
    const std::set<int> disabled = {2014};                       // the clock offset
    const std::set<int> hidden = {1928, 1927};                   // the temperature calibration
    // Only these three measurement-loop combo boxes start with the entries "0" to "3". Every other
    // combo box on all four pages must start with no entries at all.
    const std::set<int> loopCounts = {1916, 1917, 1919};           // entries given at creation
    // Only these two combo boxes must carry a numeric text validator. Every other control must
    // have no validator of any kind.
    const std::set<int> numericOnly = {1170, 1171};              // the conductivity alarm limits

    // Fonts are compared through their native description strings, so any difference in face, size
    // or weight counts.
    auto describe = [](const wxFont& font) { return std::string(font.GetNativeFontInfoDesc().utf8_str()); };
    const std::string guiFont = describe(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    for (const Page& page : Pages()) {
        SCOPED_TRACE(page.name);
        for (const Control& c : page.controls) {
            wxWindow* w = FindById(page.panel, c.row.id);
            // A missing control stops the test here, since the checks below would dereference it.
            ASSERT_TRUE(w) << c.row.id;
            const int id = c.row.id;
            // Enabled unless listed as disabled, and shown unless listed as hidden, so each set is
            // both a must and a must-not.
            EXPECT_EQ(!disabled.count(id), w->IsEnabled()) << id;
            EXPECT_EQ(!hidden.count(id), w->IsShown()) << id;
            EXPECT_FALSE(w->GetToolTip()) << id;
            // No font or colour of its own: the system's GUI font and colours.
            EXPECT_EQ(guiFont, describe(w->GetFont())) << id;
            EXPECT_FALSE(w->UseBackgroundColour()) << id;
            EXPECT_FALSE(w->UseForegroundColour()) << id;
            // Check boxes must be two-state, and ticked exactly when their id is in the ticked
            // set.
            if (auto* check = dynamic_cast<wxCheckBox*>(w)) {
                EXPECT_FALSE(check->Is3State()) << id;
                EXPECT_EQ(ticked.count(id) == 1, check->GetValue()) << id;
            }
            if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
                wxArrayString want;
                if (loopCounts.count(id))
                    for (const wchar_t* e : {L"0", L"1", L"2", L"3"}) want.Add(e);
                EXPECT_EQ(want, combo->GetStrings()) << id;
            }
            // The USB/IP toggle on Setup, the only toggle button, starts released.
            if (auto* toggle = dynamic_cast<wxToggleButton*>(w)) {
                EXPECT_FALSE(toggle->GetValue()) << id;
            }
            auto* validator = dynamic_cast<wxTextValidator*>(w->GetValidator());
            if (numericOnly.count(id)) {
                ASSERT_TRUE(validator) << id;
                // The style is cast to long so both sides of the comparison have the type GetStyle
                // returns.
                EXPECT_EQ(long(wxFILTER_NUMERIC), validator->GetStyle()) << id;
            } else {
                EXPECT_FALSE(w->GetValidator()) << id;
            }
        }
    }
}

// Each light and timer control must lie fully inside its own copy's outer box, found as rows[0]
// with the same copy number.
TEST_F(SettingsPagesTest, FamilyControlsLieInsideTheirBoxes) {
    // The widest offset is 195 of 200, the deepest 170 of 175.
    for (const Family* family : {&kLights, &kTimers}) {
        for (int k = 1; k <= 6; ++k) {
            // rows[0] is the outer box in both family tables, so its ids name the containers of
            // copy k.
            wxWindow* box = ById(family->rows[0].ids[k - 1]);
            ASSERT_TRUE(box);
            // Starting at 1 skips the box itself. The timer's interval box is checked like any
            // other control and must lie inside the outer box too.
            for (size_t i = 1; i < family->count; ++i) {
                wxWindow* w = ById(family->rows[i].ids[k - 1]);
                ASSERT_TRUE(w);
                // Contains on rectangles counts touching edges as inside, so offset plus size may
                // reach 200 or 175 exactly.
                EXPECT_TRUE(box->GetRect().Contains(w->GetRect())) << w->GetName().utf8_str();
            }
        }
    }
    // "So" stands below "Sa", in the row of "AsFeeding".
    EXPECT_EQ(frame->WxCheckBoxTimersTimer4ActiveOnSa->GetPosition().x,
              frame->WxCheckBoxTimersTimer4ActiveOnSo->GetPosition().x);
    // Checked on timer 4 only; the family table gives the same offsets to all six timers.
    EXPECT_EQ(frame->WxCheckBoxTimersTimer4AsFeeding->GetPosition().y,
              frame->WxCheckBoxTimersTimer4ActiveOnSo->GetPosition().y);
}

// Four pulse-timer check boxes named after pH and Option stand in the conductivity column. They
// must lie inside its outer box and in the gap between its settings box (ending at y 148) and its
// calibration box (starting at y 192).
TEST_F(SettingsPagesTest, PulseTimersStandInTheConductivityColumn) {
    // The outer conductivity box spans x 305 to 450 and y 5 to 355. The check boxes at x 310 to
    // 445 and y 155 to 187 fit inside.
    const wxRect column = frame->WxStaticBoxSensorenLeitwert->GetRect();
    for (wxWindow* w : std::initializer_list<wxWindow*>{frame->WxCheckBoxSensorenPhWertEinstellungenHiPulsTimer1,
                                                        frame->WxCheckBoxSensorenPhWertEinstellungenLoPulsTimer2,
                                                        frame->WxCheckBoxSensorenOptionEinstellungenHiPulsTimer5,
                                                        frame->WxCheckBoxSensorenOptionEinstellungenLoPulsTimer6}) {
        EXPECT_TRUE(column.Contains(w->GetRect())) << w->GetName().utf8_str();
        EXPECT_FALSE(frame->WxStaticBoxSensorenLeitwertEinstellungen->GetRect().Intersects(w->GetRect()));
        EXPECT_FALSE(frame->WxStaticBoxSensorenLeitwertKalibrierung->GetRect().Intersects(w->GetRect()));
    }
}

// Every text on the four pages must fit its control, except centred static texts that spill only
// into empty room.
TEST_F(SettingsPagesTest, TextsFitTheirControls) {
    // The frame is shown and events are pumped before measuring, and it is hidden again after all
    // pages are checked.
    frame->Show(true);
    PumpEvents(200);
    for (const Page& page : Pages()) {
        std::vector<CutText> cuts;
        for (const CutText& cut : FindCutTexts(page.panel))
            if (!SpillsIntoFreeRoom(page.panel, cut)) cuts.push_back(cut);
        // The page name and the description of each remaining cut go into the failure message.
        EXPECT_TRUE(cuts.empty()) << page.name << ":\n" << Describe(cuts).utf8_str();
    }
    frame->Show(false);
}

// Saves one screenshot per settings page under "page-" plus the page name. An empty file name
// counts as a failure for that page.
TEST_F(SettingsPagesTest, Screenshots) {
    for (const Page& page : Pages()) {
        const wxString file = SavePageScreenshot(frame, page.panel, wxT("page-") + wxString::FromAscii(page.name));
        EXPECT_FALSE(file.empty()) << page.name;
    }
    // The frame is hidden again after all pages are saved.
    frame->Show(false);
}
