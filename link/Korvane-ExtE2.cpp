// Measurement log: read-out with its report, and reset.
#include <vector>
#include <wx/datetime.h>

#include "Korvane-E2Names.h"
#include "Korvane-Interface.h"
#include "LogReport.h"
#include "PortSession.h"
#include "platform/Cp1252.h"
#include "platform/Reporter.h"
#include "platform/TimeSource.h"

namespace {
const long kAppIdentChars = 12;
const long kOpFittedBit = 0x20; // of E2_OP_CONFIG: optional sensor fitted

// The ident as the report shows it: one cp1252 character per image value,
// trimmed at both ends.
wxString IdentText(const long* values) {
    wxString s;
    for (long i = 0; i < kAppIdentChars; ++i)
        s << cp1252::ToUnicode(static_cast<unsigned char>(values[E2_APPIDENT + i] & 0xFF));
    s.Trim(true).Trim(false);
    return s;
}

LogReportInputs ReportInputs(const Korvane_Interface& k, const wxDateTime& now) {
    LogReportInputs in;
    in.iDay = now.GetDay();
    in.iMonth = static_cast<int>(now.GetMonth()) + 1;
    in.iYear = now.GetYear();
    in.iHour = now.GetHour();
    in.iMinute = now.GetMinute();
    in.iSecond = now.GetSecond();
    in.sIdent = IdentText(k.lE2Values);
    in.bOptionFitted = (k.lE2Values[E2_OP_CONFIG] & kOpFittedBit) != 0;
    in.lRunHours = k.lE2Values[E2_SYSRUNHOURS];
    in.lRtcOffset = k.lE2Values[E2_RTC_TIME_OFFS];
    in.ucHwConfig = k.ucHwConfig;
    in.ucFwBuild = k.ucFwBuild;
    in.lCpuDevId = k.lCpuDevId;
    in.lLogMaxAnz = k.lLogMaxAnz;
    return in;
}
}

wxString Korvane_Interface::Korvane_ReadExtE2(wxString port, bool raw) {
    bLogReadOk = false;
    wxDateTime::SetCountry(wxDateTime::Germany);
    const LogReportInputs in = ReportInputs(*this, NowLocal());

    // Only bytes of this reply are kept; nothing of an older one can leak in.
    std::vector<unsigned char> bytes;
    wxString dump;
    {
        PortSession session(*this, port);
        if (session.IsOpen() && Korvane_ReadData(CMD_READ_EXTE2, 0)) {
            if (raw) dump = DumpBuffer(pComPort->ucReadBuffer);
            const unsigned char* data =
                reinterpret_cast<const unsigned char*>(pComPort->ucReadBuffer);
            bytes.assign(data, data + pComPort->lReadAnz);
        }
    }

    // The raw form lists no records: only the count is taken.
    const long len = static_cast<long>(bytes.size());
    const LogReply log = raw ? LogReply{InspectLogReply(bytes.data(), len), {}, {}}
                             : DecodeLogReply(bytes.data(), len, in.bOptionFitted, in.iYear);
    if (log.layout.bComplete) {
        lLogAnz = log.layout.lCount;
        bLogReadOk = true;
    }
    if (raw) return BuildLogRawReport(in, dump);
    return BuildLogReport(in, log);
}

bool Korvane_Interface::Korvane_ResetExtE2(long which, wxString port) {
    PortSession session(*this, port);
    const bool ok = session.IsOpen() && Korvane_SendCmd(CMD_RESET_EXTE2) &&
                    SendStep(which & 0xFF) && Korvane_ReadOneByte() == END_BYTE;
    if (!ok) session.FailTransfer(wxT("ResetExtE2"));
    return ok;
}
