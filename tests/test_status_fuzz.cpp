// Random and truncated status replies: the decoders and the dump never read
// past the reply (each one sits in a heap block of its exact size, so the
// sanitizer build catches any overread), a short reply changes nothing, and a
// whole one decodes to what the device sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "FakeStatusDevice.h"
#include "Korvane-Interface.h"
#include "Korvane-E2Names.h"
#include "StatusDecode.h"

namespace {
// Sends Korvane_Interface::TakeStatusBlock replies for the five status commands and checks how
// they are taken. Each reply is either a random FakeStatus encoding cut to a random length or
// plain random bytes. A reply must be accepted exactly when it holds StatusBlockAnz(cmd) bytes or
// more. A rejected reply must leave CaptureStatus unchanged, and an accepted real one must match
// ExpectedStatus for its block. After every reply the texts must stay terminated, the numbers must
// stay within their widths, and HexDump must give one row per 16 bytes.
const unsigned char kCmds[] = {0xE1, 0xE2, 0xE3, 0xE4, 0xE5};

// Lengths run from 0 to 13, past the terminators at index 7 and 12 checked below, and any byte
// value may appear, NUL included.
std::string RandomText(std::mt19937& rng) {
    std::string s(rng() % 14, ' ');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

FakeStatus RandomState(std::mt19937& rng) {
    auto r = [&rng](int lo, int hi) {
        // Inclusive at both ends: r(2000, 2255) spans 256 values and yields 2000 to 2255, and
        // r(-32768, 32767) spans 65536.
        return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
    };
    FakeStatus s;
    s.hour = r(0, 255), s.minute = r(0, 255), s.second = r(0, 255);
    s.weekDay = r(0, 7), s.summerTime = r(0, 1) == 1;
    s.day = r(0, 255), s.month = r(0, 15), s.year = r(2000, 2255);
    s.clockOffset = r(-32768, 32767);
    s.firmware = RandomText(rng), s.ident = RandomText(rng);
    s.cpuDevId = r(0, 65535), s.hwConfig = r(0, 255), s.fwBuild = r(0, 255);
    s.statusBitsA = r(0, 255), s.statusBitsB = r(0, 255), s.alarmBits = r(0, 255);
    s.switchBits = r(0, 65535), s.logMaxAnz = r(0, 65535), s.logAnz = r(0, 65535);
    s.wwDay = r(0, 31), s.wwMonth = r(0, 15), s.wwYear = r(2000, 2127);
    s.temperature = r(-32768, 32767), s.ph = r(0, 65535), s.conductivity = r(0, 65535);
    s.option = r(-32768, 32767);
    s.lightOnMask = r(0, 255), s.lightDimMask = r(0, 255), s.lightDimUpMask = r(0, 255);
    s.lightPauseMask = r(0, 255), s.lightRMask = r(0, 255), s.lightMMask = r(0, 255);
    s.moonPhase = r(0, 255), s.moonIllum = r(0, 255);
    for (FakeLight& l : s.lights) l = {r(0, 255), r(0, 255), r(0, 65535)};
    return s;
}

// The members of one block as the decoder should leave them.
void ExpectBlock(unsigned char cmd, const StatusMembers& got, const StatusMembers& want) {
    // Only the members of the block just taken are compared; the others hold whatever earlier
    // iterations left in the shared interface.
    switch (cmd) {
    case 0xE1:
        EXPECT_EQ(got.ident.firmware, want.ident.firmware);
        EXPECT_EQ(got.ident.kennung, want.ident.kennung);
        EXPECT_EQ(got.ident.cpuDevId, want.ident.cpuDevId);
        EXPECT_EQ(got.ident.hwConfig, want.ident.hwConfig);
        EXPECT_EQ(got.ident.fwBuild, want.ident.fwBuild);
        // The version is not compared with the wanted state; it only has to be a finite number,
        // whatever firmware text arrived.
        EXPECT_TRUE(std::isfinite(got.ident.version));
        break;
    case 0xE2: EXPECT_EQ(got.state, want.state); break;
    case 0xE3: EXPECT_EQ(got.messwerte, want.messwerte); break;
    case 0xE4: EXPECT_EQ(got.lights, want.lights); break;
    case 0xE5: EXPECT_EQ(got.rtc, want.rtc); break;
    }
}

// Takes two off the newline count, so the row check below holds only if the dump has two newlines
// besides one per data row; with fewer, the size_t wraps and the check fails.
size_t DumpRows(const wxString& d) { return static_cast<size_t>(d.Freq('\n')) - 2; }
}

TEST(StatusFuzz, RandomAndTruncatedReplies) {
    std::mt19937 rng(20140801);
    // One interface serves all 5000 iterations, so each decode starts from the state that the
    // earlier ones left.
    std::unique_ptr<Korvane_Interface> k(new Korvane_Interface());
    for (int iter = 0; iter < 5000; ++iter) {
        unsigned char cmd = kCmds[rng() % 5];
        size_t whole = static_cast<size_t>(StatusBlockAnz(cmd));
        FakeStatus st = RandomState(rng);
        Bytes src = FakeStatusDevice::Encode(cmd, st);
        bool real = iter % 2 == 1;
        if (real) {
            src.resize(rng() % (whole + 1)); // a real reply, cut short or whole
        } else {
            // Noise may run up to 8 bytes past the block; such a reply must still be accepted, and
            // only the range checks below judge it.
            src.resize(rng() % (whole + 9)); // noise of any length around the block's
            for (unsigned char& b : src) b = static_cast<unsigned char>(rng());
        }
        SCOPED_TRACE(::testing::Message() << "iteration " << iter << " cmd " << int(cmd)
                                          << " length " << src.size());

        // An exact-size copy, so any read past src.size() leaves the block; for length 0, new[0]
        // still gives a valid pointer.
        std::unique_ptr<unsigned char[]> reply(new unsigned char[src.size()]);
        std::copy(src.begin(), src.end(), reply.get());

        StatusMembers before = CaptureStatus(*k);
        bool ok = k->TakeStatusBlock(cmd, reply.get(), src.size());
        ASSERT_EQ(ok, src.size() >= whole);
        StatusMembers after = CaptureStatus(*k);
        if (!ok) {
            ASSERT_EQ(after, before);
        } else if (real) {
            ExpectBlock(cmd, after, ExpectedStatus(st));
        }
        // Whatever came, the texts stay terminated and the values in their widths.
        ASSERT_EQ(k->szFirmware[7], '\0');
        ASSERT_EQ(k->szKennung[12], '\0');
        for (long v : {k->lRtcHour, k->lRtcMinute, k->lRtcSecond, k->lRtcDay, k->lRtcYear,
                       k->lStatusBitsA, k->lStatusBitsB, k->lAlarmBits, k->lMoonPhase})
            ASSERT_TRUE(v >= 0 && v <= 255);
        ASSERT_TRUE(k->lRtcWeekDay >= 0 && k->lRtcWeekDay <= 15);
        ASSERT_TRUE(k->lRtcMonth >= 0 && k->lRtcMonth <= 15);
        // These must land in 0 to 65535 even though temperature, offset and option were drawn from
        // negative ranges above.
        for (long v : {k->lE2Values[E2_RTC_TIME_OFFS], k->lTeWert, k->lOpWert,
                       k->lSwitchBits, k->lLogAnz, k->lLastWWDate, k->LightStatus[5].lRunHours})
            ASSERT_TRUE(v >= 0 && v <= 65535);

        wxString dump = HexDump(reply.get(), src.size());
        // One row for each started group of 16 bytes, and at least one row: 17 bytes give (17 +
        // 15) / 16 = 2 rows, and an empty reply gives 1.
        ASSERT_EQ(DumpRows(dump), std::max<size_t>(1, (src.size() + 15) / 16));
    }
}

TEST(StatusFuzz, EveryLengthOfEveryBlock) {
    // Each length from 0 to two blocks, for each command and for a byte that
    // is no status command at all.
    std::mt19937 rng(7);
    std::unique_ptr<Korvane_Interface> k(new Korvane_Interface());
    // Where StatusBlockAnz gives 0, no length may be accepted; a negative count turns into a huge
    // size_t, which no length up to 64 reaches either.
    const long cmds[] = {0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE0, 0x00, -1};
    for (long cmd : cmds) {
        size_t whole = static_cast<size_t>(StatusBlockAnz(cmd));
        for (size_t n = 0; n <= 64; ++n) {
            std::unique_ptr<unsigned char[]> reply(new unsigned char[n]);
            for (size_t i = 0; i < n; ++i) reply[i] = static_cast<unsigned char>(rng());
            StatusMembers before = CaptureStatus(*k);
            bool ok = k->TakeStatusBlock(cmd, reply.get(), n);
            ASSERT_EQ(ok, whole > 0 && n >= whole) << cmd << " " << n;
            if (!ok) {
                ASSERT_EQ(CaptureStatus(*k), before) << cmd << " " << n;
            }
            // The text is discarded; the call only lets the sanitizer build watch the dump read
            // every length.
            HexDump(reply.get(), n);
        }
    }
}
