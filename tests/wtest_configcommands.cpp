// The Setup page's configuration commands against the fake controller on a
// pseudo-terminal that the desktop lists as the one USB adapter: read, edit
// and write back a configuration, the firmware check, a failed read, a value
// that does not fit, a refused write that leaves the image, the clock set
// with each function, the ident dialog, the timeout floor and the sensor
// calibration. Every message box and dialog is answered by the test, and each
// is checked to come up inside the window's device action with the port
// closed.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ComboText.h"
#include "ConfigSamples.h"
#include "FakeClockDevice.h"
#include "FakeController.h"
#include "FakeEepromDevice.h"
#include "FakeStatusDevice.h"
#include "FakeUserAreaDevice.h"
#include "Korvane-ControlFrm.h"
#include "Korvane-Interface.h"
#include "LayoutCheck.h"
#include "ModalDialogs.h"
#include "PollWorld.h"
#include "RecordingDesktop.h"
#include "RecordingReporter.h"
#include "TestWorld.h"
#include "Traffic.h"
#include "UserActions.h"
#include "link/Korvane-E2Names.h"

namespace {
using Frm = Korvane_ControlFrm;
using Fault = FakeController::Fault;
using Image = std::vector<long>;

// Expected style of a refusal or warning box. ExpectMessages compares it whole with the recorded
// style, so every flag must match.
const long kExcl = wxOK | wxICON_EXCLAMATION | wxSTAY_ON_TOP;
// Expected style of a success box, such as the one after a stored configuration write.
const long kInfo = wxOK | wxICON_INFORMATION | wxSTAY_ON_TOP;
// Expected style of an error box, as shown when the clock set gets no acknowledgement.
const long kError = wxOK | wxICON_ERROR | wxSTAY_ON_TOP;

// A full status poll, its port check included, without a clock set.
const std::string kPoll = Poll(false);

// Walks the parameter table until it finds the entry whose plValue points at lE2Values[index], and
// returns that entry. The walk also stops at the first entry with lByteAnz of zero or less, so an
// index with no entry yields that end entry. The tests use the result's lAddr to patch the
// matching byte of an expected EEPROM image.
const Korvane_IntE2ParmStru& Param(const Korvane_Interface& k, long index) {
    const Korvane_IntE2ParmStru* p = k.pE2Params;
    while (p->lByteAnz > 0 && p->plValue != k.lE2Values + index) ++p;
    return *p;
}

// One expected message box. ExpectMessages checks text, caption and style separately against what
// the reporter recorded.
struct Message {
    wxString text, caption;
    long style;
};

// Answers the ident dialog and notes what it offered.
class AnsweringDialogs : public ModalDialogs {
public:
    // What one ident dialog offered. Depth is the window's device depth while the dialog was up,
    // or -1 when no depth function is set.
    struct Shown {
        wxString title, message, value;
        long depth;
    };
    // Builds the message by joining the labels of every static text inside the dialog. It records
    // title, message, initial value and depth, then writes answer into *value even when result is
    // a cancel. The caller gets result back as the dialog's outcome.
    int ShowTextEntry(wxTextEntryDialog& dialog, wxString* value) override {
        wxString message;
        for (wxWindow* w : Descendants(&dialog))
            if (auto* t = dynamic_cast<wxStaticText*>(w)) message += t->GetLabel();
        shown.push_back({dialog.GetTitle(), message, dialog.GetValue(), depth ? depth() : -1});
        *value = answer;
        return result;
    }
    // Cancel by default, so a dialog that a test did not arrange for is refused.
    int result = wxID_CANCEL;
    wxString answer;
    // Set once per suite to read frame->lDeviceDepth, so each dialog records whether it came up
    // inside the device action.
    std::function<long()> depth;
    std::vector<Shown> shown;
};

// World and frame are static and shared by every test in the suite. SetUp puts device, image and
// page inputs back to one start state. Table-driven tests call SetUp() again for each case so that
// no case sees another's state.
class ConfigCommandsTest : public ::testing::Test {
protected:
    using World = TestWorld<RecordingDesktop, AnsweringDialogs>;
    // Builds one world with the status, EEPROM, clock and user-area fakes, and lists its port as
    // the only one. It keeps the image and EEPROM bytes of a freshly constructed interface as the
    // start state that every SetUp restores.
    static void SetUpTestSuite() {
        world = std::make_unique<World>(kStatusDevice | kEepromDevice | kClockDevice | kUserAreaDevice);
        world->desktop.runScripts = false;
        world->desktop.OnePort(world->port);
        // The frame pointer is shared with the world, which owns the frame.
        frame = world->frame = NewPollFrame(world->NewFolder("prog"));
        frame->WxTimerMain->Stop(); // no tick runs under the tests
        world->dialogs.depth = [] { return frame->lDeviceDepth; };
        Korvane_Interface fresh;
        // Only the first E2_IMAGE_ANZ values form the image that Current() compares.
        startImage = Image(fresh.lE2Values, fresh.lE2Values + E2_IMAGE_ANZ);
        startEeprom = FakeEepromDevice::ImageBytes(fresh);
    }
    // The world is reset first, since it owns the frame; the static pointer is cleared afterwards
    // so it does not dangle.
    static void TearDownTestSuite() {
        world.reset();
        frame = nullptr;
    }

