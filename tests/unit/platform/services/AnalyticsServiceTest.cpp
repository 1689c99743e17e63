/*
 * Drives AnalyticsService from one and from several threads and checks what it leaves behind:
 * counts in memory, JSON lines in a file and lines in an error sink. Each test on the fixture gets
 * a new service, scratch folder and error collector. Events are buffered, so a test flushes or
 * destroys the service before it reads the file. Dependency checks run their callbacks on worker
 * threads, so a test calls waitForPendingChecks, or lets the destructor join them, before it reads
 * what a callback wrote.
 */
#include "platform/services/AnalyticsService.h"

#include "platform/runtime/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fen {
namespace {

std::vector<std::string> readLines(const std::filesystem::path& path) {
    // Binary mode hands over the bytes as written, without newline translation. A file that cannot
    // be opened gives an empty list, which the size checks in the tests then report.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Collects error lines from any thread.
class ErrorLines {
public:
    // The returned function keeps a pointer to this object, so the collector must outlive every
    // service or callback that holds the sink.
    ErrorSink sink() {
        return [this](std::string line) {
            std::lock_guard lock(mutex);
            lines.push_back(std::move(line));
        };
    }
    // Returns a copy made under the lock and leaves the list as it is, so a later call sees the
    // earlier lines again.
    std::vector<std::string> taken() {
        std::lock_guard lock(mutex);
        return lines;
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

class AnalyticsServiceTest : public testing::Test {
protected:
    AnalyticsServiceTest() { analytics.setErrorSink(errors.sink()); }

    // Declaration order matters here. The service is last and so is destroyed first, while the
    // folder and the error collector that its final write and pending checks may need still exist.
    ScratchFolder dir;
    std::filesystem::path file = dir.path() / "analytics.jsonl";
    ErrorLines errors;
    AnalyticsService analytics;
};

TEST(ProgressionStatusTest, NamesRoundTrip) {
    for (ProgressionStatus status : {ProgressionStatus::Start, ProgressionStatus::Complete, ProgressionStatus::Fail}) {
        // Names and statuses must be inverse mappings; the lookup is case-sensitive, so "Start"
        // finds nothing below.
        EXPECT_EQ(progressionStatusFromName(progressionStatusName(status)), status);
    }
    EXPECT_EQ(progressionStatusName(ProgressionStatus::Complete), "complete");
    EXPECT_EQ(progressionStatusFromName("Start"), std::nullopt);
    EXPECT_EQ(progressionStatusFromName(""), std::nullopt);
}

TEST_F(AnalyticsServiceTest, EventsAreWrittenAsOneParseableJsonObjectPerLine) {
    // The last text passes its length, 3 + 1 + 4 = 8 bytes, because construction from a plain
    // literal would stop at the NUL. The others cover quotes, backslashes, control characters and
    // multi-byte UTF-8.
    const std::vector<std::string> texts{
        "Start Level 5", "say \"hi\" \\ back\\slash", "two\nlines\r\tand tab", "Wölf 狼 🐺", std::string("nul\0byte", 8),
    };
    // Lower bound for the "t" field, in milliseconds since the epoch. The check uses >= because an
    // event can fall in the same millisecond.
    const auto before =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    analytics.setOutputFile(file);
    analytics.progressionEvent(ProgressionStatus::Fail, texts[0]);
    // Index 0 went out as a progression event and the rest as plain events, so i == 0 below tells
    // which record must carry a status.
    for (std::size_t i = 1; i < texts.size(); ++i) analytics.logEvent(texts[i]);
    analytics.flush();

    const std::vector<std::string> lines = readLines(file);
    // Equal sizes show that the newline inside the third text was escaped: written raw, it would
    // split that record and give six lines instead of five.
    ASSERT_EQ(lines.size(), texts.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json event = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(event.at("text"), texts[i]);
        EXPECT_GE(event.at("t").get<long long>(), before);
        EXPECT_EQ(event.at("kind"), i == 0 ? "progression" : "event");
        EXPECT_EQ(event.contains("status"), i == 0);
    }
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("status"), "fail");
    EXPECT_TRUE(errors.taken().empty());
}

TEST_F(AnalyticsServiceTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    analytics.setOutputFile(file);
    analytics.logEvent("bad \xff byte");
    analytics.flush();

    const std::vector<std::string> lines = readLines(file);
    ASSERT_EQ(lines.size(), 1u);
    // The byte 0xFF cannot occur in UTF-8, so the file gets U+FFFD, which is EF BF BD in UTF-8.
    // The count below still goes by the original bytes.
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("text"), "bad \xEF\xBF\xBD byte");
    EXPECT_EQ(analytics.count("bad \xff byte"), 1);
}

TEST_F(AnalyticsServiceTest, AppendsToWhatTheFileHolds) {
    {
        std::ofstream earlier(file);
        earlier << "{\"kind\":\"event\",\"text\":\"earlier run\"}\n";
    }
    {
        // The inner scope destroys this service, which writes out its event before the fixture's
        // service opens the same file. That fixes the line order checked below.
        AnalyticsService first;
        first.setOutputFile(file);
        first.logEvent("first");
    }
    analytics.setOutputFile(file);
    analytics.progressionEvent(ProgressionStatus::Start, "second");
    analytics.flush();

    const std::vector<std::string> lines = readLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("text"), "earlier run");
    EXPECT_EQ(nlohmann::json::parse(lines[1]).at("text"), "first");
    EXPECT_EQ(nlohmann::json::parse(lines[2]).at("text"), "second");
}

TEST_F(AnalyticsServiceTest, CountsByExactTextAndByStatus) {
    // One text is logged as a start, a plain event and a fail. The total is therefore 3, while the
    // per-status counts are 1, 0 and 1.
    analytics.progressionEvent(ProgressionStatus::Start, "Start Level 5");
    analytics.logEvent("Start Level 5");
    analytics.progressionEvent(ProgressionStatus::Fail, "Start Level 5");
    analytics.progressionEvent(ProgressionStatus::Complete, "Complete Level 1");
    analytics.logEvent("Screen 1 Main Menu Started");

    struct Case {
        const char* text;
        int count;
        int starts;
        int completes;
        int fails;
    };
    // The rows of zeros differ from a logged text by one added or missing character or by case, so
    // a prefix, trimmed or case-blind match would fail.
    const std::vector<Case> cases{
        {"Start Level 5", 3, 1, 0, 1},     {"Complete Level 1", 1, 0, 1, 0}, {"Screen 1 Main Menu Started", 1, 0, 0, 0},
        {"Start Level 50", 0, 0, 0, 0},    {"Start Level ", 0, 0, 0, 0},     {"start level 5", 0, 0, 0, 0},
        {"Complete Level 1 ", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(analytics.count(c.text), c.count) << c.text;
        EXPECT_EQ(analytics.progressionCount(ProgressionStatus::Start, c.text), c.starts) << c.text;
        EXPECT_EQ(analytics.progressionCount(ProgressionStatus::Complete, c.text), c.completes) << c.text;
        EXPECT_EQ(analytics.progressionCount(ProgressionStatus::Fail, c.text), c.fails) << c.text;
    }
}

TEST_F(AnalyticsServiceTest, ClearRecordsForgetsEventsWhileResetAlsoRestoresSettings) {
    analytics.setOutputFile(file);
    analytics.logEvent("kept in the file");
    analytics.setCollectionEnabled(false);
    // A status other than 0, so that the 0 delivered after reset can only come from the restored
    // default.
    analytics.setDependencyStatus(2);

    analytics.clearRecords();
    EXPECT_EQ(analytics.count("kept in the file"), 0);
    EXPECT_FALSE(analytics.collectionEnabled());

    analytics.reset();
    EXPECT_TRUE(analytics.collectionEnabled());
    // Starts at -1, which tells a callback that never ran from one that delivered 0.
    std::atomic<int> status = -1;
    analytics.checkAndFixDependenciesAsync([&](int result) { status = result; });
    analytics.waitForPendingChecks();
    EXPECT_EQ(status, 0);

    analytics.logEvent("after reset");
    analytics.flush();
    // Both events are in the file: clearRecords did not drop the line already logged, and reset
    // kept the output file in use.
    EXPECT_EQ(readLines(file).size(), 2u);
}

TEST_F(AnalyticsServiceTest, FileThatCannotBeOpenedCostsOneErrorLineAndEventsAreStillCounted) {
    // The folder "missing" is never created, so opening fails. Two events and a flush after that
    // must not add to the single error line.
    analytics.setOutputFile(dir.path() / "missing" / "analytics.jsonl");
    analytics.logEvent("one");
    analytics.progressionEvent(ProgressionStatus::Start, "two");
    analytics.flush();

    const std::vector<std::string> lines = errors.taken();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("analytics.jsonl"), std::string::npos);
    EXPECT_EQ(analytics.count("one") + analytics.count("two"), 2);
}

TEST_F(AnalyticsServiceTest, WriteFailureCostsOneErrorLineAndTheGameGoesOn) {
    // On Linux this device opens normally but fails each write as if the disk were full, so the
    // failure shows up while writing rather than on opening.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full";
    analytics.setOutputFile("/dev/full");
    // Well over 100 kB of text, so that a buffer is likely to fill and fail during logging as well
    // as at the flush.
    for (int i = 0; i < 10000; ++i) analytics.logEvent("filler event " + std::to_string(i));
    analytics.flush();
    analytics.logEvent("later");
    analytics.flush();

    const std::vector<std::string> lines = errors.taken();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/dev/full"), std::string::npos);
    EXPECT_EQ(analytics.count("later"), 1);

    // A new output file gets its own chance.
    analytics.setOutputFile(file);
    analytics.logEvent("recovered");
    analytics.flush();
    // Still the one line from the failed device, as taken() does not empty the list. The new file
    // holds only "recovered", so events lost earlier are not written again.
    EXPECT_EQ(errors.taken().size(), 1u);
    EXPECT_EQ(readLines(file).size(), 1u);
}

TEST_F(AnalyticsServiceTest, DestructionWritesOutTheBuffer) {
    {
        AnalyticsService scoped;
        scoped.setOutputFile(file);
        // There is no flush on purpose: the end of the scope has to write the event.
        scoped.progressionEvent(ProgressionStatus::Complete, "Complete Level 3");
    }
    const std::vector<std::string> lines = readLines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("status"), "complete");
}

