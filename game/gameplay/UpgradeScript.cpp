/*
 * Scales a model up by a fixed step per update until it meets a limit picked from the stored
 * level.
 */
#include "game/gameplay/UpgradeScript.h"

#include "game/state/ProgressKeys.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"

namespace fen {

namespace {
constexpr float growthPerFrame = 0.003f;
}  // namespace

void UpgradeScript::start() {
    switch (Prefs::getInt(keys::CurrentLevel, defaults::CurrentLevel)) {
        case 2: limit = 0.6f; break;
        case 3: limit = 0.7f; break;
        case 4: limit = 0.8f; break;
        default: break;
    }
    isupgrade = true;
}

void UpgradeScript::update() {
    if (!isupgrade) return;
    glm::vec3 scale = transform().localScale() + glm::vec3(growthPerFrame);
    // Only x is compared, so the model is taken to be evenly scaled; with limit 0.6, a step from
    // 0.598 to 0.601 is cut back to 0.6 and ends the growth.
    if (scale.x >= limit) {
        isupgrade = false;
        scale = glm::vec3(limit);
    }
    transform().setLocalScale(scale);
}

void UpgradeScript::reflect(Reflection<UpgradeScript>& r) {
    r.field("isupgrade", &UpgradeScript::isupgrade).field("limit", &UpgradeScript::limit);
}

}  // namespace fen
