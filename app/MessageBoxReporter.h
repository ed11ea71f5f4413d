// Shows the link library's messages as message boxes.
#pragma once
#include "platform/Reporter.h"

class MessageBoxReporter : public Reporter {
public:
    int Message(const wxString& text, const wxString& caption, long style) override;
};
