// The control records: after CreateObjectLists every field points at the
// control of that light, timer, socket or pair, and every id field holds
// that control's window id.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <functional>
#include <vector>

#include "Korvane-ControlFrm.h"
#include "Korvane-Interface.h"
#include "LayoutCheck.h"
#include "SharedFrameTest.h"

namespace {
using F = Korvane_ControlFrm;

using RecordsTest = SharedFrameTest<FrameKind::kRecords>;

// A record field and the name of the control it must point at; in the name,
// %d is the light or timer number (for sockets: strip, then socket).
template <class Rec>
struct Expect {
    std::function<wxWindow*(const Rec&)> get;
    const char* name;
};
// Builds one Expect from a field and a name. The lambda takes `const auto&`, so one macro serves
// every record type, and returning `r.field` as `wxWindow*` converts each button, text, combo box
// or check box pointer to its base class.
#define E(field, name) {[](const auto& r) -> wxWindow* { return r.field; }, name}

template <class Rec, class... Num>
void CheckFields(const Rec& rec, const std::vector<Expect<Rec>>& fields, Num... num) {
    for (const auto& f : fields) {
        // The names are plain ASCII, so FromAscii is enough. For light 3,
        // "WxButtonStatusDimmerLicht%d" becomes "WxButtonStatusDimmerLicht3".
        const wxString want = wxString::Format(wxString::FromAscii(f.name), num...);
        wxWindow* w = f.get(rec);
        // An ASSERT inside a void helper returns only from CheckFields. A null field skips the
        // remaining fields of that record, but the calling test goes on with the next record.
        ASSERT_NE(w, nullptr) << want;
        EXPECT_EQ(w->GetName(), want);
    }
}

// The window at `id` below the frame is the control of the field.
::testing::AssertionResult IdOf(wxWindow* control, long id) {
    // A missing control fails here instead of being dereferenced. The AssertionResult puts the
    // reason into the EXPECT_TRUE message at the call site.
    if (!control) return ::testing::AssertionFailure() << "no control for id " << id;
    // The message names the control and both ids, so a swapped id is easy to see in the output.
    if (control->GetId() != id)
        return ::testing::AssertionFailure() << control->GetName() << " has id " << control->GetId()
                                             << ", record says " << id;
    return ::testing::AssertionSuccess();
}
} // namespace

// Checks that the frame has an interface object and that the firmware and program version texts
// match the expected strings exactly.
TEST_F(RecordsTest, ProtocolObjectAndVersionTexts) {
    ASSERT_NE(frame->pInterface, nullptr);
    // Compared as the exact label text, so any change in the firmware version shown on the setup
    // page fails here.
    EXPECT_EQ(frame->WxStaticTextSetupPICKommunikationFirmwareVersionWert->GetLabel(), wxT("201.008"));
    EXPECT_EQ(frame->WxStaticTextAboutVersion->GetLabel(),
              wxString(L"Programmversion: 2.05  Build 5  für die Korvane-Firmware: v201.008"));
}

// Six lights, each with a status record at index n - 1. Each record is checked for its control
// names, its display name, its button id and the group box it shares with the dimmer settings
// page.
TEST_F(RecordsTest, StatusDimmerList) {
    const std::vector<Expect<F::StatusDimmerBlock>> fields = {
        E(pButton, "WxButtonStatusDimmerLicht%d"),
        E(pRunHours, "WxStaticTextStatusDimmerLicht%dRunHours"),
        E(pRunHoursEinheit, "WxStaticTextStatusDimmerLicht%dRunHoursEinheit"),
        E(pDim, "WxStaticTextStatusDimmerLicht%dDim"),
        E(pDimAnz, "WxStaticTextStatusDimmerLicht%dDimAnz"),
        E(pDimEinheit, "WxStaticTextStatusDimmerLicht%dDimEinheit"),
        E(pDimStat, "WxStaticTextStatusDimmerLicht%dDimStat"),
        E(pEinbrennen, "WxStaticTextStatusDimmerLicht%dEinbrennen"),
        E(pEinbrennenStunden, "WxStaticTextStatusDimmerLicht%dEinbrennenStunden"),
        E(pEinbrennenStundenEinheit, "WxStaticTextStatusDimmerLicht%dEinbrennenStundenEinheit"),
        E(pPause, "WxStaticTextStatusDimmerLicht%dPause"),
    };
    for (int n = 1; n <= 6; ++n) {
        const auto& rec = frame->StatusDimmerList[n - 1];
        // Tags every failure inside this iteration with the light number.
        SCOPED_TRACE(n);
        CheckFields(rec, fields, n);
        EXPECT_EQ(rec.sName, wxString::Format(wxT("Licht%d"), n));
        EXPECT_TRUE(IdOf(rec.pButton, rec.lButtonId));
        // Button ids are consecutive from 1941, so light 1 has id 1941 and light 6 has id 1946.
        // Subtracting 1941 gives the list index.
        EXPECT_EQ(rec.lButtonId - 1941, n - 1) << "a light is found by button id - 1941";
        ASSERT_NE(rec.pGroupBox, nullptr);
        // The status record has no group box of its own. It must point at the same box as the
        // DimmerList entry for that light, which lies on WxPanelDimmer.
        EXPECT_EQ(rec.pGroupBox, frame->DimmerList[n - 1].pGroupBox);
        EXPECT_EQ(rec.pGroupBox->GetParent(), frame->WxPanelDimmer);
        EXPECT_EQ(rec.pGroupBox->GetLabel(), wxString::Format(wxT("Licht%d"), n));
    }
    // A single layout spot check: the run-hours unit text of light 3 (index 2) is 24 pixels wide.
    EXPECT_EQ(frame->StatusDimmerList[2].pRunHoursEinheit->GetSize().x, 24);
}

