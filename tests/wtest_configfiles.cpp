// The Setup page's configuration save and load buttons: both file forms, the
// dialogs' texts, the refusals that change neither the image nor any control,
// saves that fail without harming the old file, and mutated files.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
#include <random>
#include <string>
#include <vector>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/tglbtn.h>
#include <wx/xml/xml.h>

#include "ConfigFormat.h"
#include "ConfigSamples.h"
#include "CountingLog.h"
#include "Korvane-ControlFrm.h"
#include "Korvane-E2Names.h"
#include "Korvane-Interface.h"
#include "LayoutCheck.h"
#include "ModalDialogs.h"
#include "RecordingReporter.h"
#include "SharedFrameTest.h"
#include "UserActions.h"
#include "platform/Cp1252.h"

namespace {
using Frm = Korvane_ControlFrm;

// The filter both file dialogs must carry, compared whole by ExpectDialog; it offers only names
// that start with Korvane, though the tests can save under any name because the answer supplies
// the path.
const wchar_t* const kWildcard = L"Konfig-Files (*.cfg;*.xml)|Korvane*.cfg;Korvane*.xml";

// Answers every file dialog with a fixed result and path, and notes how the
// dialog was set up.
class AnsweringDialogs : public ModalDialogs {
public:
    // Installed for as long as the object lives and removed in the destructor, so one fixture's
    // answers never reach another test's dialogs.
    AnsweringDialogs() { SetModalDialogs(this); }
    ~AnsweringDialogs() override { SetModalDialogs(nullptr); }
    // Records how the button set the dialog up before answering, so a test can check message,
    // wildcard, proposed name and style after a click; the path is written only when the caller
    // passes a place for it, and the returned result is what the button's code takes as the user's
    // choice.
    int ShowFileDialog(wxFileDialog& dialog, wxString* p) override {
        ++shown;
        message = dialog.GetMessage();
        wildcard = dialog.GetWildcard();
        filename = dialog.GetFilename();
        style = dialog.GetWindowStyle();
        if (p) *p = path;
        return result;
    }
    // wxID_OK unless a test sets wxID_CANCEL; Save and Load set it back to wxID_OK before each
    // click.
    int result = wxID_OK;
    wxString path;
    int shown = 0;
    wxString message, wildcard, filename;
    long style = 0;
};

// A folder in which nothing can be created or replaced, root included (the
// immutable flag); undone when it goes.
class LockedFolder {
public:
    // Without root, taking the write bits away (0555) is enough to stop creating or replacing
    // entries; byMode records this so the destructor undoes it the same way.
    explicit LockedFolder(const wxString& dir) : path(std::string(dir.utf8_str())) {
        if (geteuid() != 0) {
            locked = chmod(path.c_str(), 0555) == 0;
            byMode = true;
            return;
        }
        // Root ignores mode bits, so the folder gets the immutable flag instead; if the folder
        // cannot be opened or either flags ioctl fails, locked stays false and the test skips.
        int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            locked = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
    }
    // Does nothing unless the lock took, so a failed lock never changes the folder's mode or
    // flags.
    ~LockedFolder() {
        if (!locked) return;
        if (byMode) {
            // Sets 0755 rather than the mode the folder had before the lock.
            chmod(path.c_str(), 0755);
            return;
        }
        int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // Clears only the immutable bit and keeps every other flag the folder had.
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0) close(fd);
    }
    std::string path;
    bool locked = false;
    bool byMode = false;
};

// Everything the pages show: texts, values, check states, enabled states.
std::vector<wxString> Controls(wxWindow* frame) {
    std::vector<wxString> out;
    for (wxWindow* w : Descendants(frame)) {
        bool inDialog = false; // the file dialogs take their texts anew on each use
        // Walks up to the frame; any top-level window on the way means the control sits in a
        // dialog and is left out.
        for (wxWindow* up = w; up && up != frame; up = up->GetParent()) inDialog |= up->IsTopLevel();
        if (inDialog) continue;
        wxString s = wxString::Format(wxT("%d %s "), w->GetId(), w->GetClassInfo()->GetClassName()) +
                     ControlText(w) + (w->IsThisEnabled() ? wxT(" on") : wxT(" off"));
        if (auto* c = dynamic_cast<wxCheckBox*>(w)) s += c->GetValue() ? wxT(" [x]") : wxT(" [ ]");
        if (auto* t = dynamic_cast<wxToggleButton*>(w)) s += t->GetValue() ? wxT(" [x]") : wxT(" [ ]");
        out.push_back(s);
    }
    return out;
}

