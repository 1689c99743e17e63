/*
 * Runs an expectation either once or repeatedly while frames pass, and counts the outcome as one
 * pass or one failure on the script context. Both commands parse their line into a shared
 * Expectation that the returned action keeps. They differ on a missing object: expect lets
 * NotFound escape, while waitfor treats it as a result that does not hold yet.
 */
#include "app/console/commands/CheckCommands.h"

#include "app/console/commands/ArgumentValues.h"
#include "app/console/commands/Expectation.h"
#include "app/console/context/ScriptContext.h"
#include "app/console/context/ScriptHost.h"
#include "app/console/script/ScriptError.h"
#include "app/console/values/ValueText.h"

namespace fen {

namespace {

Action expect(LineReader& in) {
    std::vector<ExpressionPtr> none;
    auto expectation = std::make_shared<const Expectation>(Expectation::parse(in, 0, none));
    return [expectation](ScriptContext& c) {
        Expectation::Result result = expectation->check(c);
        if (result.holds)
            c.pass();
        else
            c.fail(result.found);
    };
}

// An object that is not there yet may appear while waiting, so naming nothing only means "not yet".
Expectation::Result attempt(const Expectation& expectation, ScriptContext& c) {
    // Only NotFound is turned into a failed result; other exceptions still leave waitfor at once.
    try {
        return expectation.check(c);
    } catch (const NotFound& e) {
        return Expectation::Result{false, e.what()};
    }
}

Action waitfor(LineReader& in) {
    std::vector<ExpressionPtr> timeout;
    auto expectation = std::make_shared<const Expectation>(Expectation::parse(in, 1, timeout));
    std::shared_ptr<const Expression> limit = std::move(timeout.front());
    return [expectation, limit](ScriptContext& c) {
        double seconds = ArgumentValues::duration(limit->evaluate(c), "waitfor's timeout");
        // The first attempt comes before framesFor, so a condition that already holds passes
        // without running a frame, even with a timeout of 0 or a frame step of 0.
        Expectation::Result result = attempt(*expectation, c);
        if (!result.holds) {
            std::int64_t frames = c.framesFor(seconds, "waitfor");
            // With a timeout of 0.5 s and a step of 0.25 s this runs at most 2 frames, which makes
            // 3 attempts with the one above.
            for (std::int64_t i = 0; i < frames && !result.holds; ++i) {
                c.host().frame(c.dt());
                result = attempt(*expectation, c);
            }
        }
        if (result.holds)
            c.pass();
        else
            c.fail(result.found + " after " + ValueText::number(seconds, false) + " s");
    };
}

}  // namespace

void CheckCommands::add(CommandTable::Entries& entries) {
    entries["expect"] = expect;
    entries["waitfor"] = waitfor;
}

}  // namespace fen
