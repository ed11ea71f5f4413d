// The main window as a whole: frame-level objects, the notebook's pages,
// window ids, closing, the splash image and the program folder.
#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/stdpaths.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <map>
#include <set>

#include "CountingLog.h"
#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"
#include "Splash.h"

namespace {
// Each test builds its own frame in SetUp and closes it in TearDown, so a test may show, close or
// change the frame without touching the next one; TearDown skips the close when no frame was made.
class LayoutFrameTest : public ::testing::Test {
protected:
    void SetUp() override { frame = NewLayoutFrame(); }
    void TearDown() override {
        if (frame) CloseFrame(frame);
    }
    Korvane_ControlFrm* frame = nullptr;
};


// Runs a block in a fresh working folder and returns to the old one.
class TempWorkingFolder {
public:
    // The PNG handler is added only when none is registered yet, so building several of these
    // folders never stacks duplicate handlers. The old working folder is kept so the destructor
    // can return to it, and switching into the new folder makes the bare names handed to
    // LoadSplashBitmap and NewLayoutFrame resolve inside it.
    TempWorkingFolder() {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        old = wxGetCwd();
        dir = wxFileName::CreateTempFileName(wxT("korvane-splash"));
        // CreateTempFileName reserves the unique name by creating a file; that file is removed so
        // a folder can be made under the same path.
        wxRemoveFile(dir);
        wxFileName::Mkdir(dir);
        wxSetWorkingDirectory(dir);
    }
    // Switches back to the old folder before deleting, so the test run never stays in a removed
    // folder; the recursive removal also takes every image written during the test.
    ~TempWorkingFolder() {
        wxSetWorkingDirectory(old);
        wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
    }
    // Writes the bytes as given, with no check; the tests use it for damaged image files, and the
    // file is closed when wxFFile leaves scope.
    void Write(const wxString& name, const char* bytes, size_t n) {
        wxFFile f(name, wxT("wb"));
        f.Write(bytes, n);
    }
    // Saves a blank square image of the given side, so a later load can be told apart by its
    // width. A failed save ends only this helper, with the failure recorded for the test.
    void WriteImage(const wxString& name, int size, wxBitmapType type) {
        wxImage image(size, size);
        ASSERT_TRUE(image.SaveFile(name, type));
    }
    wxString old, dir;
};
} // namespace

// Checks the frame's own settings and the objects the frame owns directly rather than through a
// page: status bar, notebook, hidden status text, timer and the two file dialogs.
TEST_F(LayoutFrameTest, FrameAndItsOwnObjects) {
    EXPECT_EQ(1, frame->GetId());
    EXPECT_EQ(wxT("Korvane-Control"), frame->GetTitle());
    EXPECT_EQ(wxT("frame"), frame->GetName());
    // The mask also takes wxMAXIMIZE_BOX and wxRESIZE_BORDER, so the comparison proves those two
    // are off as well as the four expected flags being on.
    EXPECT_EQ(long(wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX),
              frame->GetWindowStyleFlag() & (wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX |
                                             wxMAXIMIZE_BOX | wxRESIZE_BORDER));
    EXPECT_EQ(wxSize(636, 442), frame->GetSize());
    EXPECT_FALSE(frame->IsShown());

    ASSERT_TRUE(frame->WxStatusBarMain);
    EXPECT_EQ(frame->WxStatusBarMain, frame->GetStatusBar());
    EXPECT_EQ(1001, frame->WxStatusBarMain->GetId());
    EXPECT_EQ(wxT("statusBar"), frame->WxStatusBarMain->GetName());
    EXPECT_TRUE(frame->WxStatusBarMain->GetWindowStyleFlag() & wxST_SIZEGRIP);

    // Rows give class, id, name, text, x, y, width, height and style, in the order the helpers in
    // the page tests use; MatchesRow looks each one up under the frame.
    const ExpectedControl rows[] = {
        {"wxNotebook", 1003, wxT("notebook"), wxT(""), 0, 0, 636, 390, 0},
        {"wxStaticText", 2018, wxT("WxStaticTextMain"), wxT(""), 530, 0, 100, 20, 0x04000901},
    };
    for (const ExpectedControl& row : rows) EXPECT_TRUE(MatchesRow(frame, row, frame));
    // The status text exists after the build but starts hidden.
    EXPECT_FALSE(frame->WxStaticTextMain->IsShown());

    ASSERT_TRUE(frame->WxTimerMain);
    EXPECT_EQ(1002, frame->WxTimerMain->GetId());
    EXPECT_EQ(frame, frame->WxTimerMain->GetOwner());
    // Building the frame leaves the timer stopped; only a later start arms it.
    EXPECT_FALSE(frame->WxTimerMain->IsRunning());

    struct Dialog {
        wxFileDialog* dialog;
        const char* message;
        long style;
    } dialogs[] = {
        {frame->WxOpenFileDialog, "Protokoll laden", wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_CHANGE_DIR},
        {frame->WxSaveFileDialog, "Protokoll sichern", wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_CHANGE_DIR},
    };
    for (const Dialog& d : dialogs) {
        ASSERT_TRUE(d.dialog);
        EXPECT_EQ(wxT("filedlg"), d.dialog->GetName());
        EXPECT_EQ(wxString::FromAscii(d.message), d.dialog->GetMessage());
        EXPECT_EQ(wxT("Korvane.log"), d.dialog->GetFilename());
        EXPECT_EQ(wxT("*.log"), d.dialog->GetWildcard());
        // Only the low eight style bits are compared, which is where the expected wxFD_ flags lie,
        // so other bits the dialog carries do not affect the check.
        EXPECT_EQ(d.style, d.dialog->GetWindowStyleFlag() & 0xff);
    }
}