// A copy of the interface's value array and its spare value, so a test can take, compare and put
// back the whole image at once.
struct Image {
    long values[E2_IMAGE_ANZ];
    long spare;
};
Image Take(const Korvane_Interface& k) {
    Image i;
    std::memcpy(i.values, k.lE2Values, sizeof(i.values));
    i.spare = k.lE2Spare;
    return i;
}
void Put(Korvane_Interface& k, const Image& i) {
    std::memcpy(k.lE2Values, i.values, sizeof(i.values));
    k.lE2Spare = i.spare;
}
// The twelve slots from E2_APPIDENT hold the ident's characters one per slot.
bool IsIdentSlot(long i) { return i >= E2_APPIDENT && i < E2_APPIDENT + 12; }

::testing::AssertionResult SameImage(const Image& a, const Image& b) {
    for (long i = 0; i < E2_IMAGE_ANZ; ++i) {
        // Ident slots are compared by their low byte only, so 228 and -28, both 0xE4 there, count
        // as equal; every other slot must match exactly.
        const bool same = IsIdentSlot(i) ? (a.values[i] & 0xFF) == (b.values[i] & 0xFF) : a.values[i] == b.values[i];
        if (!same)
            return ::testing::AssertionFailure() << "slot " << i << ": " << a.values[i] << " vs " << b.values[i];
    }
    if (a.spare != b.spare) return ::testing::AssertionFailure() << "spare " << a.spare << " vs " << b.spare;
    return ::testing::AssertionSuccess();
}

// The shared dialog was set up for the configuration files.
void ExpectDialog(const AnsweringDialogs& d, const wxString& message, long flag) {
    EXPECT_EQ(d.message, message);
    EXPECT_EQ(d.wildcard, wxString(kWildcard));
    EXPECT_EQ(d.filename, wxT("Korvane+.xml"));
    EXPECT_TRUE(d.style & flag);
}

// The captions in the order the messages came, for comparing whole sequences.
std::vector<wxString> Captions(const RecordingReporter& r) {
    std::vector<wxString> c;
    for (const RecordedMessage& m : r.messages) c.push_back(m.caption);
    return c;
}

// All tests share one started frame, so SetUp snapshots the image and TearDown puts it back and
// shows it, leaving the pages as the next test expects them.
class ConfigFilesTest : public SharedFrameTest<FrameKind::kStarted> {
protected:
    void SetUp() override {
        SharedFrameTest::SetUp();
        k = frame->pInterface;
        start = Take(*k);
        // Makes the pages show the snapshot, so each test starts with pages and image agreeing.
        frame->ShowE2Werte();
    }
    void TearDown() override {
        Put(*k, start);
        frame->ShowE2Werte();
    }
    // Queues the path as the dialog's answer, then clicks; the button's own dialog returns it.
    void Save(const wxString& path) {
        dialogs.result = wxID_OK;
        dialogs.path = path;
        Click(frame->WxButtonSetupPICKommunikationSaveConfig);
    }
    void Load(const wxString& path) {
        dialogs.result = wxID_OK;
        dialogs.path = path;
        Click(frame->WxButtonSetupPICKommunikationLoadConfig);
    }
    // The image gets other values than the pages show, so a load that
    // wrongly showed the image would change the pages.
    Image Scramble(unsigned seed) {
        // Seeded per call, so each seed gives the same values on every run.
        std::mt19937 rng(seed);
        FillRandom(*k, rng, true);
        return Take(*k);
    }

    // What the image becomes once the pages show it (showing clears bits that
    // no control holds).
    Image Shown(const Image& i) {
        const Image now = Take(*k);
        Put(*k, i);
        frame->ShowE2Werte();
        const Image shown = Take(*k);
        Put(*k, now);
        return shown;
    }

