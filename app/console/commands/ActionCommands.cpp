/*
 * Parses and performs the commands that act on the game: calling operations, setting fields,
 * switching objects on and off, clicking, moving, and driving keys, axes, joystick and pad. Each
 * parser consumes its arguments from the LineReader and returns an action holding what it parsed.
 * Fixed words such as key and axis names are checked while parsing, so a typo breaks the script
 * before it starts. Objects, components and values are resolved only when the action runs, because
 * earlier lines may create or change them.
 */
#include "app/console/commands/ActionCommands.h"

#include "app/console/commands/ArgumentValues.h"
#include "app/console/context/ScriptContext.h"
#include "app/console/expressions/ExpressionParser.h"
#include "app/console/expressions/ReferenceExpression.h"
#include "app/console/references/ReferenceResolver.h"
#include "app/console/script/ScriptError.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"

namespace fen {

namespace {

using Shared = std::shared_ptr<const Expression>;

// A reference argument with its text, for messages.
struct Target {
    std::shared_ptr<const ReferenceExpression> reference;
    std::string text;

    // Evaluated afresh on each use, so the reference follows the scene as it is at that moment.
    Value value(ScriptContext& c) const { return reference->evaluate(c); }
    GameObject& object(ScriptContext& c) const { return ReferenceResolver::objectOf(value(c), text); }
};

Target target(LineReader& in) {
    std::size_t start = in.position();
    auto reference = std::make_shared<const ReferenceExpression>(ExpressionParser::reference(in));
    // textFrom must come after the reference is parsed, as it returns what was read since `start`.
    return Target{reference, in.textFrom(start)};
}

// Separates the script's mistakes from the game's: an argument that does not fit becomes a
// ScriptError and stops the script, while another exception from the operation is logged and the
// script goes on.
void invoke(Component& component, const MethodInfo& method, const Value& argument) {
    try {
        method.call(component, argument);
    } catch (const FieldError& e) {
        throw ScriptError(method.name + "'s argument: " + e.what());
    } catch (const std::exception& e) {
        // What the engine does with an exception escaping a call into a component.
        Log::error(component.displayName() + " " + method.name + ": " + e.what());
    }
}

Action call(LineReader& in) {
    Target receiver = target(in);
    std::string operation = in.name("an operation's name");
    std::vector<Shared> arguments;
    while (!in.atEnd()) arguments.push_back(ExpressionParser::operand(in));
    // The operation and its argument count can be checked only here, since the component's type is
    // unknown until the receiver is resolved.
    return [receiver, operation, arguments](ScriptContext& c) {
        Component& component = ReferenceResolver::componentOf(receiver.value(c), receiver.text);
        const ComponentType* type = component.componentType();
        const MethodInfo* method = type ? type->findMethod(operation) : nullptr;
        if (!method) throw ScriptError(component.typeName() + " has no operation " + operation);
        // An operation takes at most one argument. Two operands for one that wants one give "takes
        // one argument (...), not 2".
        std::size_t wanted = method->hasArgument ? 1 : 0;
        if (arguments.size() != wanted)
            throw ScriptError(
                operation + " takes " +
                (wanted ? "one argument (" + method->argument.describe() + ")" : std::string("no argument")) +
                ", not " + std::to_string(arguments.size()));
        // front() is reached only when one argument is wanted, and the check above has then proved
        // that the list is not empty.
        invoke(component, *method, wanted ? arguments.front()->evaluate(c) : Value());
    };
}

Action set(LineReader& in) {
    std::size_t start = in.position();
    // The field is read as an operand and the value as a full expression, so in `set X.AnimalTyp
    // Bear` the field ends before `Bear`.
    Shared field = ExpressionParser::operand(in);
    std::string text = in.textFrom(start);
    Shared value = ExpressionParser::expression(in);
    return [field, text, value](ScriptContext& c) {
        Place place = field->evaluatePlace(c);
        // Some expressions can be read but have no place to store into; those carry no assign
        // function.
        if (!place.assign) throw ScriptError(text + " cannot be set");
        // An enum field takes its value's name as a bare word (`set X.AnimalTyp Bear`).
        auto word = value->bareWord();
        // Both conditions are needed: a bare word given to a field of another kind is evaluated as
        // an ordinary expression.
        bool enumName = place.type && place.type->kind == FieldKind::Enum && word;
        place.assign(enumName ? Value(*word) : value->evaluate(c));
    };
}

// Activates the object and every inactive ancestor; the outermost one, switched on last, brings
// the whole chain into the hierarchy at once, so its lifecycle calls run in hierarchy order.
void show(GameObject& object) {
    // The object goes first, while an inactive ancestor still keeps it out of the hierarchy.
    // Ancestors that are already active are left alone.
    object.setActive(true);
    for (GameObject* up = object.parent(); up; up = up->parent())
        if (!up->activeSelf()) up->setActive(true);
}

// Called after a refused click. It names the first cause that applies, so a button that is both
// not interactable and inactive is reported as "not interactable"; inactivity is what remains when
// the other two are ruled out.
std::string whyNotClickable(const Button& button) {
    if (!button.interactable) return "not interactable";
    if (!button.enabled()) return "its Button is disabled";
    return "not active in the hierarchy";
}

Action click(LineReader& in) {
    Target button = target(in);
    return [button](ScriptContext& c) {
        GameObject& object = button.object(c);
        Button* control = object.getComponent<Button>();
        if (!control) throw ScriptError(object.path() + " has no Button");
        // Goes through the button's own click(), so a button that refuses the click stops the
        // script instead of being silently skipped.
        if (!control->click())
            throw ScriptError("not clickable: " + object.path() + " is " + whyNotClickable(*control));
    };
}

Action teleport(LineReader& in) {
    Target moved = target(in);
    Shared position = ExpressionParser::expression(in);
    return [moved, position](ScriptContext& c) {
        // The object is resolved before the position is evaluated, so a missing object is the
        // error reported first.
        GameObject& object = moved.object(c);
        object.transform().setPosition(ArgumentValues::vector(position->evaluate(c), "the position"));
    };
}

Action axis(LineReader& in) {
    std::string name = in.name("an axis name (\"Horizontal\", \"Vertical\", \"Mouse X\", \"Mouse Y\")");
    // The name is fixed text and can be checked now; the value is an expression and has to wait
    // for the action.
    if (!Input::isKnownAxis(name))
        throw ScriptError("unknown axis \"" + name + "\" (Horizontal, Vertical, Mouse X, Mouse Y)");
    Shared value = ExpressionParser::expression(in);
    return [name, value](ScriptContext& c) {
        Input::setAxis(name, static_cast<float>(ArgumentValues::number(value->evaluate(c), "the axis value")));
    };
}

Action key(LineReader& in) {
    // Digit keys are written as they are (`key 1 tap`).
    std::string name = in.peek().kind == TokenKind::Integer ? in.next().text : in.name("a key name");
    if (!Input::isKnownKey(name)) throw ScriptError("unknown key \"" + name + "\"");
    // The reader accepts just these three words, which is why the last branch below can take "tap"
    // without testing for it.
    std::string action = in.keyword({"down", "up", "tap"}, "what the key does");
    return [name, action](ScriptContext&) {
        if (action == "down")
            Input::pressKey(name);
        else if (action == "up")
            Input::releaseKey(name);
        else
            Input::tapKey(name);
    };
}

// Looked up each time a joystick action runs, because the active joystick can change between
// lines. Returning a reference spares the callers a null check.
OnScreenJoystick& activeJoystick() {
    OnScreenJoystick* joystick = OnScreenJoystick::firstActive();
    if (!joystick) throw NotFound("no on-screen joystick is active");
    return *joystick;
}

Action joystick(LineReader& in) {
    // `release` takes no numbers and returns here; what follows reads the two that `drag` needs.
    if (in.keyword({"drag", "release"}, "what the finger does") == "release")
        return [](ScriptContext&) { activeJoystick().release(); };
    Shared x = ExpressionParser::expression(in);
    Shared y = ExpressionParser::expression(in);
    return [x, y](ScriptContext& c) {
        glm::vec2 stick(static_cast<float>(ArgumentValues::number(x->evaluate(c), "the stick's x")),
                        static_cast<float>(ArgumentValues::number(y->evaluate(c), "the stick's y")));
        activeJoystick().drag(stick);
    };
}

// The pad's buttons go by SDL's names, as the pad itself reports them.
Action pad(LineReader& in) {
    std::string action = in.keyword({"stick", "press", "release"}, "what the pad does");
    // The stick form is finished inside this branch, so below it `action` is either "press" or
    // "release" and a button name must follow.
    if (action == "stick") {
        Shared x = ExpressionParser::expression(in);
        Shared y = ExpressionParser::expression(in);
        return [x, y](ScriptContext& c) {
            Gamepad::setLeftStick({static_cast<float>(ArgumentValues::number(x->evaluate(c), "the stick's x")),
                                   static_cast<float>(ArgumentValues::number(y->evaluate(c), "the stick's y"))});
        };
    }
    std::string name = in.name("a pad button's name");
    // Checked while parsing, with the accepted names listed in the message for the script's
    // writer.
    if (!Gamepad::isKnownButton(name))
        throw ScriptError(
            "unknown pad button \"" + name +
            "\" (south, east, west, north, start, back, leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright)");
    return [name, action](ScriptContext&) {
        if (action == "press")
            Gamepad::press(name);
        else
            Gamepad::release(name);
    };
}

}  // namespace

// Assigning through the index operator means a name already in the table would be replaced, not
// rejected, so command names must stay distinct across the groups that CommandTable gathers.
void ActionCommands::add(CommandTable::Entries& entries) {
    entries["call"] = call;
    entries["set"] = set;
    entries["show"] = [](LineReader& in) -> Action {
        Target shown = target(in);
        return [shown](ScriptContext& c) { show(shown.object(c)); };
    };
    entries["hide"] = [](LineReader& in) -> Action {
        Target hidden = target(in);
        // Only the object's own flag is cleared. `show` also switches on inactive ancestors, so
        // hiding an object again does not undo everything that `show` did.
        return [hidden](ScriptContext& c) { hidden.object(c).setActive(false); };
    };
    entries["click"] = click;
    entries["teleport"] = teleport;
    entries["axis"] = axis;
    entries["key"] = key;
    entries["joystick"] = joystick;
    entries["pad"] = pad;
}

}  // namespace fen