// Twelve switch records cover three strips of four sockets, in the order strip 1 sockets 1 to 4,
// then strip 2, then strip 3.
TEST_F(RecordsTest, SwitchList) {
    const std::vector<Expect<F::SwitchesBlock>> fields = {
        E(pButton, "WxButtonStatusSchaltleiste%dDose%d"),
        E(pLabel, "WxButtonStatusSchaltleiste%dDose%d"),
        E(pSchaltEventWert, "WxComboBoxSchalterSchaltleiste%dSteckdose%dSchaltEventWert"),
        E(pWWAktionWert, "WxComboBoxSchalterSchaltleiste%dSteckdose%dWWAktionWert"),
        E(pFutterpauseAus, "WxCheckBoxSchalterSchaltleiste%dSteckdose%dFutterpauseAus"),
        E(pInvers, "WxCheckBoxSchalterSchaltleiste%dSteckdose%dInvers"),
    };
    // Expected ids of the switch-event combo boxes, indexed like SwitchList. The first four step
    // by 5 and the rest step by 3, so they cannot be computed from the index.
    const long eventIds[12] = {1370, 1375, 1380, 1385, 1403, 1406, 1409, 1412, 1415, 1418, 1421, 1424};
    for (int i = 0; i < 12; ++i) {
        // Maps the list index to strip k and socket j. For example, i = 6 gives k = 2 and j = 3,
        // which matches the name checked below the loop.
        const int k = i / 4 + 1, j = i % 4 + 1;
        const auto& rec = frame->SwitchList[i];
        SCOPED_TRACE(i);
        CheckFields(rec, fields, k, j);
        // The button field and the label field must point at the same control, as their matching
        // name patterns also show.
        EXPECT_EQ(rec.pButton, rec.pLabel);
        // Button ids run from 1054 to 1065 with no gaps, one per socket in list order.
        EXPECT_EQ(rec.lButtonId, 1054 + i);
        EXPECT_TRUE(IdOf(rec.pButton, rec.lButtonId));
        EXPECT_EQ(rec.lSchaltEventWertId, eventIds[i]);
        EXPECT_TRUE(IdOf(rec.pSchaltEventWert, rec.lSchaltEventWertId));
        // The display name joins strip and socket with a hyphen. The group box label is the part
        // after that hyphen.
        EXPECT_EQ(rec.sName, wxString::Format(wxT("Schaltleiste%d-Steckdose%d"), k, j));
        ASSERT_NE(rec.pGroupBox, nullptr);
        // For "Schaltleiste2-Steckdose3", AfterLast('-') yields "Steckdose3", so the box shows
        // only the socket while the strip is given by its position.
        EXPECT_EQ(rec.pGroupBox->GetLabel(), rec.sName.AfterLast('-'));
        EXPECT_EQ(rec.pGroupBox->GetParent(), frame->WxPanelSchalter);
    }
    // Checks the index mapping, the button pointer and the group box pointer against named frame
    // members, not only against names.
    EXPECT_EQ(frame->SwitchList[6].sName, wxT("Schaltleiste2-Steckdose3"));
    EXPECT_EQ(frame->SwitchList[11].pButton, frame->WxButtonStatusSchaltleiste3Dose4);
    EXPECT_EQ(frame->SwitchList[6].pGroupBox, frame->WxStaticBoxSchalterSchaltleiste2Steckdose3);
}

