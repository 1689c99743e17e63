/*
 * Sets up and clears away what the console tests run on. ConsoleTest prepares one host with a
 * loaded scene and evaluates single expressions against it, while runScripts writes script texts
 * to files and sends them through the real console with fixture hosts. Log and clock settings are
 * shared by the whole process, so both paths restore what they changed.
 */
#include "tests/unit/app/console/ConsoleTestSupport.h"

#include <fstream>

#include "app/console/ScriptRunner.h"
#include "app/console/expressions/ExpressionParser.h"
#include "app/console/script/ScriptError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

namespace fen::test {

void ConsoleTest::SetUp() {
    Log::setEcho(false);
    host = std::make_unique<FixtureHost>(folder.path());
    // Comes before the load, so that the scene starts from the prepared state.
    ScriptRunner::prepare(*host);
    host->runtime().loadScene(Runtime::gameplayScene);
    // The load is applied by a frame; zero seconds builds the scene without moving time on.
    host->frame(0.0f);
    context = std::make_unique<ScriptContext>(*host, 1.0f / 64.0f, "test.scn", output);
}

void ConsoleTest::TearDown() {
    // The context was built on the host, so it goes first.
    context.reset();
    host.reset();
    Clock::useSystem();
    Log::setRecording(false);
    Log::setEcho(true);
}

Value ConsoleTest::evaluate(const std::string& expression) {
    LineReader in(expression);
    ExpressionPtr parsed = ExpressionParser::expression(in);
    // Turns leftover text into an error, so that "1 2" is not accepted as 1.
    in.expectEnd();
    return parsed->evaluate(*context);
}

std::string ConsoleTest::errorOf(const std::string& expression) {
    try {
        Value v = evaluate(expression);
        ADD_FAILURE() << expression << " gave " << v.kindName() << " instead of an error";
    } catch (const ScriptError& e) {
        return e.what();
    } catch (const ValueUnavailable& e) {
        return e.what();
    }
    return {};
}

ScriptRun runScripts(const std::vector<std::string>& scripts, ConsoleOptions options) {
    // Must live until the console has read the files, which it does before this function returns.
    ScratchFolder scriptFolder;
    std::vector<std::filesystem::path> files;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        files.push_back(scriptFolder.path() / ("case" + std::to_string(i + 1) + ".scn"));
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the console opens it.
        std::ofstream(files.back()) << scripts[i];
    }
    Log::setEcho(false);
    std::ostringstream out;
    ScriptRun run;
    run.status =
        Console::run(files, options, out, [](const std::filesystem::path& dataFolder) -> std::unique_ptr<ScriptHost> {
            return std::make_unique<FixtureHost>(dataFolder);
        });
    Log::setRecording(false);
    Log::setEcho(true);
    run.output = out.str();
    std::string prefix = scriptFolder.path().string() + "/";
    // Each pass removes one occurrence, so "<folder>/case1.scn:3:" becomes "case1.scn:3:" wherever
    // it appears and the loop ends.
    for (std::size_t at; (at = run.output.find(prefix)) != std::string::npos;) run.output.erase(at, prefix.size());
    return run;
}

}  // namespace fen::test
