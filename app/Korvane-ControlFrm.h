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
// Each builder lives in app/Korvane-ControlFrm-<Name>.cpp; the About page's
// shares the Protokoll page's file.
#pragma once
#include <wx/wx.h>
#include <wx/datetime.h>
#include <wx/hyperlink.h>
#include <vector>

#include <functional>

#include "Korvane-ControlFrm-Ids.h"
#include "Korvane-ControlRecords.h"

// Only declared here: the frame owns its one interface object through pInterface and deletes it in
// the destructor, after the main timer has stopped and ShutDownConnection has run, so nothing in
// the shutdown finds it gone.
class Korvane_Interface;
// Only pointers to it occur in this header, as the parameter of SaveXMLConfigCreateNode and
// ReadXMLConfigNode.
struct Korvane_IntE2ParmStru;
// Declared without their headers because the frame holds only pointers to these classes; a file
// that creates a control or calls its methods includes the class's own header, as
// Korvane-ControlFrm.cpp does for the button, combo box, file dialog, notebook, panel, static
// text, status bar and timer.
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
// Used only in the signatures of the configuration and program-settings file methods below.
class wxXmlDocument;
class wxXmlNode;

// Leaves out wxRESIZE_BORDER and wxMAXIMIZE_BOX, both part of wxDEFAULT_FRAME_STYLE, so the user
// cannot resize the frame; that suits the fixed layout, in which CreateLayout sets the frame to
// 636 by 442 and the notebook to 636 by 390. It is the constructor's default style.
#define KORVANE_FRAME_STYLE (wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX)

// How the main window is built. The program uses the defaults; tests build
// the layout alone and give the program folder.
struct Korvane_ControlFrmOptions {
    // Read by CreateGUIControls: with false it returns straight after CreateLayout, so neither
    // CreateObjectLists nor RunStartUpSequence runs and the controls keep the texts their page
    // tables give them, e.g. 00 in timer 2's time boxes.
    bool bStartUp = true; // false: stop after the layout, before any text changes
    // The constructor appends a separator when a given folder lacks one, so "/opt/korvane" becomes
    // "/opt/korvane/" and "/opt/korvane/" stays as it is; the executable's folder is fetched with
    // its separator already, so in both cases a file name can be appended to sAppDir directly.
    wxString sAppDir;     // empty: the folder of the executable
};

// The constructor leaves the wxFrame base default-constructed and calls ApplyCompactStyle before
// Create, so that call comes before the native window and any control exist. Every control field
// below starts null and gets its window only while CreateLayout runs that page's builder; sAppDir,
// by contrast, is set before CreateGUIControls, so the whole start-up sequence can use it.
class Korvane_ControlFrm : public wxFrame {
public:
    using BuildOptions = Korvane_ControlFrmOptions;

    // The splash appears only when its bitmap loads, and wxYield lets it paint before the long
    // build. After CreateGUIControls it is destroyed unless its 30000 ms timeout has already
    // closed it, in which case the weak reference has turned null. bStartUpRunning is cleared as
    // the last step, so a tick delivered by a nested event loop during the build finds the
    // start-up unfinished. The show handler calls Skip so the frame's own handling of the event
    // still runs.
    Korvane_ControlFrm(wxWindow* parent, wxWindowID id = 1,
                       const wxString& title = wxT("Korvane-Control"),
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = KORVANE_FRAME_STYLE, const BuildOptions& options = BuildOptions());
    // Order matters: the timer stops before ShutDownConnection, whose script may wait, so no tick
    // reaches a frame on its way out; pInterface is still alive during that call and deleted only
    // afterwards. The timer is not a window, so no child cleanup deletes it; every deleted pointer
    // is then set to null.
    ~Korvane_ControlFrm() override;

    // Every close request ends in Destroy; none is vetoed. Destroy only schedules the deletion for
    // idle time, so the timer is stopped first to keep a tick in between from starting a poll; the
    // destructor's second Stop then finds it stopped.
    void OnClose(wxCloseEvent& event);

    // Event handlers, bound by window id in the event table. Grouped by the
    // file under logic/ that holds their bodies.
    // Main timer and serial port (PollAndPort)
    void WxTimerMainTimer(wxTimerEvent& event);
    void WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWertUpdated(wxCommandEvent& event);
    void WxToggleButtonSetupPCInterfaceComPortUSBIPClick(wxCommandEvent& event);
    void WxButtonSetupPCInterfaceComPortAutoSetClick(wxCommandEvent& event);
    void WxComboBoxSetupPCInterfaceComPortWertUpdated(wxCommandEvent& event);
    // Limit alarms and the log-full warning (Alerts)
    void WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarmClick(wxCommandEvent& event);
    // Configuration commands (ConfigCommands)
    void WxButtonSetupPICKommunikationWriteConfigClick(wxCommandEvent& event);
    void WxButtonSetupPICKommunikationReadConfigClick(wxCommandEvent& event);
    void WxButtonSetupPICKommunikationTimeSetClick(wxCommandEvent& event);
    void WxComboBoxSetupPICKommunikationCfgCommTimerOutWertUpdated(wxCommandEvent& event);
    void WxButtonSetupPICKommunikationKennungWertClick(wxCommandEvent& event);
    void WxComboBoxSetupPICKommunikationTimeSetFunctionUpdated(wxCommandEvent& event);
    void WxButtonSetupPICApplicationsControlTempKalibExecClick(wxCommandEvent& event);
    // Configuration files (ConfigFiles)
    void WxButtonSetupPICKommunikationLoadConfigClick(wxCommandEvent& event);
    void WxButtonSetupPICKommunikationSaveConfigClick(wxCommandEvent& event);
    // Value lists (ValueLists) and option sensor kinds (OptionKinds)
    void WxCheckBoxSetupPICApplicationsControlSetDimValsAsProzentClick(wxCommandEvent& event);
    void WxComboBoxSetupPICHardwareOptionNameUpdated(wxCommandEvent& event);
    // Enabling rules (Enabling)
    void WxCheckBoxSetupPICEinstellungenAutoDayLightClick(wxCommandEvent& event);
    void WxCheckBoxSetupPICHardwareMondLichtClick(wxCommandEvent& event);
    void WxCheckBoxSetupPICHardwareOptionClick(wxCommandEvent& event);
    void WxCheckBoxSetupPICHardwareLWClick(wxCommandEvent& event);
    void WxCheckBoxSetupPICHardwarePHClick(wxCommandEvent& event);
    void WxCheckBoxSetupPICHardwareTwoHeatersClick(wxCommandEvent& event);
    // Declared one per timer because handlers are bound by window id; the enabling rules beside
    // them count timers from 0, so Timer1 is timer 0 and Timer6 timer 5, the last number
    // ShowTimerDisplay accepts.
    void WxCheckBoxTimersTimer1IntervallAvailClick(wxCommandEvent& event);
    void WxCheckBoxTimersTimer2IntervallAvailClick(wxCommandEvent& event);
    void WxCheckBoxTimersTimer3IntervallAvailClick(wxCommandEvent& event);
    void WxCheckBoxTimersTimer4IntervallAvailClick(wxCommandEvent& event);
    void WxCheckBoxTimersTimer5IntervallAvailClick(wxCommandEvent& event);
    void WxCheckBoxTimersTimer6IntervallAvailClick(wxCommandEvent& event);
    void WxCheckBoxTimersTimer1AvailClick(wxCommandEvent& event);
    void WxCheckBoxTimersTimer2AvailClick(wxCommandEvent& event);
    void WxCheckBoxTimersTimer3AvailClick(wxCommandEvent& event);
    void WxCheckBoxTimersTimer4AvailClick(wxCommandEvent& event);
    void WxCheckBoxTimersTimer5AvailClick(wxCommandEvent& event);
    void WxCheckBoxTimersTimer6AvailClick(wxCommandEvent& event);
    // One per light for the same reason; in the light rules Licht1 is light 0 and Licht6 light 5.
    void WxCheckBoxDimmerLicht1LichtPauseClick(wxCommandEvent& event);
    void WxCheckBoxDimmerLicht2LichtPauseClick(wxCommandEvent& event);
    void WxCheckBoxDimmerLicht3LichtPauseClick(wxCommandEvent& event);
    void WxCheckBoxDimmerLicht4LichtPauseClick(wxCommandEvent& event);
    void WxCheckBoxDimmerLicht5LichtPauseClick(wxCommandEvent& event);
    void WxCheckBoxDimmerLicht6LichtPauseClick(wxCommandEvent& event);
    void WxCheckBoxDimmerLicht1DimBarClick(wxCommandEvent& event);
    void WxCheckBoxDimmerLicht2DimBarClick(wxCommandEvent& event);
    void WxCheckBoxDimmerLicht3DimBarClick(wxCommandEvent& event);
    void WxCheckBoxDimmerLicht4DimBarClick(wxCommandEvent& event);
    void WxCheckBoxDimmerLicht5DimBarClick(wxCommandEvent& event);
    void WxCheckBoxDimmerLicht6DimBarClick(wxCommandEvent& event);
    // These six start with a lower-case wx, as do the check boxes they answer
    // (wxCheckBoxDimmerLicht1Avail and the rest), so a search for the upper-case form finds
    // neither.
    void wxCheckBoxDimmerLicht1AvailClick(wxCommandEvent& event);
    void wxCheckBoxDimmerLicht2AvailClick(wxCommandEvent& event);
    void wxCheckBoxDimmerLicht3AvailClick(wxCommandEvent& event);
    void wxCheckBoxDimmerLicht4AvailClick(wxCommandEvent& event);
    void wxCheckBoxDimmerLicht5AvailClick(wxCommandEvent& event);
    void wxCheckBoxDimmerLicht6AvailClick(wxCommandEvent& event);
    // Minimum/maximum pairs, time boxes, switching events (MinMax)
    void WxComboBoxUpdatedValidateChoiceTimer(wxCommandEvent& event);
    void WxComboBoxUpdatedValidateChoiceDimmer(wxCommandEvent& event);
    void WxComboBoxUpdatedValidateChoiceMinMaxTable(wxCommandEvent& event);
    // One handler name, with no socket number in it, for all twelve sockets' switching-event
    // boxes; SwitchesBlock keeps each box next to its window id (pSchaltEventWert,
    // lSchaltEventWertId), which lets an event's id be matched to its socket.
    void WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated(wxCommandEvent& event);
    // Flow-pump page (Stroemung)
    void WxCheckBoxStreamPumpControlUpdateDisplayEvent(wxCommandEvent& event);
    // Log page (LogPage)
    void WxButtonProtokollResetClick(wxCommandEvent& event);
    void WxButtonProtokollClearClick(wxCommandEvent& event);
    void WxToggleButtonProtokollEditClick(wxCommandEvent& event);
    void WxButtonProtokollLoadClick(wxCommandEvent& event);
    void WxButtonProtokollSaveClick(wxCommandEvent& event);
    void WxButtonProtokollReadClick(wxCommandEvent& event);
    // Socket and light names (Names)
    void WxButtonStatusLichtClick(wxCommandEvent& event);
    // One handler for the twelve socket buttons of the status page, as WxButtonStatusLichtClick is
    // for the six light buttons; SwitchesBlock and StatusDimmerBlock each keep a button beside its
    // id in lButtonId.
    void WxButtonStatusSchaltleisteDoseClick(wxCommandEvent& event);
    // Status-page commands and the About link (StatusCommands)
    void WxComboBoxStatusSignaleCommandUpdated(wxCommandEvent& event);
    void WxButtonStatusSignaleStatusUpdateClick(wxCommandEvent& event);
    void WxHyperLinkCtrlAbouteMailHyperLink(wxHyperlinkEvent& event);

