// Status blocks: decoding of each block, the hex dump, and the full and short
// status read against the fake controller, including failed blocks.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>

#include "FakeController.h"
#include "FakeStatusDevice.h"
#include "FirmwareGate.h"
#include "Korvane-E2Names.h"
#include "Korvane-Interface.h"
#include "RecordingReporter.h"
#include "StatusDecode.h"

using Fault = FakeController::Fault;

namespace {
// A fresh interface per call, so decoded members start from the constructor's values.
std::unique_ptr<Korvane_Interface> NewInterface() {
    return std::unique_ptr<Korvane_Interface>(new Korvane_Interface());
}

// The returned bool tells whether TakeStatusBlock accepted the block.
bool Decode(long cmd, const Bytes& b, Korvane_Interface& k) {
    return k.TakeStatusBlock(cmd, b.data(), b.size());
}

// Bytes of a C string without its terminating NUL.
Bytes Text(const char* s) { return Bytes(s, s + std::string(s).size()); }
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The header HexDump puts before its rows: a leading newline, the offset column, 16 hex columns
// and a 16-character text column.
const char* kHeader = "\nAddr  00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F  0123456789ABCDEF\n";
std::string Blanks(size_t n) { return std::string(n, ' '); }
// Converted to UTF-8 so the expectations can be built from std::string pieces and Blanks.
std::string Dump(const Bytes& b) {
    return std::string(HexDump(b.data(), b.size()).utf8_str());
}
}

// ---- decoding, no port

TEST(StatusDecode, ClockBlock) {
    // Weekday and month bytes are masked to their low nibble (0x5D gives 0x0D, 0x38 gives 8); the
    // other bytes are taken whole.
    struct Case {
        Bytes bytes;
        long hour, minute, second, weekDay, day, month, year, offset;
    } cases[] = {
        // Friday, summer time, 1.8.2014 12:30:00, offset 0x537F
        {{0x0C, 0x1E, 0x00, 0x5D, 0x01, 0x38, 0x0E, 0x7F}, 12, 30, 0, 0x0D, 1, 8, 14, 0x537F},
        // no weekday, winter, offset 0
        {{0x17, 0x3B, 0x3B, 0x07, 0x1F, 0x0C, 0x63, 0x00}, 23, 59, 59, 0x07, 31, 12, 99, 0},
        // Sunday in summer time; offset -10 (-1 s a day) held as 65526
        {{0x00, 0x00, 0x00, 0xF8, 0x1C, 0xF2, 0x00, 0xF6}, 0, 0, 0, 0x08, 28, 2, 0, 65526},
        // out-of-range bytes are kept as they came; nibbles as masked
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 255, 255, 255, 0x0F, 255, 0x0F, 255,
         0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        auto k = NewInterface();
        ASSERT_TRUE(Decode(CMD_STATUS_RTC, c.bytes, *k));
        EXPECT_EQ(k->lRtcHour, c.hour);
        EXPECT_EQ(k->lRtcMinute, c.minute);
        EXPECT_EQ(k->lRtcSecond, c.second);
        EXPECT_EQ(k->lRtcWeekDay, c.weekDay);
        EXPECT_EQ(k->lRtcDay, c.day);
        EXPECT_EQ(k->lRtcMonth, c.month);
        EXPECT_EQ(k->lRtcYear, c.year);
        // The offset is the value of the parameter E2_RTC_TIME_OFFS.
        long param = E2ParamIndex(wxT("E2_RTC_TIME_OFFS"));
        ASSERT_GE(param, 0);
        EXPECT_EQ(*k->pE2Params[param].plValue, c.offset);
        EXPECT_EQ(k->lE2Values[E2_SYSRUNHOURS], 0); // its neighbour untouched
    }
}

