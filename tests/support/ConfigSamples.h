// Helpers of the configuration file tests: a folder of their own, whole
// files as bytes, and images filled with values that fit their parameters.
#pragma once
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "Korvane-Interface.h"

// A folder of its own for each test, removed with everything in it.
class TempDir {
public:
    TempDir() {
        path = wxFileName::CreateTempFileName(wxT("korvane-cfg"));
        wxRemoveFile(path);
        wxFileName::Mkdir(path);
    }
    ~TempDir() { wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    wxString File(const wxString& name) const { return path + wxT("/") + name; }
    wxString path;
};

inline std::string ReadBytes(const wxString& path) {
    std::ifstream in(std::string(path.utf8_str()), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteBytes(const wxString& path, const std::string& bytes) {
    std::ofstream out(std::string(path.utf8_str()), std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Random values within each parameter's bytes; text characters 0..255, or
// only printable ones (0x20..0xFE) when asked.
inline void FillRandom(Korvane_Interface& k, std::mt19937& rng, bool printableText) {
    for (long i = 0; i < k.lE2ParamAnz; ++i) {
        const Korvane_IntE2ParmStru& p = k.pE2Params[i];
        if (p.lType == E2TYPE_TEXT) {
            for (long j = 0; j < p.lByteAnz; ++j)
                p.plValue[j] = static_cast<long>(printableText ? 0x20 + rng() % 0xDF : rng() % 256);
        } else {
            *p.plValue = static_cast<long>(rng() % (1UL << (8 * p.lByteAnz)));
        }
    }
    k.lE2Spare = static_cast<long>(static_cast<int32_t>(rng()));
}

// Document type declarations of entities that expand a small file: "&l9;"
// stands for 10^9 times "ha" (each level ten of the one below).
inline std::string NestedEntities() {
    std::string dtd = "<!ENTITY l0 \"ha\">";
    for (int i = 1; i < 10; ++i) {
        dtd += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j) dtd += "&l" + std::to_string(i - 1) + ";";
        dtd += "\">";
    }
    return dtd;
}
// One entity of 100 KB, and a text that uses it 80 times (8 MB expanded).
inline std::string BigEntity() { return "<!ENTITY big \"" + std::string(100000, 'x') + "\">"; }
inline std::string BigEntityUses() {
    std::string uses;
    for (int i = 0; i < 80; ++i) uses += "&big;";
    return uses;
}
