/*
 * Helpers for the window tests, built on wxWidgets over GTK. They walk a window tree depth first,
 * compare controls with expected layout rows and report every mismatch at once. They measure text
 * against control width through GTK's natural sizes, pump the event loop, and write PNG
 * screenshots. They also build main frames in three kinds and cache one of each for the tests to
 * share. WindowStates records the visible state of every window under a root, so a shared frame
 * can be put back before each test without raising events.
 */
#include "LayoutCheck.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include <map>
#include <memory>

#include "Korvane-ControlFrm.h"

#ifndef KORVANE_BUILD_DIR
#define KORVANE_BUILD_DIR "."
#endif

namespace {
// Pre-order: each window comes before its children, and the root comes first.
void Collect(wxWindow* w, std::vector<wxWindow*>& out) {
    out.push_back(w);
    for (wxWindow* c : w->GetChildren()) Collect(c, out);
}

std::string U8(const wxString& s) { return std::string(s.utf8_str()); }

int NaturalWidth(GtkWidget* widget) {
    int minimum = 0, natural = 0;
    gtk_widget_get_preferred_width(widget, &minimum, &natural);
    return natural;
}

// Border thickness in pixels on one side; FindCutTexts subtracts it twice, once for each side.
int BorderWidth(long style) {
    if (style & (wxBORDER_RAISED | wxBORDER_SUNKEN)) return 2;
    if (style & (wxBORDER_STATIC | wxBORDER_SIMPLE)) return 1;
    return 0;
}
} // namespace

std::vector<wxWindow*> Descendants(wxWindow* root) {
    std::vector<wxWindow*> out;
    if (root) Collect(root, out);
    return out;
}

wxWindow* FindById(wxWindow* root, int id) {
    for (wxWindow* w : Descendants(root))
        if (w->GetId() == id) return w;
    return nullptr;
}

wxWindow* FindByName(wxWindow* root, const wxString& name) {
    for (wxWindow* w : Descendants(root))
        if (w->GetName() == name) return w;
    return nullptr;
}

// Combo boxes and text fields show their value rather than a label; hyperlinks report their label.
wxString ControlText(wxWindow* w) {
    if (auto* c = dynamic_cast<wxComboBox*>(w)) return c->GetValue();
    if (auto* t = dynamic_cast<wxTextCtrl*>(w)) return t->GetValue();
    if (auto* h = dynamic_cast<wxHyperlinkCtrl*>(w)) return h->GetLabel();
    return w->GetLabel();
}

// Style bits outside the mask are ignored. Any class not listed gets 0, so its style always
// matches.
long StyleMask(const wxString& cls) {
    const long borders = wxBORDER_MASK;
    if (cls == wxT("wxStaticText"))
        return borders | wxALIGN_RIGHT | wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE;
    if (cls == wxT("wxComboBox")) return wxCB_READONLY | wxTE_CENTRE | wxCB_SORT | wxCB_SIMPLE;
    if (cls == wxT("wxTextCtrl"))
        return wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL | wxHSCROLL | wxTE_DONTWRAP;
    if (cls == wxT("wxHyperlinkCtrl"))
        return wxHL_CONTEXTMENU | wxHL_ALIGN_LEFT | wxHL_ALIGN_RIGHT | wxHL_ALIGN_CENTRE | borders;
    if (cls == wxT("wxStaticBox")) return borders;
    if (cls == wxT("wxPanel")) return borders | wxTAB_TRAVERSAL;
    return 0;
}

