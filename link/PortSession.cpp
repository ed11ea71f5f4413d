/*
 * Lets each command run inside a port session that links itself as the interface's current session
 * and remembers the one it replaced. The destructor closes the port, puts that outer session back,
 * and only then shows the queued messages. ReportFailure sends a failure to the current session's
 * queue, or closes the port and shows it at once when there is none.
 */
#include "PortSession.h"

#include "Korvane-Interface.h"
#include "platform/Reporter.h"

PortSession::PortSession(Korvane_Interface& k, const wxString& port)
    : k_(k), outer_(k.pSession), opened_(false) {
    k_.pSession = this;
    // The short-circuit skips Open when the port is already open, so that case leaves opened_
    // false.
    opened_ = !k_.pComPort->IsOpen() &&
              k_.pComPort->Open(port, wxT(KORVANE_PORT_MODE), k_.lComTimeOut);
}

PortSession::~PortSession() {
    k_.pComPort->Close();
    k_.pSession = outer_;
    // A box may run an event loop that starts the next command: hand the
    // messages over before showing them.
    std::vector<Message> shown;
    shown.swap(messages_);
    for (const Message& m : shown) ReportMessage(m.text, m.caption, m.style);
}

void PortSession::Fail(const wxString& text, const wxString& caption, long style) {
    messages_.push_back(Message{text, caption, style});
}

void PortSession::FailTransfer(const wxString& caption) {
    Fail(wxString(L"Fehler in der Übertragung zum Korvane.."), caption, MSG_STYLE_ERROR);
}

void ReportFailure(Korvane_Interface& k, const wxString& text, const wxString& caption,
                   long style) {
    if (k.pSession) {
        k.pSession->Fail(text, caption, style);
        return;
    }
    k.pComPort->Close();
    ReportMessage(text, caption, style);
}
