// Records and tables the main window keeps besides its controls: one record
// per light, timer and min/max pair (filled once when the window is built),
// the cached numeric value lists, the status-page commands and the kinds of
// optional sensor.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

class wxCheckBox;
class wxComboBox;
class wxStaticBox;
class wxStaticText;

// The Dimmer-page controls of one light.
struct DimmersBlock {
    wxCheckBox* pAvail = nullptr;
    wxCheckBox* pOnAtWW = nullptr;
    wxCheckBox* pRunHoursReset = nullptr;
    wxCheckBox* pBurnReset = nullptr;
    wxStaticText* pMoonIntens = nullptr;
    wxComboBox* pMoonIntensWert = nullptr;
    wxStaticBox* pGroupBox = nullptr;
    wxStaticText* pEin = nullptr;
    wxComboBox* pEinStunde = nullptr;
    long lEinStundeId = 0;
    wxStaticText* pEinSeparator = nullptr;
    wxComboBox* pEinMinute = nullptr;
    long lEinMinuteId = 0;
    wxStaticText* pEinBis = nullptr;
    wxComboBox* pEinBisStunde = nullptr;
    long lEinBisStundeId = 0;
    wxStaticText* pEinBisSeparator = nullptr;
    wxComboBox* pEinBisMinute = nullptr;
    long lEinBisMinuteId = 0;
    wxCheckBox* pDimPhys = nullptr;
    wxCheckBox* pDimInvers = nullptr;
    wxCheckBox* pDimAvail = nullptr;
    wxStaticText* pDimON = nullptr;
    wxComboBox* pDimONWert = nullptr;
    wxStaticText* pDimMinMax = nullptr;
    wxComboBox* pDimMinWert = nullptr;
    wxComboBox* pDimMaxWert = nullptr;
    wxStaticText* pDimOF = nullptr;
    wxComboBox* pDimOFWert = nullptr;
    wxCheckBox* pPauseAvail = nullptr;
    wxStaticText* pLichtPause = nullptr;
    wxComboBox* pLichtPauseStunde = nullptr;
    long lLichtPauseStundeId = 0;
    wxStaticText* pLichtPauseSeparator = nullptr;
    wxComboBox* pLichtPauseMinute = nullptr;
    long lLichtPauseMinuteId = 0;
    wxStaticText* pLichtPauseBis = nullptr;
    wxComboBox* pLichtPauseBisStunde = nullptr;
    long lLichtPauseBisStundeId = 0;
    wxStaticText* pLichtPauseBisSeparator = nullptr;
    wxComboBox* pLichtPauseBisMinute = nullptr;
    long lLichtPauseBisMinuteId = 0;
    wxStaticText* pLichtPauseDimDauer = nullptr;
    wxComboBox* pLichtPauseDimDauerWert = nullptr;
    wxStaticText* pLichtPauseDimAuf = nullptr;
    wxComboBox* pLichtPauseDimAufWert = nullptr;
};

// The Timer-page controls of one timer; pPulsWert2 is pPulsWert again.
struct TimersBlock {
    wxCheckBox* pAvail = nullptr;
    wxCheckBox* pActiveOnMo = nullptr;
    wxCheckBox* pActiveOnDi = nullptr;
    wxCheckBox* pActiveOnMi = nullptr;
    wxCheckBox* pActiveOnDo = nullptr;
    wxCheckBox* pActiveOnFr = nullptr;
    wxCheckBox* pActiveOnSa = nullptr;
    wxCheckBox* pActiveOnSo = nullptr;
    wxCheckBox* pAsFeeding = nullptr;
    wxCheckBox* pHighAtDayOf = nullptr;
    wxStaticText* pPuls = nullptr;
    wxComboBox* pPulsWert = nullptr;
    wxStaticBox* pGroupBox = nullptr;
    wxStaticText* pEin = nullptr;
    wxComboBox* pEinStundeWert = nullptr;
    long lEinStundeWertId = 0;
    wxStaticText* pEinStundeMinuteSeparator = nullptr;
    wxComboBox* pEinMinuteWert = nullptr;
    long lEinMinuteWertId = 0;
    wxStaticText* pEinMinuteSekundeSeparator = nullptr;
    wxComboBox* pEinSekundeWert = nullptr;
    long lEinSekundeWertId = 0;
    wxStaticText* pAus = nullptr;
    wxComboBox* pAusStundeWert = nullptr;
    long lAusStundeWertId = 0;
    wxStaticText* pAusSeparatorStundeMinute = nullptr;
    wxComboBox* pAusMinuteWert = nullptr;
    long lAusMinuteWertId = 0;
    wxStaticText* pAusMinuteSekundeSeparator = nullptr;
    wxComboBox* pAusSekundeWert = nullptr;
    long lAusSekundeWertId = 0;
    wxCheckBox* pIntervallAvail = nullptr;
    wxStaticBox* pIntervallGroupBox = nullptr;
    wxStaticText* pIntervallEinDauer = nullptr;
    wxComboBox* pIntervallEinDauerStundeWert = nullptr;
    long lIntervallEinDauerStundeWertId = 0;
    wxStaticText* pIntervallEinDauerSeparatorStundeMinute = nullptr;
    wxComboBox* pIntervallEinDauerMinuteWert = nullptr;
    long lIntervallEinDauerMinuteWertId = 0;
    wxStaticText* pIntervallEinDauerSeparatorMinuteSekunde = nullptr;
    wxComboBox* pIntervallEinDauerSekundeWert = nullptr;
    long lIntervallEinDauerSekundeWertId = 0;
    wxStaticText* pIntervallEinPause = nullptr;
    wxComboBox* pIntervallEinPauseStundeWert = nullptr;
    long lIntervallEinPauseStundeWertId = 0;
    wxStaticText* pIntervallEinPauseSeparatorStundeMinute = nullptr;
    wxComboBox* pIntervallEinPauseMinuteWert = nullptr;
    long lIntervallEinPauseMinuteWertId = 0;
    wxStaticText* pIntervallEinPauseSeparatorMinuteSekunde = nullptr;
    wxComboBox* pIntervallEinPauseSekundeWert = nullptr;
    long lIntervallEinPauseSekundeWertId = 0;
    wxComboBox* pPulsWert2 = nullptr;
};

// A minimum and a maximum combo box that are kept in order.
struct MinMaxBlock {
    wxComboBox* pMin = nullptr;
    long lMinId = 0;
    wxComboBox* pMax = nullptr;
    long lMaxId = 0;
};

// One cached numeric value list; from, to and step all 0 mark a free slot.
struct NumTableBlock {
    float fFrom = 0;
    float fTo = 0;
    float fStep = 0;
    int iWidth = 0;
    int iDecimals = 0;
    wxArrayString Items;
};

// One status-page command: its text, the button's tool tip, the byte sent
// (0: handled in the program).
struct StatusCommandBlock {
    wxString sCmdName;
    wxString sCmdToolTip;
    long lCmdCode;
};

// One kind of optional sensor; an empty name ends the table.
struct OptionBlock {
    wxString sOptionName;
    wxString sOptionShort;
    wxString sOptionUnit;
};

// The pH sensor's position in the option table, which is also the
// controller's number for the kind (E2_OP_TYPE).
inline constexpr long kOptionPh = 1;
