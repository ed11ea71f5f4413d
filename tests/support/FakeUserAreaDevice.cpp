/*
 * Keeps the fake controller's 768-byte user area and installs the handlers for command 0xDF, which
 * writes a block into it, and 0xE0, which replies with a block from it. Each handler acknowledges,
 * then takes a three-byte header (page, offset, length) and echoes each byte, and records the
 * header before moving any data. The area and the header log share one mutex-guarded State with
 * the test thread. Tests seed the area through SetArea or SetStored and inspect it afterwards
 * through Area and Headers.
 */
#include "FakeUserAreaDevice.h"

#include <cstdio>

namespace {
const long kByteWaitMs = 2000;

// Header bytes, each echoed as it came; false when one is missing.
bool TakeHeader(FakeController::Session& s, Bytes* h) {
    for (int i = 0; i < 3; ++i) {
        unsigned char b;
        if (!s.ReadByte(&b, kByteWaitMs)) return false;
        s.Send({b});
        h->push_back(b);
    }
    return true;
}

// Pages 0 and 1 both start at byte 0, and each later page adds 256: page 2 with offset 16 gives
// 256 + 16 = 272.
size_t Start(const Bytes& h) { return 256 * (h[0] > 0 ? h[0] - 1 : 0) + h[1]; }
// A length byte of 0 stands for a full block of 256 bytes.
size_t Length(const Bytes& h) { return h[2] == 0 ? 256 : h[2]; }
}

FakeUserAreaDevice::FakeUserAreaDevice(FakeController& fc) {
    std::shared_ptr<State> st = st_;
    fc.SetHandler(0xDF, [st](FakeController::Session& s) {
        Bytes h, d;
        if (!s.Ack() || !TakeHeader(s, &h)) return;
        {
            std::lock_guard<std::mutex> l(st->mu);
            // The header is logged before the data phase, so a write whose data fails still shows
            // up in Headers.
            st->headers.push_back(h);
        }
        if (!s.TakeData(Length(h), &d)) return;
        {
            std::lock_guard<std::mutex> l(st->mu);
            // Bytes past kSize are dropped: a block at 760 of length 16 stores only 8 bytes.
            for (size_t i = 0; i < d.size() && Start(h) + i < kSize; ++i) st->area[Start(h) + i] = d[i];
        }
        s.End();
    });
    fc.SetHandler(0xE0, [st](FakeController::Session& s) {
        Bytes h, out;
        if (!s.Ack() || !TakeHeader(s, &h)) return;
        {
            std::lock_guard<std::mutex> l(st->mu);
            st->headers.push_back(h);
            // The reply is cut short where the block runs past kSize, so it can hold fewer bytes
            // than the header asked for.
            for (size_t i = 0; i < Length(h) && Start(h) + i < kSize; ++i)
                out.push_back(st->area[Start(h) + i]);
        }
        s.Reply(out);
    });
}

void FakeUserAreaDevice::SetArea(const Bytes& bytes) {
    std::lock_guard<std::mutex> l(st_->mu);
    st_->area.assign(kSize, 0);
    for (size_t i = 0; i < bytes.size() && i < kSize; ++i) st_->area[i] = bytes[i];
}

void FakeUserAreaDevice::SetStored(const std::string& bytes) {
    char digits[16];
    // The length becomes at least four zero-padded digits: five bytes are stored as "0005" and
    // then the bytes.
    std::snprintf(digits, sizeof(digits), "%04zu", bytes.size());
    std::string all = std::string(digits) + bytes;
    SetArea(Bytes(all.begin(), all.end()));
}

Bytes FakeUserAreaDevice::Area() {
    std::lock_guard<std::mutex> l(st_->mu);
    return st_->area;
}

std::vector<Bytes> FakeUserAreaDevice::Headers() {
    std::lock_guard<std::mutex> l(st_->mu);
    return st_->headers;
}

void FakeUserAreaDevice::ClearHeaders() {
    std::lock_guard<std::mutex> l(st_->mu);
    st_->headers.clear();
}
