#pragma once

#include "platform/services/ErrorSink.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace fen {

enum class ProgressionStatus { Start, Complete, Fail };

// "start", "complete", "fail": the names in the event file and in the console.
std::string_view progressionStatusName(ProgressionStatus status);
std::optional<ProgressionStatus> progressionStatusFromName(std::string_view name);

// The game's two analytics services in one: progression events (start, complete, fail + text) and
// named events. Each event is recorded for the console and appended as one JSON object per line to
// the output file (the data folder's analytics.jsonl):
//   {"t": <unix ms>, "kind": "progression"|"event", "status": "start"|"complete"|"fail", "text": ...}
// where "status" is present for progression events only. Writing is buffered; flush() and the
// destructor write the buffer out. A file that cannot be opened or written costs one error line
// through the sink, once per output file, and events go on being recorded.
//
// The dependency check completes on a worker thread, which may call back into the service (take the
// default instance, switch collection on) and write to the sink, so all state is behind a mutex.
// The collection switch is kept as state only: events are recorded and written whatever its value,
// so what a scenario counts never depends on when a worker finished.
class AnalyticsService {
public:
    AnalyticsService() = default;
    // Joins pending dependency checks, then flushes. The sink must still be callable.
    ~AnalyticsService();
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    void setErrorSink(ErrorSink sink);
    // Appends to path from now on; the previous file is flushed and closed.
    void setOutputFile(const std::filesystem::path& path);
    void flush();

    // The local service needs no set-up; the game calls it where a remote one would need it.
    void initializeProgression();
    void progressionEvent(ProgressionStatus status, std::string text);

    void logEvent(std::string name);
    // Returns at once; onDone later runs on a worker thread with the status configured at the time
    // of the call (0 = available).
    void checkAndFixDependenciesAsync(std::function<void(int status)> onDone);
    // The service is its own default instance.
    AnalyticsService& defaultInstance();
    void setCollectionEnabled(bool enabled);
    bool collectionEnabled() const;
    // The status the following dependency checks yield; 0 by default.
    void setDependencyStatus(int status);
    // Joins every dependency check started so far, including those started by a finishing one.
    // Call from the main thread, never from a check's callback.
    void waitForPendingChecks();

    // Events (progression or named) since clearRecords() whose text is exactly text.
    int count(std::string_view text) const;
    int progressionCount(ProgressionStatus status, std::string_view text) const;
    void clearRecords();
    // Back to the defaults: dependency status 0, collection on, nothing recorded. The output file
    // and the sink are wiring, not settings, and stay.
    void reset();

private:
    struct Event {
        std::optional<ProgressionStatus> status;  // empty for a named event
        std::string text;
    };

    void record(Event event);
    // Both return the error line to report, or an empty string; called with the mutex held.
    std::string writeLine(const Event& event);
    std::string checkStream();
    void report(const std::string& line) const;

    mutable std::mutex mutex;
    ErrorSink errorSink;
    std::filesystem::path outputPath;
    std::ofstream output;
    bool outputFailed = false;
    std::vector<Event> events;
    int dependencyStatus = 0;
    bool collecting = true;

    std::mutex workersMutex;
    std::vector<std::thread> workers;
};

}  // namespace fen
