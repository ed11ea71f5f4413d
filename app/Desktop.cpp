// The real desktop behind platform/Desktop.h (the bell and the browser need
// the GUI library, so it lives with the window).
#include "platform/Desktop.h"

#include <wx/process.h>
#include <wx/utils.h>
#include <memory>
#include <sys/stat.h>

namespace {
// When no desktop has been set through SetDesktop, gDesktop stays null and GetDesktop hands out
// this real one.
Desktop gRealDesktop;
Desktop* gDesktop = nullptr;

// Returns store.data(): each string of argv, then a closing null, as wxExecute wants it; store is
// filled anew on each call and must outlive the returned array's use.
wxChar** ArgVector(const std::vector<wxString>& argv, std::vector<wxChar*>& store) {
    store.clear();
    for (const wxString& a : argv) store.push_back(const_cast<wxChar*>(a.wc_str()));
    store.push_back(nullptr);
    return store.data();
}
} // namespace

// Probes ttyUSB0 to ttyUSB99 under devDir and keeps only existing character devices, in rising
// order; for example /dev/ttyUSB3 becomes the pair "\Device\VCP3" and "/dev/ttyUSB3"; with none
// found the list is empty.
std::vector<SerialPortEntry> ListUsbSerialPorts(const wxString& devDir) {
    std::vector<SerialPortEntry> ports;
    for (int n = 0; n <= 99; ++n) {
        wxString path = devDir + wxString::Format(wxT("/ttyUSB%d"), n);
        struct stat st;
        if (::stat(path.fn_str(), &st) == 0 && S_ISCHR(st.st_mode))
            ports.push_back({wxString::Format(wxT("\\Device\\VCP%d"), n), path});
    }
    return ports;
}

std::vector<SerialPortEntry> Desktop::SerialPorts() { return ListUsbSerialPorts(wxT("/dev")); }

// An empty argv runs nothing and gives -1; otherwise the result of the synchronous wxExecute.
long Desktop::RunAndWait(const std::vector<wxString>& argv) {
    if (argv.empty()) return -1;
    std::vector<wxChar*> store;
    return wxExecute(ArgVector(argv, store), wxEXEC_SYNC);
}

long Desktop::RunAndWaitQuiet(const std::vector<wxString>& argv) {
    if (argv.empty()) return -1;
    std::vector<wxChar*> store;
    // Redirected output is drained while we wait, so the child never blocks on a full pipe.
    std::unique_ptr<wxProcess> process(new wxProcess());
    process->Redirect();
    return wxExecute(ArgVector(argv, store), wxEXEC_SYNC, process.get());
}

// True only when wxExecute reports a positive process id.
bool Desktop::Start(const std::vector<wxString>& argv) {
    if (argv.empty()) return false;
    std::vector<wxChar*> store;
    return wxExecute(ArgVector(argv, store), wxEXEC_ASYNC) > 0;
}

// A negative or zero delay sleeps for 0 ms.
void Desktop::Sleep(long ms) { wxMilliSleep(ms > 0 ? static_cast<unsigned long>(ms) : 0); }
void Desktop::Bell() { wxBell(); }
bool Desktop::OpenUrl(const wxString& url) { return wxLaunchDefaultBrowser(url); }

void SetDesktop(Desktop* d) { gDesktop = d; }
// The set desktop wins over the real one.
Desktop& GetDesktop() { return gDesktop ? *gDesktop : gRealDesktop; }