TEST_F(AnalyticsServiceTest, DependencyCheckCompletesOnAWorkerWithTheStatusConfiguredAtTheCall) {
    struct Case {
        int status;
        bool collectionAfter;
        std::size_t errorLines;
    };
    // Status 0 lets the callback switch collection on. With 3 and -1 it logs one line and returns,
    // leaving collection off.
    for (const Case& c : {Case{0, true, 0}, Case{3, false, 1}, Case{-1, false, 1}}) {
        analytics.reset();
        analytics.setCollectionEnabled(false);
        analytics.setDependencyStatus(c.status);
        ErrorLines gameLog;
        ErrorSink log = gameLog.sink();
        // A plain variable written by the worker; the test may read it only after
        // waitForPendingChecks has returned.
        std::thread::id callbackThread;
        std::atomic<int> seen = -100;

        // The game's start-up logic, as the analytics start-up component would run it.
        analytics.checkAndFixDependenciesAsync([&](int status) {
            callbackThread = std::this_thread::get_id();
            seen = status;
            if (status != 0) {
                log("Could not resolve analytics dependencies: " + std::to_string(status));
                return;
            }
            analytics.defaultInstance().setCollectionEnabled(true);
        });
        // Changes the setting once the check is under way. The callback must still see the value
        // from the call, for example 0 and not 7.
        analytics.setDependencyStatus(c.status == 0 ? 7 : 0);
        analytics.waitForPendingChecks();

        EXPECT_EQ(seen, c.status);
        // A default-constructed id stands for no thread, so this line shows that the callback ran
        // and the next that it ran elsewhere.
        EXPECT_NE(callbackThread, std::thread::id());
        EXPECT_NE(callbackThread, std::this_thread::get_id());
        EXPECT_EQ(analytics.collectionEnabled(), c.collectionAfter) << c.status;
        EXPECT_EQ(gameLog.taken().size(), c.errorLines) << c.status;
    }
}

