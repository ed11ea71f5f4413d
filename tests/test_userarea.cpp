// User-area write and read against the fake controller's 768-byte area.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CommandTest.h"
#include "FakeStatusDevice.h"
#include "FakeUserAreaDevice.h"
#include "platform/Cp1252.h"

using Fault = FakeController::Fault;

namespace {
// Drives Korvane_WriteUserArea and Korvane_ReadUserArea through the CommandTest fixture against a
// fake controller, whose 768-byte area FakeUserAreaDevice exposes. The stored form is four length
// digits followed by the cp1252 text. It moves in blocks whose headers the fake records as page,
// offset and length bytes. A write needs a user area, the right firmware and 1 to 764 characters,
// or it sends nothing. Failures show as exclamation boxes titled Write-UserData or Read-UserData,
// and a failed read returns the empty text.
const long kExcl = wxOK | wxICON_EXCLAMATION | wxSTAY_ON_TOP;

// Socket and light names with umlauts, the euro sign (one byte in cp1252,
// three in UTF-8) and a blank run, repeated until exactly n characters.
wxString Names(size_t n) {
    const wxString names = wxString::FromUTF8(
        "Heizung|Außenfilter|Mondlicht|Kühler|Ölpumpe|Strömung 2|Düngung €|");
    wxString s;
    while (s.length() < n) s += names;
    // Left may cut a name in the middle; only the character count matters.
    return s.Left(n);
}

Bytes Header(int page, int offset, int len) {
    return Bytes({static_cast<unsigned char>(page), static_cast<unsigned char>(offset),
                  static_cast<unsigned char>(len)});
}

class UserAreaTest : public CommandTest {
protected:
    FakeUserAreaDevice area{fake};

    void SetUp() override {
        Prepare(100); // every data byte waits 9 t for its echo: far beyond a device thread the machine runs late
        k->ucHwConfig = 0x01;
        // 201.008 passes the firmware check, while 201.007 in WrongFirmwareSendsNothing does not.
        k->fFirmwareVersion = std::strtof("201.008", nullptr);
    }
    void ExpectWriteMessages(const std::vector<wxString>& texts) {
        ExpectMessages(texts, wxT("Write-UserData"), kExcl);
    }
    // Cuts the area down to the four digits and the encoded text, leaving out whatever lies beyond
    // them in the 768 bytes.
    std::string Stored(const wxString& text) {
        Bytes a = area.Area();
        std::string s(a.begin(), a.end());
        return s.substr(0, 4 + cp1252::Encode(text).size());
    }
};
const wxString kWriteFailed = wxString(L"Übertragung der UserDaten ist fehlgeschlagen..");
}

TEST_F(UserAreaTest, NamesRoundTripIn300Bytes) {
    const wxString text = Names(300);
    ASSERT_TRUE(k->Korvane_WriteUserArea(port, text));
    // 300 characters make 304 stored bytes: one full block, whose length byte 0 stands for 256 as
    // the 252-character case shows (4 + 252), and then 48 more.
    EXPECT_EQ(area.Headers(), std::vector<Bytes>({Header(1, 0, 0), Header(2, 0, 48)}));
    // The digits are the character count, padded with zeros to four.
    EXPECT_EQ(Stored(text), "0300" + cp1252::Encode(text));

    area.ClearHeaders();
    // The read fetches the four digits first and then the text; the umlauts and the euro sign come
    // back through cp1252.
    EXPECT_EQ(k->Korvane_ReadUserArea(port), text);
    EXPECT_EQ(area.Headers(),
              std::vector<Bytes>({Header(1, 0, 4), Header(1, 4, 0), Header(2, 4, 44)}));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_FALSE(k->pComPort->IsOpen());
}