    // The order matters here. The fakes are reset first, then the image and firmware are restored,
    // then the page inputs are set. Only after that does ShowE2Werte put the image on the pages.
    // The port list is rebuilt from the one listed port before that port is chosen.
    void SetUp() override {
        frame->WxTimerMain->Stop();
        world->fake.ClearFaults();
        world->status->Set(FakeStatus());
        world->eeprom->SetEeprom(startEeprom);
        world->eeprom->SetChecksumReplyDelta(0);
        world->desktop.Reset();
        world->desktop.OnePort(world->port);
        Korvane_Interface* k = frame->pInterface;
        k->lComTimeOut = 100; // every byte of a write waits 9 t for its echo
        std::copy(startImage.begin(), startImage.end(), k->lE2Values);
        // The version the write accepts; the tests expect 201.007 to be refused.
        k->fFirmwareVersion = 201.008f;
        SetComboText(frame->WxComboBoxSetupPICKommunikationCfgReadUpdateTimerWert, wxT("000"));
        frame->WxCheckBoxSetupPICApplicationsControlSetTimeWithStatusUpdate->SetValue(false);
        frame->WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig->SetValue(false);
        frame->WxCheckBoxSetupPICApplicationsControlSaveLogOnAlarm->SetValue(false);
        frame->WxCheckBoxSetupPICApplicationsControlSoftwareAlarm->SetValue(false);
        // Auto-save of the log is stubbed to report success.
        frame->fnAutoSaveProtokoll = [] { return true; };
        // Page inputs under which a show and a save give the image back.
        frame->WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->SetValue(false);
        // Applied right after the checkbox, so the dimming values are not shown as percentages
        // when ShowE2Werte runs.
        frame->UpdateDimValsAsProzent();
        SetComboText(frame->WxComboBoxSetupPICEinstellungenLichtBurnHoursWert, wxT("00"));
        for (wxCheckBox* pump : {frame->WxCheckBoxStreamPumpControlPump1Enable, frame->WxCheckBoxStreamPumpControlPump2Enable,
                                 frame->WxCheckBoxStreamPumpControlPump3Enable, frame->WxCheckBoxStreamPumpControlPump4Enable})
            pump->SetValue(false);
        frame->ShowE2Werte();
        frame->CreateComPortList();
        SetComboText(frame->WxComboBoxSetupPCInterfaceComPortWert, world->port);
        frame->bFirstRead = false;
        // Stopped again after the page calls above, so each test starts with the timer off
        // whatever those calls did.
        frame->WxTimerMain->Stop();
        // Received commands and recorded messages are cleared, so Traffic() and ExpectMessages see
        // only what the test itself causes.
        world->fake.ClearReceived();
        world->reporter.messages.clear();
        // Runs on every message box: each must come up inside the device action (depth above zero)
        // and with the port closed.
        world->reporter.onMessage = [] {
            EXPECT_GT(frame->lDeviceDepth, 0) << "message box outside the device action";
            EXPECT_FALSE(frame->pInterface->pComPort->IsOpen()) << "message box over an open port";
        };
        world->dialogs.shown.clear();
    }
    // Every click must leave the device depth at zero and the busy cursor off. Any leftover busy
    // state is then ended so it cannot leak into the next test.
    void TearDown() override {
        world->reporter.onMessage = nullptr;
        frame->WxTimerMain->Stop();
        EXPECT_EQ(frame->lDeviceDepth, 0);
        EXPECT_FALSE(wxIsBusy()) << "busy state left set";
        while (wxIsBusy()) wxEndBusyCursor();
    }