TEST(StatusDecode, IdentBlock) {
    auto k = NewInterface();
    // 7 firmware bytes, 12 ident bytes, then the device ID's high and low bytes, the hardware
    // configuration and the build byte: 23 in all.
    Bytes b = Cat(Cat(Text("201.008"), Text("Korvane+-001")), {0x0C, 0x07, 0x2F, 0x8C});
    ASSERT_EQ(b.size(), 23u);
    ASSERT_TRUE(Decode(CMD_STATUS_IDENT, b, *k));
    // The decoder stores a NUL after the 7 firmware characters, which the 8-character compare
    // checks.
    EXPECT_EQ(std::string(k->szFirmware, 8), std::string("201.008", 8)); // NUL after 7
    EXPECT_EQ(std::string(k->szKennung, 13), std::string("Korvane+-001", 13));
    EXPECT_EQ(k->lCpuDevId, 0x0C07);
    EXPECT_EQ(k->ucHwConfig, 0x2F);
    EXPECT_EQ(k->ucFwBuild, 0x8C); // bit 7 is the displays' to mask
    EXPECT_EQ(k->fFirmwareVersion, 201.008f);

    // Non-ASCII bytes are kept as bytes; the version stops at the first non-digit.
    b = Cat(Cat(Bytes{'2', '0', '2', '.', '1', '0', 0xB0},
                Bytes{'A', 'q', 'u', 'a', 'r', 'i', 'u', 'm', ' ', 0xE4, 0x81, 0x00}),
            {0xFF, 0xFF, 0x00, 0x00});
    ASSERT_TRUE(Decode(CMD_STATUS_IDENT, b, *k));
    EXPECT_EQ(std::string(k->szFirmware, 8), std::string("202.10\xB0", 8));
    EXPECT_EQ(std::string(k->szKennung, 13), std::string("Aquarium \xE4\x81\0", 13));
    // The version text stops at byte 0xB0, so "202.10" gives 202.1.
    EXPECT_EQ(k->fFirmwareVersion, 202.1f);
    EXPECT_EQ(k->lCpuDevId, 0xFFFF);
    EXPECT_EQ(k->ucHwConfig, 0); // no user area
}

