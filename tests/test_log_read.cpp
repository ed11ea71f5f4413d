// Korvane_ReadExtE2 and Korvane_ResetExtE2 against the fake controller.
#include <gtest/gtest.h>

#include <memory>

#include "FakeController.h"
#include "FakeLogDevice.h"
#include "Korvane-E2Names.h"
#include "Korvane-Interface.h"
#include "LogReport.h"
#include "LogSamples.h"
#include "RecordingReporter.h"
#include "platform/TimeSource.h"

using Fault = FakeController::Fault;
using Log = FakeLogDevice;

namespace {
// Pins the clock the report reads, so the title's date and time (05.11.2014 17:45:44) are the same
// on every run.
class FixedTime : public TimeSource {
public:
    wxDateTime Now() override { return wxDateTime(5, wxDateTime::Nov, 2014, 17, 45, 44); }
};

class LogReadTest : public ::testing::Test {
protected:
    FakeController fake;
    Log log{fake};
    RecordingReporter reporter;
    FixedTime clock;
    std::unique_ptr<Korvane_Interface> k{new Korvane_Interface()};
    // The interface reaches the fake controller through its pseudo-terminal path.
    wxString port = wxString::FromUTF8(fake.Path().c_str());

    void SetUp() override {
        // TearDown sets this back to null, since clock is a fixture member and would otherwise be
        // left pointed at after the fixture is destroyed.
        SetTimeSource(&clock);
        k->lComTimeOut = 30;
        // Any message box raised while the port is still open fails the test.
        reporter.onMessage = [this] { EXPECT_FALSE(k->pComPort->IsOpen()) << "box over an open port"; };
        SetMixedLogDevice(*k);
        // 77 is a marker: a failed read must leave lLogAnz untouched, and the failure cases check
        // that it is still 77.
        k->lLogAnz = 77;
    }
    void TearDown() override { SetTimeSource(nullptr); }

    // The report the builder makes of the device's current log.
    wxString Expected() {
        // Builds the report with the same builder from the fake's reply data. It takes option bit
        // 0x20 of E2_OP_CONFIG from the image at that moment, as the read does, so a test that
        // changes the bit gets a matching expectation.
        LogReportInputs in = MixedLogInputs();
        in.bOptionFitted = (k->lE2Values[E2_OP_CONFIG] & 0x20) != 0;
        Bytes data = log.ReplyData();
        return BuildLogReport(in, data.data(), static_cast<long>(data.size()));
    }
};
}

TEST_F(LogReadTest, GeneratedLogOfEveryType) {
    log.AddRandom(400, 11);
    log.Add(Bytes{0x03, 0x61, 1, 2, 3, 4, 5, 6}); // skipped
    log.SetWaterChange(0, Log::WaterChange(1, 7, 14, 0, 0, 2));
    wxString report = k->Korvane_ReadExtE2(port, false);
    EXPECT_TRUE(k->bLogReadOk);
    // 400 generated records plus the skipped one: the count is the device's count, including
    // records the report leaves out.
    EXPECT_EQ(k->lLogAnz, 401);
    EXPECT_EQ(report, Expected());
    EXPECT_NE(report.find(wxT("\n0100, ")), wxString::npos);
    EXPECT_NE(report.find(wxT("\n01.Juli 2014 um 00:00:02\n")), wxString::npos);
    // The read sends only the command byte 0xE9.
    EXPECT_EQ(fake.Received(), Bytes({0xE9}));
    EXPECT_FALSE(k->pComPort->IsOpen());
    EXPECT_TRUE(reporter.messages.empty());
    // A good read leaves the timeout as it was; failures below grow it by 5.
    EXPECT_EQ(k->lComTimeOut, 30);
}

TEST_F(LogReadTest, OptionBitTakenFromTheImageAtReadTime) {
    log.Add(Log::Record(Log::Mess{{1, 4, 1}, 250, 700, 500, 4095}));
    // Without the bit, option field 4095 is a deviation of 4095 - 4096 = -1, shown as -0,01pH;
    // with the bit set, the raw 4095 is printed.
    EXPECT_NE(k->Korvane_ReadExtE2(port, false).find(wxT(", 500µS/cm, -0,01pH\n")), wxString::npos);
    k->lE2Values[E2_OP_CONFIG] |= 0x20;
    wxString report = k->Korvane_ReadExtE2(port, false);
    EXPECT_NE(report.find(wxString(L", 500µS/cm, 4095\n")), wxString::npos);
    EXPECT_EQ(report, Expected());
}

TEST_F(LogReadTest, EmptyLog) {
    wxString report = k->Korvane_ReadExtE2(port, false);
    EXPECT_TRUE(k->bLogReadOk);
    EXPECT_EQ(k->lLogAnz, 0);
    // An empty log succeeds with count 0, yet its report equals the failed-read text because there
    // are no records or entries to add.
    EXPECT_EQ(report, LogGolden("log_failed.txt")); // title and configuration only
}

