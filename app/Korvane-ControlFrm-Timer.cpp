// The Timer page: six timers, one group box each with an inner box for the
// interval operation, all alike.
#include "Korvane-ControlFrm.h"
#include "LayoutKit.h"
#include "LayoutRows.h"

namespace {
// One timer, offsets from its box's corner; the boxes come before the
// controls they frame. Timer 1 is created with another switch-off time;
// loading the value lists replaces it.
const rows::FamilyRow kTimer[] = {
    {KORVANE_FAMILY_MEMBERS(WxStaticBoxTimersTimer, ), {1026, 1028, 1027, 1029, 1716, 1717}, wxT("Timer"), 0, 0, 200, 175, 0, rows::kNumberedTitle},
    {KORVANE_FAMILY_MEMBERS(WxStaticBoxTimersTimer, Intervallsteuerung), {1259, 1269, 1270, 1271, 1718, 1719}, wxT("Intervallsteuerung"), 5, 92, 190, 77},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxTimersTimer, EinStundeWert), KORVANE_SIX_IDS(WxComboBoxTimersTimer, EinStundeWert), wxT("00"), 80, 10, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxTimersTimer, EinMinuteWert), KORVANE_SIX_IDS(WxComboBoxTimersTimer, EinMinuteWert), wxT("00"), 120, 10, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxTimersTimer, EinSekundeWert), KORVANE_SIX_IDS(WxComboBoxTimersTimer, EinSekundeWert), wxT("00"), 160, 10, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxTimersTimer, Avail), KORVANE_SIX_IDS(WxCheckBoxTimersTimer, Avail), wxT("Aktiv"), 7, 12, 45, 17, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextTimersTimer, Ein), {1251, 1280, 1289, 1306, 1720, 1727}, wxT("Ein :"), 55, 12, 25, 17, kit::kRight, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextTimersTimer, EinStundeMinuteSeparator), {1272, 1291, 1295, 1307, 1721, 1728}, wxT(":"), 117, 12, 3, 17, kit::kCentre, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextTimersTimer, EinMinuteSekundeSeparator), {1273, 1292, 1296, 1308, 1722, 1729}, wxT(":"), 157, 12, 3, 17, kit::kCentre, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxTimersTimer, AusStundeWert), KORVANE_SIX_IDS(WxComboBoxTimersTimer, AusStundeWert), wxT("00"), 80, 32, 35, 21, 0, 0, rows::kFirstNumber, wxT("23")},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxTimersTimer, AusMinuteWert), KORVANE_SIX_IDS(WxComboBoxTimersTimer, AusMinuteWert), wxT("00"), 120, 32, 35, 21, 0, 0, rows::kFirstNumber, wxT("15")},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxTimersTimer, AusSekundeWert), KORVANE_SIX_IDS(WxComboBoxTimersTimer, AusSekundeWert), wxT("00"), 160, 32, 35, 21, 0, 0, rows::kFirstNumber, wxT("22")},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextTimersTimer, Aus), {1252, 1281, 1290, 1309, 1733, 1739}, wxT("Aus :"), 55, 34, 25, 17, kit::kRight, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextTimersTimer, AusSeparatorStundeMinute), {1274, 1293, 1297, 1310, 1734, 1740}, wxT(":"), 117, 34, 3, 17, kit::kCentre, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextTimersTimer, AusMinuteSekundeSeparator), {1275, 1294, 1298, 1311, 1735, 1741}, wxT(":"), 157, 34, 3, 17, kit::kCentre, 0},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxTimersTimer, ActiveOnMo), {1670, 1688, 1697, 1706, 1775, 1784}, wxT("Mo"), 7, 55, 32, 17, 0, rows::kTicked},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxTimersTimer, ActiveOnDi), {1671, 1689, 1698, 1707, 1776, 1785}, wxT("Di"), 39, 55, 32, 17, 0, rows::kTicked},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxTimersTimer, ActiveOnMi), {1672, 1690, 1699, 1708, 1777, 1786}, wxT("Mi"), 71, 55, 32, 17, 0, rows::kTicked},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxTimersTimer, ActiveOnDo), {1673, 1691, 1700, 1709, 1778, 1787}, wxT("Do"), 103, 55, 32, 17, 0, rows::kTicked},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxTimersTimer, ActiveOnFr), {1674, 1692, 1701, 1710, 1779, 1788}, wxT("Fr"), 135, 55, 32, 17, 0, rows::kTicked},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxTimersTimer, ActiveOnSa), {1675, 1693, 1702, 1711, 1780, 1789}, wxT("Sa"), 167, 55, 30, 17, 0, rows::kTicked},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxTimersTimer, AsFeeding), {1677, 1694, 1704, 1712, 1783, 1792}, wxT("AsFeeding"), 7, 75, 70, 17, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxTimersTimer, HighAtDayOf), {1678, 1696, 1705, 1714, 1782, 1791}, wxT("On@DayOff"), 82, 75, 80, 17, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxTimersTimer, ActiveOnSo), {1676, 1695, 1703, 1713, 1781, 1790}, wxT("So"), 167, 75, 30, 17, 0, rows::kTicked},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxTimersTimer, PulsWert), {1668, 1685, 1686, 1687, 1760, 1768}, wxT("8"), 155, 101, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxCheckBoxTimersTimer, IntervallAvail), KORVANE_SIX_IDS(WxCheckBoxTimersTimer, IntervallAvail), wxT("Intervall Ein"), 12, 105, 75, 17, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextTimersTimer, Puls), {1669, 1682, 1683, 1684, 1747, 1761}, wxT("Puls 8tel :"), 100, 105, 55, 17, kit::kRight, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxTimersTimer, IntervallEinDauerStundeWert), KORVANE_SIX_IDS(WxComboBoxTimersTimer, IntervallEinDauerStundeWert), wxT("00"), 75, 123, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxTimersTimer, IntervallEinDauerMinuteWert), KORVANE_SIX_IDS(WxComboBoxTimersTimer, IntervallEinDauerMinuteWert), wxT("00"), 115, 123, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxTimersTimer, IntervallEinDauerSekundeWert), KORVANE_SIX_IDS(WxComboBoxTimersTimer, IntervallEinDauerSekundeWert), wxT("00"), 155, 123, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextTimersTimer, IntervallEinDauer), {1261, 1283, 1300, 1313, 1748, 1762}, wxT("Dauer :"), 35, 125, 40, 17, kit::kRight, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextTimersTimer, IntervallEinDauerSeparatorStundeMinute), {1276, 1284, 1301, 1314, 1749, 1763}, wxT(":"), 112, 125, 3, 17, kit::kCentre, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextTimersTimer, IntervallEinDauerSeparatorMinuteSekunde), {1277, 1285, 1302, 1315, 1750, 1764}, wxT(":"), 152, 125, 3, 17, kit::kCentre, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxTimersTimer, IntervallEinPauseStundeWert), KORVANE_SIX_IDS(WxComboBoxTimersTimer, IntervallEinPauseStundeWert), wxT("00"), 75, 145, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxTimersTimer, IntervallEinPauseMinuteWert), KORVANE_SIX_IDS(WxComboBoxTimersTimer, IntervallEinPauseMinuteWert), wxT("00"), 115, 145, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxComboBoxTimersTimer, IntervallEinPauseSekundeWert), KORVANE_SIX_IDS(WxComboBoxTimersTimer, IntervallEinPauseSekundeWert), wxT("00"), 155, 145, 35, 21, 0, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextTimersTimer, IntervallEinPause), {1262, 1286, 1303, 1316, 1754, 1769}, wxT("Pause :"), 35, 147, 40, 17, kit::kRight, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextTimersTimer, IntervallEinPauseSeparatorStundeMinute), {1278, 1287, 1304, 1317, 1755, 1770}, wxT(":"), 112, 147, 3, 17, kit::kCentre, 0},
    {KORVANE_FAMILY_MEMBERS(WxStaticTextTimersTimer, IntervallEinPauseSeparatorMinuteSekunde), {1279, 1288, 1305, 1318, 1756, 1771}, wxT(":"), 152, 147, 3, 17, kit::kCentre, 0},
};
} // namespace

// Called from CreateLayout's page loop with the panel just added as the Timer tab and stored in
// WxPanelTimer; fifth in the page table, the tab becomes index 3 once Strömung is removed. The
// whole page comes from kTimer, whose rows each carry six window ids, one per timer: some are
// written by hand and not in timer order (the outer boxes 1026, 1028, 1027, 1029, 1716, 1717), the
// rest come from KORVANE_SIX_IDS. Offsets count from the timer's outer box: the Dauer row at y 123
// lies within the interval box, which spans y 92 to 169.
void Korvane_ControlFrm::CreatePageTimer(wxPanel* page) { rows::BuildFamily(*this, page, kTimer); }
