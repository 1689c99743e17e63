/*
 * Switches between the gameplay camera and the free one while time stands still. Enter records
 * which screens were visible and hides them, then hands the view over; Leave undoes this in
 * reverse and shows only the recorded screens. The on flag pairs the two, so repeated calls do
 * nothing.
 */
#include "game/environment/PhotoMode.h"

#include "game/state/PlayBindings.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

// The free camera sees as far and as wide as the gameplay camera.
void seeAs(const Camera& gameplay, Camera* free) {
    if (!free) return;
    free->fieldOfView = gameplay.fieldOfView;
    free->farClipPlane = gameplay.farClipPlane;
    free->setLayerCullDistances(gameplay.layerCullDistances());
}

// The photo key or pad button the player bound, pressed this frame.
bool photoPressed() {
    using Device = PlayBindings::Device;
    return Input::getKeyDown(PlayBindings::boundTo(Device::Keyboard, "Photo")) ||
           Gamepad::pressedThisFrame(PlayBindings::boundTo(Device::Pad, "Photo"));
}

}  // namespace

void PhotoMode::lateUpdate() {
    if (on) {
        if (Input::getKeyDown("Escape") || photoPressed()) {
            Leave();
            // Without this return, the line below would show the photo bar that Leave has just
            // hidden.
            return;
        }
        // getKeyDown holds for one frame, so the bar is back in the next.
        if (GameObject* bar = photoBar.get()) bar->setActive(!Input::getKeyDown("F12"));
        return;
    }
    if (!photoPressed()) return;
    // Clicks pause only in a running game. Enter then checks the result itself, so a click that
    // did not pause leaves everything unchanged.
    if (!pauseShown() && Time::timeScale() != 0.0f)
        if (Button* pause = pauseButton.get()) pause->click();
    Enter();
}

// Leaving the scene or losing its object must not leave the gameplay camera switched off.
void PhotoMode::onDisable() { Leave(); }

bool PhotoMode::pauseShown() const {
    const GameObject* dialog = pauseDialog.get();
    return dialog && dialog->activeInHierarchy();
}

void PhotoMode::Enter() {
    CameraMove* free = freeCamera.get();
    // The dialog has to be tested before the loop below, which hides it along with the other
    // screens.
    if (on || !free || Time::timeScale() != 0.0f || !pauseShown()) return;
    on = true;
    shownBefore.clear();
    for (const Ref<GameObject>& screen : screens) {
        GameObject* object = screen.get();
        // Missing objects get an entry too, so both lists keep the same indexes. Screens shown,
        // hidden and missing give true, false, false, and Leave shows only the first.
        shownBefore.push_back(object && object->activeSelf());
        if (object) object->setActive(false);
    }
    if (Camera* camera = gameplayCamera.get()) {
        // The view is copied before the free camera's object is activated, so its first frame
        // starts from these angles.
        free->lookFrom(camera->transform());
        seeAs(*camera, free->gameObject().getComponent<Camera>());
        camera->setEnabled(false);
    }
    if (FreeLookCameraRig* rig = gameplayRig.get()) rig->setEnabled(false);
    free->gameObject().setActive(true);
    if (GameObject* bar = photoBar.get()) bar->setActive(true);
}

void PhotoMode::Leave() {
    // onDisable calls this at any time; without the guard, a stale shownBefore could bring back
    // screens hidden since.
    if (!on) return;
    on = false;
    if (GameObject* bar = photoBar.get()) bar->setActive(false);
    if (CameraMove* free = freeCamera.get()) free->gameObject().setActive(false);
    if (Camera* camera = gameplayCamera.get()) camera->setEnabled(true);
    if (FreeLookCameraRig* rig = gameplayRig.get()) rig->setEnabled(true);
    for (std::size_t i = 0; i < screens.size() && i < shownBefore.size(); ++i)
        if (GameObject* object = screens[i].get(); object && shownBefore[i]) object->setActive(true);
}

void PhotoMode::reflect(Reflection<PhotoMode>& r) {
    r.field("gameplayCamera", &PhotoMode::gameplayCamera)
        .field("gameplayRig", &PhotoMode::gameplayRig)
        .field("freeCamera", &PhotoMode::freeCamera)
        .field("pauseDialog", &PhotoMode::pauseDialog)
        .field("pauseButton", &PhotoMode::pauseButton)
        .field("screens", &PhotoMode::screens)
        .field("photoBar", &PhotoMode::photoBar)
        .method("Enter", &PhotoMode::Enter)
        .method("Leave", &PhotoMode::Leave);
}

}  // namespace fen
