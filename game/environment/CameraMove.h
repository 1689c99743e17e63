#pragma once
// CameraMove: a fly-through camera. Pointer motion ("Mouse X", "Mouse Y") turns it, without limits,
// so the pitch can pass over the top; the "Horizontal" and "Vertical" axes move it along its own
// right and forward directions. Independent of the gameplay camera and of the on-screen joystick.

#include "platform/core/ComponentRegistry.h"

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

    static void reflect(Reflection<CameraMove>& r);
};

}  // namespace fen