    // One light's status-page controls.
    struct StatusDimmerBlock {
        wxButton* pButton = nullptr;
        // The button's window id, kept beside it so one click handler for all six lights can match
        // an event to its block; 0 until set.
        long lButtonId = 0;
        // The light's name: UserDataText writes it as L<i><name>| after the twelve sockets,
        // leaving out | and control characters, so a name holding either comes back from the
        // controller without them.
        wxString sName;
        wxStaticBox* pGroupBox = nullptr;
        // The remaining pointers carry the suffixes of one light's status-page fields
        // (WxStaticTextStatusDimmerLicht<n>RunHours, …Dim, …Pause and the rest); each starts null.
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
        // As for the lights: the id beside the button lets the one handler
        // WxButtonStatusSchaltleisteDoseClick tell the socket; 0 until set.
        long lButtonId = 0;
        // A button, like pButton, not a static text.
        wxButton* pLabel = nullptr;
        // Kept in the controller's user area as S<i><name>|, ahead of the six lights, with | and
        // control characters dropped.
        wxString sName;
        wxStaticBox* pGroupBox = nullptr;
        wxComboBox* pSchaltEventWert = nullptr;
        long lSchaltEventWertId = 0;
        // These four pointers match the Schalter page's per-socket fields SchaltEventWert,
        // WWAktionWert, FutterpauseAus and Invers.
        wxComboBox* pWWAktionWert = nullptr;
        wxCheckBox* pFutterpauseAus = nullptr;
        wxCheckBox* pInvers = nullptr;
    };

    // One program setting: its value, key and default text.
    struct IniValuesBlock {
        // Points into this window's sIniValues once CreateIniValues has filled TmpIniValues, so
        // writing through it changes the setting itself; null in a default block.
        wxString* pValue = nullptr;
        wxString sName;
        wxString sDefault;
    };

    // The first step of the start-up sequence: protocol object, version texts
    // and the control records.
    void CreateObjectLists();

    // ---- Value lists, commands, option kinds and enabling rules ----
    // Value lists (ValueLists). The start-up's list loads, in their order:
    // every box of the start-up table (valuelists::StartUpLoads), the first
    // option kind shown, the command box.
    void CreateValueLists();
    // Replaces the box's list and chooses its text: entry `index` (from 1),
    // -1 the last, anything else the first. A null list empties the box.
    void Set_wxComboBoxChoiceTable(wxComboBox* combo, wxArrayString* list, int index);
    // Loads the numeric list into the box, building it in a free slot of
    // NumTables the first time; the slot, or -1 when all are taken.
    int Create_wxArrayTableNums(wxComboBox* combo, float fFrom, float fTo, float fStep, int iWidth,
                                int iDecimals, int index);
    void Create_wxArrayTableEvents(wxComboBox* combo);
    void Create_wxArrayTableWWAktion(wxComboBox* combo);
    void Create_wxArrayTableTimeSetFunc(wxComboBox* combo);
    void Create_wxArrayTableProtokollResetItem(wxComboBox* combo);
    void Create_wxArrayTablePHKalib(wxComboBox* combo);
    // Brings the dimmer value lists to the scale the percent box asks for.
    void UpdateDimValsAsProzent();
    wxString Byte2String(long value, bool toPercent, bool plain, bool toByte);
    long String2Byte(wxString text, bool percent);
    // Seconds into sTimeSplitHH, sTimeSplitMM, sTimeSplitSS.
    void lTimeSplit(long* seconds);

    // Command table and option sensor kinds (OptionKinds).
    void Create_StatusCommandTable();
    void Create_wxArrayTableOption(wxComboBox* combo);
    // Shows option kind `option` and names the option's controls after it;
    // acts only with a null value pointer.
    void ShowSetupPICHardwareOptionNameParams(long option, long* value);

    // Enabling rules and their handlers (Enabling); light and timer numbers
    // from 0, false above 5.
    bool ShowDimmerDisplay(long light);
    bool ShowDimmerDimbarDisplay(long light);
    bool ShowDimmerLichtPauseDisplay(long light);
    bool ShowDimmerLichtPauseDimDisplay(long light);
    bool ShowTimerDisplay(long timer);
    void ShowMondlicht();
    // "Sommerzeit" can be set only while "AutoSommerZ" is off.
    void ApplySummerTimeRule();
    void UpdateStatusAnzeigen();
    void CheckBoxDimmerLicht1DimBarStatus();
    void CheckBoxDimmerLicht2DimBarStatus();
    void CheckBoxDimmerLicht3DimBarStatus();
    void CheckBoxDimmerLicht4DimBarStatus();
    void CheckBoxDimmerLicht5DimBarStatus();
    void CheckBoxDimmerLicht6DimBarStatus();
    void CheckBoxDimmerLicht1Status();
    void CheckBoxDimmerLicht2Status();
    void CheckBoxDimmerLicht3Status();
    void CheckBoxDimmerLicht4Status();
    void CheckBoxDimmerLicht5Status();
    void CheckBoxDimmerLicht6Status();
    // Whole-set rule handlers that no control is bound to.
    void WxCheckBoxSensorenPhWertEinstellungenCO2SteuerungClick(wxCommandEvent& event);
    void WxCheckBoxSetupPICEinstellungenAlarmClick(wxCommandEvent& event);

    // Each block below names the file (or files) under logic/ that define
    // its methods.

    // ---- Main timer, status poll and serial port (PollAndPort) ----
    void StartMainTimer(bool first);
    void InitFirstRead();
    void ShowSignaleCommand();
    bool IsComPortOK();
    void UpdateStatusRead(bool full);
    bool CreateComPortList();
    wxString ConnectUSBIPName();
    void ConnectUSBIP(bool on);
    // armTimer false: the window is going, no tick may follow the script.
    void RunConnectUSBIP(bool on, bool armTimer);
    // The status-update interval in seconds, read from its box at every use.
    long StatusUpdateInterval();
    // Handlers that talk to the controller, their message boxes included, run
    // inside one of these; a timer tick that finds one running waits.
    struct DeviceAction {
        // Counts instead of setting a flag, so nested actions stack: a handler whose message box
        // runs an event loop that starts a second device handler takes lDeviceDepth from 0 to 1 to
        // 2 and back, and the count is 0 again only when the outer handler returns.
        explicit DeviceAction(Korvane_ControlFrm& f) : frm(f) { ++frm.lDeviceDepth; }
        // A destructor, so the count also falls on an early return or an exception; a handler
        // cannot leave it raised.
        ~DeviceAction() { --frm.lDeviceDepth; }
        // No copies: each copy's destructor would decrement once more than the constructor
        // counted, leaving lDeviceDepth one too low, e.g. -1 after a single copied action.
        DeviceAction(const DeviceAction&) = delete;
        DeviceAction& operator=(const DeviceAction&) = delete;
        // A reference, so a guard must end before its frame does.
        Korvane_ControlFrm& frm;
    };
    // Changed by the guard's constructor and destructor; above 0 while any guard is alive.
    long lDeviceDepth = 0;
    // The start-up has finished once the constructor has returned and, if the
    // window was shown, it is on screen: under a window manager wxGTK puts it
    // there only when the manager has answered, after Show() has returned.
    // Until then a tick waits as it does for a device action.
    bool StartUpFinished() const;
    // Cleared as the constructor's last statement, after CreateGUIControls and the splash
    // teardown; both the build and any nested event loop inside it therefore see the start-up as
    // running.
    bool bStartUpRunning = true;
    // Set by the wxEVT_SHOW handler the constructor binds, on the shown event only and never
    // cleared, so hiding the window later leaves it true.
    bool bOnScreen = false;

    // ---- Busy state and status lamp (Busy) ----
    void SetBusyStatus(bool busy);
    void ShowBitmap(bool busy);

    // ---- Status page display (StatusDisplay) ----
    void UpdateStatusWerte();
    void SetActiveColor(wxStaticText* text, bool on);
    void SetActiveColor(wxButton* button, bool on);
    void SetActiveWarnColor(wxStaticText* text, bool on);
    void SetMeasureColor(wxStaticText* text, bool enabled, long value, long target, long tolerance);
    void SetMeasure2Color(wxStaticText* text, bool enabled, long value, long high, long low, long tolerance);