// Eight tabs in a fixed order with the first one selected; nine panels sit under the notebook, and
// the flow panel is the one without a tab.
TEST_F(LayoutFrameTest, NotebookShowsEightTabsAndKeepsTheFlowPage) {
    wxNotebook* book = frame->WxNotebookMain;
    const wchar_t* titles[] = {L"Status", L"Sensoren", L"Dimmer", L"Timer",
                               L"Schalter", L"Protokoll", L"Setup", L"About"};
    ASSERT_EQ(8u, book->GetPageCount());
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(wxString(titles[i]), book->GetPageText(i)) << i;
    EXPECT_EQ(0, book->GetSelection());

    const struct {
        wxPanel* panel;
        int id;
        int index; // -1: no tab
    } pages[] = {
        {frame->WxPanelStatus, 1004, 0},    {frame->WxPanelSensoren, 1005, 1},
        {frame->WxPanelDimmer, 1006, 2},    {frame->WxPanelStroemung, 1954, -1},
        {frame->WxPanelTimer, 1007, 3},     {frame->WxPanelSchalter, 1008, 4},
        {frame->WxPanelProtokoll, 1009, 5}, {frame->WxPanelSetup, 1010, 6},
        {frame->WxPanelAbout, 1639, 7},
    };
    for (const auto& p : pages) {
        ASSERT_TRUE(p.panel);
        EXPECT_EQ(p.id, p.panel->GetId());
        EXPECT_EQ(wxT("panel"), p.panel->GetName());
        EXPECT_EQ(book, p.panel->GetParent());
        EXPECT_EQ(long(wxTAB_TRAVERSAL | wxNO_BORDER),
                  p.panel->GetWindowStyleFlag() & (wxTAB_TRAVERSAL | wxBORDER_MASK));
        // FindPage gives -1, wxNOT_FOUND, for the flow panel: it is a child of the notebook but
        // was never added as a page.
        EXPECT_EQ(p.index, book->FindPage(p.panel)) << p.id;
    }
    EXPECT_FALSE(frame->WxPanelStroemung->IsShown());
}

TEST_F(LayoutFrameTest, ShownPagesHoldTheirContent) {
    // The content reaches y = 360; the compact style leaves the page that much.
    frame->Show(true);
    // The page size is read only after the frame is shown and pending events have run.
    PumpEvents(200);
    const wxSize page = frame->WxPanelStatus->GetSize();
    EXPECT_GE(page.y, 360);
    EXPECT_GE(page.x, 620);
}

// The timer is not a window, so Descendants never returns it; its id 1002 is entered by hand so
// that no control may share it.
TEST_F(LayoutFrameTest, WindowIdsAreUniqueAndInRange) {
    std::map<int, wxString> seen;
    seen[1002] = wxT("WxTimerMain");
    for (wxWindow* w : Descendants(frame)) {
        // Top-level windows are skipped: the frame has id 1, outside the range, and the file
        // dialogs are checked elsewhere.
        if (w == frame || dynamic_cast<wxTopLevelWindow*>(w)) continue; // the dialogs have no id
        const int id = w->GetId();
        EXPECT_TRUE(id >= 1001 && id <= 2019) << w->GetName() << " has id " << id;
        // When the id is already taken, emplace keeps the first owner and returns it, so the
        // message names both windows.
        auto ins = seen.emplace(id, w->GetName());
        EXPECT_TRUE(ins.second) << "id " << id << " of " << w->GetName() << " also belongs to "
                                << ins.first->second;
    }
}

// A handler counts ticks and, through a weak reference that turns null when the frame is
// destroyed, counts those that arrive after the close; none may arrive.
TEST(FrameLifeTest, ClosingWithTheTimerArmedStopsTicks) {
    Korvane_ControlFrm* frame = NewLayoutFrame();
    wxWeakRef<wxWindow> alive(frame);
    int ticksAfterDeath = 0, ticks = 0;
    frame->Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++ticks;
        if (!alive) ++ticksAfterDeath;
    });
    frame->Show(true);
    frame->WxTimerMain->Start(1);
    // Waits for the first tick so the timer is known to run before the frame is closed.
    EXPECT_TRUE(PumpUntil([&ticks] { return ticks > 0; }));
    CloseFrame(frame);
    // The weak reference is expected to be null as soon as CloseFrame returns.
    EXPECT_FALSE(alive);
    PumpEvents(50);
    EXPECT_EQ(0, ticksAfterDeath);
}