    // Taken from the shared frame in SetUp; every helper reads and writes the image through it.
    Korvane_Interface* k = nullptr;
    Image start;
    AnsweringDialogs dialogs;
    RecordingReporter reporter;
    TempDir dir;
};

TEST_F(ConfigFilesTest, XmlSavedByTheButtonLoadsBack) {
    // Scrambling and then showing makes pages and image agree before the save.
    Scramble(1);
    frame->ShowE2Werte();
    const wxString file = dir.File(wxT("Korvane+.xml"));
    Save(file);
    ExpectDialog(dialogs, wxT("Konfiguration sichern"), wxFD_SAVE);
    EXPECT_TRUE(reporter.messages.empty());
    // Taken after the save, so whatever the save leaves in the image is what the load must bring
    // back.
    const Image saved = Take(*k);
    const std::vector<wxString> shown = Controls(frame);
    const std::string text = ReadBytes(file);
    // rfind with position 0 is a starts-with test: the file must open with exactly this
    // declaration and root.
    ASSERT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Korvane Version=\"201.008\"", 0), 0u);

    // A new image that the pages do not show, so the load has to replace every value and show them
    // again for the controls to match.
    Scramble(2);
    Load(file);
    ExpectDialog(dialogs, wxT("Konfiguration laden"), wxFD_OPEN);
    EXPECT_TRUE(reporter.messages.empty());
    Image back = Take(*k);
    back.spare = saved.spare; // the XML form has no spare
    EXPECT_TRUE(SameImage(back, saved));
    EXPECT_EQ(Controls(frame), shown);
}

TEST_F(ConfigFilesTest, RawImageSavedByTheButtonLoadsBackIdentically) {
    Scramble(3);
    frame->ShowE2Werte();
    const wxString file = dir.File(wxT("Korvane+.cfg"));
    Save(file);
    EXPECT_TRUE(reporter.messages.empty());
    // The raw form's size is fixed, whatever the values are.
    EXPECT_EQ(ReadBytes(file).size(), 820u);
    const Image saved = Take(*k);
    const std::vector<wxString> shown = Controls(frame);
    Scramble(4);
    Load(file);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_TRUE(SameImage(Take(*k), saved));
    // Also compares the ident slots' upper bytes, which SameImage ignores.
    EXPECT_EQ(std::memcmp(k->lE2Values, saved.values, sizeof(saved.values)), 0) << "raw is exact";
    EXPECT_EQ(Controls(frame), shown);
}

TEST_F(ConfigFilesTest, ExtensionDecidesTheFormIgnoringCase) {
    Save(dir.File(wxT("KORVANE+.CFG")));
    Save(dir.File(wxT("Korvane+.Xml")));
    // An extension that is neither form is refused with one message and no file is written.
    Save(dir.File(wxT("konfig.txt")));
    EXPECT_EQ(ReadBytes(dir.File(wxT("KORVANE+.CFG"))).size(), 820u) << "the name as typed";
    EXPECT_EQ(ReadBytes(dir.File(wxT("Korvane+.Xml"))).rfind("<?xml", 0), 0u);
    EXPECT_FALSE(wxFileExists(dir.File(wxT("konfig.txt"))));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].caption, wxT("Konfigurations-Format"));
    EXPECT_EQ(reporter.messages[0].text, wxString::FromUTF8("Nicht verwendbares Format für die Korvane-Konfiguration.."));
    EXPECT_EQ(reporter.messages[0].style, wxOK | wxICON_EXCLAMATION | wxSTAY_ON_TOP);
}

// The size decides the form over the name: raw image bytes under an .xml name load as an image.
TEST_F(ConfigFilesTest, AnyFileOf820BytesIsAnImage) {
    Korvane_Interface other;
    std::mt19937 rng(5);
    FillRandom(other, rng, true);
    const wxString file = dir.File(wxT("x.xml"));
    WriteBytes(file, configfile::EncodeImage(other));
    Load(file);
    EXPECT_TRUE(reporter.messages.empty());
    // Compared with the shown form, since the load shows the image and showing can clear bits.
    EXPECT_TRUE(SameImage(Take(*k), Shown(Take(other))));
}

