// What the window asks of the desktop besides the serial port: the list of
// USB serial adapters, running scripts, a blocking sleep, the bell and the
// mail program. One object, replaceable so tests can record instead.
#pragma once
#include <wx/string.h>
#include <vector>

struct SerialPortEntry {
    wxString sName; // "\Device\VCP<n>"
    wxString sPath; // "/dev/ttyUSB<n>"
};

class Desktop {
public:
    virtual ~Desktop() {}
    // The USB serial adapters /dev/ttyUSB0 to /dev/ttyUSB99 that exist as
    // character devices, sorted by their number.
    virtual std::vector<SerialPortEntry> SerialPorts();
    // Runs argv[0] with the rest as its arguments, no shell in between, and
    // waits for it while the window's events go on; the exit code, -1 when it
    // could not be started.
    virtual long RunAndWait(const std::vector<wxString>& argv);
    // The same, with what it writes to its standard output and error thrown away.
    virtual long RunAndWaitQuiet(const std::vector<wxString>& argv);
    // Starts it without waiting; false when it could not be started.
    virtual bool Start(const std::vector<wxString>& argv);
    virtual void Sleep(long ms);
    virtual void Bell();
    virtual bool OpenUrl(const wxString& url);
};

// The USB serial adapters devDir/ttyUSB0 to devDir/ttyUSB99 that exist as
// character devices (symlinks followed), sorted by their number; the real
// desktop looks in "/dev".
std::vector<SerialPortEntry> ListUsbSerialPorts(const wxString& devDir);

// Installs d (not owned); nullptr restores the real desktop.
void SetDesktop(Desktop* d);
Desktop& GetDesktop();
