// Counts what the toolkit logs while it is the active log target: in the
// program each logged error would become a box beside its own message.
#pragma once
#include <wx/log.h>

class CountingLog : public wxLog {
public:
    int count = 0;
    wxString last;
protected:
    void DoLogRecord(wxLogLevel, const wxString& msg, const wxLogRecordInfo&) override {
        ++count;
        last = msg;
    }
};

// Makes a CountingLog the active target for its lifetime.
class LogCounter {
public:
    LogCounter() : old_(wxLog::SetActiveTarget(&log_)) {}
    ~LogCounter() { wxLog::SetActiveTarget(old_); }
    LogCounter(const LogCounter&) = delete;
    LogCounter& operator=(const LogCounter&) = delete;
    // What was logged since the start, flushed first.
    int Count() {
        wxLog::FlushActive();
        return log_.count;
    }
    wxString Last() const { return log_.last; }
private:
    CountingLog log_;
    wxLog* old_;
};