// Expected parsing from the cases: leading spaces and a sign are taken, then digits and an
// optional dot fraction; the first other character ends the number, and text with no digits before
// it gives 0.
TEST(StatusDecode, FirmwareVersionText) {
    struct Case {
        const char* text;
        float want;
    } cases[] = {{"201.008", 201.008f}, {"201.007", 201.007f}, {"abc.def", 0.0f},
                 {"", 0.0f},            {"  12.5x", 12.5f},    {".5", 0.5f},
                 {"7", 7.0f},           {"-1.25", -1.25f},     {"1,5", 1.0f},
                 {"\xB0" "201.00", 0.0f}, {"+3.", 3.0f},       {".", 0.0f}};
    for (const Case& c : cases) EXPECT_EQ(ParseFirmwareVersion(c.text), c.want) << c.text;

    // The firmware gate takes what the ident block gives.
    EXPECT_TRUE(FirmwareVersionMatches(ParseFirmwareVersion(FIRMWARE_VERSION)));
    EXPECT_FALSE(FirmwareVersionMatches(ParseFirmwareVersion("201.007")));

    // A decimal comma locale changes nothing.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    // Runs only if a German locale exists. Under it "201,008" still stops at the comma, so the
    // parser does not follow the locale's decimal separator.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE")) {
        EXPECT_EQ(ParseFirmwareVersion("201.008"), 201.008f);
        EXPECT_EQ(ParseFirmwareVersion("201,008"), 201.0f);
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(StatusDecode, StateBlock) {
    auto k = NewInterface();
    // Bytes: bits A, bits B, alarms, switch bits high and low, maximum log count, log count and
    // last water change date, each two-byte value high byte first.
    Bytes b = {0x81, 0x42, 0x24, 0xF0, 0x0F, 0x20, 0x00, 0xFF, 0xFF, 0x1C, 0xE1};
    ASSERT_TRUE(Decode(CMD_STATUS_STATE, b, *k));
    EXPECT_EQ(k->lStatusBitsA, 0x81);
    EXPECT_EQ(k->lStatusBitsB, 0x42);
    EXPECT_EQ(k->lAlarmBits, 0x24);
    EXPECT_EQ(k->lSwitchBits, 0xF00F); // opto inputs 1-4, strip 1 sockets 1-4
    EXPECT_EQ(k->lLogMaxAnz, 8192);
    EXPECT_EQ(k->lLogAnz, 65535);
    // 7393 is 0x1CE1: day in bits 0 to 4, month in bits 5 to 8, year since 2000 from bit 9 on.
    EXPECT_EQ(k->lLastWWDate, 7393);
    EXPECT_EQ(k->lLastWWDate & 0x1F, 1);         // day
    EXPECT_EQ((k->lLastWWDate >> 5) & 0x0F, 7);  // month
    EXPECT_EQ(k->lLastWWDate >> 9, 14);          // year - 2000
}

TEST(StatusDecode, MesswerteBlock) {
    auto k = NewInterface();
    // temperature, pH, conductivity, option: pH comes before conductivity
    ASSERT_TRUE(Decode(CMD_STATUS_MESSWERTE, {0x01, 0x1C, 0x02, 0xBC, 0x01, 0x90, 0xFF, 0xF1}, *k));
    EXPECT_EQ(k->lTeWert, 284);
    EXPECT_EQ(k->lPhWert, 700);
    EXPECT_EQ(k->lLwWert, 400);
    EXPECT_EQ(k->lOpWert, 65521); // -15 hundredths of pH deviation
    ASSERT_TRUE(Decode(CMD_STATUS_MESSWERTE, {0xFF, 0xF1, 0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00}, *k));
    EXPECT_EQ(k->lTeWert, 65521); // -1.5 degrees
    EXPECT_EQ(k->lPhWert, 65535);
    EXPECT_EQ(k->lLwWert, 32768);
    EXPECT_EQ(k->lOpWert, 0);
}

TEST(StatusDecode, LightsBlock) {
    auto k = NewInterface();
    // After eight mask and moon bytes, each light takes four bytes: dim value, burn hours, and two
    // bytes of run hours, high byte first.
    Bytes b = {0x3F, 0x02, 0x04, 0x08, 0x10, 0x20, 0x80, 0xFF,  // masks, moon
               0xFF, 0x00, 0x12, 0x34, 0x80, 0x64, 0xFF, 0xFF,  // lights 1, 2
               0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // lights 3, 4
               0x09, 0x0A, 0x0B, 0x0C, 0x00, 0xFF, 0x00, 0x01}; // lights 5, 6
    ASSERT_TRUE(Decode(CMD_STATUS_LIGHTS, b, *k));
    EXPECT_EQ(k->lLightOnMask, 0x3F);
    EXPECT_EQ(k->lLightDimMask, 0x02);
    EXPECT_EQ(k->lLightDimUpMask, 0x04);
    EXPECT_EQ(k->lLightPauseMask, 0x08);
    EXPECT_EQ(k->lLightRMask, 0x10);
    EXPECT_EQ(k->lLightMMask, 0x20);
    EXPECT_EQ(k->lMoonPhase, 0x80);
    EXPECT_EQ(k->lMoonIllum, 0xFF);
    const long want[6][3] = {{255, 0, 0x1234}, {128, 100, 65535}, {1, 2, 0x0304},
                             {5, 6, 0x0708},   {9, 10, 0x0B0C},   {0, 255, 1}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(k->LightStatus[i].lDimValue, want[i][0]) << "light " << i + 1;
        EXPECT_EQ(k->LightStatus[i].lBurnHours, want[i][1]) << "light " << i + 1;
        EXPECT_EQ(k->LightStatus[i].lRunHours, want[i][2]) << "light " << i + 1;
    }
}

// For each status block: a reply one byte short or a null pointer returns false and changes no
// member, and bytes past the block's size are ignored.
TEST(StatusDecode, ShortReplyChangesNothingAndExtraBytesAreIgnored) {
    FakeStatus st;
    st.temperature = -7;
    st.clockOffset = 300;
    st.firmware = "199.001";
    // Commands 0xE1 to 0xE5 with their block sizes: ident 23, state 11, values 8, lights 32, clock
    // 8.
    const unsigned char cmds[] = {0xE1, 0xE2, 0xE3, 0xE4, 0xE5};
    const size_t sizes[] = {23, 11, 8, 32, 8};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(int(cmds[i]));
        EXPECT_EQ(StatusBlockAnz(cmds[i]), static_cast<long>(sizes[i]));
        Bytes b = FakeStatusDevice::Encode(cmds[i], st);
        ASSERT_EQ(b.size(), sizes[i]);
        auto k = NewInterface();
        StatusMembers before = CaptureStatus(*k);
        EXPECT_FALSE(k->TakeStatusBlock(cmds[i], b.data(), b.size() - 1));
        EXPECT_FALSE(k->TakeStatusBlock(cmds[i], nullptr, 0));
        EXPECT_EQ(CaptureStatus(*k), before);

        ASSERT_TRUE(Decode(cmds[i], b, *k));
        StatusMembers exact = CaptureStatus(*k);
        // The full decode must change something, or the two unchanged-state checks before it would
        // prove nothing.
        EXPECT_FALSE(exact == before);
        ASSERT_TRUE(Decode(cmds[i], Cat(b, {1, 2, 3}), *k));
        EXPECT_EQ(CaptureStatus(*k), exact);
    }
    auto k = NewInterface();
    Bytes any(40, 0x11);
    // A command that is not a status block is refused whatever the bytes, and its block size is 0.
    EXPECT_FALSE(Decode(CMD_READ_INTE2, any, *k));
    EXPECT_EQ(StatusBlockAnz(CMD_READ_INTE2), 0);
}

