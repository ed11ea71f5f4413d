// The main window's event table: every user action and the timer reach the
// window through it. Each entry binds one event type and one window id, by
// its name in Korvane-ControlFrm-Ids.h.
#include "Korvane-ControlFrm.h"

#include <wx/tglbtn.h>

// F shortens the frame's class name in the handlers below and in both binding macros.
#define F Korvane_ControlFrm

// One timer's bindings: six interval boxes, the interval switch, six on/off
// time boxes, the timer switch.
#define TIMER_BINDINGS(n)                                                                                        \
    EVT_TEXT(ID_WxComboBoxTimersTimer##n##IntervallEinPauseSekundeWert, F::WxComboBoxUpdatedValidateChoiceTimer) \
    EVT_TEXT(ID_WxComboBoxTimersTimer##n##IntervallEinPauseMinuteWert, F::WxComboBoxUpdatedValidateChoiceTimer)  \
    EVT_TEXT(ID_WxComboBoxTimersTimer##n##IntervallEinPauseStundeWert, F::WxComboBoxUpdatedValidateChoiceTimer)  \
    EVT_TEXT(ID_WxComboBoxTimersTimer##n##IntervallEinDauerSekundeWert, F::WxComboBoxUpdatedValidateChoiceTimer) \
    EVT_TEXT(ID_WxComboBoxTimersTimer##n##IntervallEinDauerMinuteWert, F::WxComboBoxUpdatedValidateChoiceTimer)  \
    EVT_TEXT(ID_WxComboBoxTimersTimer##n##IntervallEinDauerStundeWert, F::WxComboBoxUpdatedValidateChoiceTimer)  \
    EVT_CHECKBOX(ID_WxCheckBoxTimersTimer##n##IntervallAvail, F::WxCheckBoxTimersTimer##n##IntervallAvailClick)  \
    EVT_TEXT(ID_WxComboBoxTimersTimer##n##AusSekundeWert, F::WxComboBoxUpdatedValidateChoiceTimer)               \
    EVT_TEXT(ID_WxComboBoxTimersTimer##n##AusMinuteWert, F::WxComboBoxUpdatedValidateChoiceTimer)                \
    EVT_TEXT(ID_WxComboBoxTimersTimer##n##AusStundeWert, F::WxComboBoxUpdatedValidateChoiceTimer)                \
    EVT_TEXT(ID_WxComboBoxTimersTimer##n##EinSekundeWert, F::WxComboBoxUpdatedValidateChoiceTimer)               \
    EVT_TEXT(ID_WxComboBoxTimersTimer##n##EinMinuteWert, F::WxComboBoxUpdatedValidateChoiceTimer)                \
    EVT_TEXT(ID_WxComboBoxTimersTimer##n##EinStundeWert, F::WxComboBoxUpdatedValidateChoiceTimer)                \
    EVT_CHECKBOX(ID_WxCheckBoxTimersTimer##n##Avail, F::WxCheckBoxTimersTimer##n##AvailClick)

// One light's bindings: the pause time boxes, the pause switch, the dimmer
// min/max pair, the dimmer switch, the on-time boxes, the light switch.
#define LIGHT_BINDINGS(n)                                                                                \
    EVT_TEXT(ID_WxComboBoxDimmerLicht##n##LichtPauseBisMinute, F::WxComboBoxUpdatedValidateChoiceDimmer) \
    EVT_TEXT(ID_WxComboBoxDimmerLicht##n##LichtPauseBisStunde, F::WxComboBoxUpdatedValidateChoiceDimmer) \
    EVT_TEXT(ID_WxComboBoxDimmerLicht##n##LichtPauseMinute, F::WxComboBoxUpdatedValidateChoiceDimmer)    \
    EVT_TEXT(ID_WxComboBoxDimmerLicht##n##LichtPauseStunde, F::WxComboBoxUpdatedValidateChoiceDimmer)    \
    EVT_CHECKBOX(ID_WxCheckBoxDimmerLicht##n##PauseAvail, F::WxCheckBoxDimmerLicht##n##LichtPauseClick)  \
    EVT_TEXT(ID_WxComboBoxDimmerLicht##n##DimMaxWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)     \
    EVT_TEXT(ID_WxComboBoxDimmerLicht##n##DimMinWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)     \
    EVT_CHECKBOX(ID_WxCheckBoxDimmerLicht##n##DimAvail, F::WxCheckBoxDimmerLicht##n##DimBarClick)        \
    EVT_TEXT(ID_WxComboBoxDimmerLicht##n##EinBisMinute, F::WxComboBoxUpdatedValidateChoiceDimmer)        \
    EVT_TEXT(ID_WxComboBoxDimmerLicht##n##EinBisStunde, F::WxComboBoxUpdatedValidateChoiceDimmer)        \
    EVT_TEXT(ID_WxComboBoxDimmerLicht##n##EinMinute, F::WxComboBoxUpdatedValidateChoiceDimmer)           \
    EVT_TEXT(ID_WxComboBoxDimmerLicht##n##EinStunde, F::WxComboBoxUpdatedValidateChoiceDimmer)           \
    EVT_CHECKBOX(ID_wxCheckBoxDimmerLicht##n##Avail, F::wxCheckBoxDimmerLicht##n##AvailClick)

// Many ids share one handler (all timer boxes go to WxComboBoxUpdatedValidateChoiceTimer; the
// dimmer min/max pairs and the Sensoren limits go to WxComboBoxUpdatedValidateChoiceMinMaxTable),
// so such a handler must tell its source by the event's id. The switches get handlers of their own
// through token pasting: TIMER_BINDINGS(3) binds ID_WxCheckBoxTimersTimer3Avail to
// F::WxCheckBoxTimersTimer3AvailClick. The light switch is spelled with a lower-case "wx", in the
// id as in the handler and as in kLight, and a rename must keep it. EVT_TEXT also fires when code
// sets a box's text with SetValue, not only on typing.
BEGIN_EVENT_TABLE(Korvane_ControlFrm, wxFrame)
    // Frame and About page
    EVT_CLOSE(F::OnClose)
    EVT_TIMER(ID_WxTimerMain, F::WxTimerMainTimer)
    EVT_HYPERLINK(ID_WxHyperLinkCtrlAbouteMail, F::WxHyperLinkCtrlAbouteMailHyperLink)

    // Setup page
    EVT_CHECKBOX(ID_WxCheckBoxSetupPICEinstellungenAutoDayLight, F::WxCheckBoxSetupPICEinstellungenAutoDayLightClick)
    EVT_TOGGLEBUTTON(ID_WxToggleButtonSetupPCInterfaceComPortUSBIP, F::WxToggleButtonSetupPCInterfaceComPortUSBIPClick)
    EVT_BUTTON(ID_WxButtonSetupPCInterfaceComPortAutoSet, F::WxButtonSetupPCInterfaceComPortAutoSetClick)
    EVT_TEXT(ID_WxComboBoxSetupPCInterfaceComPortWert, F::WxComboBoxSetupPCInterfaceComPortWertUpdated)
    EVT_BUTTON(ID_WxButtonSetupPICKommunikationLoadConfig, F::WxButtonSetupPICKommunikationLoadConfigClick)
    EVT_BUTTON(ID_WxButtonSetupPICKommunikationSaveConfig, F::WxButtonSetupPICKommunikationSaveConfigClick)
    EVT_BUTTON(ID_WxButtonSetupPICKommunikationWriteConfig, F::WxButtonSetupPICKommunikationWriteConfigClick)
    EVT_BUTTON(ID_WxButtonSetupPICKommunikationReadConfig, F::WxButtonSetupPICKommunikationReadConfigClick)
    EVT_BUTTON(ID_WxButtonSetupPICKommunikationTimeSet, F::WxButtonSetupPICKommunikationTimeSetClick)
    EVT_TEXT(ID_WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, F::WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWertUpdated)
    EVT_TEXT(ID_WxComboBoxSetupPICKommunikationCfgCommTimerOutWert, F::WxComboBoxSetupPICKommunikationCfgCommTimerOutWertUpdated)
    EVT_BUTTON(ID_WxButtonSetupPICKommunikationKennungWert, F::WxButtonSetupPICKommunikationKennungWertClick)
    EVT_TEXT(ID_WxComboBoxSetupPICKommunikationTimeSetFunction, F::WxComboBoxSetupPICKommunikationTimeSetFunctionUpdated)
    EVT_CHECKBOX(ID_WxCheckBoxSetupPICHardwareMondLichtOldStyle, F::WxCheckBoxSetupPICHardwareMondLichtClick)
    EVT_TEXT(ID_WxComboBoxSetupPICHardwareOptionName, F::WxComboBoxSetupPICHardwareOptionNameUpdated)
    EVT_CHECKBOX(ID_WxCheckBoxSetupPICHardwareOP, F::WxCheckBoxSetupPICHardwareOptionClick)
    EVT_CHECKBOX(ID_WxCheckBoxSetupPICHardwareLW, F::WxCheckBoxSetupPICHardwareLWClick)
    EVT_CHECKBOX(ID_WxCheckBoxSetupPICHardwarePH, F::WxCheckBoxSetupPICHardwarePHClick)
    EVT_CHECKBOX(ID_WxCheckBoxSetupPICHardwareTwoHeaters, F::WxCheckBoxSetupPICHardwareTwoHeatersClick)
    EVT_BUTTON(ID_WxButtonSetupPICApplicationsControlTempKalibExec, F::WxButtonSetupPICApplicationsControlTempKalibExecClick)
    EVT_CHECKBOX(ID_WxCheckBoxSetupPICApplicationsControlDimValsAsProzent, F::WxCheckBoxSetupPICApplicationsControlSetDimValsAsProzentClick)
    EVT_CHECKBOX(ID_WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm, F::WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarmClick)

    // Protokoll page
    EVT_BUTTON(ID_WxButtonProtokollReset, F::WxButtonProtokollResetClick)
    EVT_BUTTON(ID_WxButtonProtokollClear, F::WxButtonProtokollClearClick)
    EVT_TOGGLEBUTTON(ID_WxToggleButtonProtokollEdit, F::WxToggleButtonProtokollEditClick)
    EVT_BUTTON(ID_WxButtonProtokollLoad, F::WxButtonProtokollLoadClick)
    EVT_BUTTON(ID_WxButtonProtokollSave, F::WxButtonProtokollSaveClick)
    EVT_BUTTON(ID_WxButtonProtokollRead, F::WxButtonProtokollReadClick)

    // Schalter page: the switching event of each socket, strip 3 socket 4 first
    EVT_TEXT(ID_WxComboBoxSchalterSchaltleiste3Steckdose4SchaltEventWert, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(ID_WxComboBoxSchalterSchaltleiste3Steckdose3SchaltEventWert, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(ID_WxComboBoxSchalterSchaltleiste3Steckdose2SchaltEventWert, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(ID_WxComboBoxSchalterSchaltleiste3Steckdose1SchaltEventWert, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(ID_WxComboBoxSchalterSchaltleiste2Steckdose4SchaltEventWert, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(ID_WxComboBoxSchalterSchaltleiste2Steckdose3SchaltEventWert, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(ID_WxComboBoxSchalterSchaltleiste2Steckdose2SchaltEventWert, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(ID_WxComboBoxSchalterSchaltleiste2Steckdose1SchaltEventWert, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(ID_WxComboBoxSchalterSchaltleiste1Steckdose4SchaltEventWert, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(ID_WxComboBoxSchalterSchaltleiste1Steckdose3SchaltEventWert, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(ID_WxComboBoxSchalterSchaltleiste1Steckdose2SchaltEventWert, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)
    EVT_TEXT(ID_WxComboBoxSchalterSchaltleiste1Steckdose1SchaltEventWert, F::WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated)

    // Timer page, timer 6 first
    TIMER_BINDINGS(6)
    TIMER_BINDINGS(5)
    TIMER_BINDINGS(4)
    TIMER_BINDINGS(3)
    TIMER_BINDINGS(2)
    TIMER_BINDINGS(1)

    // Stroemung page (no tab, but its controls still report)
    EVT_CHECKBOX(ID_WxCheckBoxStreamOptionsStormCycleOn, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_TEXT(ID_WxComboBoxStreamOptionsModusWert, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(ID_WxCheckBoxStreamPumpControlFlowRandom, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(ID_WxCheckBoxStreamWaveControlInvers, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(ID_WxCheckBoxStreamWaveControlOn, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(ID_WxCheckBoxStreamPumpControlPump4Enable, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(ID_WxCheckBoxStreamPumpControlPump3Enable, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(ID_WxCheckBoxStreamPumpControlPump2Enable, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)
    EVT_CHECKBOX(ID_WxCheckBoxStreamPumpControlPump1Enable, F::WxCheckBoxStreamPumpControlUpdateDisplayEvent)

    // Dimmer page, light 6 first
    LIGHT_BINDINGS(6)
    LIGHT_BINDINGS(5)
    LIGHT_BINDINGS(4)
    LIGHT_BINDINGS(3)
    LIGHT_BINDINGS(2)
    LIGHT_BINDINGS(1)

    // Sensoren page: alarm limits and calibration references
    EVT_TEXT(ID_WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(ID_WxComboBoxSensorenOptionAlarmgrenzenMinOKWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(ID_WxComboBoxSensorenOptionKalibrierungMaxRefWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(ID_WxComboBoxSensorenOptionKalibrierungMinRefWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(ID_WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(ID_WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(ID_WxComboBoxSensorenLeitwertKalibrierungRefMaxWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(ID_WxComboBoxSensorenLeitwertKalibrierungRefMinWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(ID_WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(ID_WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(ID_WxComboBoxSensorenPhWertKalibrierungMaxRefWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(ID_WxComboBoxSensorenPhWertKalibrierungMinRefWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(ID_WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)
    EVT_TEXT(ID_WxComboBoxSensorenTemperaturAlarmLimitMinOKWert, F::WxComboBoxUpdatedValidateChoiceMinMaxTable)

    // Status page: light buttons, socket buttons, the command box
    EVT_BUTTON(ID_WxButtonStatusDimmerLicht6, F::WxButtonStatusLichtClick)
    EVT_BUTTON(ID_WxButtonStatusDimmerLicht5, F::WxButtonStatusLichtClick)
    EVT_BUTTON(ID_WxButtonStatusDimmerLicht4, F::WxButtonStatusLichtClick)
    EVT_BUTTON(ID_WxButtonStatusDimmerLicht3, F::WxButtonStatusLichtClick)
    EVT_BUTTON(ID_WxButtonStatusDimmerLicht2, F::WxButtonStatusLichtClick)
    EVT_BUTTON(ID_WxButtonStatusDimmerLicht1, F::WxButtonStatusLichtClick)
    EVT_BUTTON(ID_WxButtonStatusSchaltleiste3Dose4, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(ID_WxButtonStatusSchaltleiste3Dose3, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(ID_WxButtonStatusSchaltleiste3Dose2, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(ID_WxButtonStatusSchaltleiste3Dose1, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(ID_WxButtonStatusSchaltleiste2Dose4, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(ID_WxButtonStatusSchaltleiste2Dose3, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(ID_WxButtonStatusSchaltleiste2Dose2, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(ID_WxButtonStatusSchaltleiste2Dose1, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(ID_WxButtonStatusSchaltleiste1Dose4, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(ID_WxButtonStatusSchaltleiste1Dose3, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(ID_WxButtonStatusSchaltleiste1Dose2, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_BUTTON(ID_WxButtonStatusSchaltleiste1Dose1, F::WxButtonStatusSchaltleisteDoseClick)
    EVT_TEXT(ID_WxComboBoxStatusSignaleCommandChoice, F::WxComboBoxStatusSignaleCommandUpdated)
    EVT_BUTTON(ID_WxButtonStatusSignaleCommandExec, F::WxButtonStatusSignaleStatusUpdateClick)
END_EVENT_TABLE()
