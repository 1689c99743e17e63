/*
 * Picks one camera shot per frame for the menu scene and moves the camera to it. The frame work
 * runs in lateUpdate: it first brings the land and the stage height up to date, because shots are
 * worked out in the stage's space, then chooses between the intro flight, the wolf close-up and
 * the drifting menu view. The shot functions only compute a position and a look point; place is
 * the one step that moves the camera. It keeps the eased result in `current`, which is why a shot
 * placed without easing still leaves the right starting point for the next eased one.
 */
#include "game/menus/MenuBackdrop.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/state/Entries.h"
#include "game/state/ProgressKeys.h"
#include "platform/physics/Ground.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

// One full turn in radians, so a clock divided by a period gives one sine cycle per period.
constexpr float twoPi = 6.2831853f;

// An unset reference counts as not shown, so a scene without an intro or a wolf panel goes
// straight to the menu shot.
bool shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

// A point of the smooth curve through `points` (uniform Catmull-Rom), u from 0 to 1 along it all.
glm::vec3 alongCurve(const std::vector<glm::vec3>& points, float u) {
    // There must be at least one point: with none, size() - 1 and size() - 2 would wrap round. A
    // single point has no segment to run along.
    if (points.size() == 1) return points.front();
    float span = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    // The cap keeps the end of the curve inside the last segment. With 4 points, u = 0.5 gives
    // span 1.5, so segment 1 at t = 0.5; u = 1 gives span 3, capped to segment 2 with t = 1, which
    // is exactly the last point.
    auto i = std::min(static_cast<std::size_t>(span), points.size() - 2);
    float t = span - static_cast<float>(i);
    const glm::vec3& p1 = points[i];
    const glm::vec3& p2 = points[i + 1];
    // The first and last segments lack an outer neighbour, so their own end point stands in for
    // it.
    const glm::vec3& p0 = i == 0 ? p1 : points[i - 1];
    const glm::vec3& p3 = i + 2 < points.size() ? points[i + 2] : p2;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t * t);
}

// Eases in and out, so the flight leaves and lands gently.
float smooth(float u) {
    // introShot passes a negative value until its settling phase begins, and the clamp holds that
    // at 0.
    u = std::clamp(u, 0.0f, 1.0f);
    // The slope is 0 at both ends: 0.25 gives about 0.16, 0.5 gives 0.5 and 0.75 gives about 0.84.
    return u * u * (3.0f - 2.0f * u);
}

}  // namespace

void MenuBackdrop::start() {
    showChosenLand();
    flying = shown(intro);
    // No easing here: `current` is still all zeros, and the camera would otherwise glide in from
    // the world origin.
    place(flying ? introShot() : menuShot(), false);
}

void MenuBackdrop::lateUpdate() {
    showChosenLand();
    float dt = Time::deltaTime();
    bool choosing = shown(wolfPanel);
    if (family) family->setActive(!choosing);
    turnTheWolfOnShow(choosing);

    if (shown(intro)) {
        // The clock restarts only when the intro goes from hidden to shown, so showing it again
        // flies the whole path from its beginning.
        if (!flying) introClock = 0.0f;
        flying = true;
        introClock += dt;
        place(introShot(), false);
        // The intro takes precedence over an open wolf panel for the camera, and the drift clock
        // stands still meanwhile.
        return;
    }
    // The drift starts from its middle when the flight lands, so the two meet without a jump.
    if (flying) driftClock = 0.0f;
    flying = false;
    driftClock += dt;
    place(choosing ? choiceShot() : menuShot(), true);
}

void MenuBackdrop::showChosenLand() {
    int lands = static_cast<int>(environments.size());
    if (lands == 0) return;
    // Stored values outside the list are pulled to its ends: with 3 lands, 0 shows the first and 7
    // the third. The result is at least 1, so it differs from the initial shownLand of 0 and the
    // first call does the full setup.
    int chosen = std::clamp(Prefs::getInt(keys::ENV, defaults::ENV), 1, lands);
    if (chosen == shownLand) return;
    for (int i = 0; i < lands; ++i) setEntryActive(environments, i, i == chosen - 1);
    shownLand = chosen;
    // The shown land's relief is the ground now: the pack stands on it.
    if (!stage) return;
    // The height is read after the lands are switched, since it must come from the new one; x and
    // z stay as they were.
    glm::vec3 at = stage->transform().position();
    stage->transform().setPosition({at.x, Ground::heightAt(at.x, at.z), at.z});
}