    // Commands the fake received since the last ClearReceived, as hex with blanks between them.
    static std::string Traffic() { return Hex(world->fake.Commands()); }
    static Image Current() { return Image(frame->pInterface->lE2Values, frame->pInterface->lE2Values + E2_IMAGE_ANZ); }
    static void ExpectMessages(const std::vector<Message>& want) {
        // The count is asserted before the loop indexes both vectors. On a mismatch the first
        // recorded text is printed to show what came up instead.
        ASSERT_EQ(world->reporter.messages.size(), want.size()) << (world->reporter.messages.empty() ? "" : world->reporter.messages[0].text.utf8_str().data());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(world->reporter.messages[i].text, want[i].text);
            EXPECT_EQ(world->reporter.messages[i].caption, want[i].caption);
            EXPECT_EQ(world->reporter.messages[i].style, want[i].style);
        }
    }
    // A configuration read: the port check's probe, the read, then (after
    // the names) one full poll.
    static void ExpectReadTraffic() {
        // The read must begin with the probe followed by the read command E7 and end with one full
        // poll. Anything in between, such as the name reads, is not checked.
        const std::string traffic = Traffic();
        const std::string start = kProbe + " E7";
        EXPECT_EQ(traffic.substr(0, start.size()), start) << traffic;
        // Makes sure the tail comparison below never takes a substring from before the start of
        // the traffic.
        ASSERT_GE(traffic.size(), start.size() + kPoll.size());
        EXPECT_EQ(traffic.substr(traffic.size() - kPoll.size()), kPoll) << traffic;
    }
    // The entry after the box's current one, chosen by the user.
    static wxString ChooseNext(wxComboBox* box) {
        // Exact, case-sensitive lookup. A value not in the list gives wxNOT_FOUND (-1), so next
        // becomes 0. The last entry wraps to the first: with 5 entries, index 4 goes to 0.
        const int now = box->FindString(box->GetValue(), true);
        const int next = (now + 1) % static_cast<int>(box->GetCount());
        Choose(box, next);
        return box->GetString(next);
    }

    // Created in SetUpTestSuite and destroyed in TearDownTestSuite.
    static std::unique_ptr<World> world;
    static Frm* frame; // the world's
    static Image startImage;
    // EEPROM bytes of the fresh image, loaded into the fake device before each test.
    static Bytes startEeprom;
};
std::unique_ptr<ConfigCommandsTest::World> ConfigCommandsTest::world;
Frm* ConfigCommandsTest::frame = nullptr;
Image ConfigCommandsTest::startImage;
Bytes ConfigCommandsTest::startEeprom;

// The one box a successful configuration write shows.
const Message kWriteOk{wxString(L"Übertragung der Konfiguration war OK.."), wxT("E2-Konfiguration"), kInfo};

// ---- read, edit, write ----

