// A desktop for window tests: the port list is what the test says, every
// script run and sleep is recorded (scripts still run, through the real
// desktop, unless the test stops them), and it installs itself for its life.
#pragma once
#include <functional>
#include <vector>
#include <wx/string.h>

#include "platform/Desktop.h"

class RecordingDesktop : public Desktop {
public:
    struct Run {
        std::vector<wxString> argv;
        bool quiet; // output thrown away
    };

    RecordingDesktop() { SetDesktop(this); }
    ~RecordingDesktop() override { SetDesktop(nullptr); }

    std::vector<SerialPortEntry> SerialPorts() override {
        ++portListReads;
        return ports;
    }
    long RunAndWait(const std::vector<wxString>& argv) override { return Record(argv, false); }
    long RunAndWaitQuiet(const std::vector<wxString>& argv) override { return Record(argv, true); }
    bool Start(const std::vector<wxString>& argv) override {
        started.push_back(argv);
        return true;
    }
    void Sleep(long ms) override { sleeps.push_back(ms); }
    void Bell() override { ++bells; }
    bool OpenUrl(const wxString& url) override {
        urls.push_back(url);
        return true;
    }

    // A port list of one USB adapter at `path`.
    void OnePort(const wxString& path) { ports = {{wxT("\\Device\\VCP0"), path}}; }
    void Reset() {
        runs.clear();
        started.clear();
        sleeps.clear();
        urls.clear();
        bells = 0;
        portListReads = 0;
    }

    std::vector<SerialPortEntry> ports;
    std::vector<Run> runs;
    std::vector<std::vector<wxString>> started;
    std::vector<long> sleeps;
    std::vector<wxString> urls;
    int bells = 0;
    int portListReads = 0;
    bool runScripts = true;
    std::function<void()> duringRun; // runs while the script is "running"

private:
    long Record(const std::vector<wxString>& argv, bool quiet) {
        runs.push_back({argv, quiet});
        if (duringRun) duringRun();
        if (!runScripts) return 0;
        return quiet ? Desktop::RunAndWaitQuiet(argv) : Desktop::RunAndWait(argv);
    }
};
