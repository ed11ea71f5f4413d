// The fake controller's user area: 768 bytes written by 0xDF and read by
// 0xE0 in blocks addressed by (page, offset, length). Faults come from
// FakeController::Misbehave: for 0xDF the data-echo index counts the block's
// data bytes (after the header); for 0xE0 the reply faults apply to the block.
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "FakeController.h"

class FakeUserAreaDevice {
public:
    static const size_t kSize = 768;
    explicit FakeUserAreaDevice(FakeController& fc);
    // The area from byte 0; the rest is zero.
    void SetArea(const Bytes& bytes);
    // Four length digits and the given bytes, as the program stores a text.
    void SetStored(const std::string& bytes);
    Bytes Area();
    // Every block header the device took, (page, offset, length), in order.
    std::vector<Bytes> Headers();
    void ClearHeaders();

private:
    struct State {
        std::mutex mu;
        Bytes area = Bytes(kSize, 0);
        std::vector<Bytes> headers;
    };
    std::shared_ptr<State> st_ = std::make_shared<State>();
};