TEST_F(LogReadTest, IdentFromTheImageTrimmed) {
    // Leading and trailing spaces are trimmed, the inner space is kept, and byte 0xDC shows as the
    // character U+00DC in both the title and the Kennung line.
    const unsigned char ident[12] = {' ', ' ', 'T', 'a', 'n', 'k', ' ', 0xDC, ' ', ' ', ' ', ' '};
    for (int i = 0; i < 12; ++i) k->lE2Values[E2_APPIDENT + i] = ident[i];
    wxString report = k->Korvane_ReadExtE2(port, false);
    EXPECT_TRUE(report.StartsWith(wxString(L"Langzeitprotokoll vom 05.11.2014 um 17:45:44 des "
                                           L"Gerätes: Tank \u00DC\n\nKorvane System-Konfiguration "
                                           L":\n  Kennung :\tTank \u00DC\n")))
        << report;
}

TEST_F(LogReadTest, RawFormDumpsTheReply) {
    wxString report = k->Korvane_ReadExtE2(port, true);
    EXPECT_TRUE(k->bLogReadOk);
    EXPECT_EQ(report, LogGolden("log_raw_empty.txt"));

    // Records are dumped, not decoded.
    log.AddRandom(40, 3);
    report = k->Korvane_ReadExtE2(port, true);
    EXPECT_EQ(k->lLogAnz, 40);
    EXPECT_TRUE(report.StartsWith(wxT("Inhalt des ExtE2\nAddr  00 01 02")));
    EXPECT_EQ(report.find(wxT("SatzNr")), wxString::npos);
    // 40 records make 2 + 320 + 16 = 338 bytes. At 16 bytes per row the 22nd row starts at 0x150,
    // so 0x140 appears and 0x160 does not.
    EXPECT_NE(report.find(wxT("\n0140  ")), wxString::npos); // 338 bytes: 22 rows
    EXPECT_EQ(report.find(wxT("\n0160  ")), wxString::npos);
}

TEST_F(LogReadTest, FailedReadsDecodeNothing) {
    const wxString failed = LogGolden("log_failed.txt");
    // A good read first, so the port's buffers hold a whole log.
    log.AddRandom(64, 5);
    k->Korvane_ReadExtE2(port, false);
    ASSERT_TRUE(k->bLogReadOk);
    ASSERT_EQ(k->lLogAnz, 64);
    // Reset to the marker so the failure cases can show that no count is taken.
    k->lLogAnz = 77;

    struct Case {
        Fault fault;
        long param;
        size_t messages;
        long timeoutGrowth;
    } cases[] = {
        {Fault::ShortReply, 1, 0, 0},    // one byte of the water-change block missing
        {Fault::ShortReply, 17, 0, 0},   // the last record cut
        {Fault::ShortReply, 2 + 64 * 8 + 15, 0, 0}, // a single data byte
        {Fault::ShortReply, 2 + 64 * 8 + 16, 0, 0}, // END_BYTE alone
        {Fault::LongReply, 1, 0, 0},     // a stray byte: the records would shift
        {Fault::LongReply, 9, 0, 0},
        {Fault::WrongEnd, 0x00, 0, 0},
        {Fault::NoEnd, 0, 0, 0},
        {Fault::Silent, 0, 1, 5},
        {Fault::WrongRepeat, 0x22, 1, 5},
    };
    // Only Silent and WrongRepeat raise a message and grow the timeout by 5. Short, long or badly
    // ended replies fail quietly, and each must give the failed text rather than records left in
    // the port from the good read.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.fault) << " " << c.param);
        reporter.messages.clear();
        // Reset for each case so the growth is measured from 30.
        k->lComTimeOut = 30;
        fake.Misbehave(CMD_READ_EXTE2, c.fault, c.param);
        wxString report = k->Korvane_ReadExtE2(port, false);
        EXPECT_FALSE(k->bLogReadOk);
        EXPECT_EQ(k->lLogAnz, 77);
        EXPECT_EQ(report, failed);
        EXPECT_EQ(reporter.messages.size(), c.messages);
        EXPECT_EQ(k->lComTimeOut, 30 + c.timeoutGrowth);
        EXPECT_FALSE(k->pComPort->IsOpen());
    }
    // Messages are cleared for each case, so the one left comes from the last case, WrongRepeat.
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].text, wxT("Error: SendCMD"));

    // The raw form of a failed read.
    fake.Misbehave(CMD_READ_EXTE2, Fault::Silent);
    wxString config = failed.substr(failed.find(wxT("\n\nKorvane System-Konfiguration")));
    // A failed raw read gives the raw title followed by the same configuration part as the failed
    // decoded report.
    EXPECT_EQ(k->Korvane_ReadExtE2(port, true), wxT("Inhalt des ExtE2") + config);
    EXPECT_FALSE(k->bLogReadOk);
    // A longer one is dumped as it came, but its count is not taken.
    fake.Misbehave(CMD_READ_EXTE2, Fault::LongReply, 1);
    EXPECT_TRUE(k->Korvane_ReadExtE2(port, true).StartsWith(wxT("Inhalt des ExtE2\nAddr")));
    EXPECT_FALSE(k->bLogReadOk);
    EXPECT_EQ(k->lLogAnz, 77);

    // A good read afterwards succeeds again.
    EXPECT_EQ(k->Korvane_ReadExtE2(port, false), Expected());
    EXPECT_TRUE(k->bLogReadOk);
}

