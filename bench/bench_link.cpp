// Prints how long link commands take against the fake controller, beside the
// time their bytes need on the wire at 115200 baud. Not a test.
#include <chrono>
#include <cstdio>
#include <functional>
#include <wx/init.h>

#include "FakeController.h"
#include "Korvane-Interface.h"

namespace {
double TimeMs(const std::function<bool()>& f, int runs, bool* ok) {
    auto t0 = std::chrono::steady_clock::now();
    *ok = true;
    for (int i = 0; i < runs; ++i) *ok = f() && *ok;
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / runs;
}

void Line(const char* what, double ms, size_t wireBytes, bool ok) {
    std::printf("%-34s %9.2f ms   wire %8.2f ms (%zu bytes)%s\n", what, ms,
                FakeController::WireMicros(wireBytes) / 1000.0, wireBytes, ok ? "" : "  FAILED");
}
}

int main(int argc, char** argv) {
    wxInitializer init;
    FakeController fake;
    Korvane_Interface k;
    k.lComTimeOut = 50;
    wxString port = wxString::FromUTF8(fake.Path().c_str());
    bool ok;

    // Key command: cmd, echo, ACK, cmd, END.
    double ms = TimeMs([&] { return k.Korvane_SendSimpleCmd(port, CMD_KEY_F1); }, 10, &ok);
    Line("key command (F1)", ms, 5, ok);

    Bytes data(256);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i);
    fake.SetReply(CMD_READ_INTE2, data);
    ms = TimeMs(
        [&] {
            if (!k.pComPort->Open(port, wxT("115200,n,8,1"), k.lComTimeOut)) return false;
            bool r = k.Korvane_ReadData(CMD_READ_INTE2, 256);
            k.pComPort->Close();
            return r;
        },
        10, &ok);
    Line("Korvane_ReadData 256 bytes", ms, 4 + 257, ok);
    std::printf("(timeout %li ms: every receive ends %li ms after its last byte)\n",
                k.lComTimeOut, k.lComTimeOut / 2);
    return 0;
}
