// Checks of the fixed window layout for window tests: find controls, compare
// them with an expected table row, find texts that do not fit their control,
// and write screenshots.
#pragma once
#include <functional>
#include <gtest/gtest.h>
#include <vector>
#include <wx/string.h>
#include <wx/window.h>

class Korvane_ControlFrm;
class wxPanel;

// One row of an expected layout. style is compared only in the bits that
// matter for the class (StyleMask).
struct ExpectedControl {
    const char* cls; // wx class name, "wxStaticText", "wxComboBox", ...
    int id;
    wxString name;   // window name ("groupBox" for group boxes)
    wxString text;   // label, box title, or a combo box's / text field's value
    int x, y, w, h;
    long style;
};

// root and all windows below it, depth first.
std::vector<wxWindow*> Descendants(wxWindow* root);
wxWindow* FindById(wxWindow* root, int id);
wxWindow* FindByName(wxWindow* root, const wxString& name);

// What the user reads on the control: label, title, or value.
wxString ControlText(wxWindow* w);
// The style bits that carry meaning for a class of control.
long StyleMask(const wxString& cls);

// Finds row.id below root and compares class, name, text, position, size,
// style and that its parent is `parent` (when given).
::testing::AssertionResult MatchesRow(wxWindow* root, const ExpectedControl& row,
                                      wxWindow* parent = nullptr);

// A control whose text in its own font needs more room than the control has.
struct CutText {
    wxString name;
    int id;
    wxString text;
    int needed; // pixels the text (with the control's own decoration) needs
    int room;   // pixels the control gives it
};
// Every cut text of the static texts, buttons, check boxes, links, group box
// titles and combo box values below root.
std::vector<CutText> FindCutTexts(wxWindow* root);
wxString Describe(const std::vector<CutText>& cuts);

// Lets the toolkit lay out and paint, and runs idle processing (pending
// deletions), for about ms milliseconds.
void PumpEvents(int ms);
// Pumps events until done() holds, for at most capMs; true when it held. The
// cap only bounds a failing test: a busy machine just takes longer.
bool PumpUntil(const std::function<bool()>& done, int capMs = 10000);

// Writes what the window shows on screen as a PNG file; the window must be
// shown and painted. Creates the file's folder.
bool SaveScreenshot(wxWindow* w, const wxString& file);

// The main window built up to the end of its layout (no start-up sequence),
// not shown. appDir empty: a folder of the test's own.
Korvane_ControlFrm* NewLayoutFrame(const wxString& appDir = wxString());
// The main window with its start-up sequence, not shown.
Korvane_ControlFrm* NewStartedFrame();
// The laid-out window with its control records (the start-up's first step)
// and nothing else: enough for the rules that work on the records.
Korvane_ControlFrm* NewRecordsFrame();
// Closes the frame as the close box does and lets the library delete it.
void CloseFrame(wxWindow* frame);

// What the user sees of every window below a root: enabled and shown
// states, labels, check marks, texts, and each combo box's list, text and
// selection. Tests that share one frame take the states once and put them
// back before each test; putting back raises no event.
class WindowStates {
public:
    explicit WindowStates(wxWindow* root);
    void Restore() const;

private:
    struct State {
        wxWindow* window;
        bool enabled, shown;
        wxString label;
        int checked; // check box or toggle: 0 or 1; else -1
        std::vector<wxString> items;
        int selection;
        bool editable;
    };
    std::vector<State> states;
};

// One frame of each kind per test program, built on first use and shared by
// the program's tests: each test starts with `states.Restore()` and puts back
// whatever else of the frame it changes. Their main timer is stopped. The
// test main closes them after the last test.
enum class FrameKind { kLayout, kRecords, kStarted };
struct SharedFrame {
    Korvane_ControlFrm* frame;
    WindowStates states; // as built
};
SharedFrame& Shared(FrameKind kind);
void CloseSharedFrames();

// Shows the frame with `page` as the selected tab (a page without a tab gets
// one for the picture and loses it again) and writes the screenshot to
// <build folder>/screenshots/<baseName>.png. Returns the file's path, or an
// empty text on failure.
wxString SavePageScreenshot(Korvane_ControlFrm* frame, wxPanel* page, const wxString& baseName);
