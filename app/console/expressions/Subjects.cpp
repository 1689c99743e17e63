/*
 * Answers named questions about the running session, such as stored preferences, the scene, the
 * clock and service counters, through one table. A row ties a name and its argument kinds to a
 * reader function; the parser finds the row, and SubjectExpression calls the reader at run time.
 * Word arguments arrive as strings, but Any arguments arrive unchecked, so a reader that needs a
 * certain kind tests it itself. A wrongly put question raises ScriptError, a preference or scene
 * that is not there ValueUnavailable, and some other missing values come back as the string absent
 * or as null.
 */
#include "app/console/expressions/Subjects.h"

#include <optional>
#include <string>

#include "app/console/context/ScriptContext.h"
#include "app/console/context/ScriptHost.h"
#include "app/console/script/ScriptError.h"
#include "app/console/values/ValueText.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/StoreLinks.h"
#include "platform/ui/FocusNavigator.h"

namespace fen {

namespace {

using Args = std::vector<Value>;

// The spelling must match the literal words of the parser, or pref.kind(Cash) could not be
// compared with a bare int.
const char* kindName(PrefKind kind) {
    switch (kind) {
        case PrefKind::Absent: return "absent";
        case PrefKind::Int: return "int";
        case PrefKind::Float: return "float";
        case PrefKind::String: return "string";
    }
    return "absent";
}

// A stored value of the kind asked for; anything else has no value to compare.
PrefsStore& storeHolding(ScriptContext& c, const std::string& key, PrefKind wanted) {
    PrefsStore& store = c.host().prefs();
    PrefKind kind = store.kind(key);
    if (kind == PrefKind::Absent) throw ValueUnavailable("pref " + key + " is absent");
    // No conversion is made: a key that holds an int is refused when pref.float asks for it, so
    // the getter called next reads the kind that is stored.
    if (kind != wanted)
        throw ValueUnavailable("pref " + key + " holds " + std::string(kindName(kind)) + ", not " + kindName(wanted));
    return store;
}

Value count(int n) { return Value(static_cast<std::int64_t>(n)); }

// init has a counter of its own and is not looked up as an ad kind, so it is tested first.
Value adCount(ScriptContext& c, const std::string& kindName) {
    if (kindName == "init") return count(c.host().ads().initCount());
    auto kind = adKindFromName(kindName);
    if (!kind)
        throw ScriptError("unknown ad kind \"" + kindName + "\" (banner, mrec, interstitial, rewarded, appopen, init)");
    return count(c.host().ads().count(*kind));
}

// The status has passed the string check for Word arguments, but the text is an Any argument and
// is tested here.
Value progressionCount(ScriptContext& c, const std::string& statusName, const Value& text) {
    auto status = progressionStatusFromName(statusName);
    if (!status) throw ScriptError("unknown progression status \"" + statusName + "\" (start, complete, fail)");
    if (!text.isString()) throw ScriptError("progression.count takes a string text");
    return count(c.host().analytics().progressionCount(*status, text.asString()));
}

// sound.count takes the audio source or the object that has one.
const AudioSource& audioSource(const Value& v) {
    Object* object = v.asObject();
    if (auto* source = dynamic_cast<AudioSource*>(object)) return *source;
    auto* gameObject = dynamic_cast<GameObject*>(object);
    // Another component stands for its object, so a script may pass any component that sits beside
    // the source. If no cast fits, gameObject stays null and the error below follows.
    if (auto* component = dynamic_cast<Component*>(object)) gameObject = &component->gameObject();
    AudioSource* source = gameObject ? gameObject->getComponent<AudioSource>() : nullptr;
    if (!source) throw ScriptError("sound.count takes an audio source, not " + ValueText::describe(v));
    return *source;
}

// nav.pathLength takes the navigation agent or the object that has one.
const NavAgent& navAgent(const Value& v) {
    Object* object = v.asObject();
    if (auto* agent = dynamic_cast<NavAgent*>(object)) return *agent;
    auto* gameObject = dynamic_cast<GameObject*>(object);
    // As in audioSource, a component leads to its object, which is then searched for the agent.
    if (auto* component = dynamic_cast<Component*>(object)) gameObject = &component->gameObject();
    NavAgent* agent = gameObject ? gameObject->getComponent<NavAgent>() : nullptr;
    if (!agent) throw ScriptError("nav.pathLength takes a navigation agent, not " + ValueText::describe(v));
    return *agent;
}

// For Any arguments that must be strings; subject is the name quoted in the message. The result
// refers into v, so v has to live as long as it is used.
const std::string& text(const Value& v, const char* subject) {
    if (!v.isString()) throw ScriptError(std::string(subject) + " takes a string, not " + v.kindName());
    return v.asString();
}

// a[0] can be read as a string without a test, because pref.int takes a Word. storeHolding checks
// the kind before getInt is called; the two readers below work the same way.
Value prefInt(ScriptContext& c, const Args& a) {
    const std::string& key = a[0].asString();
    return Value(storeHolding(c, key, PrefKind::Int).getInt(key));
}

Value prefFloat(ScriptContext& c, const Args& a) {
    const std::string& key = a[0].asString();
    return Value(storeHolding(c, key, PrefKind::Float).getFloat(key));
}

Value prefString(ScriptContext& c, const Args& a) {
    const std::string& key = a[0].asString();
    return Value(storeHolding(c, key, PrefKind::String).getString(key));
}

// Asks the store directly and not through storeHolding, so a missing key gives absent in place of
// an error.
Value prefKind(ScriptContext& c, const Args& a) { return Value(kindName(c.host().prefs().kind(a[0].asString()))); }

// With no active scene there is no index or name to give, which is reported as an unavailable
// value, not as a mistake in the script.
const Scene& loadedScene(ScriptContext& c) {
    const Scene* scene = c.host().runtime().activeScene();
    if (!scene) throw ValueUnavailable("no scene is loaded");
    return *scene;
}

Value sceneIndex(ScriptContext& c, const Args&) { return Value(loadedScene(c).buildIndex()); }
Value sceneName(ScriptContext& c, const Args&) { return Value(loadedScene(c).name()); }
Value clockTicks(ScriptContext&, const Args&) { return Value(Clock::nowTicks()); }
Value shown(ScriptContext&, const Args& a) { return Value(ValueText::show(a[0])); }
Value timeScale(ScriptContext&, const Args&) { return Value(Time::timeScale()); }
Value time(ScriptContext&, const Args&) { return Value(Time::time()); }

// The one setter in the table. SubjectExpression puts it in the place it returns, next to the
// value read. The number is narrowed to float.
void setTimeScale(const Value& v) {
    if (!v.isNumber()) throw ScriptError(std::string("Time.timeScale takes a number, not ") + v.kindName());
    Time::setTimeScale(static_cast<float>(v.asNumber()));
}

Value logCount(ScriptContext&, const Args& a) {
    return Value(static_cast<std::int64_t>(Log::count(text(a[0], "log.count"))));
}

Value analyticsCount(ScriptContext& c, const Args& a) {
    return count(c.host().analytics().count(text(a[0], "analytics.count")));
}

Value progression(ScriptContext& c, const Args& a) { return progressionCount(c, a[0].asString(), a[1]); }
Value adsCount(ScriptContext& c, const Args& a) { return adCount(c, a[0].asString()); }
Value linksCount(ScriptContext& c, const Args&) { return count(c.host().links().count()); }
Value soundCount(ScriptContext&, const Args& a) { return count(audioSource(a[0]).playCount()); }

// An agent without a path length gives the string absent, which a script can compare with the bare
// word; a length of 0 stays a number.
Value pathLength(ScriptContext&, const Args& a) {
    std::optional<float> length = navAgent(a[0]).pathLength();
    return length ? Value(*length) : Value(std::string("absent"));
}

// The sky is known by the name of its material; without one the value is null, not absent.
Value skybox(ScriptContext&, const Args&) {
    Material* sky = RenderSettings::skybox();
    return sky ? Value(sky->name) : Value();
}

// The number of the mode is the index into the names, so the names must stand in the order of the
// enum.
Value ambientMode(ScriptContext&, const Args&) {
    return Value(enumNames(AmbientMode{})[static_cast<std::size_t>(RenderSettings::ambientMode())]);
}

Value qualityLevel(ScriptContext&, const Args&) { return Value(QualitySettings::level()); }

// Without a physics world the answer is 0, the same as from a world that reports no penetration.
Value maxPenetration(ScriptContext&, const Args&) {
    const PhysicsWorld* world = PhysicsWorld::current();
    return Value(world ? world->maxPenetration() : 0.0f);
}

// Nothing focused gives the string absent, where skybox gives null.
Value focusPath(ScriptContext&, const Args&) {
    const GameObject* focused = FocusNavigator::focused();
    return Value(focused ? focused->path() : std::string("absent"));
}

constexpr SubjectArgument Word = SubjectArgument::Word;
constexpr SubjectArgument Any = SubjectArgument::Any;

// The columns are name, argument kinds, reader and setter. The list is built on the first call and
// must not change afterwards, since expressions keep references to its rows. Readers index their
// arguments without a check, so the kinds in a row must cover what its reader uses: progression
// reads a[0] and a[1] and needs two.
const std::vector<SubjectSpec>& table() {
    static const std::vector<SubjectSpec> subjects{
        {"pref.int", {Word}, prefInt, {}},
        {"pref.float", {Word}, prefFloat, {}},
        {"pref.string", {Word}, prefString, {}},
        {"pref.kind", {Word}, prefKind, {}},
        {"scene.index", {}, sceneIndex, {}},
        {"scene.name", {}, sceneName, {}},
        {"clock.ticks", {}, clockTicks, {}},
        {"str", {Any}, shown, {}},
        {"Time.timeScale", {}, timeScale, setTimeScale},
        {"Time.time", {}, time, {}},
        {"log.count", {Any}, logCount, {}},
        {"analytics.count", {Any}, analyticsCount, {}},
        {"progression.count", {Word, Any}, progression, {}},
        {"ads.count", {Word}, adsCount, {}},
        {"links.count", {}, linksCount, {}},
        {"sound.count", {Any}, soundCount, {}},
        {"nav.pathLength", {Any}, pathLength, {}},
        {"RenderSettings.skybox", {}, skybox, {}},
        {"RenderSettings.ambientMode", {}, ambientMode, {}},
        {"Quality.level", {}, qualityLevel, {}},
        {"focus.path", {}, focusPath, {}},
        {"physics.maxPenetration", {}, maxPenetration, {}},
    };
    return subjects;
}

}  // namespace

// Compares whole names, case included. A null result is no error by itself: the parser then goes
// on to read the word as a reference.
const SubjectSpec* Subjects::find(std::string_view name) {
    for (const auto& spec : table())
        if (spec.name == name) return &spec;
    return nullptr;
}

std::vector<std::string> Subjects::names() {
    std::vector<std::string> all;
    for (const auto& spec : table()) all.push_back(spec.name);
    return all;
}

}  // namespace fen
