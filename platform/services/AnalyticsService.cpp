/*
 * Records analytics events in memory and appends them as JSON lines to a file, while dependency
 * checks run on their own threads. Both kinds of event pass through record(), which writes and
 * stores them under one lock. The helpers that touch the stream return an error text instead of
 * reporting it, and the callers pass it to report() after unlocking. The worker list has a
 * separate mutex, which is never held together with the state mutex.
 */
#include "platform/services/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <utility>

namespace fen {

std::string_view progressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    // Reached only by a value that is none of the three enumerators; it is then named like Start.
    return "start";
}

std::optional<ProgressionStatus> progressionStatusFromName(std::string_view name) {
    for (ProgressionStatus status : {ProgressionStatus::Start, ProgressionStatus::Complete, ProgressionStatus::Fail}) {
        // Comparing with the forward mapping keeps one spelling for both directions; the match is
        // exact and case-sensitive.
        if (progressionStatusName(status) == name) return status;
    }
    return std::nullopt;
}

AnalyticsService::~AnalyticsService() {
    // Joining comes first because a check's callback may still log events, which the flush then
    // writes out. Destroying a thread that is still joinable would also end the program.
    waitForPendingChecks();
    flush();
}

void AnalyticsService::setErrorSink(ErrorSink sink) {
    std::lock_guard lock(mutex);
    errorSink = std::move(sink);
}

void AnalyticsService::setOutputFile(const std::filesystem::path& path) {
    // Both messages are kept until the lock is released, because report() takes the same
    // non-recursive mutex and would deadlock inside the block.
    std::string previousError;
    std::string openError;
    {
        std::lock_guard lock(mutex);
        if (output.is_open()) {
            // Must run before outputPath and outputFailed change: the message names the old file,
            // and a failure already reported for it stays silent.
            previousError = checkStream();
            output.close();
        }
        outputPath = path;
        outputFailed = false;
        output.clear();
        // Append mode keeps the lines of earlier runs, and binary mode keeps '\n' from being
        // translated on Windows.
        output.open(path, std::ios::out | std::ios::app | std::ios::binary);
        if (!output.is_open()) {
            outputFailed = true;
            openError = "Analytics: cannot open " + path.string() + " for appending";
        }
    }
    report(previousError);
    report(openError);
}

void AnalyticsService::flush() {
    std::string error;
    {
        std::lock_guard lock(mutex);
        if (output.is_open()) error = checkStream();
    }
    report(error);
}

void AnalyticsService::initializeProgression() {}

void AnalyticsService::progressionEvent(ProgressionStatus status, std::string text) {
    record({status, std::move(text)});
}

void AnalyticsService::logEvent(std::string name) { record({std::nullopt, std::move(name)}); }

void AnalyticsService::checkAndFixDependenciesAsync(std::function<void(int status)> onDone) {
    int status = 0;
    {
        // The status is copied now, so a later setDependencyStatus does not affect this check. The
        // lock ends before workersMutex is taken.
        std::lock_guard lock(mutex);
        status = dependencyStatus;
    }
    std::lock_guard lock(workersMutex);
    workers.emplace_back([status, onDone = std::move(onDone)] {
        if (onDone) onDone(status);
    });
}

AnalyticsService& AnalyticsService::defaultInstance() { return *this; }

void AnalyticsService::setCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex);
    collecting = enabled;
}

bool AnalyticsService::collectionEnabled() const {
    std::lock_guard lock(mutex);
    return collecting;
}

void AnalyticsService::setDependencyStatus(int status) {
    std::lock_guard lock(mutex);
    dependencyStatus = status;
}

void AnalyticsService::waitForPendingChecks() {
    // Joined outside the lock: a finishing check may start another one.
    for (;;) {
        std::vector<std::thread> finishing;
        {
            std::lock_guard lock(workersMutex);
            // Swapping leaves the shared list empty, so callbacks can add threads to it while
            // these are joined. If check A starts check B, the first pass joins A, the second
            // finds and joins B, and the third finds nothing and returns.
            finishing.swap(workers);
        }
        if (finishing.empty()) return;
        for (std::thread& worker : finishing) worker.join();
    }
}

int AnalyticsService::count(std::string_view text) const {
    std::lock_guard lock(mutex);
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const Event& event) { return event.text == text; }));
}

int AnalyticsService::progressionCount(ProgressionStatus status, std::string_view text) const {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& event) {
        // An empty status never equals a given one, so named events with the same text are not
        // counted.
        return event.status == status && event.text == text;
    }));
}

void AnalyticsService::clearRecords() {
    std::lock_guard lock(mutex);
    events.clear();
}

void AnalyticsService::reset() {
    // Running checks are not waited for and keep the status they copied; their callbacks can still
    // add events or change the collection switch after this.
    std::lock_guard lock(mutex);
    events.clear();
    dependencyStatus = 0;
    collecting = true;
}

void AnalyticsService::record(Event event) {
    std::string error;
    {
        std::lock_guard lock(mutex);
        // The line is written before the event is moved into the list, since the move empties its
        // text. One lock around both keeps file order and record order the same.
        error = writeLine(event);
        events.push_back(std::move(event));
    }
    report(error);
}

std::string AnalyticsService::writeLine(const Event& event) {
    // After a failure no further writes are tried until setOutputFile clears the flag; the caller
    // still stores the event.
    if (!output.is_open() || outputFailed) return {};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The ordered type keeps insertion order, so a line reads t, kind, status, text.
    nlohmann::ordered_json line;
    line["t"] = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    line["kind"] = event.status ? "progression" : "event";
    if (event.status) line["status"] = std::string(progressionStatusName(*event.status));
    line["text"] = event.text;
    // Text that is not valid UTF-8 is written with replacement characters rather than throwing.
    output << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Output is buffered, so success here does not prove the data reached the disk; a later write
    // or checkStream may find the failure.
    if (output) return {};
    outputFailed = true;
    return "Analytics: cannot write events to " + outputPath.string();
}

std::string AnalyticsService::checkStream() {
    output.flush();
    // A failure that was already reported yields no second message.
    if (output || outputFailed) return {};
    outputFailed = true;
    return "Analytics: cannot write events to " + outputPath.string();
}

void AnalyticsService::report(const std::string& line) const {
    if (line.empty()) return;
    ErrorSink sink;
    {
        // The sink is copied under the lock and called without it, so it may call back into the
        // service, even to replace itself.
        std::lock_guard lock(mutex);
        sink = errorSink;
    }
    if (sink) sink(line);
}

}  // namespace fen