    // ---- Limit alarms and log-full warning (Alerts) ----
    bool Chk4Alerts();
    // The automatic log save the warning asks for; empty: SaveProtokoll(true).
    // Tests put their own in its place.
    std::function<bool()> fnAutoSaveProtokoll;
    // Set while an automatic save runs: its nested poll starts no second one.
    bool bAutoSaveRunning = false;
    // The controller's log count when an automatic save last failed, -1 when
    // none did, and when that try was (read only while the count is set):
    // the save is not tried again until the count moves on, an hour has
    // passed (a full log's count stands still), or the user ticks the
    // automatic save again.
    long lAutoSaveFailedAnz = -1;
    // Default-constructed and so invalid until the first failed save sets it. Example: a save
    // fails at 10:00 with the log count at 500; at 10:40 the count is still 500, so no retry; at
    // 10:40 with 501, or at 11:05 still with 500, the save is tried again.
    wxDateTime tAutoSaveFailedAt;

    // ---- EEPROM image and settings controls (E2Walk) ----
    // The image into the settings pages (after bringing the dimmer lists to
    // the percent setting); clears the flow-pump bits of E2_DAYEND.
    void ShowE2Werte();
    // The settings pages into the image. false: a value does not fit its
    // parameter (typed into a box without a list, or a time past its bits);
    // the message has been shown and the image is unchanged, so the caller
    // must write or save nothing.
    bool SaveE2Werte();
    // The same into `image` (E2_IMAGE_ANZ values): a copy of the value image
    // with the pages taken in; the value image itself is left as it is. On
    // false `image` holds nothing to use.
    bool SaveE2WerteTo(long* image);

    // ---- Configuration commands (ConfigCommands) ----
    bool IsVersionOK();
    void ReadE2Config();

    // ---- XML configuration file and configuration load/save (ConfigFiles) ----
    // The configuration (progSettings false) or the program settings file;
    // false when the file could not be written (reported, the old file kept).
    bool SaveXMLConfig(wxString fileName, bool progSettings);
    wxXmlNode* SaveXMLConfigCreateNode(const Korvane_IntE2ParmStru* param);
    // Either file, by its root; true when the file was taken.
    bool LoadXMLConfig(wxString fileName);
    void ReadXMLConfigNode(const wxXmlDocument* doc, const Korvane_IntE2ParmStru* param);
    // Taken is the only outcome for which LoadXMLConfig returns true; Incompatible and BadValues
    // are the two refusals, each already reported when LoadXMLConfigFile returns.
    enum class ConfigLoad { Taken, Incompatible, BadValues };
    // LoadXMLConfig's work, telling the two refusals apart; each is reported.
    ConfigLoad LoadXMLConfigFile(const wxString& fileName);
    // A configuration file of either form (raw image or XML) into the image;
    // false when refused (reported), the image then unchanged.
    bool LoadConfigFile(const wxString& fileName);
    // Takes a checked image (values and spare) or reports the first value
    // that does not fit (of the parameters marked in `only`, when given), by
    // the file's own text for it when `texts` holds one; false then, and
    // nothing changed.
    bool TakeCheckedImage(const wxString& fileName, const long* image, long spare,
                          const std::vector<bool>* only = nullptr,
                          const std::vector<wxString>* texts = nullptr);
    // The image as an 820-byte raw file; false when it could not be written (reported).
    bool SaveConfigImage(const wxString& fileName);
    void ReportFileNotWritten(const wxString& fileName, const wxString& caption);

    // ---- Program settings file (ProgInits) ----
    // Points pIniValues at TmpIniValues, filled from the settings table, the
    // first time it is called.
    void CreateIniValues();
    void LoadProgInits();
    void SaveProgInits();
    // Elements of the settings file: SaveXMLConfig(name, true) adds them to
    // the root (a null element is left out); LoadXMLConfig reads a settings
    // document with them (12 sockets, 6 lights, 9 settings).
    wxXmlNode* SaveXMLIniCreateSwitchNode(const SwitchesBlock* block);
    wxXmlNode* SaveXMLIniCreateLightNode(const StatusDimmerBlock* block);
    wxXmlNode* SaveXMLIniEntry(const IniValuesBlock* block);
    void ReadXMLIniSwitchNode(const wxXmlDocument* doc, const SwitchesBlock* block);
    void ReadXMLIniLightsNode(const wxXmlDocument* doc, const StatusDimmerBlock* block);
    void ReadXMLIniValueNode(const wxXmlDocument* doc, const IniValuesBlock* block);

    // ---- Socket and light names (Names) ----
    void Save_UserData();
    void Load_UserData();
    // The names as the controller's user area keeps them: "S<i><name>|" for
    // the twelve sockets, then "L<i><name>|" for the six lights; "|" and
    // control characters cannot be kept in a name and are left out.
    wxString UserDataText();
    // Sets the captions a user-area text holds, field by field in order.
    void TakeUserDataText(wxString text);

    // ---- Log page (LogPage) ----
    // Appends the log to the field; true when the controller delivered it whole.
    bool ReadProtokoll(bool raw);
    // true: saved (and, automatic, the log reset).
    bool SaveProtokoll(bool autoSave);
    void ResetProtokoll(long selector);

    // ---- Flow-pump page (Stroemung) ----
    // Enables the page's controls by its check boxes and pump mode, and in
    // wave mode writes the fixed power values of pumps 3 and 4. Its one
    // caller passes true; the rules do not depend on the flag.
    void WxCheckBoxStreamPumpControlUpdateDisplay(bool update);

    // ---- Status-page commands (StatusCommands) ----
    // Row of the command table the command box shows; wxNOT_FOUND for none.
    int ChosenStatusCommand();
    // The "mailto:" URL the About page's link opens.
    wxString SupportMailUrl();

    // Owned here and deleted in the destructor after ShutDownConnection, then set to null.
    Korvane_Interface* pInterface = nullptr;
    wxStaticBitmap* pStatusBitmap = nullptr;
    // Points to const rows, read but not written through this pointer; ChosenStatusCommand gives
    // the row the command box shows, or wxNOT_FOUND.
    const StatusCommandBlock* pCommandTable = nullptr;
    // Nineteen slots for numeric lists; Create_wxArrayTableNums builds a list in a free slot on
    // first use and returns -1 once all nineteen are taken.
    NumTableBlock NumTables[19];
    wxArrayString ArrayTables[7];
    long lDimScale = 0;
    MinMaxBlock MinMaxList[12];
    const OptionBlock* pOptionTable = nullptr;
    long lOptionAnz = 0;
    bool bFirstRead = false;
    wxString sProgIniFile;
    // Set in the constructor before the controls are built; it ends in a separator, so the scripts
    // and other files kept beside the executable are reached by appending their names.
    wxString sAppDir;
    wxString sDataFilePrefix;
    // One block per light, six in all, matching the six light groups of the status page and the
    // six lights of the settings file.
    StatusDimmerBlock StatusDimmerList[6];
    DimmersBlock DimmerList[6];
    // One block per timer, six, matching the six timer boxes the Timer page builds from kTimer.
    TimersBlock TimerList[6];
    // One block per socket: three strips of four on the Schalter page, twelve in the settings file
    // and in UserDataText.
    SwitchesBlock SwitchList[12];
    // Results of the last lTimeSplit call only; read them right after it, since the next call
    // writes the same three strings.
    wxString sTimeSplitHH, sTimeSplitMM, sTimeSplitSS;
    // The nine program settings themselves; TmpIniValues' value pointers lead here, so writes
    // through pIniValues land in these strings.
    wxString sIniValues[9];
    // Null until the first CreateIniValues; later calls leave it as it is.
    IniValuesBlock* pIniValues = nullptr;
    // The table pIniValues points to; its values point into this window's sIniValues.
    IniValuesBlock TmpIniValues[9];

    // Frame-level objects, newest first.
    wxFileDialog* WxSaveFileDialog = nullptr;
    // Created in CreateLayout with this frame as its owner and ID_WxTimerMain, so its ticks come
    // to the frame under that id; stopped both in OnClose and in the destructor.
    wxTimer* WxTimerMain = nullptr;
    // Created once in CreateLayout and reused: it proposes Korvane.log, filters *.log and accepts
    // only an existing file. wxFD_CHANGE_DIR moves the working folder to the chosen file's folder,
    // so after a load the working folder may have moved, while sAppDir, taken from the
    // executable's location, does not.
    wxFileDialog* WxOpenFileDialog = nullptr;
    // Created on the frame itself, not on a page, after the page loop, at 530,0 in a 100 by 20 box
    // in the kit::kLamp style, and hidden at once.
    wxStaticText* WxStaticTextMain = nullptr;

    // About page controls
    wxStaticBox* WxStaticBoxAbout = nullptr;
    // The About fields are set by CreatePageAbout, whose body sits in the Protokoll page's file.
    wxStaticText* WxStaticTextAboutAppName = nullptr;
    wxStaticText* WxStaticTextAboutBy = nullptr;
    wxStaticText* WxStaticTextAboutAuthor = nullptr;
    wxStaticText* WxStaticTextAboutCopyRight = nullptr;
    wxTextCtrl* WxMemoAboutDisclaimer = nullptr;
    wxHyperlinkCtrl* WxHyperLinkCtrlAbouteMail = nullptr;
    wxStaticText* WxStaticTextAboutVersion = nullptr;

