// The EEPROM image into the settings pages and back: a show followed by a
// save gives the image that the stated losses predict (odd 30-second units,
// seconds of the moon times, percent rounding, cleared bits, the values taken
// from the Setup and flow-pump pages), for the start image and for images of
// varied values; chosen values show the expected texts; a value that does
// not fit its parameter stops the save with nothing changed.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "ComboText.h"
#include "Korvane-ControlFrm.h"
#include "Korvane-Interface.h"
#include "LayoutCheck.h"
#include "RecordingReporter.h"
#include "link/Korvane-E2Names.h"

namespace {
using Frm = Korvane_ControlFrm;
using Image = std::array<long, E2_IMAGE_ANZ>;

// Number of image slots between the same field of two neighbouring lights. Adding n times this to
// a light-1 index reaches that field of light n + 1, which is how Predict visits all six lights.
const long kLightSlots = E2_LIGHT2_START - E2_LIGHT1_START;
const long kTimerSlots = E2_TIMER2_START - E2_TIMER1_START;

// What the pages hold besides the image.
struct PageInputs {
    // When true, the dim levels are shown in percent, so the save stores the rounded percent
    // instead of the raw byte.
    bool percent = false;
    // Burn-hours value typed on the Setup page. The save writes it into every light's burn slot,
    // whatever the image held.
    long burnHours = 0;
    int pumps = 0; // bit p - 1 for pump p
};

// Percent of a 0..255 byte, rounded to nearest by the remainder. For 85, 8500 / 255 gives 33 with
// remainder 85, which is not above 127, so 33. For 25, 2500 / 255 gives 9 with remainder 205, so
// 10.
long RoundedPercent(long byte) {
    long q = 100 * byte / 255;
    if (100 * byte - 255 * q > 127) ++q;
    return q;
}

// The image a show and a save give back, by the stated rules.
Image Predict(const Image& in, const PageInputs& pages) {
    // Starts from the input, so every slot that no rule below names is expected back unchanged.
    Image out = in;
    for (long n = 0; n < 6; ++n) {
        const long o = kLightSlots * n;
        out[E2_LIGHT1_ENHANSTAT + o] &= ~0x18L; // the reset boxes are unticked by the show
        for (long time : {E2_LIGHT1_START, E2_LIGHT1_STOP, E2_LIGHT1_PAUSESTART, E2_LIGHT1_PAUSESTOP})
            out[time + o] &= ~1L; // hours and minutes only: an odd 30-second unit is lost
        // Percent mode loses precision: the byte becomes a rounded percent and comes back as
        // percent * 255 / 100. So 85 becomes 33 and is stored as 84, while 25, 0 and 255 survive.
        if (pages.percent)
            for (long level : {E2_LIGHT1_DIMIN, E2_LIGHT1_DIMAX, E2_LIGHT1_PAUSEDIMVAL, E2_LIGHT1_MOONINTENS})
                out[level + o] = RoundedPercent(in[level + o]) * 255 / 100;
        // The save takes this value from the Setup page box, so the image's own burn value never
        // comes back.
        out[E2_LIGHT1_BURNVAL + o] = pages.burnHours;
    }
    // Bit 0x10 of day begin comes back cleared; the low four bits and the minutes above bit 5 are
    // kept.
    out[E2_DAYBEG] &= ~0x10L;
    // The low five bits of day end come from the flow-pump boxes: pumps in bits 0 to 3, bit 4
    // always clear. The show already clears these bits in the image, as the flow-pump case below
    // checks.
    out[E2_DAYEND] = (in[E2_DAYEND] & ~0x1FL) | pages.pumps;
    // Moon times are 2-second units shown as hours and minutes. Doubling gives seconds, dividing
    // by 60 gives whole minutes, and times 30 gives units again, so 45 units (90 s) come back as
    // 30.
    for (long moon : {E2_MOONBEG, E2_MOONEND}) out[moon] = in[moon] * 2 / 60 * 30; // seconds are lost
    // Only bit 15 and the low nine bits of each temperature alarm come back.
    for (long alarm : {E2_TE_ALARMLO, E2_TE_ALARMHI}) out[alarm] &= 0x81FF;
    // With type 1, the option's pH settings are on the pages and the whole slot comes back.
    if (in[E2_OP_TYPE] != 1) out[E2_OP_CONFIG] &= 0x20; // no option settings but the input's own bit
    return out;
}

// Fixture sharing one started frame across the suite. Each case writes an image into the frame's
// interface, calls the show and save methods, and reads the interface back.
class E2WalkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Made once per suite; the static pointer stays valid until TearDownTestSuite closes the
        // frame.
        frame = NewStartedFrame();
        frame->WxTimerMain->Stop(); // no poll changes the pages under the tests
        // A default-constructed interface supplies the start image. It is copied before any case
        // edits the frame's own values.
        Korvane_Interface fresh;
        std::copy(std::begin(fresh.lE2Values), std::end(fresh.lE2Values), startImage.begin());
    }
    static void TearDownTestSuite() {
        CloseFrame(frame);
        frame = nullptr;
    }
    // Every case starts and ends with percent off, zero burn hours and no pumps, so page inputs
    // left by one case cannot reach the next one's prediction.
    void SetUp() override { Apply(PageInputs()); }
    void TearDown() override { Apply(PageInputs()); }

    // Sets the page inputs that Predict reads. UpdateDimValsAsProzent is called after ticking the
    // box because SetValue on a check box raises no click event to run it.
    static void Apply(const PageInputs& pages) {
        frame->WxCheckBoxSetupPICApplicationsControlDimValsAsProzent->SetValue(pages.percent);
        frame->UpdateDimValsAsProzent();
        // "%.02li" pads to at least two digits, so 0 gives "00", 5 gives "05" and 255 gives "255".
        SetComboText(frame->WxComboBoxSetupPICEinstellungenLichtBurnHoursWert,
                     wxString::Format(wxT("%.02li"), pages.burnHours));
        wxCheckBox* pumps[] = {frame->WxCheckBoxStreamPumpControlPump1Enable,
                               frame->WxCheckBoxStreamPumpControlPump2Enable,
                               frame->WxCheckBoxStreamPumpControlPump3Enable,
                               frame->WxCheckBoxStreamPumpControlPump4Enable};
        // Bit p of pages.pumps ticks pump p + 1, so 0x5 ticks pumps 1 and 3 and clears 2 and 4.
        for (int p = 0; p < 4; ++p) pumps[p]->SetValue((pages.pumps >> p) & 1);
    }
    // Writes straight into the interface array; the pages change only when ShowE2Werte runs.
    static void Load(const Image& image) { std::copy(image.begin(), image.end(), frame->pInterface->lE2Values); }
    static Image Current() {
        Image image;
        std::copy(std::begin(frame->pInterface->lE2Values), std::end(frame->pInterface->lE2Values), image.begin());
        return image;
    }
    // Largest value of each image slot.
    static Image Widths() {
        Image widths{};
        // Walks the parameter table up to its first entry with no bytes, turning each parameter's
        // value pointer into an image index.
        for (const Korvane_IntE2ParmStru* p = frame->pInterface->pE2Params; p->lByteAnz > 0; ++p) {
            const long first = p->plValue - frame->pInterface->lE2Values;
            // A text parameter spans several one-byte slots. A numeric one keeps its whole width,
            // e.g. 65535 for two bytes, in its first slot only, so the slots after it and slots of
            // no parameter stay at 0.
            if (p->lType == E2TYPE_TEXT)
                for (long i = 0; i < p->lByteAnz; ++i) widths[first + i] = 255;
            else
                widths[first] = (1L << (8 * p->lByteAnz)) - 1;
        }
        return widths;
    }
    // Finds the parameter that starts at this slot by comparing pointers. Where none does, it
    // falls back to the index in brackets, e.g. "[17]".
    static wxString Name(long index) {
        for (const Korvane_IntE2ParmStru* p = frame->pInterface->pE2Params; p->lByteAnz > 0; ++p)
            if (p->plValue == frame->pInterface->lE2Values + index) return p->sName;
        return wxString::Format(wxT("[%li]"), index);
    }
    static ::testing::AssertionResult SameImage(const Image& expected, const Image& actual) {
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        // Switches the result to a failure at the first differing slot only. Later differences are
        // appended to the same message, so one failure lists every slot that differs.
        bool same = true;
        for (long i = 0; i < E2_IMAGE_ANZ; ++i)
            if (expected[i] != actual[i]) {
                if (same) result = ::testing::AssertionFailure();
                same = false;
                result << Name(i).utf8_str() << ": expected " << expected[i] << ", got " << actual[i] << "\n";
            }
        return result;
    }
    // Show, then save, and compare with the rules.
    static void RoundTrip(const Image& image, const PageInputs& pages) {
        // The page inputs go first, so the show formats the levels in the chosen unit and the save
        // reads the chosen burn hours and pumps.
        Apply(pages);
        Load(image);
        frame->ShowE2Werte();
        // On failure, ASSERT returns from RoundTrip only, so the caller's loop carries on with the
        // next image.
        ASSERT_TRUE(frame->SaveE2Werte());
        EXPECT_TRUE(SameImage(Predict(image, pages), Current()));
        // Besides matching the prediction, every saved slot must lie between 0 and the largest
        // value its parameter allows.
        const Image widths = Widths();
        for (long i = 0; i < E2_IMAGE_ANZ; ++i) EXPECT_LE(0, Current()[i]) << Name(i).utf8_str();
        for (long i = 0; i < E2_IMAGE_ANZ; ++i) EXPECT_GE(widths[i], Current()[i]) << Name(i).utf8_str();
    }

    static Frm* frame;
    static Image startImage;
};
Frm* E2WalkTest::frame = nullptr;
Image E2WalkTest::startImage{};