TEST_F(ConfigFilesTest, BadFilesChangeNeitherImageNorControls) {
    // A program-written XML file with one value changed.
    auto xmlWith = [&](const char* from, const char* to) {
        const wxString f = dir.File(wxT("clean.xml"));
        frame->SaveXMLConfig(f, false);
        std::string s = ReadBytes(f);
        const size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, std::strlen(from), to);
        return s;
    };
    std::string rawTooLarge = configfile::EncodeImage(*k);
    // Each slot takes four bytes in the raw form, lowest first, so 4 * slot + 1 is its second
    // byte.
    rawTooLarge[4 * E2_LIGHT1_DIMAX + 1] = 1; // 0x1xx in a one-byte value
    std::string rawInterval = configfile::EncodeImage(*k);
    rawInterval.replace(4 * E2_TIMER4_INTERVALL_OF, 4, std::string("\x40\x19\x01\x00", 4)); // 72000 seconds
    std::string rawIdent = configfile::EncodeImage(*k);
    rawIdent.replace(4 * (E2_APPIDENT + 2), 4, std::string("\x7f\xff\xff\xff", 4)); // -129

    // The program's own file grown past the size limit, and one nested
    // deeper than the reader takes yet within the size.
    const std::string grown =
        xmlWith("</Korvane>", (std::string(configfile::kLargestDocument, '\n') + "</Korvane>").c_str());
    // Each <a></a> level costs seven bytes, so levels is as many as fit under the limit: with a
    // limit of 1000 and a clean file of 300 bytes, 100 levels.
    const size_t levels = (configfile::kLargestDocument - xmlWith("", "").size()) / 7;
    std::string nest;
    for (size_t i = 0; i < levels; ++i) nest += "<a>";
    for (size_t i = 0; i < levels; ++i) nest += "</a>";
    const std::string deep = xmlWith("</Korvane>", (nest + "</Korvane>").c_str());

    // The program's own file with a document type whose entities expand it,
    // or put markup into it; and declaring a code page wider than a byte.
    auto withDoctype = [&](const std::string& entities, const std::string& use) {
        std::string s = xmlWith("</Korvane>", (use + "</Korvane>").c_str());
        s.insert(s.find("<Korvane "), "<!DOCTYPE Korvane [" + entities + "]>\n");
        return s;
    };
    auto declaring = [&](const char* codePage) {
        return xmlWith("encoding=\"utf-8\"", (std::string("encoding=\"") + codePage + "\"").c_str());
    };

    // Both messages, joined by "|" in the order they came, as the loop builds them.
    const wxString incompatible = wxT("XML-Konfig|Konfigurations-Datei");
    struct Case {
        const char* what;
        wxString name;
        std::string content; // "-" none: the file is missing; "/" a folder
        wxString captions;
        wxString text = wxString(); // the last message's text, when given
    } cases[] = {
        {"malformed XML", wxT("Korvane+.xml"), "<Korvane Version=\"201.008\"><E2_LIGHT1_START", incompatible},
        {"unknown root", wxT("Korvane+.xml"), "<Aquarium Version=\"201.008\"/>", incompatible},
        {"wrong version", wxT("Korvane+.xml"), "<Korvane Version=\"201.007\"><E2_LIGHT1_START Wert=\"1\"/></Korvane>",
         incompatible},
        {"no version", wxT("Korvane+.xml"), "<Korvane><E2_LIGHT1_START Wert=\"1\"/></Korvane>", incompatible},
        {"larger than any configuration", wxT("Korvane+.xml"), grown, incompatible},
        {"nested too deep", wxT("Korvane+.xml"), deep, incompatible},
        {"entities nested ten deep", wxT("Korvane+.xml"), withDoctype(NestedEntities(), "<Pad Text=\"&l9;\"/>"), incompatible},
        {"one large entity used 80 times", wxT("Korvane+.xml"),
         withDoctype(BigEntity(), "<Pad Text=\"" + BigEntityUses() + "\"/>"),
         incompatible},
        {"a start time from an entity", wxT("Korvane+.xml"),
         withDoctype("<!ENTITY t \"<E2_LIGHT1_START Wert='0x10'/>\">", "&t;"), incompatible},
        {"declared UCS-2", wxT("Korvane+.xml"), declaring("UCS-2"), incompatible},
        {"declared UCS-2LE", wxT("Korvane+.xml"), declaring("UCS-2LE"), incompatible},
        {"declared UCS-4", wxT("Korvane+.xml"), declaring("UCS-4"), incompatible},
        {"declared UTF-32LE", wxT("Korvane+.xml"), declaring("UTF-32LE"), incompatible},
        {"819 bytes", wxT("Korvane+.cfg"), std::string(819, '\0'), incompatible},
        {"821 bytes", wxT("Korvane+.cfg"), std::string(821, '\0'), incompatible},
        {"missing file", wxT("gone.xml"), "-", incompatible},
        {"a folder", wxT("folder.cfg"), "/", incompatible},
        {"too large in XML", wxT("big.xml"),
         xmlWith("<E2_TIMER1_START Bits=\"16\" Wert=\"16200\"", "<E2_TIMER1_START Bits=\"16\" Wert=\"70000\""),
         wxT("Load-Config"), wxT("Parameter E2_TIMER1_START: Wert 70000")},
        {"interval of 20:00:00 in XML", wxT("interval.xml"),
         xmlWith("<E2_TIMER4_INTERVALL_ON Bits=\"16\" Wert=\"8100\"",
                 "<E2_TIMER4_INTERVALL_ON Bits=\"16\" Wert=\"72000\""),
         wxT("Load-Config"), wxT("Parameter E2_TIMER4_INTERVALL_ON: Wert 72000")},
        {"interval of 20:00:00 in raw", wxT("interval.cfg"), rawInterval, wxT("Load-Config"),
         wxT("Parameter E2_TIMER4_INTERVALL_OF: Wert 72000")},
        {"negative in XML", wxT("neg.xml"), xmlWith("Wert=\"0x38\"", "Wert=\"-1\""), wxT("Load-Config"),
         wxT("Parameter E2_LIGHT1_START: Wert -1")},
        {"hex too large in XML", wxT("hex.xml"), xmlWith("Wert=\"0x38\"", "Wert=\"0x100\""), wxT("Load-Config"),
         wxT("Parameter E2_LIGHT1_START: Wert 0x100")},
        {"too large in raw", wxT("big.cfg"), rawTooLarge, wxT("Load-Config"), wxT("Parameter E2_LIGHT1_DIMAX: Wert")},
        {"ident below -128 in raw", wxT("id.cfg"), rawIdent, wxT("Load-Config"), wxT("Parameter E2_APPIDENT: Wert -129")},
    };
    // Every case checks that the image and every control are as they were before the load.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxString file = dir.File(c.name);
        // Several cases share a file name, so what an earlier case wrote is removed first.
        if (wxFileExists(file)) wxRemoveFile(file);
        if (c.content == "/")
            wxFileName::Mkdir(file);
        else if (c.content != "-")
            WriteBytes(file, c.content);
        const Image before = Scramble(6); // the pages show other values than the image
        const std::vector<wxString> shown = Controls(frame);
        reporter.messages.clear();
        Load(file);
        wxString captions;
        // Joins the captions with "|" to compare with the case's expected text.
        for (const wxString& cap : Captions(reporter)) captions += (captions.empty() ? wxT("") : wxT("|")) + cap;
        EXPECT_EQ(captions, c.captions);
        // Equal captions mean exactly two messages came, so both indexes exist.
        if (captions == incompatible) {
            EXPECT_EQ(reporter.messages[0].text, wxT("XML-Daten sind nicht mit Korvane-Control+ kompatibel.."));
            EXPECT_EQ(reporter.messages[1].text, wxString::FromUTF8("Datei enthält keine Korvane-Konfiguration.."));
        }
        // The value check's message names the file and then the offending parameter and value.
        if (!c.text.empty() && !reporter.messages.empty()) {
            const wxString& t = reporter.messages.back().text;
            EXPECT_TRUE(t.StartsWith(wxString::FromUTF8("Die Datei ") + file +
                                     wxString::FromUTF8(" enthält ungültige Werte..\n")))
                << t.utf8_str();
            EXPECT_TRUE(t.Contains(c.text)) << t.utf8_str();
        }
        EXPECT_TRUE(SameImage(Take(*k), before));
        EXPECT_EQ(Controls(frame), shown);
        // Removes the folder so a later case or test can use the name as a file.
        if (c.content == "/") wxFileName::Rmdir(file);
    }
}

