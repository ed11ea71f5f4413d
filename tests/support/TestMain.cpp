// main() of the link tests: wxBase up, and any wx assert fails the test
// instead of popping a dialog or aborting.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/string.h>
#include <wx/debug.h>
#include <clocale>

namespace {
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "wx assert: " << cond.utf8_str() << " in " << func.utf8_str() << ": " << msg.utf8_str();
}
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer init;
    if (!init.IsOk()) return 2;
    wxSetAssertHandler(FailOnAssert);
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