// The device holds the start image; the window reads it, one setting is
// changed on its page, and the write stores exactly that setting's bytes.
TEST_F(ConfigCommandsTest, ReadEditWriteChangesExactlyTheEditedSetting) {
    // Each case makes one edit on the page and patches the same bytes into the expected EEPROM.
    // The write must then store the start bytes with exactly that patch and a fresh checksum.
    Frm* f = frame;
    const struct {
        const char* name;
        std::function<void(Bytes&)> edit; // edits the page, patches the expected EEPROM
    } cases[] = {
        {"feeding pause box",
         [f](Bytes& e) {
             const wxString chosen = ChooseNext(f->WxComboBoxSetupPICEinstellungenFutterpauseWert);
             // The feeding pause byte is expected to hold the chosen entry's text read as a
             // number.
             e[Param(*f->pInterface, E2_FEEDPAUSE).lAddr] = static_cast<unsigned char>(std::atol(chosen.utf8_str()));
         }},
        {"key beeps box",
         [f](Bytes& e) {
             Click(f->WxCheckBoxSetupPICEinstellungenKeyBeeps, !f->WxCheckBoxSetupPICEinstellungenKeyBeeps->GetValue());
             // Toggling key beeps is expected to flip bit 0x40 of the system configuration byte
             // and nothing else.
             e[Param(*f->pInterface, E2_SYSCONFIG).lAddr] ^= 0x40;
         }},
        {"ident", [f](Bytes& e) {
             // The ident dialog is answered with OK and the new name.
             world->dialogs.result = wxID_OK;
             world->dialogs.answer = wxString(L"Tank Süd");
             Click(f->WxButtonSetupPICKommunikationKennungWert);
             // Twelve bytes: "Tank S", the single byte for ü, "d", then four blanks to pad to the
             // ident's fixed length.
             std::memcpy(&e[221], "Tank S\xFC" "d    ", 12);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The image is zeroed first, so matching startImage after the read proves the read filled
        // it.
        std::fill(frame->pInterface->lE2Values, frame->pInterface->lE2Values + E2_IMAGE_ANZ, 0);
        Click(frame->WxButtonSetupPICKommunikationReadConfig);
        ExpectMessages({});
        EXPECT_EQ(Current(), startImage);
        ExpectReadTraffic();

        Bytes want = startEeprom;
        c.edit(want);
        // The checksum is recomputed after the patch, as the window must do on a write.
        want = FakeEepromDevice::WithChecksum(want);
        // Guards against an edit that leaves the expected bytes unchanged, which would let a write
        // of nothing pass.
        ASSERT_NE(want, startEeprom);
        // Clears the read's traffic so the check below sees only the write.
        world->fake.ClearReceived();
        Click(frame->WxButtonSetupPICKommunikationWriteConfig);
        ExpectMessages({kWriteOk});
        EXPECT_EQ(Traffic(), kProbe + " E8"); // no poll follows
        EXPECT_EQ(world->eeprom->Eeprom(), want);
        EXPECT_FALSE(wxIsBusy());
    }
}

// What a write sends and says, by the state of the device and the pages.
TEST_F(ConfigCommandsTest, WriteStopsWhereItsChecksFail) {
    // Each case sets up one condition, clicks write, and states the exact commands, the boxes, and
    // whether the device stored the image. The device starts out differing from the start image in
    // the feeding pause byte, so a stored write is visible as the device going back to
    // startEeprom.
    Frm* f = frame;
    const Message versionRefused{wxT("Die Firmware-Version: 201.007 ist nicht kompatibel.."), wxT("IsVersionOK"), kExcl};
    const Message clockFailed{wxString(L"Fehler in der Übertragung zum Korvane.."), wxT("Setze PC-Zeit"), kError};
    const Message writeFailed{wxString(L"Übertragung der Konfiguration ist fehlgeschlagen.."), wxT("E2-Konfiguration"), kExcl};
    // Range checks run before the port is touched, so the two out-of-range cases below expect no
    // traffic at all.
    const Message outOfRange{wxString(L"Wert 131072 ist außerhalb des Bereichs.."), wxT("E2-Konfiguration"), kExcl};
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::string traffic;
        std::vector<Message> messages;
        bool stored;
    } cases[] = {
        {"matching firmware, clock box clear", [] {}, kProbe + " E8", {kWriteOk}, true},
        {"clock box ticked",
         [f] { f->WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig->SetValue(true); },
         kProbe + " E6 E8", {kWriteOk}, true},
        {"clock not confirmed",
         [f] {
             f->WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig->SetValue(true);
             world->fake.Misbehave(0xE6, Fault::NoAck);
         },
         kProbe + " E6", {clockFailed}, false},
        // The probe of the port check reads the version, the check looks once more.
        {"firmware 201.007", [] { world->status->Update([](FakeStatus& s) { s.firmware = "201.007"; }); },
         kProbe + " " + kProbe, {versionRefused}, false},
        {"device's checksum differs", [] { world->eeprom->SetChecksumReplyDelta(1); }, kProbe + " E8",
         {writeFailed}, false},
        {"typed conductivity out of range",
         [f] { f->WxComboBoxSensorenLeitwertEinstellungenSollHIWert->ChangeValue(wxT("131072")); }, "", {outOfRange},
         false},
        {"interval past two bytes of seconds", [f] { Choose(f->TimerList[2].pIntervallEinDauerStundeWert, 20); }, "",
         {{wxString(L"Wert 20:15:00 ist außerhalb des Bereichs.."), wxT("E2-Konfiguration"), kExcl}}, false},
        {"no port", [] { world->desktop.ports.clear(); }, "", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Bytes device = startEeprom;
        device[Param(*f->pInterface, E2_FEEDPAUSE).lAddr] = 99; // what the write must put back
        device = FakeEepromDevice::WithChecksum(device);
        world->eeprom->SetEeprom(device);
        // The write counter is compared, not just the bytes, so a write that stores identical
        // bytes would still be seen.
        const int storedBefore = world->eeprom->StoredWrites();
        c.arrange();
        Click(frame->WxButtonSetupPICKommunikationWriteConfig);
        EXPECT_EQ(Traffic(), c.traffic);
        ExpectMessages(c.messages);
        // Only a stored write replaces the patched feeding pause byte with the start image's.
        EXPECT_EQ(world->eeprom->Eeprom(), c.stored ? startEeprom : device);
        EXPECT_EQ(world->eeprom->StoredWrites(), storedBefore + (c.stored ? 1 : 0));
        EXPECT_FALSE(wxIsBusy());
    }
}

// The pages reach the image only with a write that goes ahead: a refused one
// leaves the image (and with it the option kind the status page goes by) as
// the controller has it.
TEST_F(ConfigCommandsTest, RefusedWriteLeavesTheImage) {
    // goesAhead is true for a plain write and for one the device answers with a differing
    // checksum. For those the page's option kind must reach the image even when storing fails.
    // Every check that fails before sending (no port, firmware, clock, range) must leave the image
    // as it was.
    Frm* f = frame;
    const struct {
        const char* name;
        std::function<void()> arrange;
        bool goesAhead;
    } cases[] = {
        {"written", [] {}, true},
        {"device's checksum differs", [] { world->eeprom->SetChecksumReplyDelta(1); }, true},
        {"no port", [] { world->desktop.ports.clear(); }, false},
        {"firmware 201.007", [] { world->status->Update([](FakeStatus& s) { s.firmware = "201.007"; }); }, false},
        {"clock not confirmed",
         [f] {
             f->WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig->SetValue(true);
             world->fake.Misbehave(0xE6, Fault::NoAck);
         },
         false},
        {"interval past two bytes of seconds", [f] { Choose(f->TimerList[0].pIntervallEinPauseStundeWert, 23); },
         false},
    };
    wxComboBox* kind = frame->WxComboBoxSetupPICHardwareOptionName;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.arrange();
        // Changes the option kind on the page only; the image keeps its value until a write goes
        // ahead.
        ChooseNext(kind);
        const long chosen = kind->GetSelection();
        // The chosen selection must differ from the image's value, or both outcomes would look the
        // same.
        ASSERT_NE(chosen, startImage[E2_OP_TYPE]);
        Click(frame->WxButtonSetupPICKommunikationWriteConfig);
        if (c.goesAhead)
            EXPECT_EQ(Current()[E2_OP_TYPE], chosen);
        else
            EXPECT_EQ(Current(), startImage);
        EXPECT_FALSE(wxIsBusy());
    }
}

// The port check before a write reads the status, and with it the clock
// offset into the image: the write keeps that offset, and so does a
// configuration saved after it.
TEST_F(ConfigCommandsTest, WriteKeepsTheClockOffsetTheStatusRead) {
    // The device's offset must differ from the image's, so keeping it shows it came from the
    // status read.
    ASSERT_NE(startImage[E2_RTC_TIME_OFFS], 0x0123);
    world->status->Update([](FakeStatus& s) { s.clockOffset = 0x0123; });
    // Changes a page setting, so the write also carries a page edit alongside the offset.
    ChooseNext(frame->WxComboBoxSetupPICHardwareOptionName);
    Click(frame->WxButtonSetupPICKommunikationWriteConfig);
    ExpectMessages({kWriteOk});
    EXPECT_EQ(Current()[E2_RTC_TIME_OFFS], 0x0123);
    EXPECT_EQ(Current()[E2_OP_TYPE], frame->WxComboBoxSetupPICHardwareOptionName->GetSelection());

    const wxString file = world->NewFolder("offset") + wxT("Korvane+.xml");
    ASSERT_TRUE(frame->SaveXMLConfig(file, false));
    // The saved file is expected to hold the offset as a 16-bit hex value.
    EXPECT_NE(ReadBytes(file).find("<E2_RTC_TIME_OFFS Bits=\"16\" Wert=\"0x0123\""), std::string::npos);
}

// Function 3 sends offset bytes on its own (see the clock tests), yet a clock set before a write
// is expected to send only the 7 bytes. The high nibbles of bytes 3 and 5, which carry the mode,
// are expected to be 1 and not the chosen 3.
TEST_F(ConfigCommandsTest, ClockSetBeforeAWriteIgnoresTheCalibration) {
    frame->WxCheckBoxSetupPICApplicationsControlSetTimeWithConfig->SetValue(true);
    Choose(frame->WxComboBoxSetupPICKommunikationTimeSetFunction, 3);
    SetComboText(frame->WxComboBoxSetupPICKommunikationTimeSetOffsetWert, wxT("-1,5"));
    Click(frame->WxButtonSetupPICKommunikationWriteConfig);
    ExpectMessages({kWriteOk});
    const Bytes sent = world->clock->ClockBytes();
    ASSERT_EQ(sent.size(), 7u); // no offset bytes
    EXPECT_EQ(sent[3] >> 4, 1);
    EXPECT_EQ(sent[5] >> 4, 1);
}

// A refused firmware still updates the version label from the new status, and the write command E8
// is never sent.
TEST_F(ConfigCommandsTest, FirmwareMismatchShowsTheNewStatus) {
    world->status->Update([](FakeStatus& s) { s.firmware = "201.007"; });
    Click(frame->WxButtonSetupPICKommunikationWriteConfig);
    EXPECT_TRUE(frame->WxStaticTextSetupPICKommunikationFirmwareVersionWert->GetLabel().StartsWith(wxT("201.007")));
    EXPECT_EQ(world->fake.CommandCount(0xE8), 0);
}

// A damaged read keeps the image; names, show and poll still follow.
TEST_F(ConfigCommandsTest, FailedReadKeepsTheImageAndStillShowsAndPolls) {
    // Two ways the read can fail: a checksum byte off by one bit, or a reply whose end byte is
    // wrong.
    const struct {
        const char* name;
        bool badChecksum;
        Fault fault;
    } cases[] = {{"checksum differs", true, Fault::None}, {"wrong end byte", false, Fault::WrongEnd}};
    wxComboBox* box = frame->WxComboBoxSetupPICEinstellungenFutterpauseWert;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const wxString shown = box->GetValue();
        Bytes device = startEeprom;
        device[Param(*frame->pInterface, E2_FEEDPAUSE).lAddr] = 99;
        device = FakeEepromDevice::WithChecksum(device);
        // Flipping the low bit of byte 255 makes the stored checksum disagree with the contents.
        if (c.badChecksum) device[255] ^= 0x01;
        world->eeprom->SetEeprom(device);
        if (c.fault != Fault::None) world->fake.Misbehave(0xE7, c.fault, 0x00);
        // This unwritten edit must be discarded: the failed read shows the unchanged image again.
        ChooseNext(box); // an edit not yet written
        Click(frame->WxButtonSetupPICKommunikationReadConfig);
        ExpectMessages({{wxT("Lesen der Konfiguration ist fehlgeschlagen.."), wxT("E2-Konfiguration"), kExcl}});
        EXPECT_EQ(Current(), startImage);
        EXPECT_EQ(box->GetValue(), shown); // the pages show the image again
        ExpectReadTraffic();
    }
}

