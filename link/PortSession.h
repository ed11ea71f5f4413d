// One port session per controller command: it opens the port for the
// command, closes it on every path, and shows the command's failure messages
// only once the port is closed, so no message box ever stands over an open
// port. Every command of the protocol object runs inside one.
#pragma once
#include <vector>
#include <wx/string.h>

class Korvane_Interface;

class PortSession {
public:
    // Opens `port` with the protocol's mode and the object's timeout. A port
    // found open fails at once: with one thread and every command closing its
    // port, waiting for it would wait for ever.
    PortSession(Korvane_Interface& k, const wxString& port);
    // Closes the port, then shows the queued messages in order.
    ~PortSession();
    PortSession(const PortSession&) = delete;
    PortSession& operator=(const PortSession&) = delete;

    bool IsOpen() const { return opened_; }
    // Queues a message for the close.
    void Fail(const wxString& text, const wxString& caption, long style);
    // Queues the error of a command whose bytes did not go through.
    void FailTransfer(const wxString& caption);

private:
    struct Message {
        wxString text, caption;
        long style;
    };
    Korvane_Interface& k_;
    PortSession* outer_;
    bool opened_;
    std::vector<Message> messages_;
};

// A failure of a framing step or byte mover, wherever it runs: inside a
// session it waits for the close; outside one the port is closed first.
void ReportFailure(Korvane_Interface& k, const wxString& text, const wxString& caption,
                   long style);
