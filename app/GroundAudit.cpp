/*
 * Loads the gameplay scene once for each pair of environment and level, lets it run two frames,
 * then walks the placed objects and compares their heights with the ground. The pair is chosen
 * through Prefs before each load, so that order must stay. The walk is recursive and carries down
 * the path for the report and whether some step of the placement was raised. Findings hold plain
 * text and numbers, so they outlive the scene they describe.
 */
#include "app/GroundAudit.h"

#include <cmath>
#include <cstdio>

#include "app/session/GameSession.h"
#include "game/state/FreeMode.h"
#include "game/state/ProgressKeys.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/Ground.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/ScratchFolder.h"

namespace fen {

namespace {

constexpr int environments = 3;

std::string metres(float m) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f m", static_cast<double>(m));
    return text;
}

// The first Renderer found decides, even if the object has more. Terrain and water are left out
// because they are the surroundings, not things placed on them.
bool drawsSomething(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* r = dynamic_cast<const Renderer*>(c.get())) return r->mesh != "terrain" && r->mesh != "water";
    return false;
}

void visit(const GameObject& object, const std::string& path, bool raised, int environment, int level,
           std::vector<GroundAudit::Finding>& into) {
    // Returning before the children are visited is what leaves out the whole subtree.
    if (GroundAudit::fliesOrSwims(object.tag)) return;
    if (drawsSomething(object)) {
        glm::vec3 p = object.transform().position();
        float ground = Ground::heightAt(p.x, p.z);
        // At most one problem is reported per object, and being outside comes first because the
        // ground height means little there. With ground at 1.0 and tolerance 0.3, a height of 0.6
        // is "buried 0.40 m", 1.2 passes, and 1.4 is "floating 0.40 m" unless raised. Being raised
        // excuses floating but not being buried.
        if (std::abs(p.x) > Ground::extent || std::abs(p.z) > Ground::extent)
            into.push_back({environment, level, path, "outside the ground"});
        else if (p.y < ground - GroundAudit::tolerance)
            into.push_back({environment, level, path, "buried " + metres(ground - p.y) + " below the ground"});
        else if (!raised && p.y > ground + GroundAudit::tolerance)
            into.push_back({environment, level, path, "floating " + metres(p.y - ground) + " above the ground"});
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const GameObject& child = *object.child(i);
        // Once set, the flag holds for all descendants: a cup at local height 0 on a table top
        // raised by 0.8 is not called floating.
        bool childRaised = raised || child.transform().localPosition().y > GroundAudit::tolerance;
        visit(child, path + "/" + child.name, childRaised, environment, level, into);
    }
}

// Climbs to the root first, so names come out from the top, as in "/World/Env 1".
std::string pathOf(const GameObject& object) {
    return object.parent() ? pathOf(*object.parent()) + "/" + object.name : "/" + object.name;
}

// Looks at direct children only and returns the first with that name, or null.
const GameObject* find(const GameObject& root, const std::string& name) {
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (root.child(i)->name == name) return root.child(i);
    return nullptr;
}

}  // namespace

std::string GroundAudit::Finding::format() const {
    std::string where = "environment " + std::to_string(environment);
    if (level > 0) where += ", level " + std::to_string(level);
    return where + ": " + path + " is " + problem;
}

bool GroundAudit::fliesOrSwims(const std::string& tag) {
    // Spirits hover; nothing else in the game leaves the ground yet.
    return tag == "Ghost" || tag == "Flying" || tag == "Swimming";
}

void GroundAudit::audit(const GameObject& root, int environment, int level, std::vector<Finding>& into) {
    // The walk starts as not raised, so the root's own local height excuses nothing.
    visit(root, pathOf(root), false, environment, level, into);
}

std::vector<GroundAudit::Finding> GroundAudit::run() {
    std::vector<Finding> findings;
    // Declared before the session so that it is destroyed after it, and the store's folder exists
    // as long as the session does.
    ScratchFolder folder;
    GameSession session({folder.path(), false, false});
    for (int environment = 1; environment <= environments; ++environment) {
        for (int level = 1; level <= freeMode::level; ++level) {
            Prefs::setInt(keys::ENV, environment);
            Prefs::setInt(keys::CurrentLevel, level);
            session.runtime().loadScene(Runtime::gameplayScene);
            session.frame(1.0f / 60.0f);
            session.frame(1.0f / 60.0f);
            // Fetched anew on each pass, since the load above replaces the scene and pointers into
            // the previous one must not be kept.
            Scene& scene = *session.runtime().activeScene();
            const GameObject* world = scene.findRoot("World");
            const GameObject* all = scene.findRoot("Levels");
            const GameObject* env = world ? find(*world, "Env " + std::to_string(environment)) : nullptr;
            const GameObject* placed = all ? find(*all, "Level " + std::to_string(level)) : nullptr;
            // The environment is the same under every level: it is looked at once.
            if (env && level == 1) audit(*env, environment, 0, findings);
            if (placed) audit(*placed, environment, level, findings);
        }
    }
    return findings;
}

}  // namespace fen