// Shown(Scramble(7)) leaves the pages showing the scrambled image, which the cancelled load must
// keep.
TEST_F(ConfigFilesTest, CancelLoadsNothingAndShowsTheImage) {
    const Image before = Shown(Scramble(7));
    const wxString file = dir.File(wxT("Korvane+.cfg"));
    Korvane_Interface other;
    WriteBytes(file, configfile::EncodeImage(other));
    dialogs.result = wxID_CANCEL;
    dialogs.path = file;
    Click(frame->WxButtonSetupPICKommunikationLoadConfig);
    // The dialog came once; cancelling it loads nothing and reports nothing.
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_TRUE(SameImage(Take(*k), before));
    const std::vector<wxString> afterCancel = Controls(frame);
    // Showing again changes no control, so after the cancel the pages still match the image.
    frame->ShowE2Werte();
    EXPECT_EQ(Controls(frame), afterCancel) << "the pages show the image";

    // A save that is cancelled writes nothing.
    Click(frame->WxButtonSetupPICKommunikationSaveConfig);
    dialogs.result = wxID_OK;
    // OK with an empty path: this save writes nothing either.
    dialogs.path = wxString();
    Click(frame->WxButtonSetupPICKommunikationSaveConfig);
    // The file holds exactly the bytes written before, so neither save touched it.
    EXPECT_EQ(ReadBytes(file), configfile::EncodeImage(other));
    EXPECT_TRUE(reporter.messages.empty());
}

