/*
 * Moves one focus around the controls that can be reached and presses them for the keyboard and
 * pad. Each step() rebuilds the hit map, then either leaves the pad's stick to the play screen and
 * drops the focus, or lists the stops, repairs a lost focus and lets act() handle a move, a press
 * or a way back, in that order and at most one a step. Focus, ring, capture and the stick's repeat
 * timer live in one static state that the other calls only set or read.
 */
#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/OnScreenKeyboard.h"
#include "platform/ui/UiHitMap.h"

namespace fen {

namespace {

// The stick counts as pushed past this; held, it moves again after the first delay, then faster.
constexpr float stickPush = 0.5f;
constexpr float firstRepeat = 0.4f;
constexpr float nextRepeat = 0.15f;
// Controls whose centres lie within this many screen units up or down share a row.
constexpr float rowHeight = 24.0f;
// The stick was steering the play screen when a menu opened over it: it moves no focus until centred.
constexpr glm::ivec2 stickStillSteering{2, 2};

// A control the focus can rest on. The list of these lasts for one step() only, so a raw pointer
// will do; the focus kept between frames is a Ref.
struct Stop {
    GameObject* object;
    glm::vec2 centre;
};

struct NavigatorState {
    Ref<GameObject> focus;
    bool ring = false;
    bool captured = false;
    glm::vec2 screen{1280.0f, 720.0f};
    // The stick's direction being held, and when it moves the focus again.
    glm::ivec2 stickHeld{0};
    float stickWait = 0.0f;
    UiHitMap map;
};

NavigatorState& state() {
    static NavigatorState s;
    return s;
}

template <class T>
T* live(const GameObject& object) {
    T* c = object.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

bool isStop(const GameObject& o) {
    if (const Button* button = live<Button>(o)) return button->isClickable() && !button->onClick.empty();
    const InputField* field = live<InputField>(o);
    return field && field->interactable;
}

std::vector<Stop> stops(const UiHitMap& map) {
    std::vector<Stop> found;
    for (const UiHitMap::Element& e : map.elements())
        if (isStop(*e.object) && map.reachable(*e.object)) found.push_back({e.object, e.box.centre()});
    // Screen order: rows from the top, each from the left.
    std::stable_sort(found.begin(), found.end(), [](const Stop& a, const Stop& b) {
        // Rows are fixed bands, which keeps the ordering consistent for the sort: centres at y 110
        // and 100 both give -5, while y 90 gives -4 and comes later.
        float rowA = std::floor(-a.centre.y / rowHeight), rowB = std::floor(-b.centre.y / rowHeight);
        return rowA != rowB ? rowA < rowB : a.centre.x < b.centre.x;
    });
    return found;
}

bool stickReachable(const UiHitMap& map) {
    OnScreenJoystick* stick = OnScreenJoystick::firstActive();
    return stick && map.reachable(stick->gameObject());
}

// Gives all.size() when the object is not a stop, null included; step() takes that as a lost
// focus.
std::size_t indexOf(const std::vector<Stop>& all, const GameObject* object) {
    auto it = std::find_if(all.begin(), all.end(), [object](const Stop& s) { return s.object == object; });
    return static_cast<std::size_t>(it - all.begin());
}

// The nearest stop in the direction, favouring those straight ahead; else the next in screen order.
GameObject* toward(const std::vector<Stop>& all, std::size_t from, glm::vec2 direction) {
    const glm::vec2 origin = all[from].centre;
    const Stop* best = nullptr;
    float bestScore = 0.0f;
    for (const Stop& s : all) {
        glm::vec2 offset = s.centre - origin;
        float ahead = glm::dot(offset, direction);
        // Drops the starting stop itself, at 0 ahead, and those level with it or behind.
        if (ahead <= 1.0f) continue;
        float aside = std::abs(direction.x * offset.y - direction.y * offset.x);
        // A stop 100 ahead and 20 aside scores 150 and so beats one straight ahead at 160.
        float score = ahead + 2.5f * aside;
        if (!best || score < bestScore) best = &s, bestScore = score;
    }
    if (best) return best->object;
    bool forward = direction.x > 0.0f || direction.y < 0.0f;
    // Adding size - 1 steps back by one without taking the unsigned index below zero: from 0 of 5
    // it gives 4, the last.
    return all[(from + (forward ? 1 : all.size() - 1)) % all.size()].object;
}

// Opposite keys cancel out, and two at right angles give a diagonal such as {1, 1}.
glm::ivec2 keyDirection() {
    glm::ivec2 d{0};
    if (Input::getKeyDown("Up") || Gamepad::pressedThisFrame("dpup")) d.y += 1;
    if (Input::getKeyDown("Down") || Gamepad::pressedThisFrame("dpdown")) d.y -= 1;
    if (Input::getKeyDown("Left") || Gamepad::pressedThisFrame("dpleft")) d.x -= 1;
    if (Input::getKeyDown("Right") || Gamepad::pressedThisFrame("dpright")) d.x += 1;
    return d;
}

// The stick moves the focus once when pushed, then again while held, as a held key repeats.
glm::ivec2 stickDirection(NavigatorState& s) {
    // Only the stronger axis counts, so the stick gives no diagonals: (0.6, 0.7) is up.
    glm::vec2 stick = Gamepad::leftStick();
    glm::ivec2 d{0};
    if (std::abs(stick.x) >= stickPush && std::abs(stick.x) >= std::abs(stick.y))
        d.x = stick.x > 0 ? 1 : -1;
    else if (std::abs(stick.y) >= stickPush)
        d.y = stick.y > 0 ? 1 : -1;
    // The marker {2, 2} cannot equal a real direction, whose parts are -1, 0 or 1, so it holds
    // until the stick is let go.
    if (s.stickHeld == stickStillSteering) {
        if (glm::length(stick) < stickPush) s.stickHeld = glm::ivec2(0);
        return glm::ivec2(0);
    }
    // A new direction moves at once and then waits 0.4 s, later repeats 0.15 s; a centred stick
    // also lands here, so the next push moves at once.
    if (d == glm::ivec2(0) || d != s.stickHeld) {
        s.stickHeld = d;
        s.stickWait = firstRepeat;
        return d;
    }
    s.stickWait -= Time::unscaledDeltaTime();
    if (s.stickWait > 0.0f) return glm::ivec2(0);
    s.stickWait = nextRepeat;
    return d;
}

// As a tap of the pointer does, with the button's click cue.
void click(Button& button) {
    // The cue is copied first because the bindings that click() runs may change or remove the
    // button.
    const std::string cue = button.clickCue;
    if (button.click() && !cue.empty()) AudioSource::playCue(cue);
}

void press(GameObject& object, bool onPad) {
    if (Button* button = live<Button>(object)) {
        click(*button);
        return;
    }
    InputField* field = live<InputField>(object);
    // Only the pad opens the keyboard; act() moves the focus on when Return is pressed on a field.
    if (!field || !onPad) return;
    if (auto* keyboard = findObjectOfType<OnScreenKeyboard>(true)) keyboard->open(*field);
}

GameObject* wayBack(const std::vector<Stop>& all) {
    for (const Stop& stop : all)
        if (const Button* button = live<Button>(*stop.object); button && button->goesBack) return stop.object;
    return nullptr;
}

// Needs a list that is not empty and holds the focus, as step() ensures; otherwise all[at] would
// be out of range.
void act(NavigatorState& s, const std::vector<Stop>& all) {
    std::size_t at = indexOf(all, s.focus.get());
    glm::ivec2 d = keyDirection();
    if (d == glm::ivec2(0)) d = stickDirection(s);
    GameObject* next = nullptr;
    if (d != glm::ivec2(0)) next = toward(all, at, glm::vec2(d));
    if (Input::getKeyDown("Tab"))
        next = all[(at + (Input::getKey("LeftShift") ? all.size() - 1 : 1)) % all.size()].object;
    if (next) {
        s.focus = next;
        s.ring = true;
        return;
    }
    bool keyPress = Input::getKeyDown("Return"), padPress = Gamepad::pressedThisFrame("south");
    if (keyPress || padPress) {
        s.ring = true;
        // Return on a field the player types into moves on, as a form does.
        if (keyPress && live<InputField>(*all[at].object))
            s.focus = all[(at + 1) % all.size()].object;
        else
            press(*all[at].object, padPress);
        return;
    }
    if (Input::getKeyDown("Escape") || Gamepad::pressedThisFrame("east")) {
        if (GameObject* back = wayBack(all)) {
            // Focus and ring are set before the click so that a binding which moves the focus
            // itself, as the on-screen keyboard's Done does, has the last word.
            s.ring = true;
            s.focus = back;
            click(*live<Button>(*back));
        }
    }
}

}  // namespace

void FocusNavigator::step() {
    NavigatorState& s = state();
    s.map.build(s.screen);
    if (stickReachable(s.map)) {
        Gamepad::setSteersJoystick(true);
        s.focus = nullptr;
        // Set on each step of play, so a stick still pushed when a menu opens does not jump its
        // focus.
        s.stickHeld = stickStillSteering;
        return;
    }
    Gamepad::setSteersJoystick(false);
    std::vector<Stop> all = stops(s.map);
    if (all.empty()) {
        s.focus = nullptr;
        return;
    }
    if (indexOf(all, s.focus.get()) == all.size()) s.focus = all.front().object;
    // While captured the focus is still kept on a reachable stop, but no input is acted on.
    if (!s.captured) act(s, all);
}

GameObject* FocusNavigator::focused() { return state().focus.get(); }

bool FocusNavigator::ringShown() { return state().ring && state().focus.get(); }

void FocusNavigator::pointerPressed() { state().ring = false; }

void FocusNavigator::setScreenSize(glm::vec2 size) { state().screen = glm::max(size, glm::vec2(1.0f)); }

void FocusNavigator::setCaptured(bool captured) { state().captured = captured; }

void FocusNavigator::focusOn(GameObject& control) {
    // The focus lasts only if the control is a stop at the next step(); otherwise that step moves
    // it to the first one.
    state().focus = &control;
    state().ring = true;
}

// The screen size set by setScreenSize() is kept.
void FocusNavigator::reset() {
    NavigatorState& s = state();
    s.focus = nullptr;
    s.ring = false;
    s.captured = false;
    s.stickHeld = glm::ivec2(0);
}

}  // namespace fen
