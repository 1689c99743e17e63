/*
 * Keeps one agent's place and way in a Detour corridor and answers questions about that way. A
 * frame starts with follow, which brings the corridor to the agent, plans or bends the way, and
 * refills the corner buffer. nextWaypoint and remainingDistance only read that buffer, so their
 * answers are as fresh as the last follow. constrain then moves the corridor along with the step,
 * so that the next follow finds both together. hasWay guards the corridor: it turns true only
 * after plan has allocated and filled it.
 */
#include "platform/nav/DetourSteering.h"

#include <cmath>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavWorld.h"

namespace fen {

namespace {

constexpr int maxPathPolygons = 256;
constexpr int maxStraightCorners = 256;
constexpr float visibilityRange = 15.0f;

bool finite(const glm::vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

float flatDistance(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

glm::vec3 vec(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace

DetourSteering::DetourSteering(std::shared_ptr<const NavMesh> mesh) : navMesh(std::move(mesh)) {}

DetourSteering::~DetourSteering() = default;

// Returns the point where the agent should stand, which the caller is expected to take over.
// Without a usable way that is the given position, and cornerCount is 0, so nextWaypoint gives no
// direction.
glm::vec3 DetourSteering::follow(const glm::vec3& position, const glm::vec3& destination) {
    if (!finite(destination) || !finite(position)) {
        hasWay = false;
        cornerCount = 0;
        return position;
    }
    bool lost = false;
    // movePosition slides over the surface and stops at the mesh's edge. A push along open ground
    // leaves no gap, while one ending 1.5 m past an edge leaves a gap of 1.5 and counts as lost.
    if (hasWay) {
        corridor->movePosition(&position.x, navMesh->query(), &navMesh->filter());
        lost = flatDistance(vec(corridor->getPos()), position) > strayDistance;
    }
    // Measured from the planned goal, not last frame's, so small moves add up: a goal creeping 0.3
    // m a frame asks for a new plan at the fourth move, 1.2 m.
    bool goalMoved = hasWay && glm::distance(destination, plannedFor) > replanDistance;
    if (!hasWay || lost || goalMoved) {
        // Asked only when a plan is needed, so agents well on their way use up none of the share.
        // If only the goal moved and the share is gone, the old way is walked on and the next call
        // asks again.
        if (NavWorld::takePlan()) {
            plan(position, destination);
        } else if (lost || !hasWay) {
            // Off its way and no plan left this frame: it holds still until a later frame.
            cornerCount = 0;
            return position;
        }
    } else if (destination != followedGoal) {
        corridor->moveTargetPosition(&destination.x, navMesh->query(), &navMesh->filter());
    }
    followedGoal = destination;
    if (!hasWay) {
        cornerCount = 0;
        return position;
    }
    findCorners();
    return vec(corridor->getPos());
}

bool DetourSteering::plan(const glm::vec3& position, const glm::vec3& destination) {
    // Cleared first, so each early return below leaves the agent without a way.
    hasWay = false;
    glm::vec3 start, end;
    dtPolyRef startRef = navMesh->nearestPolygon(position, start);
    dtPolyRef endRef = navMesh->goalPolygon(startRef, start, destination, end);
    if (startRef == 0 || endRef == 0) return false;
    std::array<dtPolyRef, maxPathPolygons> polygons;
    int count = navMesh->wayPolygons(startRef, start, endRef, end, polygons.data(), maxPathPolygons);
    if (count == 0) return false;
    if (!corridor) {
        corridor = std::make_unique<dtPathCorridor>();
        corridor->init(maxPathPolygons);
    }
    corridor->reset(startRef, &start.x);
    // Has to follow reset, which shrinks the corridor to the start polygon, and wayPolygons, which
    // may have moved the end to a reachable point.
    corridor->setCorridor(&end.x, polygons.data(), count);
    plannedFor = destination;
    followedGoal = destination;
    hasWay = true;
    return true;
}

void DetourSteering::findCorners() {
    std::array<dtPolyRef, maxCorners> cornerPolygons;
    cornerCount = corridor->findCorners(corners.data(), cornerFlags.data(), cornerPolygons.data(), maxCorners,
                                        navMesh->query(), &navMesh->filter());
    // Corners are packed as three floats each, so the second starts at index 3; with fewer than
    // two there is nothing to cut.
    if (cornerCount < 2) return;
    // Cuts the corner ahead when the second one is in sight: searched ways over large polygons bend
    // more than they need to.
    corridor->optimizePathVisibility(&corners[3], visibilityRange, navMesh->query(), &navMesh->filter());
    // The shortcut may have replaced polygons at the front of the corridor, so the corners are
    // read again.
    cornerCount = corridor->findCorners(corners.data(), cornerFlags.data(), cornerPolygons.data(), maxCorners,
                                        navMesh->query(), &navMesh->filter());
}

glm::vec3 DetourSteering::nextWaypoint(const glm::vec3& position, const glm::vec3&) const {
    return cornerCount > 0 ? vec(corners.data()) : position;
}

float DetourSteering::remainingDistance(const glm::vec3& position, const glm::vec3&) const {
    if (!hasWay) return 0.0f;
    float sum = 0.0f;
    glm::vec3 from = position;
    for (int i = 0; i < cornerCount; ++i) {
        glm::vec3 corner = vec(&corners[static_cast<std::size_t>(i) * 3]);
        sum += flatDistance(from, corner);
        from = corner;
    }
    // More corners lie beyond those found: the rest is counted as the crow flies.
    bool allFound = cornerCount > 0 && (cornerFlags[static_cast<std::size_t>(cornerCount - 1)] & DT_STRAIGHTPATH_END);
    // Also covers an empty corner buffer, where it gives the flat distance from the agent to the
    // way's end.
    if (!allFound) sum += flatDistance(from, vec(corridor->getTarget()));
    return sum;
}

// Moves the corridor as well as answering. Only x and z are held to the mesh; the height of the
// wanted point passes through for the caller to settle.
glm::vec3 DetourSteering::constrain(const glm::vec3& from, const glm::vec3& to) {
    if (!hasWay || !finite(to)) return from;
    corridor->movePosition(&to.x, navMesh->query(), &navMesh->filter());
    glm::vec3 held = vec(corridor->getPos());
    return {held.x, to.y, held.z};
}

std::optional<float> DetourSteering::pathLength(const glm::vec3& position, const glm::vec3&) const {
    if (!hasWay) return std::nullopt;
    std::vector<float> straight(maxStraightCorners * 3);
    int count = 0;
    const float* start = corridor->getPos();
    navMesh->query()->findStraightPath(start, corridor->getTarget(), corridor->getPath(), corridor->getPathCount(),
                                       straight.data(), nullptr, nullptr, &count, maxStraightCorners);
    // Starts with the gap between the agent and the corridor, then measures the whole corridor
    // rather than the few corners kept for walking.
    float sum = flatDistance(position, vec(start));
    // The first point is the start itself, so a clear way has two points and one leg.
    for (int i = 1; i < count; ++i)
        sum += flatDistance(vec(&straight[static_cast<std::size_t>(i - 1) * 3]),
                            vec(&straight[static_cast<std::size_t>(i) * 3]));
    return sum;
}

std::optional<glm::vec3> DetourSteering::pathEnd(const glm::vec3& destination) const {
    if (!hasWay || destination != followedGoal) return std::nullopt;
    return vec(corridor->getTarget());
}

}  // namespace fen
