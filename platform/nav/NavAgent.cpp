/*
 * Moves an agent one step per update. The steering first says where the agent stands, then how far
 * it has to go and which point comes next; from these follow a speed, a stride, and a step held to
 * the mesh, to the capsule's obstacles and to the ground. The order matters, because follow
 * prepares what the other steering calls read. way may create or drop the mesh steering, while the
 * const queries use currentWay, which only picks among what exists.
 */
#include "platform/nav/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/nav/DetourSteering.h"
#include "platform/nav/NavWorld.h"
#include "platform/nav/StraightSteering.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Ground.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

// One instance serves all agents with neither a strategy nor a mesh, so it must not hold anything
// that belongs to a single agent.
StraightSteering& straightLine() {
    static StraightSteering shared;
    return shared;
}

std::string placeText(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.z));
    return text;
}

}  // namespace

Steering& NavAgent::way() {
    if (chosen) return *chosen;
    const std::shared_ptr<const NavMesh>& mesh = NavWorld::mesh();
    if (!mesh) {
        onMesh = nullptr;
        return straightLine();
    }
    // A corridor's polygon references mean something only in their own mesh, so a new mesh needs
    // new steering. The old steering shares ownership of its mesh, so a new mesh cannot turn up at
    // the same address and be mistaken for it.
    if (!onMesh || onMesh->mesh() != mesh.get()) onMesh = std::make_shared<DetourSteering>(mesh);
    return *onMesh;
}

// Until the first moving update has created the mesh steering, distances come from the straight
// line.
const Steering& NavAgent::currentWay() const {
    if (chosen) return *chosen;
    if (onMesh) return *onMesh;
    return straightLine();
}

void NavAgent::SetDestination(const glm::vec3& target) {
    goal = target;
    goalSet = true;
}

float NavAgent::remainingDistance() const {
    return goalSet ? currentWay().remainingDistance(transform().position(), goal) : 0.0f;
}

std::optional<float> NavAgent::pathLength() const {
    if (!goalSet || isStopped || !isLive()) return std::nullopt;
    return currentWay().pathLength(transform().position(), goal);
}

glm::vec3 NavAgent::wayEnd() const {
    if (!chosen && onMesh)
        if (std::optional<glm::vec3> end = onMesh->pathEnd(goal)) return *end;
    return goal;
}

void NavAgent::setSteering(std::shared_ptr<Steering> strategy) { chosen = std::move(strategy); }

void NavAgent::awake() { character = gameObject().getComponent<CharacterBody>(); }

// velocity then reports no motion, and an agent enabled again speeds up from rest.
void NavAgent::onDisable() { currentSpeed = 0.0f; }

void NavAgent::update() {
    float dt = Time::deltaTime();
    if (!goalSet || isStopped || dt <= 0.0f) {
        // Written only when it changes: thousands of standing agents then leave their memory clean.
        if (currentSpeed != 0.0f) currentSpeed = 0.0f;
        return;
    }
    Steering& way = this->way();
    Transform& t = transform();
    glm::vec3 position = t.position();
    // May change position, so all distances below are measured from the corrected place.
    standAt(way.follow(position, goal), position);
    float left = way.remainingDistance(position, goal) - stoppingDistance;
    glm::vec3 waypoint = way.nextWaypoint(position, goal);
    glm::vec3 flat(waypoint.x - position.x, 0.0f, waypoint.z - position.z);
    float toWaypoint = glm::length(flat);
    // Written as a negation so that a distance that is not a number also stops the agent. The
    // second test keeps the division below from dividing by zero.
    if (!(left > 0.0f) || toWaypoint <= 0.0f) {
        currentSpeed = 0.0f;
        return;
    }
    heading = flat / toWaypoint;
    // The fastest speed from which the agent can still brake to a stop where it should.
    float braking = std::sqrt(2.0f * std::max(acceleration, 0.0f) * left);
    // With acceleration 8 and 0.25 m left, braking is sqrt(2 * 8 * 0.25) = 2, so an agent with
    // speed 3.5 is held to 2.
    float wanted = std::min(speed, braking);
    // Speeding up is limited to acceleration * dt; slowing down applies at once, because the
    // braking curve already spreads it over the distance left.
    currentSpeed = currentSpeed < wanted ? std::min(wanted, currentSpeed + std::max(acceleration, 0.0f) * dt) : wanted;
    // The stride ends at the waypoint at the latest, so the agent cannot cut past a corner or
    // overrun its stopping point.
    float stride = std::min({currentSpeed * dt, left, toWaypoint});
    glm::vec3 start = position;
    position = way.constrain(position, position + heading * stride);
    if (CharacterBody* capsule = character.get()) position = capsule->slide(start, position);
    // Comes last, because both the mesh and the capsule may have changed x and z.
    position.y = Ground::heightAt(position.x, position.z);
    t.setPosition(position);
    turnTowards(heading, dt);
}

// Compares flat distance only, so a height difference alone moves nothing. An agent already in
// place is not written to, and corrections up to strayDistance go unlogged.
void NavAgent::standAt(const glm::vec3& standing, glm::vec3& position) {
    float off = std::hypot(standing.x - position.x, standing.z - position.z);
    if (!(off > 0.0f)) return;
    if (off > DetourSteering::strayDistance)
        Log::warning("NavAgent on " + gameObject().path() + " stood off the navigation mesh at " + placeText(position) +
                     "; set down at " + placeText(standing));
    position = glm::vec3(standing.x, Ground::heightAt(standing.x, standing.z), standing.z);
    transform().setPosition(position);
}

void NavAgent::turnTowards(const glm::vec3& direction, float dt) {
    Transform& t = transform();
    glm::vec3 facing = t.forward();
    float yaw = std::atan2(facing.x, facing.z);
    float wanted = std::atan2(direction.x, direction.z);
    // Brings the turn into the range of half a circle either way: from 170 to -170 degrees the
    // difference of -340 becomes 20, the short way round.
    float turn = std::remainder(wanted - yaw, 2.0f * glm::pi<float>());
    // At 120 degrees a second and a dt of 0.02 this allows 2.4 degrees, so a turn of 20 takes nine
    // updates.
    float most = glm::radians(std::max(angularSpeed, 0.0f)) * dt;
    yaw += std::clamp(turn, -most, most);
    // Built from the yaw alone, which drops any tilt the object had.
    t.setRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

// Writing the destination goes through SetDestination and turns goalSet on; hasDestination then
// sets the flag to its own value.
void NavAgent::reflect(Reflection<NavAgent>& r) {
    r.property<glm::vec3>(
         "destination", [](const NavAgent& a) { return a.goal; }, [](NavAgent& a, glm::vec3 v) { a.SetDestination(v); })
        // After the destination, so that a copy of an agent never given one stays without one.
        .property<bool>(
            "hasDestination", [](const NavAgent& a) { return a.goalSet; }, [](NavAgent& a, bool v) { a.goalSet = v; })
        .field("speed", &NavAgent::speed)
        .field("acceleration", &NavAgent::acceleration)
        .field("stoppingDistance", &NavAgent::stoppingDistance)
        .field("angularSpeed", &NavAgent::angularSpeed)
        .field("isStopped", &NavAgent::isStopped)
        .readOnly<float>("remainingDistance", [](const NavAgent& a) { return a.remainingDistance(); });
}

}  // namespace fen