::testing::AssertionResult MatchesRow(wxWindow* root, const ExpectedControl& row, wxWindow* parent) {
    wxWindow* w = FindById(root, row.id);
    // The window is looked up by id only. Every other field is then checked and reported as a
    // mismatch, not used to find the window.
    if (!w) return ::testing::AssertionFailure() << "no window with id " << row.id << " (" << U8(row.name) << ")";
    // All mismatches are gathered so that one failure names them all, e.g. "label (id 5): size
    // 100x20; style 0x00000000 (want 0x00000002);".
    std::vector<std::string> faults;
    const wxString cls = w->GetClassInfo()->GetClassName();
    if (cls != wxString::FromAscii(row.cls)) faults.push_back("class " + U8(cls));
    if (w->GetName() != row.name) faults.push_back("name \"" + U8(w->GetName()) + "\"");
    if (ControlText(w) != row.text) faults.push_back("text \"" + U8(ControlText(w)) + "\"");
    const wxPoint pos = w->GetPosition();
    if (pos != wxPoint(row.x, row.y))
        faults.push_back("position " + std::to_string(pos.x) + "," + std::to_string(pos.y));
    const wxSize size = w->GetSize();
    if (size != wxSize(row.w, row.h))
        faults.push_back("size " + std::to_string(size.x) + "x" + std::to_string(size.y));
    const long mask = StyleMask(cls);
    if ((w->GetWindowStyleFlag() & mask) != (row.style & mask)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "style 0x%08lx (want 0x%08lx)", w->GetWindowStyleFlag() & mask,
                      row.style & mask);
        faults.push_back(buf);
    }
    // The parent is checked only when the caller passes one.
    if (parent && w->GetParent() != parent) faults.push_back("parent " + U8(w->GetParent()->GetName()));
    if (faults.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << U8(row.name) << " (id " << row.id << "):";
    for (const std::string& f : faults) failure << " " << f << ";";
    return failure;
}

std::vector<CutText> FindCutTexts(wxWindow* root) {
    std::vector<CutText> cuts;
    for (wxWindow* w : Descendants(root)) {
        const wxString text = ControlText(w);
        if (text.empty()) continue;
        // Assumes the GTK port: the native handle is taken as a GtkWidget.
        GtkWidget* widget = GTK_WIDGET(w->GetHandle());
        int needed = 0, room = w->GetSize().x;
        if (dynamic_cast<wxStaticText*>(w)) {
            // A real GtkLabel reports its natural width; otherwise the width of the text in the
            // control's font is used.
            needed = GTK_IS_LABEL(widget) ? NaturalWidth(widget) : w->GetTextExtent(text).x;
            room -= 2 * BorderWidth(w->GetWindowStyleFlag());
        } else if (dynamic_cast<wxCheckBox*>(w) || dynamic_cast<wxButton*>(w) ||
                   dynamic_cast<wxToggleButton*>(w) || dynamic_cast<wxHyperlinkCtrl*>(w)) {
            needed = NaturalWidth(widget); // label plus the toolkit's own indicator and padding
        } else if (dynamic_cast<wxStaticBox*>(w)) {
            needed = w->GetTextExtent(text).x + 16; // the title starts inset and ends before the corner
        } else if (dynamic_cast<wxComboBox*>(w)) {
            // The entry shares the box with the drop-down button.
            GtkWidget* entry = gtk_bin_get_child(GTK_BIN(widget));
            // The drop-down button's width is the combo's natural width minus the entry's.
            // Example: combo 150, entry 110 gives button 40; a 120-pixel box leaves room 80, and
            // text 78 wide needs 84, so it counts as cut.
            const int button = entry ? NaturalWidth(widget) - NaturalWidth(entry) : 0;
            needed = w->GetTextExtent(text).x + 6;
            room -= button;
        } else {
            // Other classes (text fields, panels and so on) are never reported as cut.
            continue;
        }
        if (needed > room) cuts.push_back({w->GetName(), w->GetId(), text, needed, room});
    }
    return cuts;
}

wxString Describe(const std::vector<CutText>& cuts) {
    wxString out;
    for (const CutText& c : cuts)
        out += wxString::Format(wxT("%s (%i) \"%s\": needs %i, has %i\n"), c.name, c.id, c.text,
                                c.needed, c.room);
    return out;
}

void PumpEvents(int ms) {
    wxStopWatch watch;
    // The loop runs at least once, even for ms 0, and sleeps 5 ms between passes so it does not
    // spin.
    do {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    } while (watch.Time() < ms);
}

bool PumpUntil(const std::function<bool()>& done, int capMs) {
    wxStopWatch watch;
    // done is tested before each pump, so a condition that already holds returns true without
    // pumping.
    while (!done()) {
        if (watch.Time() >= capMs) return false;
        PumpEvents(5);
    }
    return true;
}