// A file a Windows tool wrote in its code page loads with its characters.
TEST_F(ConfigFilesTest, FileInWindows1252LoadsItsCharacters) {
    const wxString file = dir.File(wxT("Korvane+.xml"));
    frame->SaveXMLConfig(file, false);
    // Re-encodes the whole saved file into the code page before declaring it.
    std::string s = cp1252::Encode(wxString::FromUTF8(ReadBytes(file)));
    const std::string declared = "encoding=\"utf-8\"", ident = "<E2_APPIDENT Bytes=\"12\" Wert=\"";
    ASSERT_NE(s.find(declared), std::string::npos);
    s.replace(s.find(declared), declared.size(), "encoding=\"windows-1252\"");
    const size_t at = s.find(ident);
    ASSERT_NE(at, std::string::npos);
    const size_t from = at + ident.size();
    // Replaces the ident's value, up to its closing quote, with bytes in the code page.
    s.replace(from, s.find('"', from) - from, "\xe4\x80-Aquarium1");
    WriteBytes(file, s);
    Load(file);
    EXPECT_TRUE(reporter.messages.empty());
    // The first two slots hold the code page's bytes themselves, the third the plain hyphen.
    EXPECT_EQ(k->lE2Values[E2_APPIDENT] & 0xFF, 0xE4);
    EXPECT_EQ(k->lE2Values[E2_APPIDENT + 1] & 0xFF, 0x80);
    EXPECT_EQ(k->lE2Values[E2_APPIDENT + 2], '-');
}

// A file whose root is Korvane-Control: the load button leaves the image and reports nothing,
// while LoadXMLConfig accepts the same file.
TEST_F(ConfigFilesTest, SettingsFileThroughTheLoadButtonLeavesTheImage) {
    const Image before = Shown(Scramble(8));
    const wxString file = dir.File(wxT("Korvane-Control.xml"));
    WriteBytes(file, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<Korvane-Control Version=\"201.008\">\n  <Licht1 Label=\"Links\"/>\n"
                     "  <E2_LIGHT1_START Wert=\"0x01\"/>\n</Korvane-Control>\n");
    Load(file);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_TRUE(SameImage(Take(*k), before));
    EXPECT_TRUE(frame->LoadXMLConfig(file));
}