// With no port listed, a read sends nothing, shows nothing and leaves the image.
TEST_F(ConfigCommandsTest, ReadWithoutAPortDoesNothing) {
    world->desktop.ports.clear();
    Click(frame->WxButtonSetupPICKommunikationReadConfig);
    EXPECT_EQ(Traffic(), "");
    ExpectMessages({});
    EXPECT_EQ(Current(), startImage);
}

// ---- clock ----

TEST_F(ConfigCommandsTest, EachClockFunctionSendsItsModeAndOffset) {
    // With functions 3 and 4, the offset box is enabled and the set sends two more bytes. The set
    // sends E6 directly and then polls. Afterwards the function box is expected to show
    // Ign.Calibrate for mode 1 and AutoCalibrate for every other mode, with the offset box reset
    // to 0,0 and disabled.
    wxComboBox* function = frame->WxComboBoxSetupPICKommunikationTimeSetFunction;
    wxComboBox* offset = frame->WxComboBoxSetupPICKommunikationTimeSetOffsetWert;
    ASSERT_EQ(function->GetCount(), 5u);
    for (int mode = 0; mode < 5; ++mode) {
        SCOPED_TRACE(mode);
        SetUp();
        Choose(function, mode);
        const bool withOffset = mode > 2;
        EXPECT_EQ(offset->IsEnabled(), withOffset);
        // Typed even when the box is disabled, to show that modes 0 to 2 send no offset anyway.
        SetComboText(offset, wxT("-1,5"));
        Click(frame->WxButtonSetupPICKommunikationTimeSet);
        ExpectMessages({});
        EXPECT_EQ(Traffic(), "E6 " + kPoll); // no port check before, a poll after
        const Bytes sent = world->clock->ClockBytes();
        ASSERT_EQ(sent.size(), withOffset ? 9u : 7u);
        EXPECT_EQ(sent[3] >> 4, mode);
        EXPECT_EQ(sent[5] >> 4, mode);
        if (withOffset) {
            EXPECT_EQ(sent[7], 0xFF);
            // -1,5 is -15 tenths, which is 0xFFF1 in 16 bits, sent high byte first.
            EXPECT_EQ(sent[8], 0xF1); // -15 tenths
        }
        EXPECT_EQ(function->GetValue(), mode == 1 ? wxT("Ign.Calibrate") : wxT("AutoCalibrate"));
        EXPECT_EQ(offset->GetValue(), wxT("0,0"));
        EXPECT_FALSE(offset->IsEnabled());
    }
}