    // Setup page controls
    // (hidden right after the build; shown when a poll finds a controller
    // that supports the temperature calibration and the calibration marker)
    wxComboBox* WxComboBoxSetupPICApplicationsControlTempKalibWert = nullptr;
    // Both calibration controls are tested for null before CreateLayout hides them, so a Setup
    // build that leaves either out still finishes the layout.
    wxButton* WxButtonSetupPICApplicationsControlTempKalibExec = nullptr;
    wxStaticBox* WxStaticBoxSetupPIC = nullptr;
    wxStaticBox* WxStaticBoxSetupPICEinstellungen = nullptr;
    wxStaticBox* WxStaticBoxSetupPICApplicationsControl = nullptr;
    wxStaticBox* WxStaticBoxSetupPICHardware = nullptr;
    wxStaticBox* WxStaticBoxSetupPICHardwareMondLicht = nullptr;
    wxStaticBox* WxStaticBoxSetupPICKommunikation = nullptr;
    wxStaticBox* WxStaticBoxSetupPCInterface = nullptr;
    wxCheckBox* WxCheckBoxSetupPICEinstellungenOptIn1Invers = nullptr;
    // Whether it can be changed follows ApplySummerTimeRule.
    wxCheckBox* WxCheckBoxSetupPICEinstellungenSommerzeit = nullptr;
    wxComboBox* WxComboBoxSetupPICEinstellungenFutterpauseWert = nullptr;
    wxStaticText* WxStaticTextSetupPICEinstellungenFutterpause = nullptr;
    wxCheckBox* WxCheckBoxSetupPICEinstellungenOptIn2Invers = nullptr;
    wxCheckBox* WxCheckBoxSetupPICEinstellungenSysBeeps = nullptr;
    wxComboBox* WxComboBoxSetupPICEinstellungenDisplayDimWert = nullptr;
    wxCheckBox* WxCheckBoxSetupPICEinstellungenOptIn3Invers = nullptr;
    wxCheckBox* WxCheckBoxSetupPICEinstellungenKeyBeeps = nullptr;
    wxStaticText* WxStaticTextSetupPICEinstellungenDisplayDim = nullptr;
    wxCheckBox* WxCheckBoxSetupPICEinstellungenOptIn4Invers = nullptr;
    wxCheckBox* WxCheckBoxSetupPICEinstellungenLogDim = nullptr;
    wxComboBox* WxComboBoxSetupPICEinstellungenWarndaysLogFullWert = nullptr;
    wxStaticText* WxStaticTextSetupPICEinstellungenWarndaysLogFull = nullptr;
    wxCheckBox* WxCheckBoxSetupPICEinstellungenLogVollAlarm = nullptr;
    wxCheckBox* WxCheckBoxSetupPICEinstellungenLogSwitch = nullptr;
    wxComboBox* WxComboBoxSetupPICEinstellungenLichtBurnHoursWert = nullptr;
    // Its clicks go to WxCheckBoxSetupPICEinstellungenAutoDayLightClick, one of the enabling-rule
    // handlers.
    wxCheckBox* WxCheckBoxSetupPICEinstellungenAutoDayLight = nullptr;
    wxCheckBox* WxCheckBoxSetupPICEinstellungenLogErrors = nullptr;
    wxStaticText* WxStaticTextSetupPICEinstellungenLichtBurnHours = nullptr;
    // The percent box that UpdateDimValsAsProzent follows; ShowE2Werte brings the dimmer lists to
    // its setting before it fills the pages.
    wxCheckBox* WxCheckBoxSetupPICApplicationsControlDimValsAsProzent = nullptr;
    wxCheckBox* WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig = nullptr;
    wxCheckBox* WxCheckBoxSetupPICApplicationsControlSoftwareAlarm = nullptr;
    wxCheckBox* WxCheckBoxSetupPICApplicationsControlSetTimeWithStatusUpdate = nullptr;
    // Its click handler is grouped with the alerts: ticking it again is one of the three ways a
    // failed automatic save gets another try.
    wxCheckBox* WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm = nullptr;
    // TwoHeaters, PH and LW each have a click handler of the same name among the enabling rules.
    wxCheckBox* WxCheckBoxSetupPICHardwareTwoHeaters = nullptr;
    wxCheckBox* WxCheckBoxSetupPICHardwarePE = nullptr;
    wxCheckBox* WxCheckBoxSetupPICHardwareDCF = nullptr;
    wxStaticText* WxStaticTextSetupPICHardwareCalOptions = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwarePhPreDelay = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwarePhMeaRep = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwarePhMeaLoop = nullptr;
    wxCheckBox* WxCheckBoxSetupPICHardwarePH = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwareLwPreDelay = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwareLwMeaRep = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwareLwMeaLoop = nullptr;
    wxCheckBox* WxCheckBoxSetupPICHardwareLW = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwareOpPreDelay = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwareOpMeaRep = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwareOpMeaLoop = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwareOptionName = nullptr;
    wxCheckBox* WxCheckBoxSetupPICHardwareOP = nullptr;
    wxStaticText* WxStaticTextSetupPICHardwareOpIsType = nullptr;
    wxCheckBox* WxCheckBoxSetupPICHardwareMondLichtOldStyle = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwareMondLichtZeitenStartStunde = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwareMondLichtZeitenStartMinute = nullptr;
    wxStaticText* WxStaticTextSetupPICHardwareMondLichtZeitenStart = nullptr;
    wxStaticText* WxStaticTextSetupPICHardwareMondLichtZeitenStartSeparator = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwareMondLichtZeitenEndeStunde = nullptr;
    wxComboBox* WxComboBoxSetupPICHardwareMondLichtZeitenEndeMinute = nullptr;
    wxStaticText* WxStaticTextSetupPICHardwareMondLichtZeitenEnde = nullptr;
    wxStaticText* WxStaticTextSetupPICHardwareMondLichtZeitenEndeSeparator = nullptr;
    // A button, though it shows a value; its clicks go to
    // WxButtonSetupPICKommunikationKennungWertClick.
    wxButton* WxButtonSetupPICKommunikationKennungWert = nullptr;
    wxStaticText* WxStaticTextSetupPICKommunikationKennung = nullptr;
    wxStaticText* WxStaticTextSetupPICKommunikationFirmwareVersionWert = nullptr;
    wxStaticText* WxStaticTextSetupPICKommunikationFirmwareVersion = nullptr;
    wxStaticText* WxStaticTextSetupPICKommunikationDatumWert = nullptr;
    wxStaticText* WxStaticTextSetupPICKommunikationDatumv = nullptr;
    wxStaticText* WxStaticTextSetupPICKommunikationZeitWert = nullptr;
    wxStaticText* WxStaticTextSetupPICKommunikationZeit = nullptr;
    wxStaticText* WxStaticTextSetupPICKommunikationLastWWDateWert = nullptr;
    wxStaticText* WxStaticTextSetupPICKommunikationLastWWDate = nullptr;
    // Changes go to WxComboBoxSetupPICKommunikationCfgCommTimerOutWertUpdated; the unit text
    // beside it is CfgCommTimerOutEinheit.
    wxComboBox* WxComboBoxSetupPICKommunikationCfgCommTimerOutWert = nullptr;
    wxStaticText* WxStaticTextSetupPICKommunikationCfgCommTimerOut = nullptr;
    wxStaticText* WxStaticTextSetupPICKommunikationCfgCommTimerOutEinheit = nullptr;
    wxComboBox* WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert = nullptr;
    wxStaticText* WxStaticTextSetupPICKommunikationCfgReadUpdateTimerText = nullptr;
    wxStaticText* WxStaticTextSetupPICKommunikationCfgReadUpdateTimerEinheit = nullptr;
    wxButton* WxButtonSetupPICKommunikationTimeSet = nullptr;
    // Changes go to WxComboBoxSetupPICKommunikationTimeSetFunctionUpdated;
    // Create_wxArrayTableTimeSetFunc fills a box with the time-set choices.
    wxComboBox* WxComboBoxSetupPICKommunikationTimeSetFunction = nullptr;
    wxComboBox* WxComboBoxSetupPICKommunikationTimeSetOffsetWert = nullptr;
    // Any write or save fed from the pages is bound by SaveE2Werte's rule: on false the message
    // has been shown and nothing may be written or saved.
    wxButton* WxButtonSetupPICKommunikationReadConfig = nullptr;
    wxButton* WxButtonSetupPICKommunikationWriteConfig = nullptr;
    wxButton* WxButtonSetupPICKommunikationSaveConfig = nullptr;
    wxButton* WxButtonSetupPICKommunikationLoadConfig = nullptr;
    wxButton* WxButtonSetupPCInterfaceComPortAutoSet = nullptr;
    // Its clicks go to WxToggleButtonSetupPCInterfaceComPortUSBIPClick; when the window closes,
    // ShutDownConnection switches the USB-over-IP connection off if it is still on.
    wxToggleButton* WxToggleButtonSetupPCInterfaceComPortUSBIP = nullptr;
    // Changes go to WxComboBoxSetupPCInterfaceComPortWertUpdated; CreateComPortList builds the
    // port list.
    wxComboBox* WxComboBoxSetupPCInterfaceComPortWert = nullptr;
    wxStaticText* WxStaticTextSetupPCInterfaceComPort = nullptr;

    // Protokoll page controls
    wxStaticBox* WxStaticBoxProtokollOptionen = nullptr;
    // The page's two file dialogs are frame-level fields, created in CreateLayout after the pages.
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

    // Schalter page controls
    wxStaticBox* WxStaticBoxSchalterSchaltleiste1 = nullptr;
    // Named Schaltleiste<s>Steckdose<d>: three strips of four sockets, each socket with seven
    // fields (group box, event label and box, WWAktion label and box, Invers and FutterpauseAus),
    // so 84 socket fields plus three strip boxes.
    wxStaticBox* WxStaticBoxSchalterSchaltleiste1Steckdose1 = nullptr;
    wxStaticText* WxStaticTextSchalterSchaltleiste1Steckdose1SchaltEvent = nullptr;
    // The handler name WxComboBoxSchalterSchaltleisteSteckdoseSchaltEventWertUpdated carries no
    // socket number, unlike the timer and light handlers.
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
    // Strip 2 repeats strip 1's seven fields per socket.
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
    // Strip 3, the last, with the same four sockets of seven fields each.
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

