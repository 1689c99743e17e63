/*
 * Turns a time into a frame budget and alternates the autoplayer's steps with single game frames
 * until it finishes or the budget is spent.
 */
#include "app/console/commands/AutoplayCommand.h"

#include <memory>

#include "app/autoplay/Autoplayer.h"
#include "app/console/commands/ArgumentValues.h"
#include "app/console/context/ScriptContext.h"
#include "app/console/expressions/ExpressionParser.h"

namespace fen {

Action AutoplayCommand::parse(LineReader& in) {
    std::shared_ptr<const Expression> seconds = ExpressionParser::expression(in);
    return [seconds](ScriptContext& c) {
        std::int64_t frames =
            c.framesFor(ArgumentValues::duration(seconds->evaluate(c), "autoplay's time"), "autoplay");
        // Called only for its check: it throws NotFound when no scene is loaded, even for a time
        // of 0.
        c.scene();
        Autoplayer player;
        for (std::int64_t i = 0; i < frames; ++i) {
            player.step();
            if (player.finished()) break;
            c.runFrames(1);
        }
        player.letGo();
    };
}

}  // namespace fen
