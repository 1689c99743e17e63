#pragma once
// PhotoMode: a free look at the paused world, for pictures. The pause dialog's Photo control (or the
// photo key, C unless the player rebound it, or the pad's back button; either first pauses a running
// game through its pause button) hides the play screen, the pause dialog and the radar, and shows
// the world through a free camera (CameraMove) that starts at the gameplay camera's place, looking
// its way. The game stays paused. Escape, the photo key or button, or the photo bar's Back control
// bring the pause dialog back, with the gameplay camera as it was. F12 saves the
// picture (the window does that for any frame); the photo bar keeps out of that frame.
//
// Keys are read in lateUpdate: in the frame Escape leaves, the pause dialog is still hidden while
// the play keys read it, so the same press does not also resume the game.

#include <vector>

#include "game/environment/CameraMove.h"
#include "platform/animal/FreeLookCameraRig.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"

namespace fen {

class PhotoMode : public Component {
public:
    Ref<Camera> gameplayCamera;
    // The rig that carries it turns with the pointer too; it is held still during the photo.
    Ref<FreeLookCameraRig> gameplayRig;
    // On an object of its own, inactive until the photo mode starts.
    Ref<CameraMove> freeCamera;
    Ref<GameObject> pauseDialog;
    Ref<Button> pauseButton;
    // Everything the picture should not show: the play screen's parts, the pause dialog, the radar.
    std::vector<Ref<GameObject>> screens;
    // The photo mode's own strip: how to move, and the Back control.
    Ref<GameObject> photoBar;

    void lateUpdate() override;
    void onDisable() override;

    // From the pause dialog; nothing while the game runs.
    void Enter();
    void Leave();
    bool isOn() const { return on; }

    static void reflect(Reflection<PhotoMode>& r);

private:
    bool pauseShown() const;

    bool on = false;
    // Which of `screens` were shown when the photo mode started, to show them again.
    std::vector<bool> shownBefore;
};

}  // namespace fen
