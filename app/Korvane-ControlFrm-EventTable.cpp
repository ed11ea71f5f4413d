// The main window's event table: every user action and the timer reach the
// window through it. Each entry binds one event type and one window id.
#include "Korvane-ControlFrm.h"

#include <wx/tglbtn.h>

#define F Korvane_ControlFrm

// One timer's bindings: six interval boxes, the interval switch, six on/off
// time boxes, the timer switch. Box ids: on h,m,s; off h,m,s; interval
// duration h,m,s; interval pause h,m,s.
#define TIMER_BINDINGS(n, eh, em, es, ah, am, as, dh, dm, ds, ph, pm, ps, intervalAvail, avail) \
    EVT_TEXT(ps, F::WxComboBoxUpdatedValidateChoiceTimer)                                       \
    EVT_TEXT(pm, F::WxComboBoxUpdatedValidateChoiceTimer)                                       \
    EVT_TEXT(ph, F::WxComboBoxUpdatedValidateChoiceTimer)                                       \
    EVT_TEXT(ds, F::WxComboBoxUpdatedValidateChoiceTimer)                                       \
    EVT_TEXT(dm, F::WxComboBoxUpdatedValidateChoiceTimer)                                       \
    EVT_TEXT(dh, F::WxComboBoxUpdatedValidateChoiceTimer)                                       \
    EVT_CHECKBOX(intervalAvail, F::WxCheckBoxTimersTimer##n##IntervallAvailClick)               \
    EVT_TEXT(as, F::WxComboBoxUpdatedValidateChoiceTimer)                                       \
    EVT_TEXT(am, F::WxComboBoxUpdatedValidateChoiceTimer)                                       \
    EVT_TEXT(ah, F::WxComboBoxUpdatedValidateChoiceTimer)                                       \
    EVT_TEXT(es, F::WxComboBoxUpdatedValidateChoiceTimer)                                       \
    EVT_TEXT(em, F::WxComboBoxUpdatedValidateChoiceTimer)                                       \
    EVT_TEXT(eh, F::WxComboBoxUpdatedValidateChoiceTimer)                                       \
    EVT_CHECKBOX(avail, F::WxCheckBoxTimersTimer##n##AvailClick)

// One light's bindings: the pause time boxes, the pause switch, the dimmer
// min/max pair, the dimmer switch, the on-time boxes, the light switch.
// Box ids: on h,m; on-until h,m; pause h,m; pause-until h,m.
#define LIGHT_BINDINGS(n, eh, em, bh, bm, ph, pm, qh, qm, dimMin, dimMax, pauseAvail, dimAvail, avail) \
    EVT_TEXT(qm, F::WxComboBoxUpdatedValidateChoiceDimmer)                                            \
    EVT_TEXT(qh, F::WxComboBoxUpdatedValidateChoiceDimmer)                                            \
    EVT_TEXT(pm, F::WxComboBoxUpdatedValidateChoiceDimmer)                                            \
    EVT_TEXT(ph, F::WxComboBoxUpdatedValidateChoiceDimmer)                                            \
    EVT_CHECKBOX(pauseAvail, F::WxCheckBoxDimmerLicht##n##LichtPauseClick)                            \
    EVT_TEXT(dimMax, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)                                   \
    EVT_TEXT(dimMin, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)                                   \
    EVT_CHECKBOX(dimAvail, F::WxCheckBoxDimmerLicht##n##DimBarClick)                                  \
    EVT_TEXT(bm, F::WxComboBoxUpdatedValidateChoiceDimmer)                                            \
    EVT_TEXT(bh, F::WxComboBoxUpdatedValidateChoiceDimmer)                                            \
    EVT_TEXT(em, F::WxComboBoxUpdatedValidateChoiceDimmer)                                            \
    EVT_TEXT(eh, F::WxComboBoxUpdatedValidateChoiceDimmer)                                            \
    EVT_CHECKBOX(avail, F::wxCheckBoxDimmerLicht##n##AvailClick)

BEGIN_EVENT_TABLE(Korvane_ControlFrm, wxFrame)
    // Frame and About page
    EVT_CLOSE(F::OnClose)
    EVT_TIMER(1002, F::WxTimerMainTimer)
    EVT_HYPERLINK(1640, F::WxHyperLinkCtrlAbouteMailHyperLink)

    // Setup page
    EVT_CHECKBOX(2019, F::WxCheckBoxSetupPICEinstellungenAutoDayLightClick)
    EVT_TOGGLEBUTTON(2008, F::WxToggleButtonSetupPCInterfaceComPortUSBIPClick)
    EVT_BUTTON(1491, F::WxButtonSetupPCInterfaceComPortAutoSetClick)
    EVT_TEXT(1490, F::WxComboBoxSetupPCInterfaceComPortWertUpdated)
    EVT_BUTTON(1195, F::WxButtonSetupPICKommunikationLoadConfigClick)
    EVT_BUTTON(1196, F::WxButtonSetupPICKommunikationSaveConfigClick)
    EVT_BUTTON(1194, F::WxButtonSetupPICKommunikationWriteConfigClick)
    EVT_BUTTON(1193, F::WxButtonSetupPICKommunikationReadConfigClick)
    EVT_BUTTON(1192, F::WxButtonSetupPICKommunikationTimeSetClick)
    EVT_TEXT(1229, F::WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWertUpdated)
    EVT_TEXT(1445, F::WxComboBoxSetupPICKommunikationCfgCommTimerOutWertUpdated)
    EVT_BUTTON(1947, F::WxButtonSetupPICKommunikationKennungWertClick)
    EVT_TEXT(2016, F::WxComboBoxSetupPICKommunikationTimeSetFunctionUpdated)
    EVT_CHECKBOX(1182, F::WxCheckBoxSetupPICHardwareMondLichtClick)
    EVT_TEXT(1213, F::WxComboBoxSetupPICHardwareOptionNameUpdated)
    EVT_CHECKBOX(1184, F::WxCheckBoxSetupPICHardwareOptionClick)
    EVT_CHECKBOX(1181, F::WxCheckBoxSetupPICHardwareLWClick)
    EVT_CHECKBOX(1180, F::WxCheckBoxSetupPICHardwarePHClick)
    EVT_CHECKBOX(1233, F::WxCheckBoxSetupPICHardwareTwoHeatersClick)
    EVT_BUTTON(1927, F::WxButtonSetupPICApplicationsControlTempKalibExecClick)
    EVT_CHECKBOX(1888, F::WxCheckBoxSetupPICApplicationsControlSetDimValsAsProzentClick)

    // Protokoll page
    EVT_BUTTON(1039, F::WxButtonProtokollResetClick)
    EVT_BUTTON(1628, F::WxButtonProtokollClearClick)
    EVT_TOGGLEBUTTON(1038, F::WxToggleButtonProtokollEditClick)
    EVT_BUTTON(1037, F::WxButtonProtokollLoadClick)
    EVT_BUTTON(1036, F::WxButtonProtokollSaveClick)
    EVT_BUTTON(1035, F::WxButtonProtokollReadClick)

    // Schalter page: the switching event of each socket, strip 3 socket 4 first
    EVT_TEXT(1424, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(1421, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(1418, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(1415, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(1412, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(1409, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(1406, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(1403, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(1385, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(1380, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(1375, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(1370, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)

    // Timer page, timer 6 first
    TIMER_BINDINGS(6, 1730, 1731, 1732, 1742, 1743, 1744, 1765, 1766, 1767, 1772, 1773, 1774, 1746, 1724)
    TIMER_BINDINGS(5, 1723, 1725, 1726, 1736, 1737, 1738, 1751, 1752, 1753, 1757, 1758, 1759, 1745, 1715)
    TIMER_BINDINGS(4, 1343, 1344, 1345, 1346, 1347, 1348, 1349, 1350, 1351, 1352, 1353, 1354, 1312, 1681)
    TIMER_BINDINGS(3, 1331, 1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339, 1340, 1341, 1342, 1299, 1680)
    TIMER_BINDINGS(2, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1328, 1329, 1330, 1282, 1679)
    TIMER_BINDINGS(1, 1253, 1254, 1255, 1256, 1257, 1258, 1263, 1264, 1265, 1266, 1267, 1268, 1260, 1667)

    // Stroemung page (no tab, but its controls still report)
    EVT_CHECKBOX(1997, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_TEXT(1993, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(1990, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(1984, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(1983, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(1965, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(1964, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(1963, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(1962, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)

    // Dimmer page, light 6 first
    LIGHT_BINDINGS(6, 1578, 1581, 1582, 1584, 1596, 1598, 1600, 1602, 1590, 1591, 1594, 1586, 1802)
    LIGHT_BINDINGS(5, 1547, 1549, 1551, 1553, 1565, 1566, 1567, 1568, 1560, 1561, 1564, 1555, 1801)
    LIGHT_BINDINGS(4, 1517, 1519, 1521, 1523, 1535, 1537, 1539, 1541, 1529, 1530, 1533, 1525, 1800)
    LIGHT_BINDINGS(3, 1478, 1480, 1482, 1484, 1505, 1507, 1509, 1511, 1499, 1500, 1503, 1486, 1799)
    LIGHT_BINDINGS(2, 1447, 1450, 1451, 1453, 1465, 1467, 1469, 1471, 1459, 1460, 1463, 1455, 1798)
    LIGHT_BINDINGS(1, 1244, 1245, 1246, 1247, 1431, 1432, 1433, 1434, 1249, 1250, 1243, 1242, 1793)

    // Sensoren page: alarm limits and calibration references
    EVT_TEXT(1220, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(1219, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(1218, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(1217, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(1171, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(1170, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(1655, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(1169, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(1162, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(1161, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(1160, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(1159, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(1137, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(1136, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)

    // Status page: light buttons, socket buttons, the command box
    EVT_BUTTON(1946, F::WxButtonStatusLichtClick)
    EVT_BUTTON(1945, F::WxButtonStatusLichtClick)
    EVT_BUTTON(1944, F::WxButtonStatusLichtClick)
    EVT_BUTTON(1943, F::WxButtonStatusLichtClick)
    EVT_BUTTON(1942, F::WxButtonStatusLichtClick)
    EVT_BUTTON(1941, F::WxButtonStatusLichtClick)
    EVT_BUTTON(1065, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(1064, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(1063, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(1062, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(1061, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(1060, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(1059, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(1058, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(1057, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(1056, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(1055, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(1054, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_TEXT(1637, F::WxComboBoxStatusSignaleCommandUpdated)
    EVT_BUTTON(1231, F::WxButtonStatusSignaleStatusUpdateClick)
END_EVENT_TABLE()