// With the defaults from SetUp, the start image itself is expected back, so none of the losses
// that Predict states may touch it.
TEST_F(E2WalkTest, StartImageComesBackUnchangedInBytes) {
    Load(startImage);
    frame->ShowE2Werte();
    ASSERT_TRUE(frame->SaveE2Werte());
    EXPECT_TRUE(SameImage(startImage, Current()));
}

TEST_F(E2WalkTest, StartImageRoundTripsInPercentAndWithPageInputs) {
    // Three mixes of percent mode, burn hours and pump bits over the same start image.
    RoundTrip(startImage, {true, 0, 0});
    RoundTrip(startImage, {false, 17, 0x5});
    RoundTrip(startImage, {true, 255, 0xF});
}

// Every value within its parameter's width: random images, and the two ends.
TEST_F(E2WalkTest, VariedImagesGiveThePredictedImage) {
    // Each slot is drawn up to its own width, so the images hold only values the parameter table
    // allows; slots of width 0 stay 0.
    const Image widths = Widths();
    // A fixed seed gives the same twelve images on every run, so a failure can be replayed.
    std::mt19937 random(16);
    std::vector<Image> images;
    // The all-zero and all-maximum images cover both ends of every width.
    Image zeros{}, ones = widths;
    images.push_back(zeros);
    images.push_back(ones);
    for (int n = 0; n < 12; ++n) {
        Image image{};
        for (long i = 0; i < E2_IMAGE_ANZ; ++i) image[i] = std::uniform_int_distribution<long>(0, widths[i])(random);
        // Images n = 0, 3, 6 and 9 get type 1. Images n = 1, 4, 7 and 10 get 0 or 2 by parity (1
        // and 7 give 0, 4 and 10 give 2). The rest keep the drawn type.
        if (n % 3 == 0) image[E2_OP_TYPE] = 1; // the option's pH settings take part
        if (n % 3 == 1) image[E2_OP_TYPE] = n % 2 ? 0 : 2;
        images.push_back(image);
    }
    int n = 0;
    for (const Image& image : images) {
        // Index of the image in failure output; 0 and 1 are the two end images.
        SCOPED_TRACE(n++);
        RoundTrip(image, {false, 0, 0});
        // Percent mode with burn hours 99 and pumps 2 and 4 (0xA) against the same image.
        RoundTrip(image, {true, 99, 0xA});
    }
}

