// Records every message the link would show, and installs itself for its life.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include <wx/string.h>

#include "platform/Reporter.h"

struct RecordedMessage {
    wxString text;
    wxString caption;
    long style;
};

class RecordingReporter : public Reporter {
public:
    RecordingReporter() { SetReporter(this); }
    ~RecordingReporter() override { SetReporter(nullptr); }
    int Message(const wxString& text, const wxString& caption, long style) override {
        messages.push_back({text, caption, style});
        if (onMessage) onMessage();
        return 0;
    }
    std::vector<RecordedMessage> messages;
    std::function<void()> onMessage; // runs while the "box" is up
};

// Lets gtest print wxStrings.
inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_str() << '"'; }
