// The Dimmer page: six lights, one group box each, all alike.
#include "Korvane-ControlFrm.h"
#include "LayoutKit.h"
#include "LayoutRows.h"

namespace {
// One light, offsets from its box's corner. The odd lights are created with
// other times and dim values; loading the value lists replaces them all.
const rows::FamilyRow kLight[] = {
    {KORVANE_FAMILY_MEMBERS(WxStaticBoxDimmerLicht, ), {1020, 1021, 1022, 1023, 1024, 1025}, wxT("Licht"), 0, 0, 200, 175, 0, rows::kNumberedTitle},
    {KORVANE_FAMILY_MEMBERS(wxCheckBoxDimmerLicht, Avail), KORVANE_SIX_IDS(wxCheckBoxDimmerLicht, Avail), wxT("Aktiv"), 5, 12, 45, 17, 0, 0},
    {KORVANE_FAMILY_MEMBERS(wxCheckBoxDimmerLicht, RunHoursReset), {1794, 1808, 1809, 1810, 1811, 1812}, wxT("RHrsR"), 50, 12, 48, 17, 0, 0},
    {KORVANE_FAMILY_MEMBERS(wxCheckBoxDimmerLicht, OnAtWW), {1795, 1803, 1804, 1805, 1806, 1807}, wxT("@WW"), 100, 12, 48, 17, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxDimmerLicht, BurnReset), {1430, 1454, 1485, 1524, 1554, 1585}, wxT("BurnR"), 150, 12, 47, 17, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, EinStunde), KORVANE_SIX_IDS(WxComboBoxDimmerLicht, EinStunde), wxT("00"), 30, 30, 35, 21, 0, 0, rows::kOddNumbers, wxT("08")},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, EinMinute), KORVANE_SIX_IDS(WxComboBoxDimmerLicht, EinMinute), wxT("00"), 70, 30, 35, 21, 0, 0, rows::kOddNumbers, wxT("35")},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, EinBisStunde), KORVANE_SIX_IDS(WxComboBoxDimmerLicht, EinBisStunde), wxT("00"), 120, 30, 35, 21, 0, 0, rows::kOddNumbers, wxT("22")},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, EinBisMinute), KORVANE_SIX_IDS(WxComboBoxDimmerLicht, EinBisMinute), wxT("00"), 160, 30, 35, 21, 0, 0, rows::kOddNumbers, wxT("25")},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, Ein), {1237, 1446, 1476, 1516, 1546, 1577}, wxT("Ein :"), 5, 32, 25, 17, kit::kRight, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, EinSeparator), {1238, 1448, 1479, 1518, 1548, 1579}, wxT(":"), 67, 32, 3, 17, kit::kCentre, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, EinBis), {1239, 1449, 1481, 1520, 1550, 1580}, wxT("bis"), 107, 32, 13, 17, kit::kCentre, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, EinBisSeparator), {1240, 1452, 1483, 1522, 1552, 1583}, wxT(":"), 157, 32, 3, 17, kit::kCentre, 0},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxDimmerLicht, DimAvail), KORVANE_SIX_IDS(WxCheckBoxDimmerLicht, DimAvail), wxT("Dimmbar"), 5, 53, 60, 17, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, DimMinWert), KORVANE_SIX_IDS(WxComboBoxDimmerLicht, DimMinWert), wxT("00"), 109, 53, 43, 21, 0, 0, rows::kOddNumbers, wxT("21")},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, DimMaxWert), KORVANE_SIX_IDS(WxComboBoxDimmerLicht, DimMaxWert), wxT("00"), 152, 53, 43, 21, 0, 0, rows::kOddNumbers, wxT("15")},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, DimMinMax), {1429, 1457, 1489, 1528, 1559, 1588}, wxT("Min/Max:"), 65, 55, 45, 17, kit::kRight, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, MoonIntensWert), {1796, 1813, 1814, 1815, 1816, 1817}, wxT("255"), 5, 73, 43, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, DimONWert), {1248, 1458, 1488, 1527, 1558, 1589}, wxT("00"), 152, 76, 43, 21, 0, 0, rows::kOddNumbers, wxT("15")},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, MoonIntens), {1797, 1818, 1819, 1820, 1821, 1822}, wxT("MondIntens"), 50, 78, 57, 17, kit::kLeft, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, DimON), {1241, 1456, 1487, 1526, 1556, 1587}, wxT("Dim.Ein:"), 110, 78, 42, 17, kit::kRight, 0},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxDimmerLicht, DimPhys), {1929, 1935, 1931, 1937, 1933, 1938}, wxT("Phys."), 5, 95, 45, 17, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxDimmerLicht, DimInvers), {1930, 1936, 1932, 1939, 1934, 1940}, wxT("DimInv"), 53, 95, 50, 17, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, DimOFWert), {1439, 1462, 1502, 1532, 1563, 1593}, wxT("00"), 152, 99, 43, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, DimOF), {1440, 1461, 1501, 1531, 1562, 1592}, wxT("Dim.Aus:"), 109, 101, 43, 17, kit::kRight, 0},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxDimmerLicht, PauseAvail), KORVANE_SIX_IDS(WxCheckBoxDimmerLicht, PauseAvail), wxT("Lichtpause"), 5, 110, 70, 17, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, LichtPauseStunde), KORVANE_SIX_IDS(WxComboBoxDimmerLicht, LichtPauseStunde), wxT("00"), 30, 127, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, LichtPauseMinute), KORVANE_SIX_IDS(WxComboBoxDimmerLicht, LichtPauseMinute), wxT("00"), 70, 127, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, LichtPauseBisStunde), KORVANE_SIX_IDS(WxComboBoxDimmerLicht, LichtPauseBisStunde), wxT("00"), 120, 127, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, LichtPauseBisMinute), KORVANE_SIX_IDS(WxComboBoxDimmerLicht, LichtPauseBisMinute), wxT("00"), 160, 127, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, LichtPause), {1435, 1464, 1504, 1534, 1569, 1595}, wxT("Aus :"), 5, 129, 25, 17, kit::kRight, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, LichtPauseSeparator), {1436, 1466, 1506, 1536, 1570, 1597}, wxT(":"), 67, 129, 3, 17, kit::kCentre, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, LichtPauseBis), {1437, 1468, 1508, 1538, 1571, 1599}, wxT("bis"), 107, 129, 13, 17, kit::kCentre, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, LichtPauseBisSeparator), {1438, 1470, 1510, 1540, 1572, 1601}, wxT(":"), 157, 129, 3, 17, kit::kCentre, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, LichtPauseDimDauerWert), {1441, 1473, 1513, 1543, 1573, 1604}, wxT("00"), 62, 149, 43, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxDimmerLicht, LichtPauseDimAufWert), {1442, 1475, 1515, 1545, 1574, 1606}, wxT("00"), 152, 149, 43, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, LichtPauseDimDauer), {1443, 1472, 1512, 1542, 1575, 1603}, wxT("DimAus/Ein:"), 2, 151, 60, 17, kit::kRight, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextDimmerLicht, LichtPauseDimAuf), {1444, 1474, 1514, 1544, 1576, 1605}, wxT("Dim.auf :"), 107, 151, 45, 17, kit::kRight, 0},
};
} // namespace

// Builds the six lights from kLight; each row makes one control per light, with the six ids in the
// order of lights 1 to 6, so the ids are not in rising order: row "Phys." gives light 2 id 1935
// and light 3 id 1931, and swapping two of them moves a control to another light. The positions
// are offsets from the light's box, and the first row is that box. Rows flagged rows::kOddNumbers
// carry a second text beside the first, for example "08" beside "00" for EinStunde.
void Korvane_ControlFrm::CreatePageDimmer(wxPanel* page) { rows::BuildFamily(*this, page, kLight); }
