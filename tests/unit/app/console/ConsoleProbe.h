/*
 * Gives console scripts a component whose state they can change and read back. Scripts reach its
 * members by the names that reflect() registers; the operations leave their effect in plain
 * fields, and update() copies the current input into others. Expectations in the script tests rely
 * on the default values and on these exact names.
 */
#pragma once
// ConsoleProbe: a test component with a field of every kind the console reads and writes, and
// operations with each kind of argument, so scripts can be checked against known values.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"

namespace fen::test {

// The order must match the list in enumNames, since scripts may compare a kind with its name or
// its number: Second equals 1.
enum class ProbeKind { First, Second, Third };
// The parameter has no name because only its type matters: it selects the overload for this enum.
const std::vector<std::string>& enumNames(ProbeKind);

class ConsoleProbe : public Component {
public:
    // Script tests count on this 5, for example when they add level + 1 and expect 6.
    int level = 5;
    float speed = 0.7f;
    std::string label = "probe";
    ProbeKind kind = ProbeKind::First;
    glm::vec3 offset{1.0f, 2.0f, 3.0f};
    Ref<GameObject> hud;
    Ref<Text> text;
    // Not assigned by the fixture scene, so it stays a null reference.
    Ref<GameObject> empty;
    std::vector<Ref<GameObject>> items;
    std::vector<int> numbers;
    // One value for the whole process: it outlives scenes and hosts, so a change made by one
    // script would still be there in the next.
    static inline bool shared = false;

    // Counts frames as seen by the component; the timing tests measure waits by how much it grows.
    int updates = 0;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    bool space = false;
    int bumps = 0;
    int added = 0;
    std::string said;
    Ref<GameObject> given;

    // Input is sampled once per update, so a script that moves an axis or a key has to run a frame
    // before these fields show it.
    void update() override {
        ++updates;
        horizontal = Input::getAxis("Horizontal");
        vertical = Input::getAxis("Vertical");
        space = Input::getKey("Space");
    }
    void Bump() { ++bumps; }
    // Adds up over calls, which lets a test tell one call from two.
    void Add(int n) { added += n; }
    void Say(std::string words) { said = std::move(words); }
    void Give(GameObject* object) { given = object; }
    // Leaves nothing on the component; the effect is a log record, which scripts count.
    void Shout() { Log::info("shout from the probe"); }

    // A member is reachable under the string given here, and the operation's parameter type
    // decides which argument a script may pass.
    static void reflect(Reflection<ConsoleProbe>& r) {
        r.field("level", &ConsoleProbe::level)
            .field("speed", &ConsoleProbe::speed)
            .field("label", &ConsoleProbe::label)
            .field("kind", &ConsoleProbe::kind)
            .field("offset", &ConsoleProbe::offset)
            .field("hud", &ConsoleProbe::hud)
            .field("text", &ConsoleProbe::text)
            .field("empty", &ConsoleProbe::empty)
            .field("items", &ConsoleProbe::items)
            .field("numbers", &ConsoleProbe::numbers)
            .staticField("shared", &ConsoleProbe::shared)
            .field("updates", &ConsoleProbe::updates)
            .field("horizontal", &ConsoleProbe::horizontal)
            .field("vertical", &ConsoleProbe::vertical)
            .field("space", &ConsoleProbe::space)
            .field("bumps", &ConsoleProbe::bumps)
            .field("added", &ConsoleProbe::added)
            .field("said", &ConsoleProbe::said)
            .field("given", &ConsoleProbe::given)
            .method("Bump", &ConsoleProbe::Bump)
            .method("Add", &ConsoleProbe::Add)
            .method("Say", &ConsoleProbe::Say)
            .method("Give", &ConsoleProbe::Give)
            .method("Shout", &ConsoleProbe::Shout);
    }
};

// A type whose class-wide field is read while no instance of it is in the scene.
class ConsoleStatic : public Component {
public:
    static inline int count = 3;

    static void reflect(Reflection<ConsoleStatic>& r) { r.staticField("count", &ConsoleStatic::count); }
};

}  // namespace fen::test
