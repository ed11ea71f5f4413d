// Rows of the Dimmer, Timer and Schalter pages. Each light, timer and socket
// uses the parameters of the first one, moved on by its number.
#include "E2WalkRows.h"
#include "Korvane-ControlFrm.h"
#include "link/Korvane-E2Names.h"

namespace e2walk {

namespace {
// Distance between the parameters of two neighbouring lights. Light index n reads each light-1
// parameter plus n times this, so index 2 reads E2_LIGHT1_ENHANSTAT plus twice the distance.
const long kLightSlots = E2_LIGHT2_START - E2_LIGHT1_START;
// The same distance for timers, used by TimerRows.
const long kTimerSlots = E2_TIMER2_START - E2_TIMER1_START;
} // namespace

// Builds the rows of one light by index from 0. The index must lie inside DimmerList, as nothing
// here checks it. The two reset boxes are ShowUnticked, so showing leaves them unticked whatever
// bit 3 or 4 holds, while saving still writes their state. The times use 30-second units: 07:30 is
// 27000 seconds, stored as 900.
Rows LightRows(Korvane_ControlFrm& f, int light) {
    const DimmersBlock& d = f.DimmerList[light];
    const long o = kLightSlots * light;
    const long stat = E2_LIGHT1_ENHANSTAT + o;
    return {
        Bit(d.pAvail, stat, 7),
        Bit(d.pOnAtWW, stat, 2),
        Bit(d.pBurnReset, stat, 3, Direction::ShowUnticked),
        Bit(d.pRunHoursReset, stat, 4, Direction::ShowUnticked),
        Bit(d.pDimPhys, stat, 0),
        Bit(d.pDimInvers, stat, 1),
        Bit(d.pDimAvail, stat, 6),
        Bit(d.pPauseAvail, stat, 5),
        // 12-bit times in 30-second units, their high bits in a nibble
        Clock(30, d.pEinStunde, d.pEinMinute, nullptr, F(E2_LIGHT1_START + o), F(E2_LIGHT1_HIGH + o, 0, 15)),
        Clock(30, d.pEinBisStunde, d.pEinBisMinute, nullptr, F(E2_LIGHT1_STOP + o), F(E2_LIGHT1_HIGH + o, 4, 15)),
        Text(Conv::Level, d.pDimMinWert, F(E2_LIGHT1_DIMIN + o)),
        Text(Conv::Level, d.pDimMaxWert, F(E2_LIGHT1_DIMAX + o)),
        Text(Conv::Byte, d.pDimONWert, F(E2_LIGHT1_DIMDUON + o)),
        Text(Conv::Byte, d.pDimOFWert, F(E2_LIGHT1_DIMDUOF + o)),
        Clock(30, d.pLichtPauseStunde, d.pLichtPauseMinute, nullptr, F(E2_LIGHT1_PAUSESTART + o),
              F(E2_LIGHT1_PAUSEHIGH + o, 0, 15)),
        Clock(30, d.pLichtPauseBisStunde, d.pLichtPauseBisMinute, nullptr, F(E2_LIGHT1_PAUSESTOP + o),
              F(E2_LIGHT1_PAUSEHIGH + o, 4, 15)),
        Text(Conv::Byte, d.pLichtPauseDimDauerWert, F(E2_LIGHT1_PAUSEDIMDUR + o)),
        Text(Conv::Level, d.pLichtPauseDimAufWert, F(E2_LIGHT1_PAUSEDIMVAL + o)),
        Text(Conv::Level, d.pMoonIntensWert, F(E2_LIGHT1_MOONINTENS + o)),
        // one burn-in time on the Setup page for all lights
        SaveOnly(Text(Conv::Byte, f.WxComboBoxSetupPICEinstellungenLichtBurnHoursWert, F(E2_LIGHT1_BURNVAL + o))),
    };
}

// Builds the rows of one timer. Switch times count seconds: the status bit is the low field and
// the word sits above it, so 01:00:01 (3601 seconds) stores bit 1 and the word 1800. Monday to
// Saturday use bits 1 to 6 of the weekly value and Sunday bit 0. The pulse value uses bits 0 to 2
// of the status value.
Rows TimerRows(Korvane_ControlFrm& f, int timer) {
    const TimersBlock& t = f.TimerList[timer];
    const long o = kTimerSlots * timer;
    const long stat = E2_TIMER1_ENHANSTAT + o;
    const long week = E2_TIMER1_WEEKLY + o;
    const long word = 0xFFFF;
    return {
        Text(Conv::Number, t.pPulsWert, F(stat, 0, 7)),
        Bit(t.pAvail, stat, 7),
        Bit(t.pIntervallAvail, stat, 6),
        // 2-second units, the odd second in a status bit
        Clock(1, t.pEinStundeWert, t.pEinMinuteWert, t.pEinSekundeWert, F(stat, 4, 1), F(E2_TIMER1_START + o, 0, word)),
        Clock(1, t.pAusStundeWert, t.pAusMinuteWert, t.pAusSekundeWert, F(stat, 5, 1), F(E2_TIMER1_STOP + o, 0, word)),
        Bit(t.pActiveOnMo, week, 1),
        Bit(t.pActiveOnDi, week, 2),
        Bit(t.pActiveOnMi, week, 3),
        Bit(t.pActiveOnDo, week, 4),
        Bit(t.pActiveOnFr, week, 5),
        Bit(t.pActiveOnSa, week, 6),
        Bit(t.pActiveOnSo, week, 0),
        Bit(t.pHighAtDayOf, week, 7),
        Bit(t.pAsFeeding, stat, 3),
        Clock(1, t.pIntervallEinDauerStundeWert, t.pIntervallEinDauerMinuteWert, t.pIntervallEinDauerSekundeWert,
              F(E2_TIMER1_INTERVALL_ON + o, 0, word)),
        Clock(1, t.pIntervallEinPauseStundeWert, t.pIntervallEinPauseMinuteWert, t.pIntervallEinPauseSekundeWert,
              F(E2_TIMER1_INTERVALL_OF + o, 0, word)),
    };
}

// Each socket has one event parameter, following the one before, rather than a block moved by a
// slot distance. Bits 0 to 4 hold the event, bit 5 the feed-pause box and bits 6 and 7 the action.
// The invert bit is bit socket of E2_SOCKINVERT, whose bits 12 to 15 SystemRows uses for the
// optional inputs. Within one save both tables OR into that value after its first write clears it.
Rows SocketRows(Korvane_ControlFrm& f, int socket) {
    const Korvane_ControlFrm::SwitchesBlock& s = f.SwitchList[socket];
    const long event = E2_SWSOCK_1_1 + socket;
    return {
        Text(Conv::Select, s.pSchaltEventWert, F(event, 0, 31)),
        Text(Conv::Select, s.pWWAktionWert, F(event, 6, 3)),
        Bit(s.pFutterpauseAus, event, 5),
        // one bit per socket in a shared value
        Bit(s.pInvers, E2_SOCKINVERT, socket),
    };
}

} // namespace e2walk
