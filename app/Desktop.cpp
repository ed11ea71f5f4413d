// The real desktop behind platform/Desktop.h (the bell and the browser need
// the GUI library, so it lives with the window).
#include "platform/Desktop.h"

#include <wx/utils.h>
#include <sys/stat.h>

namespace {
Desktop gRealDesktop;
Desktop* gDesktop = nullptr;

wxChar** ArgVector(const std::vector<wxString>& argv, std::vector<wxChar*>& store) {
    store.clear();
    for (const wxString& a : argv) store.push_back(const_cast<wxChar*>(a.wc_str()));
    store.push_back(nullptr);
    return store.data();
}
} // namespace

std::vector<SerialPortEntry> Desktop::SerialPorts() {
    std::vector<SerialPortEntry> ports;
    for (int n = 0; n <= 99; ++n) {
        wxString path = wxString::Format(wxT("/dev/ttyUSB%d"), n);
        struct stat st;
        if (::stat(path.fn_str(), &st) == 0 && S_ISCHR(st.st_mode))
            ports.push_back({wxString::Format(wxT("\\Device\\VCP%d"), n), path});
    }
    return ports;
}

long Desktop::RunAndWait(const std::vector<wxString>& argv) {
    if (argv.empty()) return -1;
    std::vector<wxChar*> store;
    return wxExecute(ArgVector(argv, store), wxEXEC_SYNC);
}

bool Desktop::Start(const std::vector<wxString>& argv) {
    if (argv.empty()) return false;
    std::vector<wxChar*> store;
    return wxExecute(ArgVector(argv, store), wxEXEC_ASYNC) > 0;
}

void Desktop::Sleep(long ms) { wxMilliSleep(ms > 0 ? static_cast<unsigned long>(ms) : 0); }
void Desktop::Bell() { wxBell(); }
bool Desktop::OpenUrl(const wxString& url) { return wxLaunchDefaultBrowser(url); }

void SetDesktop(Desktop* d) { gDesktop = d; }
Desktop& GetDesktop() { return gDesktop ? *gDesktop : gRealDesktop; }