    // Timer page controls
    wxStaticBox* WxStaticBoxTimersTimer1 = nullptr;
    // The inner box at 5,92, 190 by 77, measured from the outer box's corner, so it spans y 92 to
    // 169 of the 175-high timer box and frames the interval check box, the pulse box and the Dauer
    // and Pause rows.
    wxStaticBox* WxStaticBoxTimersTimer1Intervallsteuerung = nullptr;
    // The on time: hour, minute and second boxes, each 35 by 21, at x 80, 120 and 160 on y 10; the
    // 3-wide separators at 117 and 157 sit in the gaps, e.g. the hour box ends at 80 + 35 = 115,
    // the separator takes 117 to 120 and the minute box starts at 120.
    wxComboBox* WxComboBoxTimersTimer1EinStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer1EinMinuteWert = nullptr;
    // Ends at 160 + 35 = 195, five pixels short of the 200-wide outer box.
    wxComboBox* WxComboBoxTimersTimer1EinSekundeWert = nullptr;
    // Captioned Aktiv, at 7,12, 45 wide; each timer's box has its own click handler.
    wxCheckBox* WxCheckBoxTimersTimer1Avail = nullptr;
    // Right-aligned in 25 pixels from x 55, so "Ein :" ends at 80, where the hour box starts; at y
    // 12 the 17-high text spans 12 to 29, centred on the 21-high boxes spanning 10 to 31.
    wxStaticText* WxStaticTextTimersTimer1Ein = nullptr;
    wxStaticText* WxStaticTextTimersTimer1EinStundeMinuteSeparator = nullptr;
    wxStaticText* WxStaticTextTimersTimer1EinMinuteSekundeSeparator = nullptr;
    // The off time, 22 pixels below the on time at y 32; timer 1's three off boxes are created
    // with 23, 15 and 22 where the other timers show 00 (the rows::kFirstNumber entries in
    // kTimer).
    wxComboBox* WxComboBoxTimersTimer1AusStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer1AusMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer1AusSekundeWert = nullptr;
    // Same right alignment as Ein, ending at x 80, on y 34.
    wxStaticText* WxStaticTextTimersTimer1Aus = nullptr;
    // Named AusSeparatorStundeMinute, while the next one and the Ein pair put Separator last; the
    // kTimer rows use the same names.
    wxStaticText* WxStaticTextTimersTimer1AusSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer1AusMinuteSekundeSeparator = nullptr;
    // Mo to Sa sit on y 55 at x 7, 39, 71, 103, 135 and 167, 32 pixels apart; Sa is 30 wide, so it
    // ends at 197, and So sits under it at 167,75.
    wxCheckBox* WxCheckBoxTimersTimer1ActiveOnMo = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer1ActiveOnDi = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer1ActiveOnMi = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer1ActiveOnDo = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer1ActiveOnFr = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer1ActiveOnSa = nullptr;
    // AsFeeding and HighAtDayOf (captions AsFeeding and On@DayOff) share y 75 with So, at x 7 and
    // 82; unlike the seven day boxes their rows carry no rows::kTicked.
    wxCheckBox* WxCheckBoxTimersTimer1AsFeeding = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer1HighAtDayOf = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer1ActiveOnSo = nullptr;
    // Created with the text 8, at 155,101; its label "Puls 8tel :" is right-aligned in 55 pixels
    // from 100, so it ends at the box's left edge.
    wxComboBox* WxComboBoxTimersTimer1PulsWert = nullptr;
    // Captioned "Intervall Ein", at 12,105 inside the inner box; each timer's box has its own
    // click handler.
    wxCheckBox* WxCheckBoxTimersTimer1IntervallAvail = nullptr;
    wxStaticText* WxStaticTextTimersTimer1Puls = nullptr;
    // Dauer row at y 123, Pause row at y 145, each three 35-wide boxes at x 75, 115 and 155 with
    // separators at 112 and 152, five pixels left of the on and off rows.
    wxComboBox* WxComboBoxTimersTimer1IntervallEinDauerStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer1IntervallEinDauerMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer1IntervallEinDauerSekundeWert = nullptr;
    // "Dauer :" right-aligned in 40 pixels from 35, ending at x 75 where the Dauer hour box
    // starts.
    wxStaticText* WxStaticTextTimersTimer1IntervallEinDauer = nullptr;
    wxStaticText* WxStaticTextTimersTimer1IntervallEinDauerSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer1IntervallEinDauerSeparatorMinuteSekunde = nullptr;
    // Bottom edge 145 + 21 = 166, inside the inner box's 169 and the outer box's 175.
    wxComboBox* WxComboBoxTimersTimer1IntervallEinPauseStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer1IntervallEinPauseMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer1IntervallEinPauseSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer1IntervallEinPause = nullptr;
    wxStaticText* WxStaticTextTimersTimer1IntervallEinPauseSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer1IntervallEinPauseSeparatorMinuteSekunde = nullptr;
    // Timer 2 repeats timer 1's 39 fields in the order of kTimer's rows; its off boxes start at
    // 00.
    wxStaticBox* WxStaticBoxTimersTimer2 = nullptr;
    wxStaticBox* WxStaticBoxTimersTimer2Intervallsteuerung = nullptr;
    wxComboBox* WxComboBoxTimersTimer2EinStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer2EinMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer2EinSekundeWert = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer2Avail = nullptr;
    wxStaticText* WxStaticTextTimersTimer2Ein = nullptr;
    wxStaticText* WxStaticTextTimersTimer2EinStundeMinuteSeparator = nullptr;
    wxStaticText* WxStaticTextTimersTimer2EinMinuteSekundeSeparator = nullptr;
    wxComboBox* WxComboBoxTimersTimer2AusStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer2AusMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer2AusSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer2Aus = nullptr;
    wxStaticText* WxStaticTextTimersTimer2AusSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer2AusMinuteSekundeSeparator = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer2ActiveOnMo = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer2ActiveOnDi = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer2ActiveOnMi = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer2ActiveOnDo = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer2ActiveOnFr = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer2ActiveOnSa = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer2AsFeeding = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer2HighAtDayOf = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer2ActiveOnSo = nullptr;
    wxComboBox* WxComboBoxTimersTimer2PulsWert = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer2IntervallAvail = nullptr;
    wxStaticText* WxStaticTextTimersTimer2Puls = nullptr;
    wxComboBox* WxComboBoxTimersTimer2IntervallEinDauerStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer2IntervallEinDauerMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer2IntervallEinDauerSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer2IntervallEinDauer = nullptr;
    wxStaticText* WxStaticTextTimersTimer2IntervallEinDauerSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer2IntervallEinDauerSeparatorMinuteSekunde = nullptr;
    wxComboBox* WxComboBoxTimersTimer2IntervallEinPauseStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer2IntervallEinPauseMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer2IntervallEinPauseSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer2IntervallEinPause = nullptr;
    wxStaticText* WxStaticTextTimersTimer2IntervallEinPauseSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer2IntervallEinPauseSeparatorMinuteSekunde = nullptr;
    // Timer 3, the same 39 fields.
    wxStaticBox* WxStaticBoxTimersTimer3 = nullptr;
    wxStaticBox* WxStaticBoxTimersTimer3Intervallsteuerung = nullptr;
    wxComboBox* WxComboBoxTimersTimer3EinStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer3EinMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer3EinSekundeWert = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer3Avail = nullptr;
    wxStaticText* WxStaticTextTimersTimer3Ein = nullptr;
    wxStaticText* WxStaticTextTimersTimer3EinStundeMinuteSeparator = nullptr;
    wxStaticText* WxStaticTextTimersTimer3EinMinuteSekundeSeparator = nullptr;
    wxComboBox* WxComboBoxTimersTimer3AusStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer3AusMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer3AusSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer3Aus = nullptr;
    wxStaticText* WxStaticTextTimersTimer3AusSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer3AusMinuteSekundeSeparator = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer3ActiveOnMo = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer3ActiveOnDi = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer3ActiveOnMi = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer3ActiveOnDo = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer3ActiveOnFr = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer3ActiveOnSa = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer3AsFeeding = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer3HighAtDayOf = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer3ActiveOnSo = nullptr;
    wxComboBox* WxComboBoxTimersTimer3PulsWert = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer3IntervallAvail = nullptr;
    wxStaticText* WxStaticTextTimersTimer3Puls = nullptr;
    wxComboBox* WxComboBoxTimersTimer3IntervallEinDauerStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer3IntervallEinDauerMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer3IntervallEinDauerSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer3IntervallEinDauer = nullptr;
    wxStaticText* WxStaticTextTimersTimer3IntervallEinDauerSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer3IntervallEinDauerSeparatorMinuteSekunde = nullptr;
    wxComboBox* WxComboBoxTimersTimer3IntervallEinPauseStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer3IntervallEinPauseMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer3IntervallEinPauseSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer3IntervallEinPause = nullptr;
    wxStaticText* WxStaticTextTimersTimer3IntervallEinPauseSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer3IntervallEinPauseSeparatorMinuteSekunde = nullptr;
    wxStaticBox* WxStaticBoxTimersTimer4 = nullptr;
    wxStaticBox* WxStaticBoxTimersTimer4Intervallsteuerung = nullptr;
    wxComboBox* WxComboBoxTimersTimer4EinStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer4EinMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer4EinSekundeWert = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer4Avail = nullptr;
    wxStaticText* WxStaticTextTimersTimer4Ein = nullptr;
    wxStaticText* WxStaticTextTimersTimer4EinStundeMinuteSeparator = nullptr;
    wxStaticText* WxStaticTextTimersTimer4EinMinuteSekundeSeparator = nullptr;
    wxComboBox* WxComboBoxTimersTimer4AusStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer4AusMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer4AusSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer4Aus = nullptr;
    wxStaticText* WxStaticTextTimersTimer4AusSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer4AusMinuteSekundeSeparator = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer4ActiveOnMo = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer4ActiveOnDi = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer4ActiveOnMi = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer4ActiveOnDo = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer4ActiveOnFr = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer4ActiveOnSa = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer4AsFeeding = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer4HighAtDayOf = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer4ActiveOnSo = nullptr;
    wxComboBox* WxComboBoxTimersTimer4PulsWert = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer4IntervallAvail = nullptr;
    wxStaticText* WxStaticTextTimersTimer4Puls = nullptr;
    wxComboBox* WxComboBoxTimersTimer4IntervallEinDauerStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer4IntervallEinDauerMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer4IntervallEinDauerSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer4IntervallEinDauer = nullptr;
    wxStaticText* WxStaticTextTimersTimer4IntervallEinDauerSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer4IntervallEinDauerSeparatorMinuteSekunde = nullptr;
    wxComboBox* WxComboBoxTimersTimer4IntervallEinPauseStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer4IntervallEinPauseMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer4IntervallEinPauseSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer4IntervallEinPause = nullptr;
    wxStaticText* WxStaticTextTimersTimer4IntervallEinPauseSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer4IntervallEinPauseSeparatorMinuteSekunde = nullptr;
    wxStaticBox* WxStaticBoxTimersTimer5 = nullptr;
    wxStaticBox* WxStaticBoxTimersTimer5Intervallsteuerung = nullptr;
    wxComboBox* WxComboBoxTimersTimer5EinStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer5EinMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer5EinSekundeWert = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer5Avail = nullptr;
    wxStaticText* WxStaticTextTimersTimer5Ein = nullptr;
    wxStaticText* WxStaticTextTimersTimer5EinStundeMinuteSeparator = nullptr;
    wxStaticText* WxStaticTextTimersTimer5EinMinuteSekundeSeparator = nullptr;
    wxComboBox* WxComboBoxTimersTimer5AusStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer5AusMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer5AusSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer5Aus = nullptr;
    wxStaticText* WxStaticTextTimersTimer5AusSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer5AusMinuteSekundeSeparator = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer5ActiveOnMo = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer5ActiveOnDi = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer5ActiveOnMi = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer5ActiveOnDo = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer5ActiveOnFr = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer5ActiveOnSa = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer5AsFeeding = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer5HighAtDayOf = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer5ActiveOnSo = nullptr;
    wxComboBox* WxComboBoxTimersTimer5PulsWert = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer5IntervallAvail = nullptr;
    wxStaticText* WxStaticTextTimersTimer5Puls = nullptr;
    wxComboBox* WxComboBoxTimersTimer5IntervallEinDauerStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer5IntervallEinDauerMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer5IntervallEinDauerSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer5IntervallEinDauer = nullptr;
    wxStaticText* WxStaticTextTimersTimer5IntervallEinDauerSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer5IntervallEinDauerSeparatorMinuteSekunde = nullptr;
    wxComboBox* WxComboBoxTimersTimer5IntervallEinPauseStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer5IntervallEinPauseMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer5IntervallEinPauseSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer5IntervallEinPause = nullptr;
    wxStaticText* WxStaticTextTimersTimer5IntervallEinPauseSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer5IntervallEinPauseSeparatorMinuteSekunde = nullptr;
    // Timer 6, the last: number 5 in the enabling rules.
    wxStaticBox* WxStaticBoxTimersTimer6 = nullptr;
    wxStaticBox* WxStaticBoxTimersTimer6Intervallsteuerung = nullptr;
    wxComboBox* WxComboBoxTimersTimer6EinStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer6EinMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer6EinSekundeWert = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer6Avail = nullptr;
    wxStaticText* WxStaticTextTimersTimer6Ein = nullptr;
    wxStaticText* WxStaticTextTimersTimer6EinStundeMinuteSeparator = nullptr;
    wxStaticText* WxStaticTextTimersTimer6EinMinuteSekundeSeparator = nullptr;
    wxComboBox* WxComboBoxTimersTimer6AusStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer6AusMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer6AusSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer6Aus = nullptr;
    wxStaticText* WxStaticTextTimersTimer6AusSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer6AusMinuteSekundeSeparator = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer6ActiveOnMo = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer6ActiveOnDi = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer6ActiveOnMi = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer6ActiveOnDo = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer6ActiveOnFr = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer6ActiveOnSa = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer6AsFeeding = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer6HighAtDayOf = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer6ActiveOnSo = nullptr;
    wxComboBox* WxComboBoxTimersTimer6PulsWert = nullptr;
    wxCheckBox* WxCheckBoxTimersTimer6IntervallAvail = nullptr;
    wxStaticText* WxStaticTextTimersTimer6Puls = nullptr;
    wxComboBox* WxComboBoxTimersTimer6IntervallEinDauerStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer6IntervallEinDauerMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer6IntervallEinDauerSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer6IntervallEinDauer = nullptr;
    wxStaticText* WxStaticTextTimersTimer6IntervallEinDauerSeparatorStundeMinute = nullptr;
    wxStaticText* WxStaticTextTimersTimer6IntervallEinDauerSeparatorMinuteSekunde = nullptr;
    wxComboBox* WxComboBoxTimersTimer6IntervallEinPauseStundeWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer6IntervallEinPauseMinuteWert = nullptr;
    wxComboBox* WxComboBoxTimersTimer6IntervallEinPauseSekundeWert = nullptr;
    wxStaticText* WxStaticTextTimersTimer6IntervallEinPause = nullptr;
    wxStaticText* WxStaticTextTimersTimer6IntervallEinPauseSeparatorStundeMinute = nullptr;
    // Last of 6 × 39 = 234 Timer page fields.
    wxStaticText* WxStaticTextTimersTimer6IntervallEinPauseSeparatorMinuteSekunde = nullptr;

