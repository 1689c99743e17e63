/*
 * Sets up the state a script starts from: stored preferences, clock, random seed, ad behaviour,
 * kept values and empty records. Parsers read keys, names and keywords at once but keep values as
 * expressions, which are evaluated when the action runs. Range and kind checks therefore happen at
 * run time, before anything is written.
 */
#include "app/console/commands/SetupCommands.h"

#include <cmath>
#include <limits>

#include "app/console/commands/ArgumentValues.h"
#include "app/console/context/ScriptContext.h"
#include "app/console/context/ScriptHost.h"
#include "app/console/expressions/ExpressionParser.h"
#include "app/console/script/ScriptError.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/StoreLinks.h"

namespace fen {

namespace {

using Shared = std::shared_ptr<const Expression>;

// Shares the "key value" parsing among the typed preference commands. The write callback converts
// the value before calling the store, so a value of the wrong kind throws and leaves the
// preference as it was.
template <class Write>
CommandTable::Parser prefWriter(Write write) {
    return [write](LineReader& in) -> Action {
        std::string key = in.name("a key (a word or a string)");
        Shared value = ExpressionParser::expression(in);
        return [write, key, value](ScriptContext& c) { write(c.host().prefs(), key, value->evaluate(c)); };
    };
}

Action clock(LineReader& in) {
    // The sign must be looked at before the expression is parsed, since parsing consumes it.
    // "clock +5" moves the clock 5 seconds on and "clock -5" moves it 5 back, while "clock 5" sets
    // it to tick 5. The sign can be a symbol of its own or part of the number token, so both forms
    // are tested.
    const Token& first = in.peek();
    bool relative = first.isSymbol("+") || first.isSymbol("-") ||
                    (first.isNumber() && (first.text.front() == '+' || first.text.front() == '-'));
    Shared value = ExpressionParser::expression(in);
    if (relative)
        return [value](ScriptContext& c) {
            double seconds = ArgumentValues::number(value->evaluate(c), "the clock's move");
            double ticks = std::round(seconds * static_cast<double>(Clock::ticksPerSecond));
            // Keeps the cast to a 64-bit integer defined: NaN, infinity and sizes near 2^63 are
            // refused first.
            if (!std::isfinite(ticks) || std::fabs(ticks) > 9.2e18) throw ScriptError("the clock cannot move that far");
            Clock::set(Clock::nowTicks() + static_cast<std::int64_t>(ticks));
        };
    return [value](ScriptContext& c) { Clock::set(ArgumentValues::integer(value->evaluate(c), "the clock's ticks")); };
}

Action seed(LineReader& in) {
    Shared value = ExpressionParser::expression(in);
    return [value](ScriptContext& c) {
        std::int64_t n = ArgumentValues::integer(value->evaluate(c), "the seed");
        // Checked as a 64-bit number before narrowing, so -1 or 4294967296 is an error instead of
        // wrapping to another seed.
        if (n < 0 || n > std::numeric_limits<std::uint32_t>::max()) throw ScriptError("a seed is 0 to 4294967295");
        Random::seed(static_cast<std::uint32_t>(n));
    };
}

Action ads(LineReader& in) {
    std::string kind = in.keyword({"banner", "mrec", "interstitial", "rewarded", "appopen", "all"}, "an ad kind");
    std::string setting = kind == "rewarded" ? in.keyword({"on", "off", "complete", "abort"}, "a setting")
                                             : in.keyword({"on", "off"}, "on or off");
    return [kind, setting](ScriptContext& c) {
        AdService& service = c.host().ads();
        // These two settings are offered for "rewarded" only. They set whether the ad counts as
        // watched and return without changing its availability.
        if (setting == "complete" || setting == "abort") {
            service.setRewardedWatched(setting == "complete");
            return;
        }
        bool available = setting == "on";
        if (kind == "all")
            for (AdKind k : allAdKinds) service.setAvailable(k, available);
        else
            service.setAvailable(*adKindFromName(kind), available);
    };
}

Action let(LineReader& in) {
    if (in.peek().kind != TokenKind::Word) in.fail("a name to keep the value under");
    std::string name = in.next().text;
    in.expectSymbol("=", "after the name");
    Shared value = ExpressionParser::expression(in);
    // The value is evaluated before it is stored, so it may be built from the earlier value of the
    // same name.
    return [name, value](ScriptContext& c) { c.remember(name, value->evaluate(c)); };
}

// Clears more than the log: the records of ads, analytics and links and the audio play counts go
// too, so later checks count from here.
Action clearRecords(LineReader&) {
    return [](ScriptContext& c) {
        Log::clear();
        c.host().ads().clearRecords();
        c.host().analytics().clearRecords();
        c.host().links().clearRecords();
        AudioSource::clearPlayCounts();
    };
}

}  // namespace

void SetupCommands::add(CommandTable::Entries& entries) {
    entries["pref.clear"] = [](LineReader&) -> Action { return [](ScriptContext& c) { c.host().prefs().clear(); }; };
    entries["pref.int"] = prefWriter([](PrefsStore& store, const std::string& key, const Value& v) {
        store.setInt(key, ArgumentValues::integer32(v, "pref.int's value"));
    });
    entries["pref.float"] = prefWriter([](PrefsStore& store, const std::string& key, const Value& v) {
        // The value is narrowed to a float, so 0.1 is stored as the nearest float.
        store.setFloat(key, static_cast<float>(ArgumentValues::number(v, "pref.float's value")));
    });
    entries["pref.string"] = prefWriter([](PrefsStore& store, const std::string& key, const Value& v) {
        store.setString(key, ArgumentValues::text(v, "pref.string's value"));
    });
    entries["clock"] = clock;
    entries["seed"] = seed;
    entries["ads"] = ads;
    entries["let"] = let;
    entries["log.clear"] = clearRecords;
}

}  // namespace fen