// Even without an acknowledgement, the error box comes up, the poll still follows and both boxes
// are reset.
TEST_F(ConfigCommandsTest, FailedClockSetStillResetsTheBoxesAndPolls) {
    wxComboBox* offset = frame->WxComboBoxSetupPICKommunikationTimeSetOffsetWert;
    Choose(frame->WxComboBoxSetupPICKommunikationTimeSetFunction, 4);
    SetComboText(offset, wxT("2,0"));
    world->fake.Misbehave(0xE6, Fault::NoAck);
    Click(frame->WxButtonSetupPICKommunikationTimeSet);
    ExpectMessages({{wxString(L"Fehler in der Übertragung zum Korvane.."), wxT("Setze PC-Zeit"), kError}});
    EXPECT_EQ(Traffic(), "E6 " + kPoll);
    EXPECT_EQ(frame->WxComboBoxSetupPICKommunikationTimeSetFunction->GetValue(), wxT("AutoCalibrate"));
    EXPECT_EQ(offset->GetValue(), wxT("0,0"));
    EXPECT_FALSE(offset->IsEnabled());
}

// ---- ident ----

TEST_F(ConfigCommandsTest, IdentDialog) {
    // The cases run in sequence without SetUp, so each offers what the previous one left on the
    // button. The dialog is expected to offer the caption up to its first blank. After OK, the
    // caption is the text as typed, then two blanks and the timeout. The ident keeps 12 bytes,
    // padded with blanks.
    wxButton* button = frame->WxButtonSetupPICKommunikationKennungWert;
    Korvane_Interface* k = frame->pInterface;
    *k->plComTimeOut = 250;
    button->SetLabelText(wxT("Offline"));
    // Twelve characters plus the terminating zero.
    std::memcpy(k->szKennung, "Korvane+-001", 13);
    const struct {
        const char* name;
        int result;
        const wxChar* answer;
        const wxChar* offered; // the dialog's message and initial value
        const wxChar* caption;
        const char* ident;     // 12 bytes
    } cases[] = {
        {"cancel", wxID_CANCEL, wxT("Neu"), wxT("Offline"), wxT("Offline"), "Korvane+-001"},
        {"blanks trimmed", wxID_OK, wxT("  Tank A  "), wxT("Offline"), wxT("Tank A  250"), "Tank A      "},
        {"offered up to the inner blank", wxID_OK, wxT(""), wxT("Tank"), wxT("Korvane+-001  250"), "Korvane+-001"},
        {"15 characters", wxID_OK, wxT("Aquarium-Nord-1"), wxT("Korvane+-001"), wxT("Aquarium-Nord-1  250"),
         "Aquarium-Nor"},
        {"umlaut and ampersand", wxID_OK, L"Süd & Co", wxT("Aquarium-Nord-1"), L"Süd & Co  250",
         "S\xFC" "d & Co    "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Image before = Current();
        world->dialogs.shown.clear();
        world->dialogs.result = c.result;
        world->dialogs.answer = c.answer;
        Click(button);
        ASSERT_EQ(world->dialogs.shown.size(), 1u);
        EXPECT_EQ(world->dialogs.shown[0].title, wxT("Korvane-Kennung"));
        EXPECT_EQ(world->dialogs.shown[0].message, c.offered);
        EXPECT_EQ(world->dialogs.shown[0].value, c.offered);
        EXPECT_GT(world->dialogs.shown[0].depth, 0);
        EXPECT_EQ(button->GetLabelText(), c.caption);
        EXPECT_EQ(std::string(k->szKennung), c.ident);
        Image want = before;
        // Each image value holds one ident byte read as signed char, so the byte for ü, 0xFC, is
        // expected as -4.
        for (int i = 0; i < 12; ++i) want[E2_APPIDENT + i] = static_cast<signed char>(c.ident[i]);
        EXPECT_EQ(Current(), want); // nothing but the ident changes
    }
    // The ident only changes the image and the caption; writing it to the device takes a
    // configuration write.
    EXPECT_EQ(Traffic(), ""); // nothing is sent
    ExpectMessages({});
}

// ---- timeout and calibration ----

TEST_F(ConfigCommandsTest, TimeoutBoxHasAFloorOfFiveMilliseconds) {
    // Typed values under 5 are raised to 5 and shown with three digits. The cases share one state,
    // since SetUp is not called between them.
    const struct {
        const wxChar* typed;
        long timeout;
        const wxChar* shown;
    } cases[] = {{wxT("000"), 5, wxT("005")}, {wxT("004"), 5, wxT("005")}, {wxT("005"), 5, wxT("005")},
                 {wxT("250"), 250, wxT("250")}, {wxT("995"), 995, wxT("995")}};
    wxComboBox* box = frame->WxComboBoxSetupPICKommunikationCfgCommTimerOutWert;
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString(c.typed).utf8_str().data());
        Type(box, c.typed);
        EXPECT_EQ(frame->pInterface->lComTimeOut, c.timeout);
        EXPECT_EQ(box->GetValue(), c.shown);
    }
    EXPECT_EQ(Traffic(), "");
}