// Pairs a combo box with the text expected in it; the name is used only in the failure message.
struct BoxText {
    const char* name;
    wxComboBox* box;
    const wxChar* text;
};
void ExpectTexts(std::initializer_list<BoxText> texts) {
    for (const BoxText& t : texts) EXPECT_EQ(wxString(t.text), t.box->GetValue()) << t.name;
}
// Stringizes the member expression, so a failure names the box as it is written in the case.
#define SHOWN(member, text) BoxText{#member, member, wxT(text)}

TEST_F(E2WalkTest, StartImageShowsItsTimesAndSetPoints) {
    Load(startImage);
    frame->ShowE2Werte();
    // References into the first light and first timer blocks of the frame's lists.
    const DimmersBlock& light = frame->DimmerList[0];
    const TimersBlock& timer = frame->TimerList[0];
    Frm* f = frame;
    ExpectTexts({
        SHOWN(light.pEinStunde, "09"), SHOWN(light.pEinMinute, "00"), SHOWN(light.pEinBisStunde, "21"),
        SHOWN(light.pEinBisMinute, "00"), SHOWN(light.pLichtPauseStunde, "12"), SHOWN(light.pLichtPauseMinute, "00"),
        SHOWN(light.pLichtPauseBisStunde, "15"), SHOWN(light.pLichtPauseBisMinute, "30"),
        SHOWN(timer.pEinStundeWert, "09"), SHOWN(timer.pEinMinuteWert, "00"), SHOWN(timer.pEinSekundeWert, "00"),
        SHOWN(timer.pAusStundeWert, "21"), SHOWN(timer.pIntervallEinDauerStundeWert, "02"),
        SHOWN(timer.pIntervallEinDauerMinuteWert, "15"), SHOWN(timer.pIntervallEinPauseStundeWert, "01"),
        SHOWN(timer.pIntervallEinPauseMinuteWert, "45"),
        SHOWN(f->WxComboBoxSetupPICHardwareMondLichtZeitenStartStunde, "23"),
        SHOWN(f->WxComboBoxSetupPICHardwareMondLichtZeitenStartMinute, "45"),
        SHOWN(f->WxComboBoxSetupPICHardwareMondLichtZeitenEndeStunde, "02"),
        SHOWN(f->WxComboBoxSetupPICHardwareMondLichtZeitenEndeMinute, "15"),
        SHOWN(f->WxComboBoxSensorenTemperaturNachtzeitEndeStunde, "08"),
        SHOWN(f->WxComboBoxSensorenTemperaturNachtzeitEndeMinute, "30"),
        SHOWN(f->WxComboBoxSensorenTemperaturNachtzeitAnfangStunde, "22"),
        SHOWN(f->WxComboBoxSensorenTemperaturNachtzeitAnfangMinute, "00"),
        SHOWN(f->WxComboBoxSensorenTemperaturEinstellungenSollTagWert, "26,5"),
        SHOWN(f->WxComboBoxSensorenTemperaturEinstellungenTagHystWert, "0,3"),
        SHOWN(f->WxComboBoxSensorenTemperaturAlarmLimitMinOKWert, "22,0"),
        SHOWN(f->WxComboBoxSensorenTemperaturAlarmLimitMaxOKWert, "33,0"),
        SHOWN(f->WxComboBoxSensorenPhWertEinstellungenSollTagWert, "6,80"),
        SHOWN(f->WxComboBoxSensorenPhWertEinstellungenSollNachtWert, "7,00"),
        SHOWN(f->WxComboBoxSensorenPhWertEinstellungenAlkalWert, "6,00"),
        SHOWN(f->WxComboBoxSensorenPhWertEinstellungenTagHystWert, "0,15"),
        SHOWN(f->WxComboBoxSensorenPhWertEinstellungenNachtHystWert, "0,25"),
        SHOWN(f->WxComboBoxSensorenPhWertAlarmgrenzenMaxOKWert, "7,50"),
        SHOWN(f->WxComboBoxSensorenPhWertAlarmgrenzenMinOKWert, "4,00"),
        SHOWN(f->WxComboBoxSensorenLeitwertEinstellungenSollHIWert, "768"),
        SHOWN(f->WxComboBoxSensorenLeitwertEinstellungenSollLOWert, "100"),
        SHOWN(f->WxComboBoxSensorenLeitwertEinstellungenHystWert, "128"),
        SHOWN(f->WxComboBoxSetupPICHardwareOptionName, "pH-Sensor"),
        SHOWN(f->WxComboBoxSensorenOptionKalibrierungMaxRefWert, "10,01"),
        SHOWN(f->WxComboBoxSensorenOptionEinstellungenTagHystWert, "0,20"),
    });
    // Both temperature beep boxes come out ticked for the start image.
    EXPECT_TRUE(f->WxCheckBoxSensorenTemperaturAlarmgrenzenBeepLo->GetValue());
    EXPECT_TRUE(f->WxCheckBoxSensorenTemperaturAlarmgrenzenBeepHi->GetValue());
    EXPECT_EQ(wxT("noch nie"), f->WxStaticTextSensorenPhWertEinstellungenLetzteKalDatum->GetLabel());
}

