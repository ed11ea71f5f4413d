// The main window: one frame with a notebook of nine pages (the fourth,
// "Strömung", is taken out again after the build), a status bar and the main
// timer. Positions and sizes are fixed; nothing is laid out by sizers.
//
// How the pages are built: CreateGUIControls creates each page panel (child
// of WxNotebookMain, id and tab title from its page table), adds it to the
// notebook and then calls that page's builder, CreatePage<Name>(wxPanel* page).
// A builder creates all controls of its page with `page` as their parent, in
// the page's client coordinates, and stores each in the member named like the
// control (declared in that page's block below). The helpers of LayoutKit.h
// create controls from one line of values, with the texts translated.
// Each builder lives in its own file, app/Korvane-ControlFrm-<Name>.cpp.
#pragma once
#include <wx/wx.h>

#include "Korvane-ControlRecords.h"

class Korvane_Interface;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxFileDialog;
class wxHyperlinkCtrl;
class wxNotebook;
class wxPanel;
class wxStaticBitmap;
class wxStaticBox;
class wxStaticText;
class wxStatusBar;
class wxTextCtrl;
class wxTimer;
class wxToggleButton;

#define KORVANE_FRAME_STYLE (wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX)

// How the main window is built. The program uses the defaults; tests build
// the layout alone and give the program folder.
struct Korvane_ControlFrmOptions {
    bool bStartUp = true; // false: stop after the layout, before any text changes
    wxString sAppDir;     // empty: the folder of the executable
};

class Korvane_ControlFrm : public wxFrame {
public:
    using BuildOptions = Korvane_ControlFrmOptions;

    Korvane_ControlFrm(wxWindow* parent, wxWindowID id = 1,
                       const wxString& title = wxT("Korvane-Control"),
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = KORVANE_FRAME_STYLE, const BuildOptions& options = BuildOptions());
    ~Korvane_ControlFrm() override;

    void OnClose(wxCloseEvent& event);

    // One light's status-page controls.
    struct StatusDimmerBlock {
        wxButton* pButton = nullptr;
        long lButtonId = 0;
        wxString sName;
        wxStaticBox* pGroupBox = nullptr;
        wxStaticText* pRunHours = nullptr;
        wxStaticText* pRunHoursEinheit = nullptr;
        wxStaticText* pDim = nullptr;
        wxStaticText* pDimAnz = nullptr;
        wxStaticText* pDimEinheit = nullptr;
        wxStaticText* pDimStat = nullptr;
        wxStaticText* pEinbrennen = nullptr;
        wxStaticText* pEinbrennenStunden = nullptr;
        wxStaticText* pEinbrennenStundenEinheit = nullptr;
        wxStaticText* pPause = nullptr;
    };

    // One socket's controls.
    struct SwitchesBlock {
        wxButton* pButton = nullptr;
        long lButtonId = 0;
        wxButton* pLabel = nullptr;
        wxString sName;
        wxStaticBox* pGroupBox = nullptr;
        wxComboBox* pSchaltEventWert = nullptr;
        long lSchaltEventWertId = 0;
        wxComboBox* pWWAktionWert = nullptr;
        wxCheckBox* pFutterpauseAus = nullptr;
        wxCheckBox* pInvers = nullptr;
    };

    // One program setting: its value, key and default text.
    struct IniValuesBlock {
        wxString* pValue;
        wxString sName;
        wxString sDefault;
    };

    // The first step of the start-up sequence: protocol object, version texts
    // and the control records.
    void CreateObjectLists();

    Korvane_Interface* pInterface = nullptr;
    wxStaticBitmap* pStatusBitmap = nullptr;
    StatusCommandBlock* pCommandTable = nullptr;
    NumTableBlock NumTables[19];
    wxArrayString ArrayTables[7];
    long lDimScale = 0;
    MinMaxBlock MinMaxList[12];
    OptionBlock* pOptionTable = nullptr;
    long lOptionAnz = 0;
    bool bFirstRead = false;
    wxString sProgIniFile;
    wxString sAppDir;
    wxString sDataFilePrefix;
    StatusDimmerBlock StatusDimmerList[6];
    DimmersBlock DimmerList[6];
    TimersBlock TimerList[6];
    SwitchesBlock SwitchList[12];
    wxString sTimeSplitHH, sTimeSplitMM, sTimeSplitSS;
    wxString sIniValues[9];
    IniValuesBlock* pIniValues = nullptr;