// The text, with a comma as the decimal mark, is sent as one byte of tenths of a degree. For
// example, -0,5 becomes -5, which is 0xFB, and 3,1 becomes 31, which is 0x1F. Without a port,
// nothing is sent and the device's calibration stays as it was.
TEST_F(ConfigCommandsTest, CalibrationSendsTenthsOfADegree) {
    const struct {
        const wxChar* text;
        bool port;
        std::string traffic;
        Bytes sent;
    } cases[] = {{wxT("-0,5"), true, kProbe + " EC", {0xFB}},
                 {wxT("0,0"), true, kProbe + " EC", {0x00}},
                 {wxT("3,1"), true, kProbe + " EC", {0x1F}},
                 {wxT("-3,1"), false, "", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString(c.text).utf8_str().data());
        SetUp();
        // The fourth case is the only one without a port.
        if (!c.port) world->desktop.ports.clear();
        // Taken before the click, so the no-port case can show that the stored calibration did not
        // change.
        const Bytes before = world->clock->CalibBytes();
        SetComboText(frame->WxComboBoxSetupPICApplicationsControlTempKalibWert, c.text);
        Click(frame->WxButtonSetupPICApplicationsControlTempKalibExec);
        EXPECT_EQ(Traffic(), c.traffic);
        EXPECT_EQ(world->clock->CalibBytes(), c.port ? c.sent : before);
        ExpectMessages({});
    }
}

} // namespace