TEST_F(UserAreaTest, BlockSplitsAtTheEdges) {
    // 252 characters fill block 1 exactly; 764 fill the whole area.
    ASSERT_TRUE(k->Korvane_WriteUserArea(port, Names(252)));
    EXPECT_EQ(area.Headers(), std::vector<Bytes>({Header(1, 0, 0)}));
    area.ClearHeaders();
    EXPECT_EQ(k->Korvane_ReadUserArea(port), Names(252));

    area.ClearHeaders();
    // 764 is 768 less the four digits, so all three blocks go out full.
    ASSERT_TRUE(k->Korvane_WriteUserArea(port, Names(764)));
    EXPECT_EQ(area.Headers(),
              std::vector<Bytes>({Header(1, 0, 0), Header(2, 0, 0), Header(3, 0, 0)}));
    area.ClearHeaders();
    EXPECT_EQ(k->Korvane_ReadUserArea(port), Names(764));
    EXPECT_EQ(area.Headers(), std::vector<Bytes>({Header(1, 0, 4), Header(1, 4, 0),
                                                  Header(2, 4, 0), Header(3, 4, 252)}));
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(UserAreaTest, NoUserAreaTouchesNoPort) {
    // With this hardware configuration there is no user area: both calls return at once, without
    // touching the port and without a message.
    k->ucHwConfig = 0xFE;
    EXPECT_FALSE(k->Korvane_WriteUserArea(port, Names(10)));
    EXPECT_EQ(k->Korvane_ReadUserArea(port), wxString());
    EXPECT_TRUE(fake.Received().empty());
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(UserAreaTest, TheIdentBlockTellsWhetherThereIsAUserArea) {
    FakeStatusDevice status(fake);
    area.SetStored("Heizung");
    k->ucHwConfig = 0;
    status.Update([](FakeStatus& s) { s.hwConfig = 0x2E; });
    k->Korvane_ReadStatus(port, false); // the first short read takes the ident block
    EXPECT_EQ(k->Korvane_ReadUserArea(port), wxString());
    EXPECT_EQ(fake.CommandCount(CMD_READ_USERAREA), 0);

    status.Update([](FakeStatus& s) { s.hwConfig = 0x2F; });
    // Back to cycle 0, so the next short read takes the ident block again and sees 0x2F.
    k->lStatusCycle = 0;
    k->Korvane_ReadStatus(port, false);
    EXPECT_EQ(k->Korvane_ReadUserArea(port), wxT("Heizung"));
}

TEST_F(UserAreaTest, WrongFirmwareSendsNothing) {
    k->fFirmwareVersion = std::strtof("201.007", nullptr);
    EXPECT_FALSE(k->Korvane_WriteUserArea(port, Names(10)));
    ExpectWriteMessages({wxT("Falsche Firmware gefunden.."), kWriteFailed});
    EXPECT_TRUE(fake.Received().empty());
}

TEST_F(UserAreaTest, TextsThatCannotBeStoredSendNothing) {
    // The empty text is refused without a message; 765 characters, one more than fits, are refused
    // with one.
    EXPECT_FALSE(k->Korvane_WriteUserArea(port, wxString()));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_FALSE(k->Korvane_WriteUserArea(port, Names(765)));
    ExpectWriteMessages({wxString(L"Die Namen sind zu lang für den Speicher des Korvane..")});
    EXPECT_TRUE(fake.Received().empty());
    EXPECT_FALSE(k->pComPort->IsOpen());
}

TEST_F(UserAreaTest, WrongEchoInBlockTwoStopsTheWrite) {
    // The first write exchange behaves, so the fault hits the next one, which is block 2.
    fake.Misbehave(CMD_WRITE_USERAREA, Fault::None, 0, 1);
    fake.Misbehave(CMD_WRITE_USERAREA, Fault::WrongDataEcho, 5);
    EXPECT_FALSE(k->Korvane_WriteUserArea(port, Names(600)));
    EXPECT_EQ(fake.CommandCount(CMD_WRITE_USERAREA), 2); // no block 3
    ExpectWriteMessages({kWriteFailed});
}

TEST_F(UserAreaTest, MissingEndOfABlockFailsTheWrite) {
    fake.Misbehave(CMD_WRITE_USERAREA, Fault::NoEnd);
    EXPECT_FALSE(k->Korvane_WriteUserArea(port, Names(600)));
    EXPECT_EQ(fake.CommandCount(CMD_WRITE_USERAREA), 1);
    ExpectWriteMessages({kWriteFailed});
}

TEST_F(UserAreaTest, FailedMiddleBlockGivesTheEmptyText) {
    area.SetStored(cp1252::Encode(Names(600)));
    fake.Misbehave(CMD_READ_USERAREA, Fault::None, 0, 2); // length and block 1
    fake.Misbehave(CMD_READ_USERAREA, Fault::NoEnd);      // block 2
    EXPECT_EQ(k->Korvane_ReadUserArea(port), wxString());
    EXPECT_EQ(fake.CommandCount(CMD_READ_USERAREA), 4); // block 3 still read
    EXPECT_TRUE(reporter.messages.empty());
    // A failure after the first exchange neither reports anything nor grows lComTimeOut; compare
    // FailedFirstExchangeGrowsTheTimeout.
    EXPECT_EQ(k->lComTimeOut, 100);
}

TEST_F(UserAreaTest, BadStoredLengthGivesTheEmptyText) {
    // A zero length, 765 which does not fit, no digits at all, and an empty area: each read ends
    // after the one exchange for the digits.
    const char* stored[] = {"0000xyz", "0765xyz", "abcdxyz", ""};
    for (const char* s : stored) {
        SCOPED_TRACE(s);
        std::string b(s);
        area.SetArea(Bytes(b.begin(), b.end()));
        EXPECT_EQ(k->Korvane_ReadUserArea(port), wxString());
        EXPECT_EQ(fake.CommandCount(CMD_READ_USERAREA), 1);
        fake.ClearReceived();
    }
    // Blanks before the digits are skipped, reading stops at a non-digit.
    area.SetArea(Bytes({' ', '3', 'x', '9', 'a', 'b', 'c', 'd'}));
    // " 3x9" reads as 3, so the three characters after the four digits come back.
    EXPECT_EQ(k->Korvane_ReadUserArea(port), wxT("abc"));
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(UserAreaTest, DigitsWithoutEndGiveTheEmptyText) {
    area.SetStored("abc");
    fake.Misbehave(CMD_READ_USERAREA, Fault::WrongEnd, 0x00);
    EXPECT_EQ(k->Korvane_ReadUserArea(port), wxString());
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(k->lComTimeOut, 100);
}

TEST_F(UserAreaTest, FailedFirstExchangeGrowsTheTimeout) {
    fake.Misbehave(CMD_READ_USERAREA, Fault::WrongEcho);
    EXPECT_EQ(k->Korvane_ReadUserArea(port), wxString());
    ExpectMessages({wxT("Error: SendCMD")}, wxT("Read-UserData"), kExcl);
    EXPECT_EQ(k->lComTimeOut, 100 + 5);
    EXPECT_FALSE(k->pComPort->IsOpen());
}

TEST_F(UserAreaTest, PortThatDoesNotOpen) {
    // A path that does not open as the port: the read gives the empty text silently, while the
    // write reports its failure.
    EXPECT_EQ(k->Korvane_ReadUserArea(wxT("/dev/null")), wxString());
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_FALSE(k->Korvane_WriteUserArea(wxT("/dev/null"), Names(10)));
    ExpectWriteMessages({kWriteFailed});
}
