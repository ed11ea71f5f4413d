// What the poll and port tests set around the window: a home folder of their
// own, a program folder with a blank in its name holding a recording
// "Connect2USBIP.cmd", and the window started with that program folder.
#pragma once
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/string.h>

#include "Korvane-ControlFrm.h"

// A new empty folder under the system's temporary folder, with a trailing separator.
inline wxString NewTempFolder(const char* tag) {
    std::string pattern = std::string("/tmp/korvane-") + tag + "-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const char* made = mkdtemp(buf.data());
    return made ? wxString::FromUTF8(made) + wxT("/") : wxString();
}

inline void RemoveTempFolder(const wxString& dir) {
    if (!dir.empty()) wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
}

// HOME := a new empty folder, so the window finds no settings file.
inline wxString UseEmptyHome() {
    const wxString home = NewTempFolder("home");
    setenv("HOME", home.utf8_str(), 1);
    return home;
}

struct ScriptFolder {
    wxString dir;      // the program folder, trailing separator included
    wxString script;   // dir + "Connect2USBIP.cmd"
    wxString calls;    // one line per run: the argument count, then each argument in <>

    wxString parent;

    explicit ScriptFolder(const wxString& parentDir) : parent(parentDir) {
        dir = parent + wxT("prog dir/");
        wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        script = dir + wxT("Connect2USBIP.cmd");
        calls = dir + wxT("calls.txt");
        Install();
    }
    void Install() const {
        std::ofstream out(script.fn_str());
        out << "n=$#\nfor a in \"$@\"; do n=\"$n <$a>\"; done\n"
            << "echo \"$n\" >> \"$(dirname \"$0\")/calls.txt\"\n"
            << "echo noise; echo more noise >&2\n";
    }
    ~ScriptFolder() { RemoveTempFolder(parent); }
    void Remove() const { wxRemoveFile(script); }
    std::vector<std::string> Calls() const {
        std::vector<std::string> lines;
        std::ifstream in(calls.fn_str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    void ClearCalls() const {
        if (wxFileExists(calls)) wxRemoveFile(calls);
    }
};

// The started window, not shown, with `appDir` as its program folder.
inline Korvane_ControlFrm* NewPollFrame(const wxString& appDir) {
    Korvane_ControlFrm::BuildOptions options;
    options.sAppDir = appDir;
    return new Korvane_ControlFrm(nullptr, 1, wxT("Korvane-Control"), wxDefaultPosition, wxDefaultSize,
                                  KORVANE_FRAME_STYLE, options);
}