    // Stroemung page controls
    wxStaticBox* WxStaticBoxStreamPumpenleistung = nullptr;
    // Built and kept, though CreateLayout removes the Strömung tab and hides its panel, so these
    // pointers are valid while the controls are not shown; code that reads or writes the flow
    // values goes through them as usual.
    wxStaticBox* WxStaticBoxStreamWaveControl = nullptr;
    wxStaticBox* WxStaticBoxStreamOptions = nullptr;
    wxStaticBox* WxStaticBoxStreamPumpControlPump1 = nullptr;
    wxStaticBox* WxStaticBoxStreamPumpControlPump2 = nullptr;
    wxStaticBox* WxStaticBoxStreamPumpControlPump3 = nullptr;
    wxStaticBox* WxStaticBoxStreamPumpControlPump4 = nullptr;
    wxStaticBox* WxStaticBoxStreamPumpControl = nullptr;
    // Four pumps, each with an enable box and two power boxes with texts;
    // WxCheckBoxStreamPumpControlUpdateDisplay enables the page's controls by its check boxes and
    // the pump mode.
    wxCheckBox* WxCheckBoxStreamPumpControlPump1Enable = nullptr;
    wxCheckBox* WxCheckBoxStreamPumpControlPump2Enable = nullptr;
    wxCheckBox* WxCheckBoxStreamPumpControlPump3Enable = nullptr;
    wxCheckBox* WxCheckBoxStreamPumpControlPump4Enable = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlPump1Power1Wert = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlPump2Power1Wert = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlPump3Power1Wert = nullptr;
    wxComboBox* WxComboBoxStreamPumpControlPump4Power1Wert = nullptr;
    // Typed wxStaticText despite the WxComboBox prefix, like the four Power2Text fields, so only
    // static-text calls apply to them.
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