// Without a given folder sAppDir is the executable's folder; with one it is that folder; either
// way it ends in a slash.
TEST(FrameLifeTest, ProgramFolderIsTheExecutablesUnlessGiven) {
    Korvane_ControlFrm::BuildOptions options;
    options.bStartUp = false;
    Korvane_ControlFrm* own = new Korvane_ControlFrm(nullptr, 1, wxT("Korvane-Control"), wxDefaultPosition,
                                                     wxDefaultSize, KORVANE_FRAME_STYLE, options);
    const wxString exeDir = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    EXPECT_EQ(exeDir + wxT("/"), own->sAppDir);
    CloseFrame(own);

    Korvane_ControlFrm* given = NewLayoutFrame(wxT("/tmp/korvane-app"));
    EXPECT_EQ(wxT("/tmp/korvane-app/"), given->sAppDir);
    CloseFrame(given);
}

// An empty folder yields an invalid bitmap. With a good BMP and a broken PNG the BMP is used
// (width 5); once a good PNG exists it wins (width 3), so the PNG is tried first.
TEST(SplashTest, ChoosesTheFirstImageThatLoads) {
    TempWorkingFolder folder;
    EXPECT_FALSE(LoadSplashBitmap(wxT("Korvane-Control+")).IsOk());

    folder.WriteImage(wxT("Korvane-Control+.bmp"), 5, wxBITMAP_TYPE_BMP);
    // Fourteen bytes: the PNG signature followed by junk, so the file looks like a PNG but cannot
    // load.
    folder.Write(wxT("Korvane-Control+.png"), "\x89PNG\r\n\x1a\nbroken", 14);
    CountingLog* log = new CountingLog;
    // SetActiveTarget returns the previous target, which is put back at the end.
    wxLog* old = wxLog::SetActiveTarget(log);
    wxBitmap fallback = LoadSplashBitmap(wxT("Korvane-Control+"));
    ASSERT_TRUE(fallback.IsOk());
    EXPECT_EQ(5, fallback.GetWidth());

    folder.WriteImage(wxT("Korvane-Control+.png"), 3, wxBITMAP_TYPE_PNG);
    EXPECT_EQ(3, LoadSplashBitmap(wxT("Korvane-Control+")).GetWidth());
    // Flushes buffered messages so they reach the counter before it is read; a failed load must
    // log nothing.
    wxLog::FlushActive();
    EXPECT_EQ(0, log->count);
    // Putting back the old target returns the counting log, which is deleted here.
    delete wxLog::SetActiveTarget(old);
}

// Both candidate images are damaged; the build must still finish with all eight tabs and log
// nothing.
TEST(SplashTest, DamagedImagesPopNothingAndTheWindowComesUp) {
    TempWorkingFolder folder;
    folder.Write(wxT("Korvane-Control+.png"), "\x89PNG\r\n\x1a\nbroken", 14);
    // Starts with the BMP header letters but holds text, so it fails to load as a bitmap.
    folder.Write(wxT("Korvane-Control+.bmp"), "BMnot a bitmap", 14);
    CountingLog* log = new CountingLog;
    wxLog* old = wxLog::SetActiveTarget(log);
    Korvane_ControlFrm* frame = NewLayoutFrame();
    wxLog::FlushActive();
    EXPECT_EQ(0, log->count);
    EXPECT_EQ(8u, frame->WxNotebookMain->GetPageCount());
    CloseFrame(frame);
    delete wxLog::SetActiveTarget(old);
}

TEST(SplashTest, AValidImageIsShownAndGoneAfterTheBuild) {
    TempWorkingFolder folder;
    folder.WriteImage(wxT("Korvane-Control+.png"), 40, wxBITMAP_TYPE_PNG);
    // Counted before the build, so the comparison below proves new windows (frame and dialogs)
    // came up.
    const size_t before = wxTopLevelWindows.GetCount();
    Korvane_ControlFrm* frame = NewLayoutFrame();
    PumpEvents(50);
    // Only the frame (and its file dialogs) stays; the splash screen was released.
    size_t splashes = 0;
    // Splash screens are found by class name; a count of zero shows it was gone by the time the
    // build returned and events had run.
    for (wxWindow* w : wxTopLevelWindows)
        if (w->GetClassInfo()->GetClassName() == wxString(wxT("wxSplashScreen"))) ++splashes;
    EXPECT_EQ(0u, splashes);
    EXPECT_GT(wxTopLevelWindows.GetCount(), before);
    CloseFrame(frame);
}