bool SaveScreenshot(wxWindow* w, const wxString& file) {
    GtkWidget* widget = GTK_WIDGET(w->GetHandle());
    GdkWindow* window = gtk_widget_get_window(widget);
    if (!window || !gtk_widget_get_mapped(widget)) return false;
    GtkAllocation a;
    gtk_widget_get_allocation(widget, &a);
    int x = 0, y = 0;
    // A widget without its own GdkWindow draws into its parent's window, so its allocation gives
    // its place there. A widget with its own window starts at 0,0.
    if (!gtk_widget_get_has_window(widget)) {
        x = a.x;
        y = a.y;
    }
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(window, x, y, a.width, a.height);
    if (!pixbuf) return false;
    wxFileName::Mkdir(wxFileName(file).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const bool ok = gdk_pixbuf_save(pixbuf, file.utf8_str(), "png", nullptr, nullptr);
    // The pixbuf is released whether or not the save worked.
    g_object_unref(pixbuf);
    return ok;
}

namespace {
Korvane_ControlFrm* NewFrame(bool startUp, const wxString& appDir) {
    Korvane_ControlFrm::BuildOptions options;
    options.bStartUp = startUp;
    // An empty appDir means the folder tests/appdir under the build directory.
    options.sAppDir = appDir.empty() ? wxString::FromUTF8(KORVANE_BUILD_DIR "/tests/appdir/") : appDir;
    return new Korvane_ControlFrm(nullptr, 1, wxT("Korvane-Control"), wxDefaultPosition,
                                  wxDefaultSize, KORVANE_FRAME_STYLE, options);
}
} // namespace

Korvane_ControlFrm* NewLayoutFrame(const wxString& appDir) { return NewFrame(false, appDir); }
Korvane_ControlFrm* NewStartedFrame() { return NewFrame(true, wxString()); }
Korvane_ControlFrm* NewRecordsFrame() {
    Korvane_ControlFrm* frame = NewLayoutFrame();
    // The layout frame plus only its control records, without the rest of the start-up.
    frame->CreateObjectLists();
    return frame;
}

namespace {
std::map<FrameKind, std::unique_ptr<SharedFrame>>& SharedFrames() {
    // A function-local static, so the map exists on first use.
    static std::map<FrameKind, std::unique_ptr<SharedFrame>> frames;
    return frames;
}
} // namespace

SharedFrame& Shared(FrameKind kind) {
    std::unique_ptr<SharedFrame>& slot = SharedFrames()[kind];
    if (!slot) {
        Korvane_ControlFrm* frame = kind == FrameKind::kStarted   ? NewStartedFrame()
                                    : kind == FrameKind::kRecords ? NewRecordsFrame()
                                                                  : NewLayoutFrame();
        // Ticks would poll and change the pages under the tests: they come
        // from the tests alone.
        if (frame->WxTimerMain) frame->WxTimerMain->Stop();
        slot.reset(new SharedFrame{frame, WindowStates(frame)});
    }
    return *slot;
}

void CloseSharedFrames() {
    for (auto& entry : SharedFrames())
        if (entry.second) CloseFrame(entry.second->frame);
    // The map is emptied after closing, so a later Shared call builds a fresh frame.
    SharedFrames().clear();
}

namespace {
std::vector<wxString> ItemsOf(const wxComboBox* box) {
    std::vector<wxString> items;
    const unsigned n = box->GetCount();
    items.reserve(n);
    for (unsigned i = 0; i < n; ++i) items.push_back(box->GetString(i));
    return items;
}
int CheckedOf(wxWindow* w) {
    if (auto* c = dynamic_cast<wxCheckBox*>(w)) return c->GetValue() ? 1 : 0;
    if (auto* t = dynamic_cast<wxToggleButton*>(w)) return t->GetValue() ? 1 : 0;
    // -1 marks windows that have no check state; Restore skips the check mark for them.
    return -1;
}
// A combo box's or text field's value, else the label.
wxString LabelOf(wxWindow* w) {
    if (auto* c = dynamic_cast<wxComboBox*>(w)) return c->GetValue();
    if (auto* t = dynamic_cast<wxTextCtrl*>(w)) return t->GetValue();
    return w->GetLabel();
}
} // namespace

WindowStates::WindowStates(wxWindow* root) {
    for (wxWindow* w : Descendants(root)) {
        // Non-combo windows keep an empty item list, selection wxNOT_FOUND and editable false;
        // Restore reads these only for combo boxes.
        State s{w, w->IsThisEnabled(), w->IsShown(), LabelOf(w), CheckedOf(w), {}, wxNOT_FOUND, false};
        if (auto* c = dynamic_cast<wxComboBox*>(w)) {
            s.items = ItemsOf(c);
            s.selection = c->GetSelection();
            s.editable = c->IsEditable();
        }
        states.push_back(std::move(s));
    }
}

void WindowStates::Restore() const {
    for (const State& s : states) {
        wxWindow* w = s.window;
        // Blocks events on this window while it is put back, so handlers do not run.
        wxEventBlocker quiet(w);
        // Each property is touched only when it differs, which avoids needless redraws and state
        // changes.
        if (w->IsThisEnabled() != s.enabled) w->Enable(s.enabled);
        if (w->IsShown() != s.shown) w->Show(s.shown);
        if (s.checked >= 0 && CheckedOf(w) != s.checked) {
            if (auto* c = dynamic_cast<wxCheckBox*>(w)) c->SetValue(s.checked != 0);
            if (auto* t = dynamic_cast<wxToggleButton*>(w)) t->SetValue(s.checked != 0);
        }
        if (auto* c = dynamic_cast<wxComboBox*>(w)) {
            // The list is restored before the selection, because the selection index refers to the
            // list.
            if (c->GetCount() != s.items.size() || ItemsOf(c) != s.items) {
                wxArrayString items;
                for (const wxString& item : s.items) items.Add(item);
                c->Clear();
                if (!items.empty()) c->Append(items);
            }
            if (c->GetSelection() != s.selection || c->GetValue() != s.label) {
                c->SetSelection(s.selection);
                // With no selection the text is put back through ChangeValue, which raises no
                // change event.
                if (s.selection == wxNOT_FOUND) c->ChangeValue(s.label);
            }
            if (c->IsEditable() != s.editable) c->SetEditable(s.editable);
        } else if (auto* t = dynamic_cast<wxTextCtrl*>(w)) {
            if (t->GetValue() != s.label) t->ChangeValue(s.label);
        } else if (w->GetLabel() != s.label) {
            w->SetLabel(s.label);
        }
    }
}

void CloseFrame(wxWindow* frame) {
    // The weak reference becomes null once wxWidgets deletes the frame. Close only schedules that
    // deletion, so events are pumped until it happens, for at most PumpUntil's default cap.
    wxWeakRef<wxWindow> ref(frame);
    frame->Close();
    PumpUntil([&ref] { return !ref; });
}

wxString SavePageScreenshot(Korvane_ControlFrm* frame, wxPanel* page, const wxString& baseName) {
    wxNotebook* book = frame->WxNotebookMain;
    const int found = book->FindPage(page);
    // A page not in the notebook is appended, so its index is the page count before the append.
    const int index = found != wxNOT_FOUND ? found : static_cast<int>(book->GetPageCount());
    if (found == wxNOT_FOUND) {
        book->AddPage(page, wxT("(ohne Reiter)"), false);
        page->Show(true);
    }
    book->SetSelection(index);
    frame->Show(true);
    frame->Raise();
    // The first pump lets the frame show and lay out; Update forces a repaint, and the second pump
    // lets it finish before the capture.
    PumpEvents(300);
    frame->Update();
    PumpEvents(100);
    const wxString file = wxString::FromUTF8(KORVANE_BUILD_DIR "/screenshots/") + baseName + wxT(".png");
    wxFileName::Mkdir(wxFileName(file).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The whole window, tabs and status bar included, shows the page in its place.
    const bool ok = SaveScreenshot(frame, file);
    if (found == wxNOT_FOUND) {
        // RemovePage takes the page out without deleting it, so the caller still owns it.
        book->RemovePage(index);
        page->Show(false);
    }
    // Page 0 is selected again afterwards, whatever page was selected before.
    book->SetSelection(0);
    return ok ? file : wxString();
}