// These decoders fill standalone records from the bytes, without an interface object.
TEST(StatusDecode, RecordsComeFromTheBytesAlone) {
    StatusRtcBlock rtc{};
    ASSERT_TRUE(DecodeStatusRtc(Bytes{0x0C, 0x1E, 0x00, 0x5D, 0x01, 0x38, 0x0E, 0x7F}.data(), 8, &rtc));
    EXPECT_EQ(rtc.lRtcHour, 12);
    EXPECT_EQ(rtc.lRtcWeekDay, 0x0D);
    EXPECT_EQ(rtc.lRtcMonth, 8);
    EXPECT_EQ(rtc.lRtcTimeOffs, 0x537F);

    // pH before conductivity on the wire, each high byte first.
    StatusMesswerteBlock m{1, 2, 3, 4};
    const Bytes values = {0x01, 0x1C, 0x02, 0xBC, 0x01, 0x90, 0xFF, 0xF1};
    EXPECT_FALSE(DecodeStatusMesswerte(values.data(), 7, &m));
    EXPECT_EQ(m.lTeWert, 1); // a short reply leaves the record
    ASSERT_TRUE(DecodeStatusMesswerte(values.data(), 8, &m));
    EXPECT_EQ(m.lTeWert, 284);
    EXPECT_EQ(m.lPhWert, 700);
    EXPECT_EQ(m.lLwWert, 400);
    EXPECT_EQ(m.lOpWert, 65521);
}

// ---- hex dump

TEST(StatusDump, RowsAndCharacters) {
    // Each row: a four-digit offset, two spaces, each byte as two hex digits and a space, three
    // blanks per missing byte, one more space, then the characters; 3 bytes leave 13 blank groups.
    EXPECT_EQ(Dump({0x32, 0x30, 0x31}),
              std::string(kHeader) + "0000  32 30 31 " + Blanks(13 * 3) + " 201\n");
    // No bytes: still one row.
    EXPECT_EQ(Dump({}), std::string(kHeader) + "0000  " + Blanks(16 * 3) + " \n");

    Bytes b23;
    for (int i = 0; i < 23; ++i) b23.push_back(static_cast<unsigned char>(0x41 + i));
    // 23 bytes: a full row at 0000, then 7 bytes at 0010 padded with 9 blank groups.
    EXPECT_EQ(Dump(b23), std::string(kHeader) +
                             "0000  41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50  "
                             "ABCDEFGHIJKLMNOP\n"
                             "0010  51 52 53 54 55 56 57 " + Blanks(9 * 3) + " QRSTUVW\n");

    // Exactly 16 bytes: one row; 0x20..0x7F as themselves, the rest as '.'.
    Bytes b16 = {0x7F, 0x80, 0x1F, 0x20, 0x00, 0xFF, 0x7E, 0x41,
                 0x0A, 0x0D, 0x09, 0xA5, 0x5A, 0xE4, 0x30, 0x39};
    EXPECT_EQ(Dump(b16), std::string(kHeader) +
                             "0000  7F 80 1F 20 00 FF 7E 41 0A 0D 09 A5 5A E4 30 39  "
                             "\x7F.. ..~A....Z.09\n");
}