    // Dimmer page controls
    wxStaticBox* WxStaticBoxDimmerLicht1 = nullptr;
    // Lower-case wx prefix on this field and the next two, as on their handlers; all other fields
    // of the light use the upper-case form.
    wxCheckBox* wxCheckBoxDimmerLicht1Avail = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht1RunHoursReset = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht1OnAtWW = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht1BurnReset = nullptr;
    // The on period as four boxes, hour and minute, then Bis hour and minute, with the Ein and
    // EinBis labels and their separators.
    wxComboBox* WxComboBoxDimmerLicht1EinStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1EinMinute = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1EinBisStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1EinBisMinute = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1Ein = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1EinSeparator = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1EinBis = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1EinBisSeparator = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht1DimAvail = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1DimMinWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1DimMaxWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1DimMinMax = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1MoonIntensWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1DimONWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1MoonIntens = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1DimON = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht1DimPhys = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht1DimInvers = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1DimOFWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1DimOF = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht1PauseAvail = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1LichtPauseStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1LichtPauseMinute = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1LichtPauseBisStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1LichtPauseBisMinute = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1LichtPause = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1LichtPauseSeparator = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1LichtPauseBis = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1LichtPauseBisSeparator = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1LichtPauseDimDauerWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht1LichtPauseDimAufWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1LichtPauseDimDauer = nullptr;
    wxStaticText* WxStaticTextDimmerLicht1LichtPauseDimAuf = nullptr;
    // Light 2 repeats light 1's 38 fields.
    wxStaticBox* WxStaticBoxDimmerLicht2 = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht2Avail = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht2RunHoursReset = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht2OnAtWW = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht2BurnReset = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2EinStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2EinMinute = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2EinBisStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2EinBisMinute = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2Ein = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2EinSeparator = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2EinBis = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2EinBisSeparator = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht2DimAvail = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2DimMinWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2DimMaxWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2DimMinMax = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2MoonIntensWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2DimONWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2MoonIntens = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2DimON = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht2DimPhys = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht2DimInvers = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2DimOFWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2DimOF = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht2PauseAvail = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2LichtPauseStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2LichtPauseMinute = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2LichtPauseBisStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2LichtPauseBisMinute = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2LichtPause = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2LichtPauseSeparator = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2LichtPauseBis = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2LichtPauseBisSeparator = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2LichtPauseDimDauerWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht2LichtPauseDimAufWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2LichtPauseDimDauer = nullptr;
    wxStaticText* WxStaticTextDimmerLicht2LichtPauseDimAuf = nullptr;
    wxStaticBox* WxStaticBoxDimmerLicht3 = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht3Avail = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht3RunHoursReset = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht3OnAtWW = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht3BurnReset = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3EinStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3EinMinute = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3EinBisStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3EinBisMinute = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3Ein = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3EinSeparator = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3EinBis = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3EinBisSeparator = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht3DimAvail = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3DimMinWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3DimMaxWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3DimMinMax = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3MoonIntensWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3DimONWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3MoonIntens = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3DimON = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht3DimPhys = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht3DimInvers = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3DimOFWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3DimOF = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht3PauseAvail = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3LichtPauseStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3LichtPauseMinute = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3LichtPauseBisStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3LichtPauseBisMinute = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3LichtPause = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3LichtPauseSeparator = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3LichtPauseBis = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3LichtPauseBisSeparator = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3LichtPauseDimDauerWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht3LichtPauseDimAufWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3LichtPauseDimDauer = nullptr;
    wxStaticText* WxStaticTextDimmerLicht3LichtPauseDimAuf = nullptr;
    wxStaticBox* WxStaticBoxDimmerLicht4 = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht4Avail = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht4RunHoursReset = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht4OnAtWW = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht4BurnReset = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4EinStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4EinMinute = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4EinBisStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4EinBisMinute = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4Ein = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4EinSeparator = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4EinBis = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4EinBisSeparator = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht4DimAvail = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4DimMinWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4DimMaxWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4DimMinMax = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4MoonIntensWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4DimONWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4MoonIntens = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4DimON = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht4DimPhys = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht4DimInvers = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4DimOFWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4DimOF = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht4PauseAvail = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4LichtPauseStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4LichtPauseMinute = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4LichtPauseBisStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4LichtPauseBisMinute = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4LichtPause = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4LichtPauseSeparator = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4LichtPauseBis = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4LichtPauseBisSeparator = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4LichtPauseDimDauerWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht4LichtPauseDimAufWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4LichtPauseDimDauer = nullptr;
    wxStaticText* WxStaticTextDimmerLicht4LichtPauseDimAuf = nullptr;
    wxStaticBox* WxStaticBoxDimmerLicht5 = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht5Avail = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht5RunHoursReset = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht5OnAtWW = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht5BurnReset = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5EinStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5EinMinute = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5EinBisStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5EinBisMinute = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5Ein = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5EinSeparator = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5EinBis = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5EinBisSeparator = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht5DimAvail = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5DimMinWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5DimMaxWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5DimMinMax = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5MoonIntensWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5DimONWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5MoonIntens = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5DimON = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht5DimPhys = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht5DimInvers = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5DimOFWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5DimOF = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht5PauseAvail = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5LichtPauseStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5LichtPauseMinute = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5LichtPauseBisStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5LichtPauseBisMinute = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5LichtPause = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5LichtPauseSeparator = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5LichtPauseBis = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5LichtPauseBisSeparator = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5LichtPauseDimDauerWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht5LichtPauseDimAufWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5LichtPauseDimDauer = nullptr;
    wxStaticText* WxStaticTextDimmerLicht5LichtPauseDimAuf = nullptr;
    // Light 6, number 5 in the light rules.
    wxStaticBox* WxStaticBoxDimmerLicht6 = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht6Avail = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht6RunHoursReset = nullptr;
    wxCheckBox* wxCheckBoxDimmerLicht6OnAtWW = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht6BurnReset = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6EinStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6EinMinute = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6EinBisStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6EinBisMinute = nullptr;
    wxStaticText* WxStaticTextDimmerLicht6Ein = nullptr;
    wxStaticText* WxStaticTextDimmerLicht6EinSeparator = nullptr;
    wxStaticText* WxStaticTextDimmerLicht6EinBis = nullptr;
    wxStaticText* WxStaticTextDimmerLicht6EinBisSeparator = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht6DimAvail = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6DimMinWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6DimMaxWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht6DimMinMax = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6MoonIntensWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6DimONWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht6MoonIntens = nullptr;
    wxStaticText* WxStaticTextDimmerLicht6DimON = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht6DimPhys = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht6DimInvers = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6DimOFWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht6DimOF = nullptr;
    wxCheckBox* WxCheckBoxDimmerLicht6PauseAvail = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6LichtPauseStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6LichtPauseMinute = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6LichtPauseBisStunde = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6LichtPauseBisMinute = nullptr;
    wxStaticText* WxStaticTextDimmerLicht6LichtPause = nullptr;
    wxStaticText* WxStaticTextDimmerLicht6LichtPauseSeparator = nullptr;
    wxStaticText* WxStaticTextDimmerLicht6LichtPauseBis = nullptr;
    wxStaticText* WxStaticTextDimmerLicht6LichtPauseBisSeparator = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6LichtPauseDimDauerWert = nullptr;
    wxComboBox* WxComboBoxDimmerLicht6LichtPauseDimAufWert = nullptr;
    wxStaticText* WxStaticTextDimmerLicht6LichtPauseDimDauer = nullptr;
    // Last of 6 × 38 = 228 Dimmer page fields.
    wxStaticText* WxStaticTextDimmerLicht6LichtPauseDimAuf = nullptr;