TEST_F(ConfigFilesTest, FilesTheProgramSavedAlwaysLoadBack) {
    // Values outside their bytes (the program never holds them, but the
    // writers must not produce a file the reader refuses).
    k->lE2Values[E2_LIGHT1_DIMAX] = 0x1FF;
    // Stored in 16 bits, -5 comes back as 65536 - 5 = 65531.
    k->lE2Values[E2_TIMER1_START] = -5;
    k->lE2Values[E2_APPIDENT + 3] = 1000;
    for (const wxChar* name : {wxT("a.xml"), wxT("a.cfg")}) {
        const wxString file = dir.File(name);
        const bool xml = wxString(name).EndsWith(wxT(".xml"));
        ASSERT_TRUE(xml ? frame->SaveXMLConfig(file, false) : frame->SaveConfigImage(file));
        const Image saved = Take(*k);
        EXPECT_TRUE(frame->LoadConfigFile(file)) << name;
        EXPECT_TRUE(reporter.messages.empty()) << name;
        // 0x1FF keeps only its low byte, 0xFF.
        EXPECT_EQ(k->lE2Values[E2_LIGHT1_DIMAX], 0xFF) << name;
        EXPECT_EQ(k->lE2Values[E2_TIMER1_START], 65531) << name;
        EXPECT_EQ(k->lE2Values[E2_APPIDENT + 3] & 0xFF, 1000 & 0xFF) << name;
        // Brings back the out-of-range values for the second form.
        Put(*k, saved);
    }
    // A document of only the root is taken and changes nothing.
    const wxString bare = dir.File(wxT("bare.xml"));
    // A root with its version and no elements.
    WriteBytes(bare, "<Korvane Version=\"201.008\"/>");
    const Image before = Take(*k);
    EXPECT_TRUE(frame->LoadXMLConfig(bare));
    EXPECT_TRUE(SameImage(Take(*k), before));
}

TEST_F(ConfigFilesTest, OneParameterFromALoadedDocument) {
    const wxString file = dir.File(wxT("one.xml"));
    // Two elements for TIMER1_START; the value 7200 comes from the first of them.
    WriteBytes(file, "<Korvane Version=\"201.008\"><E2_TIMER1_START Wert=\"7200\"/><E2_TIMER1_START Wert=\"1\"/>"
                     "<E2_LIGHT1_DIMIN/></Korvane>");
    wxXmlDocument doc;
    ASSERT_TRUE(configfile::LoadDocument(doc, file));
    k->lE2Values[E2_LIGHT1_DIMIN] = 7;
    k->lE2Values[E2_LIGHT1_DIMAX] = 9;
    for (const wxChar* name : {wxT("E2_TIMER1_START"), wxT("E2_LIGHT1_DIMIN"), wxT("E2_LIGHT1_DIMAX")})
        frame->ReadXMLConfigNode(&doc, &k->pE2Params[E2ParamIndex(name)]);
    EXPECT_EQ(k->lE2Values[E2_TIMER1_START], 7200);
    EXPECT_EQ(k->lE2Values[E2_LIGHT1_DIMIN], 0) << "no Wert: the default";
    EXPECT_EQ(k->lE2Values[E2_LIGHT1_DIMAX], 9) << "no element: kept";
}

