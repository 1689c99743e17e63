/*
 * Takes the renderer once at start and sets its texture offset on each update from the total time,
 * so uneven frames add no drift.
 */
#include "game/environment/textureoffset.h"

#include "platform/core/GameObject.h"
#include "platform/runtime/Time.h"

namespace fen {

void textureoffset::start() { rend = gameObject().getComponent<Renderer>(); }

void textureoffset::update() {
    if (Renderer* r = rend.get())
        r->mainTextureOffset = glm::vec2(scrollSpeed * -static_cast<float>(Time::time()), 0.0f);
}

void textureoffset::reflect(Reflection<textureoffset>& r) {
    r.field("scrollSpeed", &textureoffset::scrollSpeed).field("rend", &textureoffset::rend);
}

}  // namespace fen
