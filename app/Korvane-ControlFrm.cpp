// The main window's life: construction with the splash image, the layout
// half of CreateGUIControls, close and destruction.
#include "Korvane-ControlFrm.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/splash.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/stdpaths.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "CompactStyle.h"
#include "Korvane-Interface.h"
#include "LayoutKit.h"
#include "Splash.h"

namespace {
wxString WithTrailingSeparator(const wxString& dir) {
    if (dir.empty() || wxFileName::IsPathSeparator(dir.Last())) return dir;
    return dir + wxFileName::GetPathSeparator();
}

// The program folder is where the executable lies, not the working folder:
// the scripts are looked up there.
wxString ExecutableFolder() {
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(wxPATH_GET_VOLUME |
                                                                         wxPATH_GET_SEPARATOR);
}

struct PageRow {
    const wchar_t* title;
    wxWindowID id;
    wxPanel* Korvane_ControlFrm::*panel;
};
} // namespace

Korvane_ControlFrm::Korvane_ControlFrm(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& pos, const wxSize& size, long style,
                                       const BuildOptions& options) {
    ApplyCompactStyle();
    Create(parent, id, title, pos, size, style, wxT("frame"));
    // Sent when the window really is on screen, which may be well after Show().
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (event.IsShown()) bOnScreen = true;
        event.Skip();
    });
    sAppDir = options.sAppDir.empty() ? ExecutableFolder() : WithTrailingSeparator(options.sAppDir);

    // The splash may close itself on its timeout during a long start-up; the
    // weak reference then tells us it is gone.
    wxWeakRef<wxSplashScreen> splash;
    {
        wxBitmap bitmap = LoadSplashBitmap(wxT("Korvane-Control+"));
        if (bitmap.IsOk()) {
            splash = new wxSplashScreen(bitmap, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, 30000,
                                        nullptr, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxSIMPLE_BORDER | wxSTAY_ON_TOP);
            wxYield();
        }
    }
    CreateGUIControls(options.bStartUp);
    if (splash) splash->Destroy();
    bStartUpRunning = false;
}

Korvane_ControlFrm::~Korvane_ControlFrm() {
    // No tick may reach a window on its way out, not even during the script's wait.
    if (WxTimerMain) WxTimerMain->Stop();
    ShutDownConnection();
    delete WxTimerMain;
    WxTimerMain = nullptr;
    // GTK's file dialogs are not children of the frame: they go with it by hand.
    delete WxOpenFileDialog;
    delete WxSaveFileDialog;
    WxOpenFileDialog = WxSaveFileDialog = nullptr;
    delete pInterface;
    pInterface = nullptr;
}

void Korvane_ControlFrm::OnClose(wxCloseEvent&) {
    // The window is deleted at the next idle time: no poll may start before.
    if (WxTimerMain) WxTimerMain->Stop();
    Destroy();
}

void Korvane_ControlFrm::CreateGUIControls(bool bStartUp) {
    CreateLayout();
    if (!bStartUp) return;
    CreateObjectLists();
    RunStartUpSequence();
}

void Korvane_ControlFrm::CreateLayout() {
    using kit::Tr;
    WxStatusBarMain = new wxStatusBar(this, ID_WxStatusBarMain, wxST_SIZEGRIP, wxT("statusBar"));
    WxNotebookMain = new wxNotebook(this, ID_WxNotebookMain, wxPoint(0, 0), wxSize(636, 390), 0, wxT("notebook"));

    static const struct {
        PageRow row;
        void (Korvane_ControlFrm::*build)(wxPanel*);
    } pages[] = {
        {{L"Status", ID_WxPanelStatus, &Korvane_ControlFrm::WxPanelStatus}, &Korvane_ControlFrm::CreatePageStatus},
        {{L"Sensoren", ID_WxPanelSensoren, &Korvane_ControlFrm::WxPanelSensoren}, &Korvane_ControlFrm::CreatePageSensoren},
        {{L"Dimmer", ID_WxPanelDimmer, &Korvane_ControlFrm::WxPanelDimmer}, &Korvane_ControlFrm::CreatePageDimmer},
        {{L"Strömung", ID_WxPanelStroemung, &Korvane_ControlFrm::WxPanelStroemung},
         &Korvane_ControlFrm::CreatePageStroemung},
        {{L"Timer", ID_WxPanelTimer, &Korvane_ControlFrm::WxPanelTimer}, &Korvane_ControlFrm::CreatePageTimer},
        {{L"Schalter", ID_WxPanelSchalter, &Korvane_ControlFrm::WxPanelSchalter}, &Korvane_ControlFrm::CreatePageSchalter},
        {{L"Protokoll", ID_WxPanelProtokoll, &Korvane_ControlFrm::WxPanelProtokoll},
         &Korvane_ControlFrm::CreatePageProtokoll},
        {{L"Setup", ID_WxPanelSetup, &Korvane_ControlFrm::WxPanelSetup}, &Korvane_ControlFrm::CreatePageSetup},
        {{L"About", ID_WxPanelAbout, &Korvane_ControlFrm::WxPanelAbout}, &Korvane_ControlFrm::CreatePageAbout},
    };
    for (const auto& p : pages) {
        wxPanel* page = new wxPanel(WxNotebookMain, p.row.id, wxPoint(4, 24), wxSize(628, 362),
                                    wxTAB_TRAVERSAL | wxNO_BORDER, wxT("panel"));
        WxNotebookMain->AddPage(page, Tr(p.row.title), false);
        this->*(p.row.panel) = page;
        (this->*(p.build))(page);
    }

    WxStaticTextMain = kit::Text(this, ID_WxStaticTextMain, wxEmptyString, 530, 0, 100, 20, kit::kLamp,
                                 wxT("WxStaticTextMain"));
    WxStaticTextMain->Show(false);
    WxOpenFileDialog = new wxFileDialog(this, Tr(wxT("Protokoll laden")), wxEmptyString,
                                        Tr(wxT("Korvane.log")), Tr(wxT("*.log")),
                                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_CHANGE_DIR,
                                        wxDefaultPosition, wxDefaultSize, wxT("filedlg"));
    WxTimerMain = new wxTimer(this, ID_WxTimerMain);
    WxSaveFileDialog = new wxFileDialog(this, Tr(wxT("Protokoll sichern")), wxEmptyString,
                                        Tr(wxT("Korvane.log")), Tr(wxT("*.log")),
                                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_CHANGE_DIR,
                                        wxDefaultPosition, wxDefaultSize, wxT("filedlg"));
    // GTK's file dialog takes a name of its own.
    WxOpenFileDialog->SetName(wxT("filedlg"));
    WxSaveFileDialog->SetName(wxT("filedlg"));

    SetStatusBar(WxStatusBarMain);
    SetTitle(Tr(wxT("Korvane-Control")));
    SetIcon(wxNullIcon);
    SetSize(8, 8, 636, 442, wxSIZE_AUTO);
    Center(wxBOTH);

    // Shown again only when the device supports the calibration.
    if (WxComboBoxSetupPICApplicationsControlTempKalibWert)
        WxComboBoxSetupPICApplicationsControlTempKalibWert->Show(false);
    if (WxButtonSetupPICApplicationsControlTempKalibExec)
        WxButtonSetupPICApplicationsControlTempKalibExec->Show(false);

    // The flow page stays built (its values are still read and written) but has no tab.
    WxNotebookMain->RemovePage(3);
    WxPanelStroemung->Show(false);
}
