// Base fixture for command tests against the fake controller: a fresh device
// and protocol object per test, every message recorded, and a check that no
// message box ever shows while the port is still open.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FakeController.h"
#include "Korvane-Interface.h"
#include "RecordingReporter.h"

class CommandTest : public ::testing::Test {
protected:
    FakeController fake;
    RecordingReporter reporter;
    std::unique_ptr<Korvane_Interface> k{new Korvane_Interface()};
    wxString port = wxString::FromUTF8(fake.Path().c_str());

    // Sets the timeout; each echo ends its receive timeout / 2 after it came.
    void Prepare(long timeout) {
        k->lComTimeOut = timeout;
        reporter.onMessage = [this] {
            EXPECT_FALSE(k->pComPort->IsOpen()) << "box over an open port";
        };
    }
    // Exactly these messages, in order, all with this caption and style.
    void ExpectMessages(const std::vector<wxString>& texts, const wxString& caption, long style) {
        ASSERT_EQ(reporter.messages.size(), texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(reporter.messages[i].text, texts[i]);
            EXPECT_EQ(reporter.messages[i].caption, caption);
            EXPECT_EQ(reporter.messages[i].style, style);
        }
    }
};
