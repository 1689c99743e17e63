#pragma once

#include "platform/services/ErrorSink.h"

#include <string>
#include <string_view>
#include <vector>

namespace fen {

// Opens store pages in the desktop's browser and records every link for the console.
//
// Launching is off by default, so tests and scenarios only record; the desktop runner switches it
// on. A launch starts "xdg-open" with the URL as its single argument, without a shell, and a
// detached waiter reaps it so the game never blocks. Only http and https links are launched:
// anything else is recorded, refused with one error line and never started. Main thread only.
class StoreLinks {
public:
    void setErrorSink(ErrorSink sink);
    void setLaunchEnabled(bool enabled);
    bool launchEnabled() const;

    // Records url, then launches it when launching is on and it is a web link.
    void open(const std::string& url);

    // Links opened (launched, refused or only recorded) since clearRecords().
    int count() const;
    const std::vector<std::string>& urls() const;
    void clearRecords();
    // Forgets the links and switches launching off again; the sink stays.
    void reset();

    // True for an http or https URL with a host part and no spaces or control characters.
    static bool isWebLink(std::string_view url);

private:
    void launch(const std::string& url);
    void report(std::string line) const;

    ErrorSink errorSink;
    bool launching = false;
    std::vector<std::string> opened;
};

}  // namespace fen
