// Reading a configuration document: the program's own file, and the largest
// files the reader takes in the two forms that once took minutes (text over
// many lines, one long attribute).
#include <cstdio>
#include <string>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>

#include "Bench.h"
#include "ConfigFormat.h"
#include "Korvane-Interface.h"

namespace {
std::string Ms(double ms) {
    char t[64];
    std::snprintf(t, sizeof t, "%.1f ms", ms);
    return t;
}
} // namespace

KORVANE_BENCH(ConfigLoadBench, 60) {
    Korvane_Interface k;
    wxXmlDocument saved;
    wxXmlNode* root = configfile::NewDocument(saved, configfile::ConfigRootName());
    for (long i = 0; i < k.lE2ParamAnz; ++i) root->AddChild(configfile::CreateParamNode(k.pE2Params[i]));
    const std::string own = configfile::Serialize(saved);
    // head is the saved document through the end of the line that opens the root element, so every
    // padding line lands inside the root before tail closes it.
    const std::string head = own.substr(0, own.find('\n', own.find("<Korvane ")) + 1);
    const std::string tail = "</Korvane>\n";
    // room is what the padding may fill, so head, padding and tail together come to exactly
    // kLargestDocument in both padded forms.
    const size_t room = configfile::kLargestDocument - head.size() - tail.size();
    // Two-byte lines are added while another still fits, so an odd room leaves one byte unfilled.
    std::string lines;
    while (lines.size() + 2 <= room) lines += "x\n";
    const std::string open = "<Pad Text=\"", close = "\"/>";
    const struct {
        const char* what;
        std::string xml;
    } files[] = {
        {"config load: own file", own},
        {"config load: 1 MB of text lines", head + lines + tail},
        {"config load: one 1 MB attribute",
         head + open + std::string(room - open.size() - close.size(), 'y') + close + tail},
    };
    // One temporary file is rewritten for each document and removed after the last.
    const wxString file = wxFileName::CreateTempFileName(wxT("korvane-bench"));
    for (const auto& f : files) {
        // A document that cannot be written is skipped and gets no row.
        if (!configfile::WriteFileAtomic(file, f.xml)) continue;
        const BenchTiming t = BenchTime(
            [&] {
                wxXmlDocument doc;
                return configfile::LoadDocument(doc, file);
            },
            5);
        // The note gives the size in whole KB, truncated by integer division.
        BenchPlainRow(f.what, Ms(t.ms), std::to_string(f.xml.size() / 1024) + " KB", t.ok);
    }
    wxRemoveFile(file);
}