    // Frame-level objects, newest first.
    wxFileDialog* WxSaveFileDialog = nullptr;
    wxTimer* WxTimerMain = nullptr;
    wxFileDialog* WxOpenFileDialog = nullptr;
    wxStaticText* WxStaticTextMain = nullptr;

    // About page controls
    wxStaticBox* WxStaticBoxAbout = nullptr;
    wxStaticText* WxStaticTextAboutAppName = nullptr;
    wxStaticText* WxStaticTextAboutBy = nullptr;
    wxStaticText* WxStaticTextAboutAuthor = nullptr;
    wxStaticText* WxStaticTextAboutCopyRight = nullptr;
    wxTextCtrl* WxMemoAboutDisclaimer = nullptr;
    wxHyperlinkCtrl* WxHyperLinkCtrlAbouteMail = nullptr;
    wxStaticText* WxStaticTextAboutVersion = nullptr;
    // end About page controls
    // Setup page controls
    // (the frame hides these two right after the build, so they are declared here)
    wxComboBox* WxComboBoxSetupPICApplicationsControlTempKalibWert = nullptr;
    wxButton* WxButtonSetupPICApplicationsControlTempKalibExec = nullptr;
    // end Setup page controls
    // Protokoll page controls
    wxStaticBox* WxStaticBoxProtokollOptionen = nullptr;
    wxButton* WxButtonProtokollRead = nullptr;
    wxButton* WxButtonProtokollSave = nullptr;
    wxButton* WxButtonProtokollLoad = nullptr;
    wxToggleButton* WxToggleButtonProtokollEdit = nullptr;
    wxButton* WxButtonProtokollClear = nullptr;
    wxButton* WxButtonProtokollReset = nullptr;
    wxComboBox* WxComboBoxProtokollResetItem = nullptr;
    wxStaticText* WxStaticTextProtokollOptionenAnzahlDatenSetsWert = nullptr;
    wxStaticText* WxStaticTextProtokollOptionenAnzahlDatenSets = nullptr;
    wxStaticText* WxStaticTextProtokollOptionenAnzahlDatenMaxAnz = nullptr;
    wxTextCtrl* WxMemoProtokollText = nullptr;
    // end Protokoll page controls
    // Schalter page controls
    wxStaticBox* WxStaticBoxSchalterSchaltleiste1 = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste1Steckdose1 = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste1Steckdose1SchaltEvent = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste1Steckdose1SchaltEventWert = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste1Steckdose1WWAktion = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste1Steckdose1WWAktionWert = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste1Steckdose1Invers = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste1Steckdose1FutterpauseAus = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste1Steckdose2 = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste1Steckdose2SchaltEvent = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste1Steckdose2SchaltEventWert = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste1Steckdose2WWAktion = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste1Steckdose2WWAktionWert = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste1Steckdose2Invers = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste1Steckdose2FutterpauseAus = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste1Steckdose3 = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste1Steckdose3SchaltEvent = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste1Steckdose3SchaltEventWert = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste1Steckdose3WWAktion = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste1Steckdose3WWAktionWert = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste1Steckdose3Invers = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste1Steckdose3FutterpauseAus = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste1Steckdose4 = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste1Steckdose4SchaltEvent = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste1Steckdose4SchaltEventWert = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste1Steckdose4WWAktion = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste1Steckdose4WWAktionWert = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste1Steckdose4Invers = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste1Steckdose4FutterpauseAus = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste2 = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste2Steckdose1 = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste2Steckdose1SchaltEvent = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste2Steckdose1SchaltEventWert = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste2Steckdose1WWAktion = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste2Steckdose1WWAktionWert = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste2Steckdose1Invers = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste2Steckdose1FutterpauseAus = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste2Steckdose2 = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste2Steckdose2SchaltEvent = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste2Steckdose2SchaltEventWert = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste2Steckdose2WWAktion = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste2Steckdose2WWAktionWert = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste2Steckdose2Invers = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste2Steckdose2FutterpauseAus = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste2Steckdose3 = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste2Steckdose3SchaltEvent = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste2Steckdose3SchaltEventWert = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste2Steckdose3WWAktion = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste2Steckdose3WWAktionWert = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste2Steckdose3Invers = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste2Steckdose3FutterpauseAus = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste2Steckdose4 = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste2Steckdose4SchaltEvent = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste2Steckdose4SchaltEventWert = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste2Steckdose4WWAktion = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste2Steckdose4WWAktionWert = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste2Steckdose4Invers = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste2Steckdose4FutterpauseAus = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste3 = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste3Steckdose1 = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste3Steckdose1SchaltEvent = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste3Steckdose1SchaltEventWert = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste3Steckdose1WWAktion = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste3Steckdose1WWAktionWert = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste3Steckdose1Invers = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste3Steckdose1FutterpauseAus = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste3Steckdose2 = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste3Steckdose2SchaltEvent = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste3Steckdose2SchaltEventWert = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste3Steckdose2WWAktion = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste3Steckdose2WWAktionWert = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste3Steckdose2Invers = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste3Steckdose2FutterpauseAus = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste3Steckdose3 = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste3Steckdose3SchaltEvent = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste3Steckdose3SchaltEventWert = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste3Steckdose3WWAktion = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste3Steckdose3WWAktionWert = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste3Steckdose3Invers = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste3Steckdose3FutterpauseAus = nullptr;
    wxStaticBox* WxStaticBoxSchalterSchaltleiste3Steckdose4 = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste3Steckdose4SchaltEvent = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste3Steckdose4SchaltEventWert = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste3Steckdose4WWAktion = nullptr;
    wxComboBox* WxComboBoxSchalterSchaltleiste3Steckdose4WWAktionWert = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste3Steckdose4Invers = nullptr;
    wxCheckBox* WxCheckBoxSchalterSchaltleiste3Steckdose4FutterpauseAus = nullptr;
    // end Schalter page controls
    // Timer page controls
    // end Timer page controls
    // Stroemung page controls
    wxStaticBox* WxStaticBoxStreamPumpenleistung = nullptr;
    wxStaticBox* WxStaticBoxStreamWaveControl = nullptr;
    wxStaticBox* WxStaticBoxStreamOptions = nullptr;
    wxStaticBox* WxStaticBoxStreamPumpControlPump1 = nullptr;
    wxStaticBox* WxStaticBoxStreamPumpControlPump2 = nullptr;
    wxStaticBox* WxStaticBoxStreamPumpControlPump3 = nullptr;
    wxStaticBox* WxStaticBoxStreamPumpControlPump4 = nullptr;
    wxStaticBox* WxStaticBoxStreamPumpControl = nullptr;
    wxCheckBox* WxCheckBoxStreamPumpControlPump1Enable = nullptr;
    wxCheckBox* WxCheckBoxStreamPumpControlPump2Enable = nullptr;
    wxCheckBox* WxCheckBoxStreamPumpControlPump3Enable = nullptr;
    wxCheckBox* WxCheckBoxStreamPumpControlPump4Enable = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlPump1Power1Wert = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlPump2Power1Wert = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlPump3Power1Wert = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlPump4Power1Wert = nullptr;
    wxStaticText* WxComboBoxStreamPumpControlPump1Power1Text = nullptr;
    wxStaticText* WxComboBoxStreamPumpControlPump2Power1Text = nullptr;
    wxStaticText* WxComboBoxStreamPumpControlPump3Power1Text = nullptr;
    wxStaticText* WxComboBoxStreamPumpControlPump4Power1Text = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlPump1Power2Wert = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlPump2Power2Wert = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlPump3Power2Wert = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlPump4Power2Wert = nullptr;
    wxStaticText* WxComboBoxStreamPumpControlPump1Power2Text = nullptr;
    wxStaticText* WxComboBoxStreamPumpControlPump2Power2Text = nullptr;
    wxStaticText* WxComboBoxStreamPumpControlPump3Power2Text = nullptr;
    wxStaticText* WxComboBoxStreamPumpControlPump4Power2Text = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlFlowZeitWert = nullptr;
    wxCheckBox* WxCheckBoxStreamPumpControlFlowRandom = nullptr;
    wxStaticText* WxStaticTextStreamPumpControlFlowZeitText = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlFlowRampZeitWert = nullptr;
    wxStaticText* WxStaticTextStreamPumpControlFlowRampZeitText = nullptr;
    wxCheckBox* WxCheckBoxStreamWaveControlOn = nullptr;
    wxCheckBox* WxCheckBoxStreamWaveControlInvers = nullptr;
    wxComboBox* WxComboBoxStreamWaveControlZeitWert = nullptr;
    wxStaticText* WxStaticTextStreamWaveControlZeitText = nullptr;
    wxComboBox* WxComboBoxStreamOptionsModusWert = nullptr;
    wxStaticText* WxStaticTextStreamOptionsModusText = nullptr;
    wxCheckBox* WxCheckBoxStreamOptionsNightMode = nullptr;
    wxCheckBox* WxCheckBoxStreamOptionsMinFlow4OffPumps = nullptr;
    wxComboBox* WxComboBoxStreamOptionsStormCycleDaysWert = nullptr;
    wxComboBox* WxComboBoxStreamOptionsStormCycleHoursWert = nullptr;
    wxCheckBox* WxCheckBoxStreamOptionsStormCycleOn = nullptr;
    wxStaticText* WxStaticTextStreamOptionsStormCycleDaysText = nullptr;
    wxStaticText* WxStaticTextStreamOptionsStormCycleHoursText = nullptr;
    wxComboBox* WxComboBoxStreamOptionsIntervallStundenWert = nullptr;
    wxComboBox* WxComboBoxStreamOptionsIntervallMinutenWert = nullptr;
    wxStaticText* WxStaticTextStreamOptionsIntervallDelim = nullptr;
    wxStaticText* WxStaticTextStreamOptionsIntervallText = nullptr;
    wxComboBox* WxComboBoxStreamOptionsSequencialSecondsWert = nullptr;
    wxStaticText* WxStaticTextStreamOptionsSequencialSecondsText = nullptr;
    // end Stroemung page controls
    // Dimmer page controls
    // end Dimmer page controls
    // Sensoren page controls
    // end Sensoren page controls
    // Status page controls
    wxStaticBox* WxStaticBoxStatusMesswerte = nullptr;
    wxStaticBox* WxStaticBoxStatusSchaltleiste1 = nullptr;
    wxStaticBox* WxStaticBoxStatusSchaltleiste2 = nullptr;
    wxStaticBox* WxStaticBoxStatusSchaltleiste3 = nullptr;
    wxStaticBox* WxStaticBoxStatusEingaenge = nullptr;
    wxStaticBox* WxStaticBoxStatusSignale = nullptr;
    wxStaticBox* WxStaticBoxStatusKommando = nullptr;
    wxStaticBox* WxStaticBoxStatusLichtDimmer = nullptr;
    wxStaticBox* WxStaticBoxStatusMondstatus = nullptr;
    wxStaticText* WxStaticTextStatusMesswerteZeit = nullptr;
    wxStaticText* WxStaticTextStatusMesswerteDatum = nullptr;
    wxStaticText* WxStaticTextStatusMesswerteTe = nullptr;
    wxStaticText* WxStaticTextStatusMesswerteTeWert = nullptr;
    wxStaticText* WxStaticTextStatusMesswerteTeEinheit = nullptr;
    wxStaticText* WxStaticTextStatusMesswertePh = nullptr;
    wxStaticText* WxStaticTextStatusMesswertePhWert = nullptr;
    wxStaticText* WxStaticTextStatusMesswertePhEinheit = nullptr;
    wxStaticText* WxStaticTextStatusMesswerteLw = nullptr;
    wxStaticText* WxStaticTextStatusMesswerteLwWert = nullptr;
    wxStaticText* WxStaticTextStatusMesswerteLwEinheit = nullptr;
    wxStaticText* WxStaticTextStatusMesswerteOp = nullptr;
    wxStaticText* WxStaticTextStatusMesswerteOpWert = nullptr;
    wxStaticText* WxStaticTextStatusMesswerteOpEinheit = nullptr;
    wxButton* WxButtonStatusSchaltleiste1Dose1 = nullptr;
    wxButton* WxButtonStatusSchaltleiste1Dose2 = nullptr;
    wxButton* WxButtonStatusSchaltleiste1Dose3 = nullptr;
    wxButton* WxButtonStatusSchaltleiste1Dose4 = nullptr;
    wxButton* WxButtonStatusSchaltleiste2Dose1 = nullptr;
    wxButton* WxButtonStatusSchaltleiste2Dose2 = nullptr;
    wxButton* WxButtonStatusSchaltleiste2Dose3 = nullptr;
    wxButton* WxButtonStatusSchaltleiste2Dose4 = nullptr;
    wxButton* WxButtonStatusSchaltleiste3Dose1 = nullptr;
    wxButton* WxButtonStatusSchaltleiste3Dose2 = nullptr;
    wxButton* WxButtonStatusSchaltleiste3Dose3 = nullptr;
    wxButton* WxButtonStatusSchaltleiste3Dose4 = nullptr;
    wxStaticText* WxStaticTextStatusInputOptoIn1 = nullptr;
    wxStaticText* WxStaticTextStatusInputOptoIn2 = nullptr;
    wxStaticText* WxStaticTextStatusInputOptoIn3 = nullptr;
    wxStaticText* WxStaticTextStatusInputOptoIn4 = nullptr;
    wxStaticText* WxStaticTextStatusSignaleFilter = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonLight = nullptr;
    wxStaticText* WxStaticTextStatusSignaleService = nullptr;
    wxStaticText* WxStaticTextStatusSignaleHeizung1 = nullptr;
    wxStaticText* WxStaticTextStatusSignaleInDayTime = nullptr;
    wxStaticText* WxStaticTextStatusSignaleWarn = nullptr;
    wxStaticText* WxStaticTextStatusSignaleHeizung2 = nullptr;
    wxStaticText* WxStaticTextStatusSignaleDimmerDemo = nullptr;
    wxStaticText* WxStaticTextStatusSignaleAlarmOnPF = nullptr;
    wxStaticText* WxStaticTextStatusSignaleCooler = nullptr;
    wxStaticText* WxStaticTextStatusSignaleWaterChPause = nullptr;
    wxStaticText* WxStaticTextStatusSignaleAlarmOnTE = nullptr;
    wxStaticText* WxStaticTextStatusSignalePhCO2 = nullptr;
    wxStaticText* WxStaticTextStatusSignaleFutterPause = nullptr;
    wxStaticText* WxStaticTextStatusSignaleAlarmOnPH = nullptr;
    wxStaticText* WxStaticTextStatusSignalePhAlk = nullptr;
    wxStaticText* WxStaticTextStatusSignaleWasserpumpe = nullptr;
    wxStaticText* WxStaticTextStatusSignaleAlarmOnLW = nullptr;
    wxStaticText* WxStaticTextStatusSignaleLwHi = nullptr;
    wxStaticText* WxStaticTextStatusSignaleOpHi = nullptr;
    wxStaticText* WxStaticTextStatusSignaleAlarmOnOP = nullptr;
    wxStaticText* WxStaticTextStatusSignaleLwLo = nullptr;
    wxStaticText* WxStaticTextStatusSignaleOpLo = nullptr;
    wxStaticText* WxStaticTextStatusSignaleAlarmOnLM = nullptr;
    wxButton* WxButtonStatusSignaleCommandExec = nullptr;
    wxComboBox* WxComboBoxStatusSignaleCommandChoice = nullptr;
    wxButton* WxButtonStatusDimmerLicht1 = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht1RunHours = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht1RunHoursEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht1Dim = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht1DimAnz = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht1DimEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht1DimStat = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht1Einbrennen = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht1EinbrennenStunden = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht1EinbrennenStundenEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht1Pause = nullptr;
    wxButton* WxButtonStatusDimmerLicht2 = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht2RunHours = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht2RunHoursEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht2Dim = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht2DimAnz = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht2DimEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht2DimStat = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht2Einbrennen = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht2EinbrennenStunden = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht2EinbrennenStundenEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht2Pause = nullptr;
    wxButton* WxButtonStatusDimmerLicht3 = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht3RunHours = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht3RunHoursEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht3Dim = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht3DimAnz = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht3DimEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht3DimStat = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht3Einbrennen = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht3EinbrennenStunden = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht3EinbrennenStundenEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht3Pause = nullptr;
    wxButton* WxButtonStatusDimmerLicht4 = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht4RunHours = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht4RunHoursEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht4Dim = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht4DimAnz = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht4DimEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht4DimStat = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht4Einbrennen = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht4EinbrennenStunden = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht4EinbrennenStundenEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht4Pause = nullptr;
    wxButton* WxButtonStatusDimmerLicht5 = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht5RunHours = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht5RunHoursEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht5Dim = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht5DimAnz = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht5DimEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht5DimStat = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht5Einbrennen = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht5EinbrennenStunden = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht5EinbrennenStundenEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht5Pause = nullptr;
    wxButton* WxButtonStatusDimmerLicht6 = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht6RunHours = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht6RunHoursEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht6Dim = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht6DimAnz = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht6DimEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht6DimStat = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht6Einbrennen = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht6EinbrennenStunden = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht6EinbrennenStundenEinheit = nullptr;
    wxStaticText* WxStaticTextStatusDimmerLicht6Pause = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonStatPhase = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonStatPhaseWert = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonStatPhaseEinheit = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonStatPhaseText = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonStatIllumn = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonStatIllumnWert = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonStatIllumnEinheit = nullptr;
    // end Status page controls

