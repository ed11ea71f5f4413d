// The world a window suite runs its window in: the fake controller with the
// devices the suite picks, the recording desktop and reporter, the suite's
// dialogs when it answers any, its clock when it sets one, an empty home
// folder and the temporary folders it asks for. The world owns all of it and takes it down in one
// place: the window first, then the folders, then the rest in reverse order
// of building.
#pragma once
#include <memory>
#include <type_traits>
#include <vector>
#include <wx/string.h>

#include "FakeClockDevice.h"
#include "FakeController.h"
#include "FakeEepromDevice.h"
#include "FakeLogDevice.h"
#include "FakeStatusDevice.h"
#include "FakeUserAreaDevice.h"
#include "Korvane-ControlFrm.h"
#include "LayoutCheck.h"
#include "ModalDialogs.h"
#include "PollWorld.h"
#include "RecordingDesktop.h"
#include "RecordingReporter.h"
#include "platform/TimeSource.h"

// The devices a world's controller has, or-ed together.
enum WorldDevice : unsigned {
    kStatusDevice = 1,
    kEepromDevice = 2,
    kClockDevice = 4,
    kUserAreaDevice = 8,
    kLogDevice = 16,
};

struct NoDialogs {};

template <class DesktopT = RecordingDesktop, class DialogsT = NoDialogs>
class TestWorld {
public:
    explicit TestWorld(unsigned devices, const FakeStatus& start = FakeStatus()) {
        if (devices & kStatusDevice) status = std::make_unique<FakeStatusDevice>(fake, start);
        if (devices & kEepromDevice) eeprom = std::make_unique<FakeEepromDevice>(fake);
        if (devices & kClockDevice) clock = std::make_unique<FakeClockDevice>(fake);
        if (devices & kUserAreaDevice) userArea = std::make_unique<FakeUserAreaDevice>(fake);
        if (devices & kLogDevice) log = std::make_unique<FakeLogDevice>(fake);
        InstallDialogs(&dialogs);
    }
    ~TestWorld() {
        if (frame) CloseFrame(frame);
        InstallDialogs<DialogsT>(nullptr);
        if (time) SetTimeSource(nullptr);
        scripts.reset();
        for (const wxString& dir : folders_) RemoveTempFolder(dir);
        RemoveTempFolder(home);
    }
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // A new empty folder, trailing separator included, gone with the world.
    wxString NewFolder(const char* tag) {
        folders_.push_back(NewTempFolder(tag));
        return folders_.back();
    }
    // The clock the window reads from now on.
    void UseTime(std::unique_ptr<TimeSource> source) {
        time = std::move(source);
        SetTimeSource(time.get());
    }
    // A program folder holding the recording connect script.
    const ScriptFolder& Scripts() {
        if (!scripts) scripts = std::make_unique<ScriptFolder>(NewTempFolder("prog"));
        return *scripts;
    }

    wxString home = UseEmptyHome(); // no settings file
    FakeController fake;
    wxString port = wxString::FromUTF8(fake.Path().c_str());
    std::unique_ptr<FakeStatusDevice> status;
    std::unique_ptr<FakeEepromDevice> eeprom;
    std::unique_ptr<FakeClockDevice> clock;
    std::unique_ptr<FakeUserAreaDevice> userArea;
    std::unique_ptr<FakeLogDevice> log;
    DesktopT desktop;
    RecordingReporter reporter;
    DialogsT dialogs;
    std::unique_ptr<ScriptFolder> scripts;
    std::unique_ptr<TimeSource> time;
    Korvane_ControlFrm* frame = nullptr; // the window under test, closed first

private:
    template <class D> static void InstallDialogs(D* d) {
        if constexpr (std::is_base_of<ModalDialogs, D>::value) SetModalDialogs(d);
    }
    std::vector<wxString> folders_;
};
