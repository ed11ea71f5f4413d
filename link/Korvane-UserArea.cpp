// The user area: 768 bytes of controller memory holding one text, stored as
// four length digits and the text in cp1252.
#include "Korvane-Interface.h"

#include <string>

#include "platform/Cp1252.h"
#include "platform/Reporter.h"
#include "FirmwareGate.h"
#include "PortSession.h"

namespace {
const long kBlockSize = 256;
const long kMaxText = 764; // 768 bytes less the four digits
const long kMaxBlocks = 3;

bool HasUserArea(unsigned char hwConfig) { return (hwConfig & 0x01) != 0; }

// The stored length: leading blanks, then decimal digits; none gives 0.
long ParseLength(const unsigned char* d, size_t n) {
    size_t i = 0;
    while (i < n && d[i] == ' ') ++i;
    long v = 0;
    for (; i < n && d[i] >= '0' && d[i] <= '9'; ++i) v = v * 10 + (d[i] - '0');
    return v;
}

// (page, offset, length); a length of 256 goes out as 0. The device echoes
// each byte, and the echoes are taken but not compared.
void SendBlockHeader(Korvane_Interface& k, long page, long offset, long n) {
    const long header[3] = {page, offset, n & 0xFF};
    for (long h : header) {
        k.pComPort->Write(h);
        k.Korvane_ReadOneByte();
    }
}
}

bool Korvane_Interface::Korvane_WriteUserArea(wxString port, wxString text) {
    if (!HasUserArea(ucHwConfig)) return false;
    const wxString caption = wxT("Write-UserData");

    PortSession session(*this, port);
    bool ok = session.IsOpen() && FirmwareGatePasses(session, fFirmwareVersion, caption);
    if (ok) {
        // Lengths count bytes on the wire; cp1252 holds one character per byte.
        const std::string bytes = cp1252::Encode(text);
        const long len = static_cast<long>(bytes.size());
        if (len < 1 || len > kMaxText) {
            if (len > kMaxText) {
                session.Fail(wxString(L"Die Namen sind zu lang für den Speicher des Korvane.."),
                             caption, MSG_STYLE_EXCLAMATION);
            }
            return false; // nothing stored
        }
        const std::string stored =
            std::string(wxString::Format(wxT("%04li"), len).ToAscii()) + bytes;
        const long total = static_cast<long>(stored.size());
        for (long k = 1, at = 0; ok && k <= kMaxBlocks && at < total; ++k) {
            const long n = total - at < kBlockSize ? total - at : kBlockSize;
            // A block that could not even start is not written: stop there.
            ok = Korvane_SendCmd(CMD_WRITE_USERAREA);
            if (!ok) break;
            SendBlockHeader(*this, k, 0, n);
            for (long i = 0; ok && i < n; ++i)
                ok = Korvane_SendData(static_cast<unsigned char>(stored[at + i]));
            ok = ok && Korvane_ReadOneByte() == END_BYTE;
            at += n;
        }
    }
    if (!ok) {
        session.Fail(wxString(L"Übertragung der UserDaten ist fehlgeschlagen.."), caption,
                     MSG_STYLE_EXCLAMATION);
    }
    return ok;
}

wxString Korvane_Interface::Korvane_ReadUserArea(wxString port) {
    if (!HasUserArea(ucHwConfig)) return wxString();
    PortSession session(*this, port);
    if (!session.IsOpen()) return wxString();
    if (!Korvane_SendCmd(CMD_READ_USERAREA)) {
        GrowComTimeOut(5);
        session.Fail(wxT("Error: SendCMD"), wxT("Read-UserData"), MSG_STYLE_EXCLAMATION);
        return wxString();
    }
    // Reads exactly n bytes and END_BYTE into out.
    auto takeReply = [this](long n, std::string* out) {
        if (!pComPort->Read(n + 1) || pComPort->lReadAnz != n + 1) return false;
        if (pComPort->ReadByte(pComPort->ucReadBuffer, n) != END_BYTE) return false;
        out->clear();
        for (long i = 0; i < n; ++i)
            out->push_back(static_cast<char>(pComPort->ReadByte(pComPort->ucReadBuffer, i)));
        return true;
    };

    SendBlockHeader(*this, 1, 0, 4);
    std::string digits;
    if (!takeReply(4, &digits)) return wxString();
    const long len =
        ParseLength(reinterpret_cast<const unsigned char*>(digits.data()), digits.size());
    if (len < 1 || len > kMaxText) return wxString();

    std::string text;
    bool complete = true;
    for (long k = 1, at = 0; k <= kMaxBlocks && at < len; ++k) {
        const long n = len - at < kBlockSize ? len - at : kBlockSize;
        at += n;
        std::string block;
        if (Korvane_SendCmd(CMD_READ_USERAREA)) {
            SendBlockHeader(*this, k, 4, n);
            if (takeReply(n, &block)) {
                text += block;
                continue;
            }
        }
        complete = false; // the later blocks are still read, as the device expects
    }
    // A gap would shift every later name onto the wrong socket.
    if (!complete) return wxString();
    return cp1252::Decode(text);
}
