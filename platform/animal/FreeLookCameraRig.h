#pragma once
// FreeLookCameraRig: the gameplay camera's mount. After every update it moves its focus towards the
// target's position (followSpeed: the share of the gap closed per second, as 1 - e^(-followSpeed·t);
// 0 snaps), orbits by the pointer axes "Mouse X" (yaw) and "Mouse Y" (pitch, clamped) and places its
// object `distance` behind and `height` above the focus in the orbit's frame, looking at the focus.
// The pointer axes are per-frame motions (degrees = axis × turnSpeed each frame), as the window
// reports them. The camera never goes into the ground (Ground::heightAt): where the ground rises
// between the target's back and that place, it comes in front of the rise, and it stays at least
// `groundClearance` above the ground. Nor does it go into a solid (a rock, a trunk): a sphere of
// `solidClearance` cast from the target's back stops it in front of the first one; it comes in
// at once and goes back out at `returnSpeed` (as followSpeed), so that brushing past a trunk does
// not make it jump to and fro. Without a target it stays where it is.

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace fen {

class FreeLookCameraRig : public Component {
public:
    Ref<GameObject> target;
    float followSpeed = 10.0f;
    // Degrees of orbit per unit of pointer axis.
    float turnSpeed = 3.0f;
    float distance = 4.0f;
    float height = 2.0f;
    float minPitch = -30.0f;
    float maxPitch = 60.0f;
    float groundClearance = 0.4f;
    float solidClearance = 0.3f;
    float returnSpeed = 4.0f;

    // Follows `newTarget` from the next lateUpdate on: the focus jumps to it and the orbit starts
    // behind it.
    void SetTarget(GameObject* newTarget);

    float yaw() const { return orbitYaw; }
    float pitch() const { return orbitPitch; }

    void lateUpdate() override;

    static void reflect(Reflection<FreeLookCameraRig>& r);

private:
    // The nearest place on the way from `from` to `to` that keeps clear of the ground.
    glm::vec3 clearOfGround(const glm::vec3& from, const glm::vec3& to) const;
    // The place on the way from `from` to `to` in front of the first solid, eased as above.
    glm::vec3 clearOfSolids(const glm::vec3& from, const glm::vec3& to);

    glm::vec3 focus{0.0f};
    float orbitYaw = 0.0f;
    float orbitPitch = 0.0f;
    // The focus snaps to a new target, so the camera does not sweep in from the origin.
    bool focused = false;
    // How far from the target's back the camera may be now; below 0 until the first placing.
    float reach = -1.0f;
};

}  // namespace fen