// 0x10001 bytes: the row before 0x10000 keeps four digits, and the last row's offset widens to
// 10000 instead of wrapping, holding the one remaining byte and 15 blank groups.
TEST(StatusDump, LongDumpsWidenTheOffset) {
    Bytes big(0x10001, 0x2E);
    std::string d = Dump(big);
    EXPECT_NE(d.find("\nFFF0  2E "), std::string::npos);
    EXPECT_NE(d.find("\n10000  2E " + Blanks(15 * 3) + " .\n"), std::string::npos);
}

TEST(StatusDump, DumpBufferShowsThePortsLastReply) {
    auto k = NewInterface();
    const unsigned char bytes[] = {0x01, 0x41, 0xA5, 0x99};
    // Puts four bytes in the port's read buffer; DumpBuffer dumps only the first lReadAnz of them.
    for (long i = 0; i < 4; ++i) k->pComPort->WriteByte(k->pComPort->ucReadBuffer, bytes[i], i);
    k->pComPort->lReadAnz = 2;
    EXPECT_EQ(k->DumpBuffer(k->pComPort->ucReadBuffer), HexDump(bytes, 2));
    k->pComPort->lReadAnz = -3; // never read before the buffer
    EXPECT_EQ(k->DumpBuffer(k->pComPort->ucReadBuffer), HexDump(bytes, 0));
}

// ---- status read against the fake controller

namespace {
// Styles the recording reporter must see: the error style for the status read's own message, the
// exclamation style for the framing layer's.
const long kErrorStyle = wxOK | wxICON_ERROR | wxSTAY_ON_TOP;
const long kExclStyle = wxOK | wxICON_EXCLAMATION | wxSTAY_ON_TOP;

// The status read's error text: the command as two uppercase hex digits and the number of bytes
// that came back.
wxString StatusError(long cmd, long count) {
    return wxString::Format(L"ReadStatus: Fehler in den Rückgabedaten des Kommandos: 0x%.02lX "
                            L"Anzahl: %li",
                            cmd, count);
}

// A state that differs from the default in every field.
FakeStatus OtherState() {
    FakeStatus s;
    s.hour = 7, s.minute = 5, s.second = 59, s.weekDay = 0, s.summerTime = false;
    s.day = 29, s.month = 2, s.year = 2024, s.clockOffset = -10;
    s.firmware = "201.009", s.ident = "AB-Aquarium1", s.cpuDevId = 0x0A45;
    s.hwConfig = 0x10, s.fwBuild = 0x85;
    s.statusBitsA = 0x80, s.statusBitsB = 0xFF, s.alarmBits = 0x21, s.switchBits = 0xFFFF;
    s.logMaxAnz = 4096, s.logAnz = 4096, s.wwDay = 31, s.wwMonth = 12, s.wwYear = 2127;
    // Negative temperature and option values test the 16-bit wrap: -15 decodes to 65521, as the
    // full read test checks.
    s.temperature = -15, s.ph = 650, s.conductivity = 65535, s.option = -250;
    s.lightOnMask = 0x3F, s.lightDimMask = 0x21, s.lightDimUpMask = 0x01;
    s.lightPauseMask = 0x04, s.lightRMask = 0x08, s.lightMMask = 0x10;
    s.moonPhase = 0, s.moonIllum = 255;
    s.lights = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}, {0, 255, 65535}}};
    return s;
}