    // Sensoren page controls
    wxStaticBox* WxStaticBoxSensorenTemperatur = nullptr;
    // Four sensors, Temperatur, PhWert, Leitwert and Option, each with an outer box and three
    // inner ones; Temperatur has Nachtzeit where the others have Kalibrierung.
    wxStaticBox* WxStaticBoxSensorenTemperaturEinstellungen = nullptr;
    wxStaticBox* WxStaticBoxSensorenTemperaturNachtzeit = nullptr;
    wxStaticBox* WxStaticBoxSensorenTemperaturAlarmgrenzen = nullptr;
    wxStaticBox* WxStaticBoxSensorenPhWert = nullptr;
    wxStaticBox* WxStaticBoxSensorenPhWertEinstellungen = nullptr;
    wxStaticBox* WxStaticBoxSensorenPhWertKalibrierung = nullptr;
    wxStaticBox* WxStaticBoxSensorenPhWertAlarmgrenzen = nullptr;
    wxStaticBox* WxStaticBoxSensorenLeitwert = nullptr;
    wxStaticBox* WxStaticBoxSensorenLeitwertEinstellungen = nullptr;
    wxStaticBox* WxStaticBoxSensorenLeitwertKalibrierung = nullptr;
    wxStaticBox* WxStaticBoxSensorenLeitwertAlarmgrenzen = nullptr;
    wxStaticBox* WxStaticBoxSensorenOption = nullptr;
    wxStaticBox* WxStaticBoxSensorenOptionEinstellungen = nullptr;
    wxStaticBox* WxStaticBoxSensorenOptionKalibrierung = nullptr;
    wxStaticBox* WxStaticBoxSensorenOptionAlarmgrenzen = nullptr;
    // Most settings come as three fields: a value box ending in Wert, its label, and a unit text
    // ending in Einheit.
    wxComboBox* WxComboBoxSensorenTemperaturEinstellungenSollTagWert = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturEinstellungenSollTag = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturEinstellungenSollTagEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenTemperaturEinstellungenTagHystWert = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturEinstellungenTagHyst = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturEinstellungenTagHystEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenTemperaturEinstellungenSollNachtWert = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturEinstellungenSollNacht = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturEinstellungenSollNachtEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenTemperaturEinstellungenNachtHystWert = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturEinstellungenNachtHyst = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturEinstellungenNachtHystEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenTemperaturEinstellungenCoolerWert = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturEinstellungenCooler = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturEinstellungenCoolerEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenTemperaturEinstellungenCoolerHystWert = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturEinstellungenCoolerHyst = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturEinstellungenCoolerHystEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenTemperaturNachtzeitAnfangStunde = nullptr;
    wxComboBox* WxComboBoxSensorenTemperaturNachtzeitAnfangMinute = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturNachtzeitAnfang = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturNachtzeitSeparator = nullptr;
    wxComboBox* WxComboBoxSensorenTemperaturNachtzeitEndeStunde = nullptr;
    wxComboBox* WxComboBoxSensorenTemperaturNachtzeitEndeMinute = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturNachtzeitEnde = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturNachtzeitEndeSeparator = nullptr;
    // Temperatur's alarm fields say AlarmLimit where the other sensors' say Alarmgrenzen; each
    // sensor has MinOK and MaxOK boxes with labels and units plus BeepLo and BeepHi check boxes.
    wxComboBox* WxComboBoxSensorenTemperaturAlarmLimitMinOKWert = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturAlarmLimitMinOK = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturAlarmLimitMinOKEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturAlarmLimitMaxOK = nullptr;
    wxStaticText* WxStaticTextSensorenTemperaturAlarmLimitMaxOKEinheit = nullptr;
    wxCheckBox* WxCheckBoxSensorenTemperaturAlarmgrenzenBeepLo = nullptr;
    wxCheckBox* WxCheckBoxSensorenTemperaturAlarmgrenzenBeepHi = nullptr;
    wxComboBox* WxComboBoxSensorenPhWertEinstellungenSollTagWert = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertEinstellungenSollTag = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertEinstellungenSollTagEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenPhWertEinstellungenTagHystWert = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertEinstellungenTagHyst = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertEinstellungenTagHystEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenPhWertEinstellungenSollNachtWert = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertEinstellungenSollNacht = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertEinstellungenSollNachtEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenPhWertEinstellungenNachtHystWert = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertEinstellungenNachtHyst = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertEinstellungenNachtHystEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenPhWertEinstellungenAlkalWert = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertEinstellungenAlkal = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertEinstellungenAlkalEinheit = nullptr;
    wxCheckBox* WxCheckBoxSensorenPhWertEinstellungenNachtpause = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertEinstellungenLetzteKal = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertEinstellungenLetzteKalDatum = nullptr;
    wxComboBox* WxComboBoxSensorenPhWertKalibrierungMinRefWert = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertKalibrierungMinRef = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertKalibrierungMinRefEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenPhWertKalibrierungMaxRefWert = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertKalibrierungMaxRef = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertKalibrierungMaxRefEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertAlarmgrenzenMinOK = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertAlarmgrenzenMinOKEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertAlarmgrenzenMaxOK = nullptr;
    wxStaticText* WxStaticTextSensorenPhWertAlarmgrenzenMaxOKEinheit = nullptr;
    wxCheckBox* WxCheckBoxSensorenPhWertAlarmgrenzenBeepLo = nullptr;
    wxCheckBox* WxCheckBoxSensorenPhWertAlarmgrenzenBeepHi = nullptr;
    wxComboBox* WxComboBoxSensorenLeitwertEinstellungenSollHIWert = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertEinstellungenSollHI = nullptr;
    // The unit texts here are named SollHIWertEinheit and SollLOWertEinheit, with Wert inside,
    // unlike the other sensors' SollTagEinheit.
    wxStaticText* WxStaticTextSensorenLeitwertEinstellungenSollHIWertEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenLeitwertEinstellungenSollLOWert = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertEinstellungenSollLO = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertEinstellungenSollLOWertEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenLeitwertEinstellungenHystWert = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertEinstellungenHyst = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertEinstellungenHystEinheit = nullptr;
    // Six pulse check boxes named after timers 1 to 6 are spread over three sensors, pH 1 and 2,
    // Leitwert 3 and 4, Option 5 and 6, and declared out of that order.
    wxCheckBox* WxCheckBoxSensorenLeitwertEinstellungenHiPulsTimer3 = nullptr;
    wxCheckBox* WxCheckBoxSensorenLeitwertEinstellungenLoPulsTimer4 = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertEinstellungenLetzteKal = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertEinstellungenLetzteKalDatum = nullptr;
    wxCheckBox* WxCheckBoxSensorenPhWertEinstellungenHiPulsTimer1 = nullptr;
    wxCheckBox* WxCheckBoxSensorenOptionEinstellungenHiPulsTimer5 = nullptr;
    wxCheckBox* WxCheckBoxSensorenPhWertEinstellungenLoPulsTimer2 = nullptr;
    wxCheckBox* WxCheckBoxSensorenOptionEinstellungenLoPulsTimer6 = nullptr;
    // The Leitwert calibration boxes are named RefMinWert and RefMaxWert while their labels are
    // MinRef and MaxRef, and the RefMax unit is declared before its label.
    wxComboBox* WxComboBoxSensorenLeitwertKalibrierungRefMinWert = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertKalibrierungMinRef = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertKalibrierungRefMinEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenLeitwertKalibrierungRefMaxWert = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertKalibrierungRefMaxEinheit = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertKalibrierungMaxRef = nullptr;
    wxComboBox* WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertAlarmgrenzenMinOK = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertAlarmgrenzenMinOKEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenLeitwertAlarmgrenzenMaxOKWert = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertAlarmgrenzenMaxOK = nullptr;
    wxStaticText* WxStaticTextSensorenLeitwertAlarmgrenzenMaxOKEinheit = nullptr;
    wxCheckBox* WxCheckBoxSensorenLeitwertAlarmgrenzenBeepLo = nullptr;
    wxCheckBox* WxCheckBoxSensorenLeitwertAlarmgrenzenBeepHi = nullptr;
    wxComboBox* WxComboBoxSensorenOptionEinstellungenSollTagWert = nullptr;
    wxStaticText* WxStaticTextSensorenOptionEinstellungenSollTag = nullptr;
    wxStaticText* WxStaticTextSensorenOptionEinstellungenSollTagEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenOptionEinstellungenTagHystWert = nullptr;
    wxStaticText* WxStaticTextSensorenOptionEinstellungenTagHyst = nullptr;
    wxStaticText* WxStaticTextSensorenOptionEinstellungenTagHystEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenOptionEinstellungenSollNachtWert = nullptr;
    wxStaticText* WxStaticTextSensorenOptionEinstellungenSollNacht = nullptr;
    wxStaticText* WxStaticTextSensorenOptionEinstellungenSollNachtEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenOptionEinstellungenNachtHystWert = nullptr;
    wxStaticText* WxStaticTextSensorenOptionEinstellungenNachtHyst = nullptr;
    wxStaticText* WxStaticTextSensorenOptionEinstellungenNachtHystEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenOptionEinstellungenAlkalWert = nullptr;
    wxStaticText* WxStaticTextSensorenOptionEinstellungenAlkal = nullptr;
    wxStaticText* WxStaticTextSensorenOptionEinstellungenAlkalEinheit = nullptr;
    wxCheckBox* WxCheckBoxSensorenOptionEinstellungenNachtpause = nullptr;
    wxStaticText* WxStaticTextSensorenOptionEinstellungenLetzteKal = nullptr;
    wxStaticText* WxStaticTextSensorenOptionEinstellungenLetzteKalDatum = nullptr;
    wxComboBox* WxComboBoxSensorenOptionKalibrierungMinRefWert = nullptr;
    wxStaticText* WxStaticTextSensorenOptionKalibrierungMinRef = nullptr;
    wxStaticText* WxStaticTextSensorenOptionKalibrierungMinRefEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenOptionKalibrierungMaxRefWert = nullptr;
    wxStaticText* WxStaticTextSensorenOptionKalibrierungMaxRef = nullptr;
    wxStaticText* WxStaticTextSensorenOptionKalibrierungMaxRefEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenOptionAlarmgrenzenMinOKWert = nullptr;
    wxStaticText* WxStaticTextSensorenOptionAlarmgrenzenMinOK = nullptr;
    wxStaticText* WxStaticTextSensorenOptionAlarmgrenzenMinOKEinheit = nullptr;
    wxComboBox* WxComboBoxSensorenOptionAlarmgrenzenMaxOKWert = nullptr;
    wxStaticText* WxStaticTextSensorenOptionAlarmgrenzenMaxOK = nullptr;
    wxStaticText* WxStaticTextSensorenOptionAlarmgrenzenMaxOKEinheit = nullptr;
    wxCheckBox* WxCheckBoxSensorenOptionAlarmgrenzenBeepLo = nullptr;
    wxCheckBox* WxCheckBoxSensorenOptionAlarmgrenzenBeepHi = nullptr;

    // Status page controls
    wxStaticBox* WxStaticBoxStatusMesswerte = nullptr;
    // Three strip boxes for the twelve socket buttons below.
    wxStaticBox* WxStaticBoxStatusSchaltleiste1 = nullptr;
    wxStaticBox* WxStaticBoxStatusSchaltleiste2 = nullptr;
    wxStaticBox* WxStaticBoxStatusSchaltleiste3 = nullptr;
    wxStaticBox* WxStaticBoxStatusEingaenge = nullptr;
    wxStaticBox* WxStaticBoxStatusSignale = nullptr;
    wxStaticBox* WxStaticBoxStatusKommando = nullptr;
    wxStaticBox* WxStaticBoxStatusLichtDimmer = nullptr;
    wxStaticBox* WxStaticBoxStatusMondstatus = nullptr;
    // Measured values follow: Te, Ph, Lw and Op, each as label, value and unit; SetMeasureColor
    // and SetMeasure2Color take such a text with the value, its target or high and low limits and
    // a tolerance.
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
    // Twelve socket buttons, three strips by four, the same sockets as on the Schalter page;
    // SwitchesBlock has a pButton per socket.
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
    // Status signals, each a static text; SetActiveColor and SetActiveWarnColor take such a text
    // and an on flag.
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
    // Its list is the command box loaded last among the start-up's list loads; ChosenStatusCommand
    // maps its choice to a command-table row, wxNOT_FOUND for none.
    wxComboBox* WxComboBoxStatusSignaleCommandChoice = nullptr;
    // Light 1's eleven status fields, from the button to Pause; StatusDimmerBlock has one pointer
    // per field with the same suffix.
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
    // Moon status: phase with value, unit and text, then illumination with value and unit.
    wxStaticText* WxStaticTextStatusSignaleMoonStatPhase = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonStatPhaseWert = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonStatPhaseEinheit = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonStatPhaseText = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonStatIllumn = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonStatIllumnWert = nullptr;
    wxStaticText* WxStaticTextStatusSignaleMoonStatIllumnEinheit = nullptr;

    // Set by CreateLayout's page loop through the member pointers of its table, before each page's
    // builder runs, so a builder may already use its panel's field. Tab order after the build:
    // Status 0, Sensoren 1, Dimmer 2, Timer 3, Schalter 4, Protokoll 5, Setup 6, About 7.
    wxPanel* WxPanelStatus = nullptr;
    wxPanel* WxPanelSensoren = nullptr;
    wxPanel* WxPanelDimmer = nullptr;
    // Still created, stored and filled, then hidden and its tab removed; it is notebook page 3
    // before removal, which is why the Timer tab moves from 4 to 3.
    wxPanel* WxPanelStroemung = nullptr;
    wxPanel* WxPanelTimer = nullptr;
    wxPanel* WxPanelSchalter = nullptr;
    wxPanel* WxPanelProtokoll = nullptr;
    wxPanel* WxPanelSetup = nullptr;
    wxPanel* WxPanelAbout = nullptr;
    // Created by CreateLayout at 0,0, 636 by 390; each page panel is created at 4,24, 628 by 362.
    wxNotebook* WxNotebookMain = nullptr;
    // Created before the notebook and made the frame's status bar only after all pages are built.
    wxStatusBar* WxStatusBarMain = nullptr;

private:
    // Two halves in order: CreateLayout, then, with bStartUp, CreateObjectLists followed by
    // RunStartUpSequence, so the value lists, settings and first tick all find every control
    // built.
    void CreateGUIControls(bool bStartUp);
    // The first half of CreateGUIControls: every window and frame-level object.
    void CreateLayout();

    // Page builders, one file each.
    void CreatePageStatus(wxPanel* page);
    void CreatePageSensoren(wxPanel* page);
    void CreatePageDimmer(wxPanel* page);
    // Its page is built in full even though the tab is removed afterwards.
    void CreatePageStroemung(wxPanel* page);
    // Builds the whole page from kTimer in one BuildFamily call.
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

    // The handlers above are bound here by window id; the constructor adds one dynamic binding,
    // for wxEVT_SHOW.
    DECLARE_EVENT_TABLE()
};