TEST_F(E2WalkTest, ChosenValuesShowTheirTexts) {
    Image image = startImage;
    // 22500 two-second units are 45000 s. The odd bit set below adds one, giving 45001 s, which is
    // 12 h 30 min 1 s.
    image[E2_TIMER1_START] = 22500; // 45001 seconds: 12:30:01
    // Bit 0x10 of the timer's status slot holds the odd second.
    image[E2_TIMER1_ENHANSTAT] |= 0x10;
    image[E2_LIGHT2_START] = 255; // 4095 units: hours above 23 as they come
    // The low nibble of the high slot set to 0xF makes light 2's start 0xFFF = 4095 thirty-second
    // units, 122850 s. It shows as 34:07, with the half minute dropped.
    image[E2_LIGHT2_HIGH] = (image[E2_LIGHT2_HIGH] & 0xF0) | 0x0F;
    image[E2_PH_DAYVAL] = 144;
    // The low nine bits, 271, show as the night set point 27,1. The bits from 9 up hold 12, shown
    // as the night hysteresis 1,2.
    image[E2_TE_NIGHTVAL] = 271 | (12 << 9);
    // Day 5 in bits 0 to 4, month 3 from bit 5 and year 14 from bit 9 show as 05.03.2014.
    image[E2_LW_CALIBDATE] = 5 | (3 << 5) | (14 << 9);
    // A zero day shows the never text even with month and year set.
    image[E2_OP_CALIBDATE] = 0 | (3 << 5) | (14 << 9); // day 0
    Load(image);
    frame->ShowE2Werte();
    Frm* f = frame;
    ExpectTexts({
        SHOWN(f->TimerList[0].pEinStundeWert, "12"), SHOWN(f->TimerList[0].pEinMinuteWert, "30"),
        SHOWN(f->TimerList[0].pEinSekundeWert, "01"), SHOWN(f->DimmerList[1].pEinStunde, "34"),
        SHOWN(f->DimmerList[1].pEinMinute, "07"), SHOWN(f->WxComboBoxSensorenPhWertEinstellungenSollTagWert, "8,20"),
        SHOWN(f->WxComboBoxSensorenTemperaturEinstellungenSollNachtWert, "27,1"),
        SHOWN(f->WxComboBoxSensorenTemperaturEinstellungenNachtHystWert, "1,2"),
    });
    EXPECT_EQ(wxT("05.03.2014"), f->WxStaticTextSensorenLeitwertEinstellungenLetzteKalDatum->GetLabel());
    EXPECT_EQ(wxT("noch nie"), f->WxStaticTextSensorenOptionEinstellungenLetzteKalDatum->GetLabel());
    ASSERT_TRUE(frame->SaveE2Werte());
    // Both 22500 and the 0x10 bit come back, so the timer's odd second survives the round trip,
    // unlike the light's odd unit.
    EXPECT_EQ(22500, Current()[E2_TIMER1_START]);
    EXPECT_EQ(0x10, Current()[E2_TIMER1_ENHANSTAT] & 0x10);
    EXPECT_EQ(254, Current()[E2_LIGHT2_START]); // the odd unit is lost
    EXPECT_EQ(144, Current()[E2_PH_DAYVAL]);
}