// A fake controller reached through a port path, a device that answers status commands from a
// FakeStatus, and an interface that reads from that path.
class StatusReadTest : public ::testing::Test {
protected:
    FakeController fake;
    FakeStatusDevice dev{fake};
    RecordingReporter reporter;
    std::unique_ptr<Korvane_Interface> k = NewInterface();
    wxString port = wxString::FromUTF8(fake.Path().c_str());

    void SetUp() override {
        // A short timeout keeps the tests fast and gives a known base for the growth checks (20
        // plus 10 or 5).
        k->lComTimeOut = 20;
        // Runs as each message is recorded: every message box must come after the port has been
        // closed.
        reporter.onMessage = [this] {
            EXPECT_FALSE(k->pComPort->IsOpen()) << "box over an open port";
        };
    }
    // A full read and an ident read: every block once (the clock twice).
    void ReadAll() {
        k->Korvane_ReadStatus(port, true);
        k->lStatusCycle = 0;
        k->Korvane_ReadStatus(port, false);
        // Cleared so the test sees only the bytes and messages of its own read.
        fake.ClearReceived();
        reporter.messages.clear();
    }
    // Returns the commands received since the last clear and clears them, so each check sees one
    // read only.
    Bytes TakeSent() {
        Bytes b = fake.Received();
        fake.ClearReceived();
        return b;
    }
    // The dump the read should return for one block: the device's encoding of its current state,
    // hex dumped.
    wxString DumpOf(unsigned char cmd) {
        Bytes b = dev.Encode(cmd);
        return HexDump(b.data(), b.size());
    }
};
}

TEST_F(StatusReadTest, FullReadTakesClockStateValuesAndLights) {
    dev.Set(OtherState());
    StatusMembers before = CaptureStatus(*k);
    wxString dumps = k->Korvane_ReadStatus(port, true);
    // A full read sends the clock first, then state, values and lights, and the returned string
    // joins their dumps in that order.
    EXPECT_EQ(TakeSent(), Bytes({0xE5, 0xE2, 0xE3, 0xE4}));
    EXPECT_EQ(k->lStatusCycle, 4);
    EXPECT_TRUE(reporter.messages.empty());
    // No failed block, so the timeout stays as it was.
    EXPECT_EQ(k->lComTimeOut, 20);
    EXPECT_FALSE(k->pComPort->IsOpen());
    EXPECT_EQ(dumps, DumpOf(0xE5) + DumpOf(0xE2) + DumpOf(0xE3) + DumpOf(0xE4));

    StatusMembers want = ExpectedStatus(OtherState());
    StatusMembers got = CaptureStatus(*k);
    EXPECT_EQ(got.ident, before.ident); // not part of a full read
    EXPECT_EQ(got.state, want.state);
    EXPECT_EQ(got.messwerte, want.messwerte);
    EXPECT_EQ(got.lights, want.lights);
    EXPECT_EQ(got.rtc, want.rtc);
    EXPECT_EQ(k->lTeWert, 65521);
    EXPECT_EQ(k->lE2Values[E2_RTC_TIME_OFFS], 65526);

    k->lStatusCycle = 0; // as the port check does
    dumps = k->Korvane_ReadStatus(port, false);
    EXPECT_EQ(TakeSent(), Bytes({0xE5, 0xE1}));
    EXPECT_EQ(dumps, DumpOf(0xE5) + DumpOf(0xE1));
    EXPECT_EQ(CaptureStatus(*k), want);
    EXPECT_EQ(k->fFirmwareVersion, 201.009f);
}

