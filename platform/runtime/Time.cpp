/*
 * Adds up scaled frame times, so a scale of 0 holds now still while frames counts on.
 */
#include "platform/runtime/Time.h"

namespace fen {

void Time::beginFrame(float frameSeconds) {
    unscaledDelta = frameSeconds;
    delta = frameSeconds * scale;
    now += delta;
    ++frames;
}

void Time::reset() {
    delta = 0.0f;
    unscaledDelta = 0.0f;
    now = 0.0;
    scale = 1.0f;
    frames = 0;
}

}  // namespace fen