    wxPanel* WxPanelStatus = nullptr;
    wxPanel* WxPanelSensoren = nullptr;
    wxPanel* WxPanelDimmer = nullptr;
    wxPanel* WxPanelStroemung = nullptr;
    wxPanel* WxPanelTimer = nullptr;
    wxPanel* WxPanelSchalter = nullptr;
    wxPanel* WxPanelProtokoll = nullptr;
    wxPanel* WxPanelSetup = nullptr;
    wxPanel* WxPanelAbout = nullptr;
    wxNotebook* WxNotebookMain = nullptr;
    wxStatusBar* WxStatusBarMain = nullptr;

private:
    void CreateGUIControls(bool bStartUp);
    // The first half of CreateGUIControls: every window and frame-level object.
    void CreateLayout();

    // Page builders, one file each.
    void CreatePageStatus(wxPanel* page);
    void CreatePageSensoren(wxPanel* page);
    void CreatePageDimmer(wxPanel* page);
    void CreatePageStroemung(wxPanel* page);
    void CreatePageTimer(wxPanel* page);
    void CreatePageSchalter(wxPanel* page);
    void CreatePageProtokoll(wxPanel* page);
    void CreatePageSetup(wxPanel* page);
    void CreatePageAbout(wxPanel* page);

    // The start-up sequence after CreateObjectLists: status bar fields, value
    // lists, fixed texts, paths, program settings, the first timer tick.
    void RunStartUpSequence();
    // Runs while the window is destroyed, after the main timer has stopped:
    // switches the USB-over-IP connection off when it is on.
    void ShutDownConnection();

    DECLARE_EVENT_TABLE()
};