TEST_F(AnalyticsServiceTest, WaitJoinsChecksStartedByFinishingChecks) {
    std::atomic<int> finished = 0;
    // The inner check starts while the wait may already be running. Waiting only for the checks
    // known at the start could return with finished at 1.
    analytics.checkAndFixDependenciesAsync([&](int) {
        analytics.checkAndFixDependenciesAsync([&](int) { ++finished; });
        ++finished;
    });
    analytics.waitForPendingChecks();
    EXPECT_EQ(finished, 2);
}

TEST_F(AnalyticsServiceTest, DestructionJoinsPendingChecks) {
    // Declared outside the scope because the callback holds a reference to it until the service's
    // destructor has joined the worker.
    std::atomic<bool> ran = false;
    {
        AnalyticsService scoped;
        scoped.checkAndFixDependenciesAsync([&](int) { ran = true; });
    }
    EXPECT_TRUE(ran);
}

TEST_F(AnalyticsServiceTest, WorkersAndTheMainThreadLogConcurrentlyWithoutLosingEvents) {
    analytics.setOutputFile(file);
    constexpr int perThread = 200;
    for (int worker = 0; worker < 4; ++worker) {
        analytics.checkAndFixDependenciesAsync([&](int) {
            for (int i = 0; i < perThread; ++i) {
                analytics.logEvent("worker");
                // Mixes a settings change into the logging, so that both kinds of access overlap
                // between threads.
                analytics.setCollectionEnabled(true);
            }
        });
    }
    for (int i = 0; i < perThread; ++i) analytics.progressionEvent(ProgressionStatus::Start, "main");
    // The wait has to come before the flush, or events logged by a worker afterwards could be
    // absent from the file.
    analytics.waitForPendingChecks();
    analytics.flush();

    EXPECT_EQ(analytics.count("worker"), 4 * perThread);
    EXPECT_EQ(analytics.progressionCount(ProgressionStatus::Start, "main"), perThread);
    const std::vector<std::string> lines = readLines(file);
    // Four workers and the main thread log 200 events each, 1000 lines in all.
    ASSERT_EQ(lines.size(), 5u * perThread);
    int workerLines = 0;
    for (const std::string& line : lines) {
        // Writes that ran into each other would leave a line that is not valid JSON; accept
        // reports that without throwing.
        ASSERT_TRUE(nlohmann::json::accept(line)) << line;
        workerLines += nlohmann::json::parse(line).at("text") == "worker";
    }
    EXPECT_EQ(workerLines, 4 * perThread);
}

}  // namespace
}  // namespace fen