TEST_F(E2WalkTest, LevelsInPercentComeBackAsTheBytesOfThePercent) {
    // Each case gives the byte in the image, the text shown in percent and the byte stored back.
    // For example, 85 shows 33 and returns as 33 * 255 / 100 = 84.
    const struct {
        long byte;
        const wxChar* shown;
        long stored;
    } cases[] = {{85, wxT("33"), 84}, {25, wxT("10"), 25}, {255, wxT("100"), 255}, {0, wxT("00"), 0}};
    // Percent mode is set once; the loop only reloads, shows and saves.
    Apply({true, 0, 0});
    for (const auto& c : cases) {
        Image image = startImage;
        // Only light 3's minimum level varies; it is read back from the third dimmer block.
        image[E2_LIGHT3_DIMIN] = c.byte;
        Load(image);
        frame->ShowE2Werte();
        EXPECT_EQ(c.shown, frame->DimmerList[2].pDimMinWert->GetValue());
        ASSERT_TRUE(frame->SaveE2Werte());
        EXPECT_EQ(c.stored, Current()[E2_LIGHT3_DIMIN]);
    }
}

// A value that is no position in its list leaves the box without a selection;
// the save keeps the field's bits.
TEST_F(E2WalkTest, ValuesOutsideASelectionListKeepTheirBits) {
    Image image = startImage;
    // The slot gets 3 shifted by 6 with 27 below it. The event box is expected to read Tagzeit
    // while the action box finds no entry.
    image[E2_SWSOCK_2_3] = (3 << 6) | 27;
    // The low nibble of the pH config gets (1 << 2) | 3. The minimum reference finds no list
    // entry, while the maximum reference shows 7,01.
    image[E2_PH_CONFIG] = (image[E2_PH_CONFIG] & ~0x0FL) | (1 << 2) | 3;
    // Type 3 matches no entry of the option kinds' list.
    image[E2_OP_TYPE] = 3;
    Load(image);
    frame->ShowE2Werte();
    EXPECT_EQ(wxT("Tagzeit"), frame->SwitchList[6].pSchaltEventWert->GetValue());
    EXPECT_EQ(wxNOT_FOUND, frame->SwitchList[6].pWWAktionWert->GetSelection());
    EXPECT_EQ(wxNOT_FOUND, frame->WxComboBoxSensorenPhWertKalibrierungMinRefWert->GetSelection());
    EXPECT_EQ(wxT("7,01"), frame->WxComboBoxSensorenPhWertKalibrierungMaxRefWert->GetValue());
    EXPECT_EQ(wxNOT_FOUND, frame->WxComboBoxSetupPICHardwareOptionName->GetSelection());
    ASSERT_TRUE(frame->SaveE2Werte());
    // Each field without a selection is written back with the bits it had, so the whole slots
    // compare equal.
    EXPECT_EQ(image[E2_SWSOCK_2_3], Current()[E2_SWSOCK_2_3]);
    EXPECT_EQ(image[E2_PH_CONFIG], Current()[E2_PH_CONFIG]);
    EXPECT_EQ(3, Current()[E2_OP_TYPE]);
    // Type 3 is not 1, so, as in Predict, only bit 0x20 of the option config remains, while the
    // option's day value is kept.
    EXPECT_EQ(image[E2_OP_CONFIG] & 0x20, Current()[E2_OP_CONFIG]);
    EXPECT_EQ(image[E2_OP_DAYVAL], Current()[E2_OP_DAYVAL]);
}

