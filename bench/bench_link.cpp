// Framing overhead: a key command and a 256-byte reply against the fake controller.
#include <cstdio>

#include "Bench.h"
#include "Korvane-Interface.h"

KORVANE_BENCH(FramingBench) {
    FakeController fake;
    Korvane_Interface k;
    k.lComTimeOut = 50;
    wxString port = wxString::FromUTF8(fake.Path().c_str());
    bool ok;

    // cmd, echo, ACK, cmd, END
    double ms = BenchTimeMs([&] { return k.Korvane_SendSimpleCmd(port, CMD_KEY_F1); }, 10, &ok);
    BenchLine("key command (F1)", ms, 5, ok);

    Bytes data(256);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i);
    fake.SetReply(CMD_READ_INTE2, data);
    ms = BenchTimeMs(
        [&] {
            if (!k.pComPort->Open(port, wxT("115200,n,8,1"), k.lComTimeOut)) return false;
            bool r = k.Korvane_ReadData(CMD_READ_INTE2, 256);
            k.pComPort->Close();
            return r;
        },
        10, &ok);
    BenchLine("Korvane_ReadData, 256 bytes", ms, 4 + 257, ok);
    std::printf("  (timeout %li ms: every receive ends %li ms after its last byte)\n",
                k.lComTimeOut, k.lComTimeOut / 2);
}