// Six dimmer settings records, checked field by field. The first three name patterns start with a
// lowercase "wxCheckBox", and these are compared exactly as written.
TEST_F(RecordsTest, DimmerList) {
    const std::vector<Expect<DimmersBlock>> fields = {
        E(pAvail, "wxCheckBoxDimmerLicht%dAvail"),
        E(pOnAtWW, "wxCheckBoxDimmerLicht%dOnAtWW"),
        E(pRunHoursReset, "wxCheckBoxDimmerLicht%dRunHoursReset"),
        E(pBurnReset, "WxCheckBoxDimmerLicht%dBurnReset"),
        E(pMoonIntens, "WxStaticTextDimmerLicht%dMoonIntens"),
        E(pMoonIntensWert, "WxComboBoxDimmerLicht%dMoonIntensWert"),
        E(pEin, "WxStaticTextDimmerLicht%dEin"),
        E(pEinStunde, "WxComboBoxDimmerLicht%dEinStunde"),
        E(pEinSeparator, "WxStaticTextDimmerLicht%dEinSeparator"),
        E(pEinMinute, "WxComboBoxDimmerLicht%dEinMinute"),
        E(pEinBis, "WxStaticTextDimmerLicht%dEinBis"),
        E(pEinBisStunde, "WxComboBoxDimmerLicht%dEinBisStunde"),
        E(pEinBisSeparator, "WxStaticTextDimmerLicht%dEinBisSeparator"),
        E(pEinBisMinute, "WxComboBoxDimmerLicht%dEinBisMinute"),
        E(pDimPhys, "WxCheckBoxDimmerLicht%dDimPhys"),
        E(pDimInvers, "WxCheckBoxDimmerLicht%dDimInvers"),
        E(pDimAvail, "WxCheckBoxDimmerLicht%dDimAvail"),
        E(pDimON, "WxStaticTextDimmerLicht%dDimON"),
        E(pDimONWert, "WxComboBoxDimmerLicht%dDimONWert"),
        E(pDimMinMax, "WxStaticTextDimmerLicht%dDimMinMax"),
        E(pDimMinWert, "WxComboBoxDimmerLicht%dDimMinWert"),
        E(pDimMaxWert, "WxComboBoxDimmerLicht%dDimMaxWert"),
        E(pDimOF, "WxStaticTextDimmerLicht%dDimOF"),
        E(pDimOFWert, "WxComboBoxDimmerLicht%dDimOFWert"),
        E(pPauseAvail, "WxCheckBoxDimmerLicht%dPauseAvail"),
        E(pLichtPause, "WxStaticTextDimmerLicht%dLichtPause"),
        E(pLichtPauseStunde, "WxComboBoxDimmerLicht%dLichtPauseStunde"),
        E(pLichtPauseSeparator, "WxStaticTextDimmerLicht%dLichtPauseSeparator"),
        E(pLichtPauseMinute, "WxComboBoxDimmerLicht%dLichtPauseMinute"),
        E(pLichtPauseBis, "WxStaticTextDimmerLicht%dLichtPauseBis"),
        E(pLichtPauseBisStunde, "WxComboBoxDimmerLicht%dLichtPauseBisStunde"),
        E(pLichtPauseBisSeparator, "WxStaticTextDimmerLicht%dLichtPauseBisSeparator"),
        E(pLichtPauseBisMinute, "WxComboBoxDimmerLicht%dLichtPauseBisMinute"),
        E(pLichtPauseDimDauer, "WxStaticTextDimmerLicht%dLichtPauseDimDauer"),
        E(pLichtPauseDimDauerWert, "WxComboBoxDimmerLicht%dLichtPauseDimDauerWert"),
        E(pLichtPauseDimAuf, "WxStaticTextDimmerLicht%dLichtPauseDimAuf"),
        E(pLichtPauseDimAufWert, "WxComboBoxDimmerLicht%dLichtPauseDimAufWert"),
    };
    // One row per light. The eight columns follow the order of idFields below: on-hour, on-minute,
    // on-until-hour, on-until-minute, then the same four for the light pause.
    const long ids[6][8] = {
        {1244, 1245, 1246, 1247, 1431, 1432, 1433, 1434}, {1447, 1450, 1451, 1453, 1465, 1467, 1469, 1471},
        {1478, 1480, 1482, 1484, 1505, 1507, 1509, 1511}, {1517, 1519, 1521, 1523, 1535, 1537, 1539, 1541},
        {1547, 1549, 1551, 1553, 1565, 1566, 1567, 1568}, {1578, 1581, 1582, 1584, 1596, 1598, 1600, 1602},
    };
    for (int n = 1; n <= 6; ++n) {
        const DimmersBlock& d = frame->DimmerList[n - 1];
        SCOPED_TRACE(n);
        CheckFields(d, fields, n);
        // Pairs each time combo box with the id stored for it. The order must match the columns of
        // `ids`, or the comparison checks the wrong id.
        const std::pair<wxWindow*, long> idFields[8] = {
            {d.pEinStunde, d.lEinStundeId},
            {d.pEinMinute, d.lEinMinuteId},
            {d.pEinBisStunde, d.lEinBisStundeId},
            {d.pEinBisMinute, d.lEinBisMinuteId},
            {d.pLichtPauseStunde, d.lLichtPauseStundeId},
            {d.pLichtPauseMinute, d.lLichtPauseMinuteId},
            {d.pLichtPauseBisStunde, d.lLichtPauseBisStundeId},
            {d.pLichtPauseBisMinute, d.lLichtPauseBisMinuteId},
        };
        for (int i = 0; i < 8; ++i) {
            // The stream text gives the column index on failure, and the scoped trace above adds
            // the light number.
            EXPECT_EQ(idFields[i].second, ids[n - 1][i]) << "id field " << i;
            EXPECT_TRUE(IdOf(idFields[i].first, idFields[i].second));
        }
    }
    // Spot checks that the record pointers are the frame's named members, not just windows that
    // happen to carry the same names.
    EXPECT_EQ(frame->DimmerList[2].pEinStunde, frame->WxComboBoxDimmerLicht3EinStunde);
    EXPECT_EQ(frame->DimmerList[5].pAvail, frame->wxCheckBoxDimmerLicht6Avail);
    EXPECT_EQ(frame->DimmerList[3].pGroupBox, frame->WxStaticBoxDimmerLicht4);
}

