// Start-up of the program: the time from the start of a fresh process to the
// main window shown, the part of it the value-list loads take, and the peak
// memory. Each run is a new process (this program started again with
// --startup-child), so the toolkit starts cold as the program does.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <gtk/gtk.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/timer.h>
#include <clocale>

#include "Bench.h"
#include "Korvane-ControlFrm.h"
#include "ValueLists.h"
#include "platform/Reporter.h"

extern char** environ;

namespace {
const char kSpawnVariable[] = "KORVANE_BENCH_SPAWN_NS";

long long MonotonicNs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// What one child run measured.
struct StartUpRun {
    double shownMs = 0, builtMs = 0, listsMs = 0, peakMiB = 0;
    long entries = 0;
    bool ok = false;
};

// Messages of the window go to stderr; a dialog would stop the run.
class PrintingReporter : public Reporter {
public:
    int Message(const wxString& text, const wxString& caption, long) override {
        std::fprintf(stderr, "%s: %s\n", static_cast<const char*>(caption.utf8_str()),
                     static_cast<const char*>(text.utf8_str()));
        return 0;
    }
};

class StartUpApp : public wxApp {
public:
    bool OnInit() override {
        std::setlocale(LC_NUMERIC, "C"); // as the program does
        static PrintingReporter reporter;
        SetReporter(&reporter);
        const long long entered = MonotonicNs();
        frame = new Korvane_ControlFrm(nullptr, 1, wxT("Korvane-Control"), wxDefaultPosition, wxDefaultSize,
                                       KORVANE_FRAME_STYLE);
        builtMs = (MonotonicNs() - entered) / 1e6;
        SetTopWindow(frame);
        frame->Show(true);
        watch.Bind(wxEVT_TIMER, &StartUpApp::OnWatch, this);
        watch.Start(1);
        return true;
    }

private:
    // The window counts as shown once the toolkit has mapped it.
    void OnWatch(wxTimerEvent&) {
        if (!gtk_widget_get_mapped(GTK_WIDGET(frame->GetHandle()))) return;
        watch.Stop();
        const char* spawned = std::getenv(kSpawnVariable);
        const double shownMs = spawned ? (MonotonicNs() - std::atoll(spawned)) / 1e6 : 0;
        rusage usage;
        getrusage(RUSAGE_SELF, &usage);

        // The list loads again on a second window laid out with its records,
        // timed on their own.
        Korvane_ControlFrm::BuildOptions options;
        options.bStartUp = false;
        Korvane_ControlFrm* second = new Korvane_ControlFrm(nullptr, 1, wxT("Korvane-Control"), wxDefaultPosition,
                                                            wxDefaultSize, KORVANE_FRAME_STYLE, options);
        second->CreateObjectLists();
        const auto t0 = std::chrono::steady_clock::now();
        second->CreateValueLists();
        const auto t1 = std::chrono::steady_clock::now();
        long entries = second->WxComboBoxStatusSignaleCommandChoice->GetCount();
        for (const valuelists::StartUpLoad& load : valuelists::StartUpLoads(*second)) entries += load.box->GetCount();
        std::printf("%.3f %.3f %.3f %.3f %ld\n", shownMs, builtMs,
                    std::chrono::duration<double, std::milli>(t1 - t0).count(), usage.ru_maxrss / 1024.0, entries);
        std::fflush(stdout);
        second->Destroy();
        frame->Destroy();
        ExitMainLoop();
    }

    Korvane_ControlFrm* frame = nullptr;
    double builtMs = 0; // the window's constructor alone
    wxTimer watch;
};

wxAppConsole* CreateStartUpApp() { return new StartUpApp; }

// Starts this program as a child, reads its line.
StartUpRun RunChild(const std::string& home) {
    StartUpRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "HOME=", 5) != 0 && std::strncmp(*e, kSpawnVariable, std::strlen(kSpawnVariable)) != 0)
            env.push_back(*e);
    env.push_back("HOME=" + home); // no settings file of the user's is read
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char self[] = "/proc/self/exe", flag[] = "--startup-child";
    char* argv[] = {self, flag, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string spawnedAt = std::string(kSpawnVariable) + "=" + std::to_string(MonotonicNs());
    envp.insert(envp.end() - 1, spawnedAt.data());
    pid_t child = 0;
    const int rc = posix_spawn(&child, self, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return run;
    }
    std::string line;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) line.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
             std::sscanf(line.c_str(), "%lf %lf %lf %lf %ld", &run.shownMs, &run.builtMs, &run.listsMs, &run.peakMiB,
                         &run.entries) == 5;
    return run;
}
} // namespace

// The child run: the program's start-up as a GUI application.
int RunStartUpChild(int argc, char** argv) {
    wxApp::SetInitializerFunction(CreateStartUpApp);
    return wxEntry(argc, argv);
}

KORVANE_BENCH(StartUpBench, 40) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        BenchPlainRow("start-up to main window shown", "-", "needs a display: run under xvfb-run -a", false);
        return;
    }
    char home[] = "/tmp/korvane-bench-XXXXXX";
    if (!mkdtemp(home)) return;
    std::vector<StartUpRun> runs;
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        runs.push_back(RunChild(home));
        ok = ok && runs.back().ok;
    }
    wxFileName::Rmdir(wxString::FromUTF8(home), wxPATH_RMDIR_RECURSIVE);
    // The middle run by time to the shown window.
    std::sort(runs.begin(), runs.end(), [](const StartUpRun& a, const StartUpRun& b) { return a.shownMs < b.shownMs; });
    const StartUpRun& r = runs[1];
    char value[64], note[160];
    std::snprintf(value, sizeof value, "%.2f ms", r.shownMs);
    std::snprintf(note, sizeof note, "middle of 3 fresh processes; constructor %.2f ms, value lists %.2f ms (%ld entries)",
                  r.builtMs, r.listsMs, r.entries);
    BenchPlainRow("start-up to main window shown", value, note, ok);
    std::snprintf(value, sizeof value, "%.1f MiB", r.peakMiB);
    BenchPlainRow("peak memory at the shown window", value, "resident set of the start-up process", ok);
}
