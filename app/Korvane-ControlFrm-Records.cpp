// The protocol object and the records that gather the controls of each
// light, timer, socket and min/max pair, so the logic can work by index.
#include "Korvane-ControlFrm.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "Korvane-Interface.h"

namespace {
using F = Korvane_ControlFrm;

// Group boxes all share one window name, so they come from the members.
#define SIX(prefix, item) \
    {&F::prefix##1##item, &F::prefix##2##item, &F::prefix##3##item, &F::prefix##4##item, &F::prefix##5##item, &F::prefix##6##item}
wxStaticBox* F::*const kLightBoxes[6] = SIX(WxStaticBoxDimmerLicht, );
wxStaticBox* F::*const kTimerBoxes[6] = SIX(WxStaticBoxTimersTimer, );
wxStaticBox* F::*const kIntervalBoxes[6] = SIX(WxStaticBoxTimersTimer, Intervallsteuerung);
#undef SIX
#define STRIP(k)                                                                                   \
    &F::WxStaticBoxSchalterSchaltleiste##k##Steckdose1, &F::WxStaticBoxSchalterSchaltleiste##k##Steckdose2, \
        &F::WxStaticBoxSchalterSchaltleiste##k##Steckdose3, &F::WxStaticBoxSchalterSchaltleiste##k##Steckdose4
wxStaticBox* F::*const kSocketBoxes[12] = {STRIP(1), STRIP(2), STRIP(3)};
#undef STRIP

// A record field and the window name of the control it points at; "%d"
// stands for the light or timer number.
template <class Rec>
struct FieldSpec {
    void (*assign)(Rec&, wxWindow*);
    const char* pattern;
};

template <auto M>
struct FieldOf;
template <class Rec, class Ctl, Ctl* Rec::*M>
struct FieldOf<M> {
    static void Assign(Rec& rec, wxWindow* w) { rec.*M = dynamic_cast<Ctl*>(w); }
};
#define FIELD(rec, field, pattern) {&FieldOf<&rec::field>::Assign, pattern}

const FieldSpec<F::StatusDimmerBlock> kStatusDimmerFields[] = {
    FIELD(F::StatusDimmerBlock, pButton, "WxButtonStatusDimmerLicht%d"),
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

const FieldSpec<DimmersBlock> kDimmerFields[] = {
    FIELD(DimmersBlock, pAvail, "wxCheckBoxDimmerLicht%dAvail"),
    FIELD(DimmersBlock, pOnAtWW, "wxCheckBoxDimmerLicht%dOnAtWW"),
    FIELD(DimmersBlock, pRunHoursReset, "wxCheckBoxDimmerLicht%dRunHoursReset"),
    FIELD(DimmersBlock, pBurnReset, "WxCheckBoxDimmerLicht%dBurnReset"),
    FIELD(DimmersBlock, pMoonIntens, "WxStaticTextDimmerLicht%dMoonIntens"),
    FIELD(DimmersBlock, pMoonIntensWert, "WxComboBoxDimmerLicht%dMoonIntensWert"),
    FIELD(DimmersBlock, pEin, "WxStaticTextDimmerLicht%dEin"),
    FIELD(DimmersBlock, pEinStunde, "WxComboBoxDimmerLicht%dEinStunde"),
    FIELD(DimmersBlock, pEinSeparator, "WxStaticTextDimmerLicht%dEinSeparator"),
    FIELD(DimmersBlock, pEinMinute, "WxComboBoxDimmerLicht%dEinMinute"),
    FIELD(DimmersBlock, pEinBis, "WxStaticTextDimmerLicht%dEinBis"),
    FIELD(DimmersBlock, pEinBisStunde, "WxComboBoxDimmerLicht%dEinBisStunde"),
    FIELD(DimmersBlock, pEinBisSeparator, "WxStaticTextDimmerLicht%dEinBisSeparator"),
    FIELD(DimmersBlock, pEinBisMinute, "WxComboBoxDimmerLicht%dEinBisMinute"),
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
    FIELD(DimmersBlock, pLichtPauseStunde, "WxComboBoxDimmerLicht%dLichtPauseStunde"),
    FIELD(DimmersBlock, pLichtPauseSeparator, "WxStaticTextDimmerLicht%dLichtPauseSeparator"),
    FIELD(DimmersBlock, pLichtPauseMinute, "WxComboBoxDimmerLicht%dLichtPauseMinute"),
    FIELD(DimmersBlock, pLichtPauseBis, "WxStaticTextDimmerLicht%dLichtPauseBis"),
    FIELD(DimmersBlock, pLichtPauseBisStunde, "WxComboBoxDimmerLicht%dLichtPauseBisStunde"),
    FIELD(DimmersBlock, pLichtPauseBisSeparator, "WxStaticTextDimmerLicht%dLichtPauseBisSeparator"),
    FIELD(DimmersBlock, pLichtPauseBisMinute, "WxComboBoxDimmerLicht%dLichtPauseBisMinute"),
    FIELD(DimmersBlock, pLichtPauseDimDauer, "WxStaticTextDimmerLicht%dLichtPauseDimDauer"),
    FIELD(DimmersBlock, pLichtPauseDimDauerWert, "WxComboBoxDimmerLicht%dLichtPauseDimDauerWert"),
    FIELD(DimmersBlock, pLichtPauseDimAuf, "WxStaticTextDimmerLicht%dLichtPauseDimAuf"),
    FIELD(DimmersBlock, pLichtPauseDimAufWert, "WxComboBoxDimmerLicht%dLichtPauseDimAufWert"),
};

const FieldSpec<TimersBlock> kTimerFields[] = {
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
    FIELD(TimersBlock, pEinStundeWert, "WxComboBoxTimersTimer%dEinStundeWert"),
    FIELD(TimersBlock, pEinStundeMinuteSeparator, "WxStaticTextTimersTimer%dEinStundeMinuteSeparator"),
    FIELD(TimersBlock, pEinMinuteWert, "WxComboBoxTimersTimer%dEinMinuteWert"),
    FIELD(TimersBlock, pEinMinuteSekundeSeparator, "WxStaticTextTimersTimer%dEinMinuteSekundeSeparator"),
    FIELD(TimersBlock, pEinSekundeWert, "WxComboBoxTimersTimer%dEinSekundeWert"),
    FIELD(TimersBlock, pAus, "WxStaticTextTimersTimer%dAus"),
    FIELD(TimersBlock, pAusStundeWert, "WxComboBoxTimersTimer%dAusStundeWert"),
    FIELD(TimersBlock, pAusSeparatorStundeMinute, "WxStaticTextTimersTimer%dAusSeparatorStundeMinute"),
    FIELD(TimersBlock, pAusMinuteWert, "WxComboBoxTimersTimer%dAusMinuteWert"),
    FIELD(TimersBlock, pAusMinuteSekundeSeparator, "WxStaticTextTimersTimer%dAusMinuteSekundeSeparator"),
    FIELD(TimersBlock, pAusSekundeWert, "WxComboBoxTimersTimer%dAusSekundeWert"),
    FIELD(TimersBlock, pIntervallAvail, "WxCheckBoxTimersTimer%dIntervallAvail"),
    FIELD(TimersBlock, pIntervallEinDauer, "WxStaticTextTimersTimer%dIntervallEinDauer"),
    FIELD(TimersBlock, pIntervallEinDauerStundeWert, "WxComboBoxTimersTimer%dIntervallEinDauerStundeWert"),
    FIELD(TimersBlock, pIntervallEinDauerSeparatorStundeMinute, "WxStaticTextTimersTimer%dIntervallEinDauerSeparatorStundeMinute"),
    FIELD(TimersBlock, pIntervallEinDauerMinuteWert, "WxComboBoxTimersTimer%dIntervallEinDauerMinuteWert"),
    FIELD(TimersBlock, pIntervallEinDauerSeparatorMinuteSekunde, "WxStaticTextTimersTimer%dIntervallEinDauerSeparatorMinuteSekunde"),
    FIELD(TimersBlock, pIntervallEinDauerSekundeWert, "WxComboBoxTimersTimer%dIntervallEinDauerSekundeWert"),
    FIELD(TimersBlock, pIntervallEinPause, "WxStaticTextTimersTimer%dIntervallEinPause"),
    FIELD(TimersBlock, pIntervallEinPauseStundeWert, "WxComboBoxTimersTimer%dIntervallEinPauseStundeWert"),
    FIELD(TimersBlock, pIntervallEinPauseSeparatorStundeMinute, "WxStaticTextTimersTimer%dIntervallEinPauseSeparatorStundeMinute"),
    FIELD(TimersBlock, pIntervallEinPauseMinuteWert, "WxComboBoxTimersTimer%dIntervallEinPauseMinuteWert"),
    FIELD(TimersBlock, pIntervallEinPauseSeparatorMinuteSekunde, "WxStaticTextTimersTimer%dIntervallEinPauseSeparatorMinuteSekunde"),
    FIELD(TimersBlock, pIntervallEinPauseSekundeWert, "WxComboBoxTimersTimer%dIntervallEinPauseSekundeWert"),
    FIELD(TimersBlock, pPulsWert2, "WxComboBoxTimersTimer%dPulsWert"),
};

// Sockets: "%d" twice, strip then socket.
const FieldSpec<F::SwitchesBlock> kSwitchFields[] = {
    FIELD(F::SwitchesBlock, pButton, "WxButtonStatusSchaltleiste%dDose%d"),
    FIELD(F::SwitchesBlock, pLabel, "WxButtonStatusSchaltleiste%dDose%d"),
    FIELD(F::SwitchesBlock, pSchaltEventWert, "WxComboBoxSchalterSchaltleiste%dSteckdose%dSchaltEventWert"),
    FIELD(F::SwitchesBlock, pWWAktionWert, "WxComboBoxSchalterSchaltleiste%dSteckdose%dWWAktionWert"),
    FIELD(F::SwitchesBlock, pFutterpauseAus, "WxCheckBoxSchalterSchaltleiste%dSteckdose%dFutterpauseAus"),
    FIELD(F::SwitchesBlock, pInvers, "WxCheckBoxSchalterSchaltleiste%dSteckdose%dInvers"),
};
#undef FIELD

// Window ids of each light's time boxes: on h, m; on-until h, m; pause h, m;
// pause-until h, m.
const long kLightTimeIds[6][8] = {
    {1244, 1245, 1246, 1247, 1431, 1432, 1433, 1434}, {1447, 1450, 1451, 1453, 1465, 1467, 1469, 1471},
    {1478, 1480, 1482, 1484, 1505, 1507, 1509, 1511}, {1517, 1519, 1521, 1523, 1535, 1537, 1539, 1541},
    {1547, 1549, 1551, 1553, 1565, 1566, 1567, 1568}, {1578, 1581, 1582, 1584, 1596, 1598, 1600, 1602},
};
long DimmersBlock::*const kLightIdFields[8] = {
    &DimmersBlock::lEinStundeId,         &DimmersBlock::lEinMinuteId,          &DimmersBlock::lEinBisStundeId,
    &DimmersBlock::lEinBisMinuteId,      &DimmersBlock::lLichtPauseStundeId,   &DimmersBlock::lLichtPauseMinuteId,
    &DimmersBlock::lLichtPauseBisStundeId, &DimmersBlock::lLichtPauseBisMinuteId,
};

// Window ids of each timer's time boxes: on h, m, s; off h, m, s; interval
// duration h, m, s; interval pause h, m, s.
const long kTimerTimeIds[6][12] = {
    {1253, 1254, 1255, 1256, 1257, 1258, 1263, 1264, 1265, 1266, 1267, 1268},
    {1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1328, 1329, 1330},
    {1331, 1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339, 1340, 1341, 1342},
    {1343, 1344, 1345, 1346, 1347, 1348, 1349, 1350, 1351, 1352, 1353, 1354},
    {1723, 1725, 1726, 1736, 1737, 1738, 1751, 1752, 1753, 1757, 1758, 1759},
    {1730, 1731, 1732, 1742, 1743, 1744, 1765, 1766, 1767, 1772, 1773, 1774},
};
long TimersBlock::*const kTimerIdFields[12] = {
    &TimersBlock::lEinStundeWertId,
    &TimersBlock::lEinMinuteWertId,
    &TimersBlock::lEinSekundeWertId,
    &TimersBlock::lAusStundeWertId,
    &TimersBlock::lAusMinuteWertId,
    &TimersBlock::lAusSekundeWertId,
    &TimersBlock::lIntervallEinDauerStundeWertId,
    &TimersBlock::lIntervallEinDauerMinuteWertId,
    &TimersBlock::lIntervallEinDauerSekundeWertId,
    &TimersBlock::lIntervallEinPauseStundeWertId,
    &TimersBlock::lIntervallEinPauseMinuteWertId,
    &TimersBlock::lIntervallEinPauseSekundeWertId,
};

const long kSchaltEventIds[12] = {1370, 1375, 1380, 1385, 1403, 1406, 1409, 1412, 1415, 1418, 1421, 1424};

const long kDimMinIds[6] = {1249, 1459, 1499, 1529, 1560, 1590};
const long kDimMaxIds[6] = {1250, 1460, 1500, 1530, 1561, 1591};

// The Sensoren page's pairs, after the six dimmer pairs.
struct SensorPair {
    wxComboBox* F::*pMin;
    long lMinId;
    wxComboBox* F::*pMax;
    long lMaxId;
};
const SensorPair kSensorPairs[6] = {
    {&F::WxComboBoxSensorenPhWertKalibrierungMinRefWert, 1159, &F::WxComboBoxSensorenPhWertKalibrierungMaxRefWert, 1160},
    {&F::WxComboBoxSensorenOptionKalibrierungMinRefWert, 1217, &F::WxComboBoxSensorenOptionKalibrierungMaxRefWert, 1218},
    {&F::WxComboBoxSensorenTemperaturAlarmLimitMinOKWert, 1136, &F::WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert, 1137},
    {&F::WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert, 1161, &F::WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert, 1162},
    {&F::WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert, 1170, &F::WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert, 1171},
    {&F::WxComboBoxSensorenOptionAlarmgrenzenMinOKWert, 1219, &F::WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert, 1220},
};

template <class Rec, size_t N, class... Num>
void Fill(wxWindow* frame, Rec& rec, const FieldSpec<Rec> (&fields)[N], Num... num) {
    for (const auto& f : fields)
        f.assign(rec, frame->FindWindow(wxString::Format(wxString::FromAscii(f.pattern), num...)));
}
} // namespace

void Korvane_ControlFrm::CreateObjectLists() {
    pInterface = new Korvane_Interface();

    WxStaticTextSetupPICKommunikationFirmwareVersionWert->SetLabel(wxT(FIRMWARE_VERSION));
    WxStaticTextAboutVersion->SetLabel(wxString::Format(
        L"Programmversion: %i.%i%i  Build %i  für die Korvane-Firmware: v%s", 2, 0, 5, 5, wxT(FIRMWARE_VERSION)));

    for (int n = 1; n <= 6; ++n) {
        StatusDimmerBlock& status = StatusDimmerList[n - 1];
        Fill(this, status, kStatusDimmerFields, n);
        status.lButtonId = 1940 + n;
        status.sName = wxString::Format(wxT("Licht%d"), n);
        status.pGroupBox = this->*kLightBoxes[n - 1];

        DimmersBlock& dimmer = DimmerList[n - 1];
        Fill(this, dimmer, kDimmerFields, n);
        dimmer.pGroupBox = this->*kLightBoxes[n - 1];
        for (int i = 0; i < 8; ++i)
            dimmer.*kLightIdFields[i] = kLightTimeIds[n - 1][i];

        TimersBlock& timer = TimerList[n - 1];
        Fill(this, timer, kTimerFields, n);
        timer.pGroupBox = this->*kTimerBoxes[n - 1];
        timer.pIntervallGroupBox = this->*kIntervalBoxes[n - 1];
        for (int i = 0; i < 12; ++i)
            timer.*kTimerIdFields[i] = kTimerTimeIds[n - 1][i];

        MinMaxBlock& pair = MinMaxList[n - 1];
        pair.pMin = dimmer.pDimMinWert;
        pair.lMinId = kDimMinIds[n - 1];
        pair.pMax = dimmer.pDimMaxWert;
        pair.lMaxId = kDimMaxIds[n - 1];
    }

    for (int i = 0; i < 6; ++i) {
        MinMaxBlock& pair = MinMaxList[6 + i];
        pair.pMin = this->*kSensorPairs[i].pMin;
        pair.lMinId = kSensorPairs[i].lMinId;
        pair.pMax = this->*kSensorPairs[i].pMax;
        pair.lMaxId = kSensorPairs[i].lMaxId;
    }

    for (int i = 0; i < 12; ++i) {
        const int strip = i / 4 + 1, socket = i % 4 + 1;
        SwitchesBlock& sw = SwitchList[i];
        Fill(this, sw, kSwitchFields, strip, socket);
        sw.pGroupBox = this->*kSocketBoxes[i];
        sw.lButtonId = 1054 + i;
        sw.sName = wxString::Format(wxT("Schaltleiste%d-Steckdose%d"), strip, socket);
        sw.lSchaltEventWertId = kSchaltEventIds[i];
    }
}