// The counter holds the last rotating block sent (1 ident, 2 state, 3 values, 4 lights); a short
// read sends the clock and the next block, and from 4 or any value outside 0 to 3 it starts at
// state; a full read sets 4.
TEST_F(StatusReadTest, ShortReadsRotate) {
    struct Step {
        long setCycle; // -100: leave as it is
        bool full;
        Bytes sent;
        long cycleAfter;
    } steps[] = {
        {-100, false, {0xE5, 0xE1}, 1},             // first probe after construction
        {-100, false, {0xE5, 0xE2}, 2},
        {-100, false, {0xE5, 0xE3}, 3},
        {-100, false, {0xE5, 0xE4}, 4},
        {-100, false, {0xE5, 0xE2}, 2},             // past 3 the rotation starts at 1
        {-100, true, {0xE5, 0xE2, 0xE3, 0xE4}, 4},  // a full read ignores the counter
        {-100, false, {0xE5, 0xE2}, 2},
        {3, false, {0xE5, 0xE4}, 4},
        {0, false, {0xE5, 0xE1}, 1},                // the port check's probe
        {0, true, {0xE5, 0xE2, 0xE3, 0xE4}, 4},
        {9, false, {0xE5, 0xE2}, 2},
        {-1, false, {0xE5, 0xE2}, 2},               // garbage from outside: start anew
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::PrintToString(s.sent));
        if (s.setCycle != -100) k->lStatusCycle = s.setCycle;
        k->Korvane_ReadStatus(port, s.full);
        EXPECT_EQ(TakeSent(), s.sent);
        EXPECT_EQ(k->lStatusCycle, s.cycleAfter);
    }
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(StatusReadTest, FailedBlockKeepsItsMembersAndCostsTimeout) {
    struct Case {
        unsigned char cmd;
        Fault fault;
        long param;
        std::vector<RecordedMessage> messages;
        // grow is the timeout increase; the framing layer expects the block plus one end byte (23
        // + 1 = 24 for ident), and the count in the status error is what was actually read.
        long grow;
    } cases[] = {
        // wrong length: framing's message and ours, 10 ms
        {0xE1, Fault::ShortReply, 1,
         {{wxT("Error: ReadAnz: 23, Soll: 24"), wxT("Read-Data"), kExclStyle},
          {StatusError(0xE1, 23), wxT("Korvane-Kommunikation"), kErrorStyle}},
         10},
        {0xE3, Fault::LongReply, 2,
         {{wxT("Error: ReadAnz: 11, Soll: 9"), wxT("Read-Data"), kExclStyle},
          {StatusError(0xE3, 11), wxT("Korvane-Kommunikation"), kErrorStyle}},
         10},
        {0xE4, Fault::NoEnd, 0,
         {{wxT("Error: ReadAnz: 32, Soll: 33"), wxT("Read-Data"), kExclStyle},
          {StatusError(0xE4, 32), wxT("Korvane-Kommunikation"), kErrorStyle}},
         10},
        // failed exchange: the count is what the last read brought
        {0xE2, Fault::WrongEcho, 0,
         {{wxT("Error: SendCMD"), wxT("Read-Data"), kExclStyle},
          {StatusError(0xE2, 1), wxT("Korvane-Kommunikation"), kErrorStyle}},
         10},
        {0xE5, Fault::NoAck, 0,
         {{wxT("Error: SendCMD"), wxT("Read-Data"), kExclStyle},
          {StatusError(0xE5, 0), wxT("Korvane-Kommunikation"), kErrorStyle}},
         10},
        // a wrong end byte alone: our message only, 5 ms
        {0xE5, Fault::WrongEnd, 0x00,
         {{StatusError(0xE5, 9), wxT("Korvane-Kommunikation"), kErrorStyle}}, 5},
        {0xE1, Fault::WrongEnd, 0x5A,
         {{StatusError(0xE1, 24), wxT("Korvane-Kommunikation"), kErrorStyle}}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << int(c.cmd) << " fault "
                                          << static_cast<int>(c.fault));
        k = NewInterface();
        k->lComTimeOut = 20;
        dev.Set(FakeStatus());
        ReadAll();
        StatusMembers before = CaptureStatus(*k);
        ASSERT_EQ(before, ExpectedStatus(FakeStatus()));

        dev.Set(OtherState());
        fake.Misbehave(c.cmd, c.fault, c.param);
        // Only a short read with the counter at 0 fetches the ident block; every other block is in
        // a full read.
        bool ident = c.cmd == 0xE1;
        if (ident) k->lStatusCycle = 0;
        wxString dumps = k->Korvane_ReadStatus(port, !ident);

        Bytes sent = ident ? Bytes{0xE5, 0xE1} : Bytes{0xE5, 0xE2, 0xE3, 0xE4};
        EXPECT_EQ(TakeSent(), sent); // the other blocks are still read
        EXPECT_EQ(k->lStatusCycle, ident ? 1 : 4);
        EXPECT_EQ(k->lComTimeOut, 20 + c.grow);
        EXPECT_FALSE(k->pComPort->IsOpen());
        ASSERT_EQ(reporter.messages.size(), c.messages.size());
        for (size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(reporter.messages[i].text, c.messages[i].text);
            EXPECT_EQ(reporter.messages[i].caption, c.messages[i].caption);
            EXPECT_EQ(reporter.messages[i].style, c.messages[i].style);
        }

        // The failed block is neither decoded nor dumped; the others are.
        StatusMembers want = ExpectedStatus(OtherState());
        // Blocks this pass does not read keep their values from ReadAll: ident on a full read,
        // state, values and lights on the ident read.
        if (ident) {
            want.state = before.state;
            want.messwerte = before.messwerte;
            want.lights = before.lights;
        } else {
            want.ident = before.ident;
        }
        wxString wantDumps;
        for (unsigned char cmd : sent) {
            if (cmd != c.cmd) wantDumps += DumpOf(cmd);
        }
        // The failed block itself also keeps its earlier members.
        switch (c.cmd) {
        case 0xE1: want.ident = before.ident; break;
        case 0xE2: want.state = before.state; break;
        case 0xE3: want.messwerte = before.messwerte; break;
        case 0xE4: want.lights = before.lights; break;
        case 0xE5: want.rtc = before.rtc; break;
        }
        EXPECT_EQ(CaptureStatus(*k), want);
        EXPECT_EQ(dumps, wantDumps);
        reporter.messages.clear();
        // Faults are cleared so the next case starts from a fake that answers every command
        // correctly.
        fake.ClearFaults();
    }
}