// A port that does not open gives the failed text with no message and leaves the count untouched.
TEST_F(LogReadTest, PortThatDoesNotOpen) {
    wxString report = k->Korvane_ReadExtE2(wxT("/dev/korvane-no-such-port"), false);
    EXPECT_FALSE(k->bLogReadOk);
    EXPECT_EQ(k->lLogAnz, 77);
    EXPECT_EQ(report, LogGolden("log_failed.txt"));
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(LogReadTest, FullLogOfTheLargestSize) {
    log.FillFull(1);
    ASSERT_EQ(log.Count(), Log::kMaxRecords);
    // The whole reply for 65535 records, 524298 bytes, plus four more must fit the port's receive
    // buffer for one receive to hold it.
    ASSERT_LE(4 + LOG_REPLY_BYTES(Log::kMaxRecords), COMPORT_BUFFER_SIZE);
    // The reply is many times the pty's buffer: the device thread refills it
    // as it drains, and a busy machine may wake that thread late. A gap far
    // beyond that keeps the reply in one receive.
    k->lComTimeOut = 400;
    wxString report = k->Korvane_ReadExtE2(port, false);
    ASSERT_TRUE(k->bLogReadOk);
    EXPECT_EQ(k->lLogAnz, 65535);
    EXPECT_EQ(report, Expected());
    // About a quarter of the records are of each type.
    EXPECT_NE(report.find(wxT("\n16000, ")), wxString::npos);
    // 131070µS/cm is 2 × 65535, the largest conductivity field doubled, and -0,01pH is the option
    // field 4095 without the sensor bit.
    EXPECT_NE(report.find(wxString(L"\n0002, 31.12. 23:00, -51,1°C, 10,23pH, 131070µS/cm, -0,01pH")),
              wxString::npos);
}

// Each reset sends 0xEA and then the selector byte; the fake records the selectors in order.
TEST_F(LogReadTest, ResetSendsTheSelector) {
    for (long which = 0; which <= 5; ++which) {
        fake.ClearReceived();
        EXPECT_TRUE(k->Korvane_ResetExtE2(which, port));
        EXPECT_EQ(fake.Received(), Bytes({0xEA, static_cast<unsigned char>(which)}));
    }
    EXPECT_EQ(log.Resets(), std::vector<long>({0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_FALSE(k->pComPort->IsOpen());

    log.AddRandom(8, 2);
    // In the fake, selector 0 empties the log.
    EXPECT_TRUE(k->Korvane_ResetExtE2(0, port));
    EXPECT_EQ(log.Count(), 0);
}

// Every fault gives exactly one error box with caption ResetExtE2 and leaves the timeout at 30,
// unlike a silent log read, which grows it by 5.
TEST_F(LogReadTest, ResetFailures) {
    struct Case {
        Fault fault;
        long param;
    } cases[] = {{Fault::Silent, 0},        {Fault::WrongEcho, 0}, {Fault::WrongAck, 0x11},
                 {Fault::WrongDataEcho, 0}, {Fault::NoEnd, 0},     {Fault::WrongEnd, 0x5A}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        reporter.messages.clear();
        fake.Misbehave(CMD_RESET_EXTE2, c.fault, c.param);
        EXPECT_FALSE(k->Korvane_ResetExtE2(5, port));
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].text, wxString(L"Fehler in der Übertragung zum Korvane.."));
        EXPECT_EQ(reporter.messages[0].caption, wxT("ResetExtE2"));
        EXPECT_EQ(reporter.messages[0].style, wxOK | wxICON_ERROR | wxSTAY_ON_TOP);
        EXPECT_EQ(k->lComTimeOut, 30);
        EXPECT_FALSE(k->pComPort->IsOpen());
    }
    reporter.messages.clear();
    // Unlike a log read, a port that does not open raises one message here.
    EXPECT_FALSE(k->Korvane_ResetExtE2(0, wxT("/dev/korvane-no-such-port")));
    EXPECT_EQ(reporter.messages.size(), 1u);
}