TEST_F(E2WalkTest, ShowClearsTheFlowPumpBitsAndUnticksTheResetBoxes) {
    Image image = startImage;
    // Sets the pump bits of day end in the image before the show.
    image[E2_DAYEND] |= 0xF;
    // Sets both reset bits, 0x08 and 0x10, of light 4.
    image[E2_LIGHT4_ENHANSTAT] |= 0x18;
    Load(image);
    frame->ShowE2Werte();
    // The show itself writes the image: the pump bits are gone before any save.
    EXPECT_EQ(startImage[E2_DAYEND], Current()[E2_DAYEND]);
    EXPECT_FALSE(frame->DimmerList[3].pBurnReset->GetValue());
    EXPECT_FALSE(frame->DimmerList[3].pRunHoursReset->GetValue());
    frame->DimmerList[3].pBurnReset->SetValue(true); // the user asks for a reset
    ASSERT_TRUE(frame->SaveE2Werte());
    // The ticked burn reset box sets 0x08, and 0x10 stays clear because its box was unticked by
    // the show.
    EXPECT_EQ(startImage[E2_LIGHT4_ENHANSTAT] | 0x08, Current()[E2_LIGHT4_ENHANSTAT]);
}

// The program's own changes raise no control event.
TEST_F(E2WalkTest, ShowRaisesNoEvents) {
    // Counts text, combo box and check box events that reach the frame from its controls.
    int events = 0;
    auto count = [&events](wxCommandEvent& e) {
        ++events;
        // Skip lets any other handler for the same event still run.
        e.Skip();
    };
    frame->Bind(wxEVT_TEXT, count);
    frame->Bind(wxEVT_COMBOBOX, count);
    frame->Bind(wxEVT_CHECKBOX, count);
    // A changed alarm makes the two shows really rewrite box texts, so a zero count means they
    // were set without events rather than left alone.
    Image image = startImage;
    image[E2_TE_ALARMLO] = 300;
    Load(image);
    frame->ShowE2Werte();
    Load(startImage);
    frame->ShowE2Werte();
    EXPECT_EQ(0, events);
    frame->WxComboBoxSensorenLeitwertEinstellungenSollHIWert->SetValue(wxT("768")); // the counter hears a change
    EXPECT_LE(1, events);
    frame->Unbind(wxEVT_TEXT, count);
    frame->Unbind(wxEVT_COMBOBOX, count);
    frame->Unbind(wxEVT_CHECKBOX, count);
}

