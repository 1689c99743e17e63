#pragma once
// CameraMove: a fly-through camera. Pointer motion ("Mouse X", "Mouse Y") turns it, without limits,
// so the pitch can pass over the top; the "Horizontal" and "Vertical" axes and the pad's left stick
// move it along its own right and forward directions (the pad's right stick turns it through the
// pointer axes). Independent of the gameplay camera and of the on-screen joystick.
// While the game is paused it flies on the frame's real time, so the photo mode can use it.

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Transform.h"

namespace fen {

class CameraMove : public Component {
public:
    // Degrees of turn per unit of pointer axis.
    float rSpeed = 3.0f;
    // Units per second at full axis.
    float mSpeed = 20.0f;
    // Accumulated yaw and pitch in degrees; from 0, so the first frame replaces the scene's rotation.
    float X = 0.0f;
    float Y = 0.0f;

    void update() override;

    // Puts the camera at another view's place, looking its way: its yaw and pitch become X and Y
    // (a roll is dropped, as this camera has none).
    void lookFrom(const Transform& view);

    static void reflect(Reflection<CameraMove>& r);

private:
    void applyAngles();
};

}  // namespace fen