void MenuBackdrop::turnTheWolfOnShow(bool choosing) {
    float dt = Time::deltaTime();
    for (const Ref<GameObject>& object : turning) {
        if (!object) continue;
        Transform& t = object->transform();
        if (choosing) {
            // Multiplying from the left turns about the parent's vertical axis, whatever way the
            // object already leans. At 30 degrees per second a 0.02 s frame adds 0.6 degrees.
            t.setLocalRotation(glm::angleAxis(glm::radians(turnSpeed * dt), glm::vec3(0.0f, 1.0f, 0.0f)) *
                               t.localRotation());
        } else {
            // Back to facing the camera of the menu shot, without a snap.
            t.setLocalRotation(
                glm::slerp(t.localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), std::min(1.0f, easeRate * dt)));
        }
    }
}

glm::vec3 MenuBackdrop::inStage(const glm::vec3& local) const {
    // Without a stage the shot values are taken as world positions.
    return stage ? stage->transform().transformPoint(local) : local;
}

MenuBackdrop::Shot MenuBackdrop::menuShot() const {
    // With the defaults the swing is 0 at clock 0, +8 degrees at 10 s and -8 degrees at 30 s. The
    // lower bound of 1 second prevents a division by zero.
    float swing = glm::radians(driftDegrees) * std::sin(twoPi * driftClock / std::max(driftPeriod, 1.0f));
    glm::vec3 offset = glm::angleAxis(swing, glm::vec3(0.0f, 1.0f, 0.0f)) * menuOffset;
    // The small rise and fall has its own period, 14.8 s for a drift of 40 s, so it does not
    // repeat in step with the swing.
    offset.y += 0.08f * std::sin(twoPi * driftClock / std::max(driftPeriod * 0.37f, 1.0f));
    return {inStage(offset), inStage(menuLook)};
}

MenuBackdrop::Shot MenuBackdrop::choiceShot() const { return {inStage(choiceOffset), inStage(choiceLook)}; }

MenuBackdrop::Shot MenuBackdrop::introShot() const {
    Shot landing = menuShot();
    if (introPath.empty()) return landing;
    std::vector<glm::vec3> path = introPath;
    // The landing point is added to a copy on each call, so the flight ends where the menu shot is
    // and introPath itself stays unchanged.
    path.push_back(landing.position);
    float u = smooth(introClock / std::max(introSeconds, 1.0f));
    glm::vec3 position = alongCurve(path, u);
    // Looking ahead along the way, then, over the last third, down onto the family.
    glm::vec3 ahead = alongCurve(path, std::min(1.0f, u + 0.04f));
    // At the end of the path both points coincide, and normalizing a zero vector would give no
    // valid direction, so the landing look point is used.
    glm::vec3 heading =
        glm::length(ahead - position) > 1e-3f ? position + glm::normalize(ahead - position) * 20.0f : landing.look;
    // Stays 0 up to u = 0.66, is 0.5 at u = 0.83 and reaches 1 at the end, where the look point is
    // exactly that of the menu shot.
    float settle = smooth((u - 0.66f) / 0.34f);
    return {position, heading + (landing.look - heading) * settle};
}

void MenuBackdrop::place(const Shot& shot, bool ease) {
    // The exponential makes the easing independent of frame rate: at rate 2.5, two frames of 0.02
    // s close the same share of the gap as one of 0.04 s, about 10 percent.
    float blend = ease ? 1.0f - std::exp(-easeRate * Time::deltaTime()) : 1.0f;
    current.position += (shot.position - current.position) * blend;
    current.look += (shot.look - current.look) * blend;
    if (!camera) return;
    glm::vec3 position = current.position;
    // Keeps the camera 0.4 above the ground. Only the local copy is lifted, so hills do not
    // disturb the eased path held in `current`.
    position.y = std::max(position.y, Ground::heightAt(position.x, position.z) + 0.4f);
    camera->transform().setPosition(position);
    camera->transform().lookAt(current.look);
}

void MenuBackdrop::reflect(Reflection<MenuBackdrop>& r) {
    // The clocks, shownLand, flying and `current` are left out because they are running state, not
    // scene settings.
    r.field("environments", &MenuBackdrop::environments)
        .field("camera", &MenuBackdrop::camera)
        .field("stage", &MenuBackdrop::stage)
        .field("turning", &MenuBackdrop::turning)
        .field("family", &MenuBackdrop::family)
        .field("wolfPanel", &MenuBackdrop::wolfPanel)
        .field("intro", &MenuBackdrop::intro)
        .field("menuOffset", &MenuBackdrop::menuOffset)
        .field("menuLook", &MenuBackdrop::menuLook)
        .field("driftDegrees", &MenuBackdrop::driftDegrees)
        .field("driftPeriod", &MenuBackdrop::driftPeriod)
        .field("choiceOffset", &MenuBackdrop::choiceOffset)
        .field("choiceLook", &MenuBackdrop::choiceLook)
        .field("turnSpeed", &MenuBackdrop::turnSpeed)
        .field("introPath", &MenuBackdrop::introPath)
        .field("introSeconds", &MenuBackdrop::introSeconds)
        .field("easeRate", &MenuBackdrop::easeRate);
}

}  // namespace fen