TEST_F(ConfigFilesTest, SaveIntoAFolderThatCannotBeWrittenKeepsTheOldFile) {
    const wxString xml = dir.File(wxT("Korvane+.xml"));
    const wxString raw = dir.File(wxT("Korvane+.cfg"));
    WriteBytes(xml, "old xml");
    WriteBytes(raw, "old raw");
    {
        LockedFolder lock(dir.path);
        // Skips when neither way of locking works here.
        if (!lock.locked) GTEST_SKIP() << "cannot lock a folder here";
        LogCounter log; // the program's boxes alone, nothing from the toolkit
        Save(xml);
        Save(raw);
        // With the second argument true, the failure comes under the Save-IniFile caption, as the
        // third expected caption shows.
        EXPECT_FALSE(frame->SaveXMLConfig(xml, true));
        EXPECT_EQ(log.Count(), 0) << log.Last().utf8_str();
    }
    // One message per failed save, in the order of the saves.
    ASSERT_EQ(Captions(reporter), (std::vector<wxString>{wxT("Save-Config"), wxT("Save-Config"), wxT("Save-IniFile")}));
    EXPECT_EQ(reporter.messages[0].text, wxT("Die Datei ") + xml + wxT(" konnte nicht geschrieben werden.."));
    EXPECT_EQ(reporter.messages[1].text, wxT("Die Datei ") + raw + wxT(" konnte nicht geschrieben werden.."));
    EXPECT_EQ(reporter.messages[0].style, wxOK | wxICON_EXCLAMATION | wxSTAY_ON_TOP);
    // Both old files keep their bytes after the failed saves.
    EXPECT_EQ(ReadBytes(xml), "old xml");
    EXPECT_EQ(ReadBytes(raw), "old raw");

    reporter.messages.clear();
    // A folder that does not exist fails with one Save-Config message.
    EXPECT_FALSE(frame->SaveXMLConfig(dir.File(wxT("no/such/Korvane+.xml")), false));
    EXPECT_EQ(Captions(reporter), std::vector<wxString>{wxT("Save-Config")});
}

TEST_F(ConfigFilesTest, MutatedFilesNeverCrashAndChangeNothingWhenRefused) {
    // A fixed seed makes all 400 rounds the same on every run.
    std::mt19937 rng(1818);
    const wxString xmlFile = dir.File(wxT("clean.xml"));
    ASSERT_TRUE(frame->SaveXMLConfig(xmlFile, false));
    const std::string cleanXml = ReadBytes(xmlFile);
    const std::string cleanRaw = configfile::EncodeImage(*k);
    const char kChars[] = "<>/=\"&;x0-,\xc3\xa4 \n\x01";
    int refused = 0, taken = 0;
    for (int round = 0; round < 400; ++round) {
        // Even rounds mutate the XML file, odd rounds the raw image.
        const bool raw = round % 2 == 1;
        std::string s = raw ? cleanRaw : cleanXml;
        // One to four edits per round.
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const size_t at = rng() % s.size();
            // Raw files only get byte replacements and bit flips, which keep their size, so their
            // rounds reach the value checks; XML also gets insertions, deletions of up to 20 bytes
            // and truncation.
            switch (raw ? rng() % 2 : rng() % 5) {
            case 0: s[at] = static_cast<char>(rng() % 256); break;
            case 1: s[at] ^= static_cast<char>(1 << (rng() % 8)); break;
            case 2: s.insert(at, 1, kChars[rng() % (sizeof(kChars) - 1)]); break;
            case 3: s.erase(at, 1 + rng() % 20); break;
            case 4: s.resize(at); break;
            }
            // A truncation can leave nothing; "<" keeps rng() % s.size() from dividing by zero in
            // the next edit.
            if (s.empty()) s = "<";
        }
        const wxString file = dir.File(raw ? wxT("m.cfg") : wxT("m.xml"));
        WriteBytes(file, s);
        // Scrambled after writing, so the file holds the clean values and a refused load must keep
        // the new ones.
        const Image before = Scramble(100 + round);
        reporter.messages.clear();
        if (frame->LoadConfigFile(file)) {
            ++taken;
            EXPECT_TRUE(reporter.messages.empty()) << "round " << round;
            // A taken file must leave only values that fit their parameters.
            EXPECT_FALSE(configfile::FindUnfitValue(*k, k->lE2Values, nullptr, nullptr)) << "round " << round;
        } else {
            ++refused;
            EXPECT_FALSE(reporter.messages.empty()) << "round " << round;
            // A refused file must report something and leave the image as it was.
            EXPECT_TRUE(SameImage(Take(*k), before)) << "round " << round;
        }
    }
    // Both counts must pass 20, so the mutations neither all pass nor all fail.
    EXPECT_GT(refused, 20);
    EXPECT_GT(taken, 20);
}
} // namespace
