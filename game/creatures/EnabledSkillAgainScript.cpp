/*
 * Runs a cool-down whose only progress store is the fill amount of the image. DisabledBtn empties
 * it and sets isstart, update then adds game time to it each frame, and EnabledBtn ends the run
 * once it is full.
 */
#include "game/creatures/EnabledSkillAgainScript.h"

#include "platform/core/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace fen {

namespace {
constexpr float refillPerSecond = 0.05f;
}  // namespace

void EnabledSkillAgainScript::start() { isstart = false; }

void EnabledSkillAgainScript::update() {
    if (!isstart) return;
    Image* image = gameObject().getComponent<Image>();
    if (!image) return;
    // After 5 s of game time the fill is 5 * 0.05 = 0.25.
    image->setFillAmount(image->fillAmount() + Time::deltaTime() * refillPerSecond);
    if (image->fillAmount() >= 1.0f) EnabledBtn();
}

void EnabledSkillAgainScript::DisabledBtn() {
    isstart = true;
    setButton(false, 0.0f);
}

void EnabledSkillAgainScript::EnabledBtn() {
    isstart = false;
    setButton(true, 1.0f);
}

void EnabledSkillAgainScript::setButton(bool interactable, float fill) {
    // Each part is looked up separately, so a missing one does not keep the other from being set.
    if (Button* button = gameObject().getComponent<Button>()) button->interactable = interactable;
    if (Image* image = gameObject().getComponent<Image>()) image->setFillAmount(fill);
}

void EnabledSkillAgainScript::reflect(Reflection<EnabledSkillAgainScript>& r) {
    r.field("isstart", &EnabledSkillAgainScript::isstart)
        .method("DisabledBtn", &EnabledSkillAgainScript::DisabledBtn)
        .method("EnabledBtn", &EnabledSkillAgainScript::EnabledBtn);
}

}  // namespace fen
