/*
 * Keeps a list of the links the game asks to open and, when launching is on, hands the web links
 * to the desktop in a child process. open() records first, so count() and urls() also cover
 * refused links, then checks the link, then launches. It returns nothing: a refusal or a failed
 * start shows only as a line through the sink.
 */
#include "platform/services/StoreLinks.h"

#include <spawn.h>
#include <sys/wait.h>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

extern char** environ;

namespace fen {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// A refused link goes into a log line; control characters are masked so it stays one line.
std::string printable(std::string_view url) {
    std::string shown(url);
    for (char& c : shown) {
        if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
    }
    return shown;
}

}  // namespace

void StoreLinks::setErrorSink(ErrorSink sink) { errorSink = std::move(sink); }

void StoreLinks::setLaunchEnabled(bool enabled) { launching = enabled; }

bool StoreLinks::launchEnabled() const { return launching; }

void StoreLinks::open(const std::string& url) {
    opened.push_back(url);
    // The check comes before the launch switch, so a bad link is reported even when nothing would
    // be launched.
    if (!isWebLink(url)) {
        report("Store link refused, only http and https links are opened: " + printable(url));
        return;
    }
    if (launching) launch(url);
}

int StoreLinks::count() const { return static_cast<int>(opened.size()); }

const std::vector<std::string>& StoreLinks::urls() const { return opened; }

void StoreLinks::clearRecords() { opened.clear(); }

void StoreLinks::reset() {
    clearRecords();
    launching = false;
}

bool StoreLinks::isWebLink(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (startsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') return false;
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ' || std::iscntrl(byte)) return false;
    }
    return true;
}

void StoreLinks::launch(const std::string& url) {
    // argv takes pointers to writable characters, hence the local copies of both strings.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The browser that the opener starts must not inherit the game's open files.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of setting errno.
    if (error != 0) {
        report("Store link not opened, cannot start xdg-open: " + std::string(std::strerror(error)));
        return;
    }
    // The waiter holds only the pid, so it may outlive this object.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait; without the retry the ended child would stay a zombie.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
}

void StoreLinks::report(std::string line) const {
    if (errorSink) errorSink(std::move(line));
}

}  // namespace fen