// From 988, a failure adds 10 and would give 998; the growth stops at 995.
TEST_F(StatusReadTest, TimeoutGrowthOfFailedBlocksStopsAt995) {
    k->lComTimeOut = 988;
    k->lStatusCycle = 1; // a short read: every receive here waits half a second
    fake.Misbehave(0xE2, Fault::ShortReply, 1);
    k->Korvane_ReadStatus(port, false);
    EXPECT_EQ(k->lComTimeOut, 995);
    EXPECT_EQ(reporter.messages.size(), 2u);
}

// The port does not open: no bytes reach the fake, no message is shown, members and timeout stay
// unchanged and the dumps are empty, yet the counter still ends at 4.
TEST_F(StatusReadTest, PortThatDoesNotOpenSkipsEveryBlockSilently) {
    StatusMembers before = CaptureStatus(*k);
    EXPECT_EQ(k->Korvane_ReadStatus(wxT("/dev/null"), true), wxString());
    EXPECT_EQ(k->lStatusCycle, 4);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(k->lComTimeOut, 20);
    EXPECT_EQ(CaptureStatus(*k), before);
    EXPECT_TRUE(fake.Received().empty());
    EXPECT_FALSE(k->pComPort->IsOpen());
}

TEST_F(StatusReadTest, PortLeftOpenDoesNotHang) {
    // The clock block finds the port open and is skipped; the port is closed
    // at its end, so the next block runs.
    ASSERT_TRUE(k->pComPort->Open(port, wxT("115200,n,8,1"), 20));
    k->Korvane_ReadStatus(port, false);
    // Only the ident command arrives: the clock block was skipped over the open port, and a fresh
    // interface's first short read picks the ident block.
    EXPECT_EQ(TakeSent(), Bytes({0xE1}));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_FALSE(k->pComPort->IsOpen());
}