// Six timer records, each checked for its control names, a pulse field that appears twice, its two
// group boxes and twelve time combo box ids.
TEST_F(RecordsTest, TimerList) {
    const std::vector<Expect<TimersBlock>> fields = {
        E(pAvail, "WxCheckBoxTimersTimer%dAvail"),
        E(pActiveOnMo, "WxCheckBoxTimersTimer%dActiveOnMo"),
        E(pActiveOnDi, "WxCheckBoxTimersTimer%dActiveOnDi"),
        E(pActiveOnMi, "WxCheckBoxTimersTimer%dActiveOnMi"),
        E(pActiveOnDo, "WxCheckBoxTimersTimer%dActiveOnDo"),
        E(pActiveOnFr, "WxCheckBoxTimersTimer%dActiveOnFr"),
        E(pActiveOnSa, "WxCheckBoxTimersTimer%dActiveOnSa"),
        E(pActiveOnSo, "WxCheckBoxTimersTimer%dActiveOnSo"),
        E(pAsFeeding, "WxCheckBoxTimersTimer%dAsFeeding"),
        E(pHighAtDayOf, "WxCheckBoxTimersTimer%dHighAtDayOf"),
        E(pPuls, "WxStaticTextTimersTimer%dPuls"),
        E(pPulsWert, "WxComboBoxTimersTimer%dPulsWert"),
        E(pEin, "WxStaticTextTimersTimer%dEin"),
        E(pEinStundeWert, "WxComboBoxTimersTimer%dEinStundeWert"),
        E(pEinStundeMinuteSeparator, "WxStaticTextTimersTimer%dEinStundeMinuteSeparator"),
        E(pEinMinuteWert, "WxComboBoxTimersTimer%dEinMinuteWert"),
        E(pEinMinuteSekundeSeparator, "WxStaticTextTimersTimer%dEinMinuteSekundeSeparator"),
        E(pEinSekundeWert, "WxComboBoxTimersTimer%dEinSekundeWert"),
        E(pAus, "WxStaticTextTimersTimer%dAus"),
        E(pAusStundeWert, "WxComboBoxTimersTimer%dAusStundeWert"),
        E(pAusSeparatorStundeMinute, "WxStaticTextTimersTimer%dAusSeparatorStundeMinute"),
        E(pAusMinuteWert, "WxComboBoxTimersTimer%dAusMinuteWert"),
        E(pAusMinuteSekundeSeparator, "WxStaticTextTimersTimer%dAusMinuteSekundeSeparator"),
        E(pAusSekundeWert, "WxComboBoxTimersTimer%dAusSekundeWert"),
        E(pIntervallAvail, "WxCheckBoxTimersTimer%dIntervallAvail"),
        E(pIntervallEinDauer, "WxStaticTextTimersTimer%dIntervallEinDauer"),
        E(pIntervallEinDauerStundeWert, "WxComboBoxTimersTimer%dIntervallEinDauerStundeWert"),
        E(pIntervallEinDauerSeparatorStundeMinute, "WxStaticTextTimersTimer%dIntervallEinDauerSeparatorStundeMinute"),
        E(pIntervallEinDauerMinuteWert, "WxComboBoxTimersTimer%dIntervallEinDauerMinuteWert"),
        E(pIntervallEinDauerSeparatorMinuteSekunde, "WxStaticTextTimersTimer%dIntervallEinDauerSeparatorMinuteSekunde"),
        E(pIntervallEinDauerSekundeWert, "WxComboBoxTimersTimer%dIntervallEinDauerSekundeWert"),
        E(pIntervallEinPause, "WxStaticTextTimersTimer%dIntervallEinPause"),
        E(pIntervallEinPauseStundeWert, "WxComboBoxTimersTimer%dIntervallEinPauseStundeWert"),
        E(pIntervallEinPauseSeparatorStundeMinute, "WxStaticTextTimersTimer%dIntervallEinPauseSeparatorStundeMinute"),
        E(pIntervallEinPauseMinuteWert, "WxComboBoxTimersTimer%dIntervallEinPauseMinuteWert"),
        E(pIntervallEinPauseSeparatorMinuteSekunde, "WxStaticTextTimersTimer%dIntervallEinPauseSeparatorMinuteSekunde"),
        E(pIntervallEinPauseSekundeWert, "WxComboBoxTimersTimer%dIntervallEinPauseSekundeWert"),
        E(pPulsWert2, "WxComboBoxTimersTimer%dPulsWert"),
    };
    // One row per timer. The twelve columns follow idFields: on hour, minute and second, off hour,
    // minute and second, then interval on-duration and interval pause. Rows 1 to 4 are consecutive
    // except the jump in row 1, and rows 5 and 6 interleave, so the ids cannot be derived.
    const long ids[6][12] = {
        {1253, 1254, 1255, 1256, 1257, 1258, 1263, 1264, 1265, 1266, 1267, 1268},
        {1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1328, 1329, 1330},
        {1331, 1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339, 1340, 1341, 1342},
        {1343, 1344, 1345, 1346, 1347, 1348, 1349, 1350, 1351, 1352, 1353, 1354},
        {1723, 1725, 1726, 1736, 1737, 1738, 1751, 1752, 1753, 1757, 1758, 1759},
        {1730, 1731, 1732, 1742, 1743, 1744, 1765, 1766, 1767, 1772, 1773, 1774},
    };
    for (int n = 1; n <= 6; ++n) {
        const TimersBlock& t = frame->TimerList[n - 1];
        SCOPED_TRACE(n);
        CheckFields(t, fields, n);
        // Both pulse fields must point at one control, not at two controls with the same name.
        EXPECT_EQ(t.pPulsWert, t.pPulsWert2);
        ASSERT_NE(t.pGroupBox, nullptr);
        ASSERT_NE(t.pIntervallGroupBox, nullptr);
        EXPECT_EQ(t.pGroupBox->GetLabel(), wxString::Format(wxT("Timer%d"), n));
        // Every timer's interval box has the same label. Only its position inside that timer's
        // box, checked next, ties it to a timer.
        EXPECT_EQ(t.pIntervallGroupBox->GetLabel(), wxT("Intervallsteuerung"));
        // The interval box rectangle must lie wholly within the timer's group box rectangle.
        EXPECT_TRUE(t.pGroupBox->GetRect().Contains(t.pIntervallGroupBox->GetRect()));
        const std::pair<wxWindow*, long> idFields[12] = {
            {t.pEinStundeWert, t.lEinStundeWertId},
            {t.pEinMinuteWert, t.lEinMinuteWertId},
            {t.pEinSekundeWert, t.lEinSekundeWertId},
            {t.pAusStundeWert, t.lAusStundeWertId},
            {t.pAusMinuteWert, t.lAusMinuteWertId},
            {t.pAusSekundeWert, t.lAusSekundeWertId},
            {t.pIntervallEinDauerStundeWert, t.lIntervallEinDauerStundeWertId},
            {t.pIntervallEinDauerMinuteWert, t.lIntervallEinDauerMinuteWertId},
            {t.pIntervallEinDauerSekundeWert, t.lIntervallEinDauerSekundeWertId},
            {t.pIntervallEinPauseStundeWert, t.lIntervallEinPauseStundeWertId},
            {t.pIntervallEinPauseMinuteWert, t.lIntervallEinPauseMinuteWertId},
            {t.pIntervallEinPauseSekundeWert, t.lIntervallEinPauseSekundeWertId},
        };
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(idFields[i].second, ids[n - 1][i]) << "id field " << i;
            EXPECT_TRUE(IdOf(idFields[i].first, idFields[i].second));
        }
    }
    // Checks the list order for timer 5 against named frame members.
    EXPECT_EQ(frame->TimerList[4].pEinStundeWert, frame->WxComboBoxTimersTimer5EinStundeWert);
    EXPECT_EQ(frame->TimerList[4].pIntervallGroupBox, frame->WxStaticBoxTimersTimer5Intervallsteuerung);
}