// A value that does not fit its parameter's bits stops the save, names the
// value as the boxes show it and changes nothing: one case each side of the
// limit for every kind of row whose value can outgrow its bits. Conductivity
// values are typed. A time adds up its boxes: the interval hours offered go
// past two bytes of seconds, and an hour box shows an hour above 23 when the
// image holds one, so a minute chosen beside it can push the time past its
// bits.
TEST_F(E2WalkTest, ValueOutOfRangeStopsTheSave) {
    // Each case starts from the start image shown on the pages, ticks one unrelated box, types
    // into one to three boxes and then saves.
    Frm* f = frame;
    const TimersBlock& timer1 = f->TimerList[0];
    const TimersBlock& timer6 = f->TimerList[5];
    const DimmersBlock& light2 = f->DimmerList[1];
    struct Typed {
        wxComboBox* box;
        const wxChar* text;
    };
    const struct {
        std::vector<Typed> typed;
        bool fits;
        const wxChar* named; // in the message
        // Cases that fit give the slot to check and the value expected there; the others leave
        // both at 0.
        long param = 0;
        long stored = 0;
    } cases[] = {
        {{{f->WxComboBoxSensorenLeitwertEinstellungenSollHIWert, wxT("131071")}}, true, nullptr, E2_LW_HIVAL, 65535},
        {{{f->WxComboBoxSensorenLeitwertEinstellungenSollHIWert, wxT("131072")}}, false, wxT("131072")},
        {{{f->WxComboBoxSensorenLeitwertAlarmgrenzenMinOKWert, wxT("-4")}}, false, wxT("-4")},
        {{{f->WxComboBoxSensorenLeitwertKalibrierungRefMaxWert, wxT("65535")}}, true, nullptr, E2_LW_HICALVAL, 65535},
        {{{f->WxComboBoxSensorenLeitwertKalibrierungRefMaxWert, wxT("65536")}}, false, wxT("65536")},
        {{{f->WxComboBoxSensorenLeitwertEinstellungenHystWert, wxT("8191")}}, true, nullptr, E2_LW_HYSTVAL, 255},
        {{{f->WxComboBoxSensorenLeitwertEinstellungenHystWert, wxT("8192")}}, false, wxT("8192")},
        {{{f->WxComboBoxSensorenLeitwertEinstellungenSollLOWert, wxT("abc")}}, true, nullptr, E2_LW_LOVAL, 0},
        // interval: seconds in two bytes
        {{{timer1.pIntervallEinDauerStundeWert, wxT("18")},
          {timer1.pIntervallEinDauerMinuteWert, wxT("12")},
          {timer1.pIntervallEinDauerSekundeWert, wxT("15")}},
         true, nullptr, E2_TIMER1_INTERVALL_ON, 65535},
        {{{timer1.pIntervallEinDauerStundeWert, wxT("18")},
          {timer1.pIntervallEinDauerMinuteWert, wxT("12")},
          {timer1.pIntervallEinDauerSekundeWert, wxT("16")}},
         false, wxT("18:12:16")},
        {{{timer6.pIntervallEinPauseStundeWert, wxT("20")},
          {timer6.pIntervallEinPauseMinuteWert, wxT("00")},
          {timer6.pIntervallEinPauseSekundeWert, wxT("00")}},
         false, wxT("20:00:00")},
        // timer on and off: 2-second units in two bytes, the odd second in a bit
        {{{timer6.pAusStundeWert, wxT("36")}, {timer6.pAusMinuteWert, wxT("24")}, {timer6.pAusSekundeWert, wxT("31")}},
         true, nullptr, E2_TIMER6_STOP, 65535},
        {{{timer6.pAusStundeWert, wxT("36")}, {timer6.pAusMinuteWert, wxT("24")}, {timer6.pAusSekundeWert, wxT("32")}},
         false, wxT("36:24:32")},
        // light: 30-second units in 12 bits, the high ones in a nibble
        {{{light2.pEinBisStunde, wxT("34")}, {light2.pEinBisMinute, wxT("07")}}, true, nullptr, E2_LIGHT2_STOP, 254},
        {{{light2.pEinBisStunde, wxT("34")}, {light2.pEinBisMinute, wxT("08")}}, false, wxT("34:08")},
        // day begin: minutes in 11 bits above the flag bits
        {{{f->WxComboBoxSensorenTemperaturNachtzeitEndeStunde, wxT("34")},
          {f->WxComboBoxSensorenTemperaturNachtzeitEndeMinute, wxT("07")}},
         true, nullptr, E2_DAYBEG, (2047 << 5) | (startImage[E2_DAYBEG] & 15)},
        {{{f->WxComboBoxSensorenTemperaturNachtzeitEndeStunde, wxT("34")},
          {f->WxComboBoxSensorenTemperaturNachtzeitEndeMinute, wxT("08")}},
         false, wxT("34:08")},
        // moon: 2-second units in two bytes
        {{{f->WxComboBoxSetupPICHardwareMondLichtZeitenEndeStunde, wxT("36")},
          {f->WxComboBoxSetupPICHardwareMondLichtZeitenEndeMinute, wxT("24")}},
         true, nullptr, E2_MOONEND, 65520},
        {{{f->WxComboBoxSetupPICHardwareMondLichtZeitenEndeStunde, wxT("36")},
          {f->WxComboBoxSetupPICHardwareMondLichtZeitenEndeMinute, wxT("25")}},
         false, wxT("36:25")},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n++);
        Load(startImage);
        frame->ShowE2Werte();
        // This gives the save one more change to write. A rejected save must leave even this bit
        // unset, which the comparison with the start image checks.
        frame->DimmerList[0].pBurnReset->SetValue(true); // an edit elsewhere
        for (const Typed& t : c.typed) SetComboText(t.box, t.text);
        // Collects the messages raised during the save, so their count and texts can be checked.
        RecordingReporter reporter;
        const bool saved = frame->SaveE2Werte();
        EXPECT_EQ(c.fits, saved);
        if (c.fits) {
            EXPECT_TRUE(reporter.messages.empty());
            EXPECT_EQ(c.stored, Current()[c.param]);
        } else {
            EXPECT_TRUE(SameImage(startImage, Current()));
            EXPECT_EQ(1u, reporter.messages.size());
            // Stops here when no message came, since reading the first message would then be out
            // of range.
            if (reporter.messages.empty()) continue;
            EXPECT_EQ(wxString::Format(L"Wert %s ist außerhalb des Bereichs..", c.named), reporter.messages[0].text);
            EXPECT_EQ(wxT("E2-Konfiguration"), reporter.messages[0].caption);
            EXPECT_EQ(MSG_STYLE_EXCLAMATION, reporter.messages[0].style);
        }
    }
}

} // namespace