// Twelve min/max combo box pairs with their expected names and ids. The first six are the dimmer
// min/max values of lights 1 to 6, and the rest are sensor calibration and alarm limits. The list
// order is checked index by index.
TEST_F(RecordsTest, MinMaxList) {
    // Expected names and ids for one pair, in the same order as the MinMaxBlock fields.
    const struct {
        const char* min;
        long minId;
        const char* max;
        long maxId;
    } pairs[12] = {
        {"WxComboBoxDimmerLicht1DimMinWert", 1249, "WxComboBoxDimmerLicht1DimMaxWert", 1250},
        {"WxComboBoxDimmerLicht2DimMinWert", 1459, "WxComboBoxDimmerLicht2DimMaxWert", 1460},
        {"WxComboBoxDimmerLicht3DimMinWert", 1499, "WxComboBoxDimmerLicht3DimMaxWert", 1500},
        {"WxComboBoxDimmerLicht4DimMinWert", 1529, "WxComboBoxDimmerLicht4DimMaxWert", 1530},
        {"WxComboBoxDimmerLicht5DimMinWert", 1560, "WxComboBoxDimmerLicht5DimMaxWert", 1561},
        {"WxComboBoxDimmerLicht6DimMinWert", 1590, "WxComboBoxDimmerLicht6DimMaxWert", 1591},
        {"WxComboBoxSensorenPhWertKalibrierungMinRefWert", 1159, "WxComboBoxSensorenPhWertKalibrierungMaxRefWert", 1160},
        {"WxComboBoxSensorenOptionKalibrierungMinRefWert", 1217, "WxComboBoxSensorenOptionKalibrierungMaxRefWert", 1218},
        {"WxComboBoxSensorenTemperaturAlarmLimitMinOKWert", 1136, "WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert", 1137},
        {"WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert", 1161, "WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert", 1162},
        {"WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert", 1170, "WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert", 1171},
        {"WxComboBoxSensorenOptionAlarmgrenzenMinOKWert", 1219, "WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert", 1220},
    };
    for (int i = 0; i < 12; ++i) {
        const MinMaxBlock& m = frame->MinMaxList[i];
        SCOPED_TRACE(i);
        // Both pointers are asserted before GetName is called. A null pointer ends the test
        // instead of crashing it.
        ASSERT_NE(m.pMin, nullptr);
        ASSERT_NE(m.pMax, nullptr);
        EXPECT_EQ(m.pMin->GetName(), wxString::FromAscii(pairs[i].min));
        EXPECT_EQ(m.pMax->GetName(), wxString::FromAscii(pairs[i].max));
        // The stored ids are compared with the expected numbers, and IdOf then checks that each
        // control really carries its id.
        EXPECT_EQ(m.lMinId, pairs[i].minId);
        EXPECT_EQ(m.lMaxId, pairs[i].maxId);
        EXPECT_TRUE(IdOf(m.pMin, m.lMinId));
        EXPECT_TRUE(IdOf(m.pMax, m.lMaxId));
    }
    // The two conductivity calibration boxes belong to no pair.
    for (const MinMaxBlock& m : frame->MinMaxList) {
        // Compared by pointer, so the check holds whatever those two boxes are named.
        EXPECT_NE(m.pMin, frame->WxComboBoxSensorenLeitwertKalibrierungRefMinWert);
        EXPECT_NE(m.pMax, frame->WxComboBoxSensorenLeitwertKalibrierungRefMaxWert);
    }
}
