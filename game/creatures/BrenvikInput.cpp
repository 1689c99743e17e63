/*
 * Turns axes and button rows into an AnimalController's movement and named inputs, and times the
 * poses, sounds and effects that go with them. Each update reads the axes, then SetInput passes on
 * the move and the active rows, while the button methods write to the same controller directly.
 * Coroutines later reset the poses and the isAtt and isjum locks; delayed invokes carry a skill
 * through its effects by the number in skNo.
 */
#include "game/creatures/BrenvikInput.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "game/creatures/AudioManager.h"
#include "game/state/PlayState.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/physics/Rigidbody.h"

namespace fen {

namespace {

// Longer than the attack and jump poses, so a pose has ended before its lock opens.
constexpr float lockSeconds = 1.3f;
constexpr float attackPoseSeconds = 0.5f;
constexpr float jumpPoseSeconds = 1.0f;
constexpr float skillPoseSeconds = 1.0f;
constexpr float secondSkillPoseSeconds = 0.8f;
constexpr float skillWindUp = 0.7f;
constexpr float skillEffectSeconds = 2.0f;
// Child switched on for every skill. Skill n also uses child n + 1, so skills 1 to 5 take children
// 2 to 6 and never meet this one.
constexpr std::size_t everySkillChild = 7;
constexpr int firstSkill = 1;
constexpr int lastSkill = 5;

// The button inputs the rows may feed, in the order they are passed on.
constexpr std::array<std::string_view, 11> buttonInputs{"Attack1", "Attack2", "Action", "Jump",  "Shift",  "Fly",
                                                        "Down",    "Dodge",   "Stun",   "Death", "Damaged"};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // tolower is undefined for negative values, so each char passes through unsigned char first.
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A full 3-vector normalised; too short to have a direction gives zero.
glm::vec3 normalizedOrZero(const glm::vec3& v) {
    float length = glm::length(v);
    // The threshold avoids dividing by a length at or near zero, which would put NaN or huge
    // values into the move.
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

bool isSkill(int number) { return number >= firstSkill && number <= lastSkill; }

}  // namespace

void BrenvikInput::awake() { character = gameObject().getComponent<AnimalController>(); }

void BrenvikInput::start() {
    m_Scene = gameObject().scene();
    // The menu leaves m_Cam as it was; with none set, CameraInputBased moves along the world axes.
    if (activeSceneName() == "MainMenu") return;
    if (PlayState* play = PlayState::current) m_Cam = play->camera();
}

void BrenvikInput::update() {
    // A computer-run animal keeps the h it has, so the player's axis does not steer it.
    if (!isComputerRun()) h = Input::getAxis(Horizontal);
    PlayState* play = PlayState::current;
    if (!play) return;
    // v is refreshed only while the level runs; otherwise it keeps its last value, which SetInput
    // still passes on.
    if (play->gameStarted()) v = alwaysForward ? 1.0f : Input::getAxis(Vertical);
    SetInput();
}

void BrenvikInput::onDisable() {
    // Sends a zero move as the updates stop, for example when SkillBtnClicked disables the
    // component.
    if (character) character->Move(glm::vec3(0.0f), true);
}

bool BrenvikInput::isComputerRun() const {
    GameObject* parent = gameObject().parent();
    // Goes by scene names: the object itself called AI, or a direct parent called Family Cub.
    // Renaming either gives h back to the player's axis.
    return gameObject().name == "AI" || (parent && parent->name == "Family Cub");
}

void BrenvikInput::SetInput() {
    if (!character) return;
    if (cameraBaseInput)
        character->Move(CameraInputBased(), true);
    else
        character->Move(glm::vec3(h, 0.0f, v), false);

    for (std::string_view name : buttonInputs) {
        // An inactive row leaves the controller's input alone, so it does not overwrite what
        // Attack or Jump has set.
        std::string row(name);
        if (isActive(row)) character->setInput(name, GetInput(row));
    }
    // Walk and run rows only ever select their speed; the trot row follows its button.
    if (isActive("Speed1") && GetInput("Speed1") != character->getInput("Speed1")) character->setInput("Speed1", true);
    if (isActive("Speed2") && GetInput("Speed2") != character->getInput("Speed2"))
        character->setInput("Speed2", GetInput("Speed2"));
    if (isActive("Speed3") && GetInput("Speed3") != character->getInput("Speed3")) character->setInput("Speed3", true);
}

glm::vec3 BrenvikInput::CameraInputBased() {
    if (m_Cam) {
        const Transform& camera = m_Cam->transform();
        // The forward keeps its vertical part: with v = 1 and h = 0, a camera tilted down gives a
        // move that points down too.
        m_CamForward = normalizedOrZero(camera.forward());
        m_Move = v * m_CamForward + h * camera.right();
    } else {
        m_Move = v * glm::vec3(0.0f, 0.0f, 1.0f) + h * glm::vec3(1.0f, 0.0f, 0.0f);
    }
    return m_Move;
}

void BrenvikInput::Run() {
    // RunBtnVal is the toggle's state: from 0 a press selects Speed3 and stores 1, the next goes
    // back to Speed1 and 0.
    if (RunBtnVal != 0) {
        setControllerInput("Speed3", false);
        setControllerInput("Speed1", true);
        RunBtnVal = 0;
    } else {
        setControllerInput("Speed1", false);
        setControllerInput("Speed3", true);
        RunBtnVal = 1;
    }
    OnScreenJoystick::DoubleDis = RunBtnVal == 1;
}

void BrenvikInput::Attack() {
    // Presses within the 1.3 s lock are dropped, so sounds and coroutines do not pile up.
    if (isAtt) return;
    setControllerInput("Attack1", true);
    isAtt = true;
    AnimBool("Attack", true);
    AudioManager::play(&AudioManager::AtackSound);
    startCoroutine(AttTru());
    startCoroutine(AnimBoolFalse("Attack", false, attackPoseSeconds));
}

void BrenvikInput::Jump() {
    // The controller brings the animal down itself; nothing switches gravity back on.
    if (Rigidbody* body = gameObject().getComponent<Rigidbody>()) body->useGravity = false;
    setControllerInput("Jump", true);
    // Only the sound and its lock depend on isjum; a press within 1.3 s still sends Jump and sets
    // the pose again.
    if (!isjum) {
        AudioManager::play(&AudioManager::JumpSound);
        isjum = true;
        startCoroutine(jumpTru());
    }
    AnimBool("Jump", true);
    startCoroutine(AnimBoolFalse("Jump", false, jumpPoseSeconds));
}

// Numbers outside 1 to 5 are ignored. For skill 2, children 7 and 3 come on after 0.7 s, the pose
// ends at 0.8 s, and input returns at 2.7 s.
void BrenvikInput::SkillBtnClicked(int Skillno) {
    if (!isSkill(Skillno)) return;
    skNo = Skillno;
    setControllerInput("Attack1", true);
    AnimBool("Attack1", true);
    startCoroutine(AnimBoolFalse("Attack1", false, Skillno == 2 ? secondSkillPoseSeconds : skillPoseSeconds));
    invoke("EnabledParticals", skillWindUp);
    // Stops update, and with it the axis input, for the skill's length. The pending invoke must
    // still run while the component is disabled, since DisabledParticals is what enables it again.
    setEnabled(false);
}

void BrenvikInput::EnabledParticals() {
    setChildActive(everySkillChild, true);
    if (!isSkill(skNo)) return;
    setChildActive(static_cast<std::size_t>(skNo) + 1, true);
    invoke("DisabledParticals", skillEffectSeconds);
}

void BrenvikInput::DisabledParticals() {
    setChildActive(everySkillChild, false);
    setEnabled(true);
}

void BrenvikInput::Death() { setControllerInput("Death", true); }

void BrenvikInput::AnimBool(const std::string& boolname, bool iSstate) {
    if (Animator* animator = gameObject().getComponent<Animator>()) animator->SetBool(boolname, iSstate);
}

// boolname is taken by value because the coroutine outlives the call; a reference to the caller's
// temporary string would dangle after the wait.
Routine BrenvikInput::AnimBoolFalse(std::string boolname, bool iSstate, float time) {
    co_await WaitForSeconds(time);
    AnimBool(boolname, iSstate);
}

Routine BrenvikInput::AttTru() {
    co_await WaitForSeconds(lockSeconds);
    isAtt = false;
}

Routine BrenvikInput::jumpTru() {
    co_await WaitForSeconds(lockSeconds);
    isjum = false;
}

void BrenvikInput::EnableInput(const std::string& inputName, bool value) {
    // The name must match exactly here, case included, while findRow ignores case; an unknown name
    // changes nothing.
    auto row = std::ranges::find_if(inputs, [&](const Ref<InputRow>& r) { return r && r->inputName == inputName; });
    if (row != inputs.end()) (*row)->active = value;
}

bool BrenvikInput::isActive(const std::string& name) const {
    const InputRow* row = findRow(name, false);
    return row && row->active;
}

bool BrenvikInput::GetInput(const std::string& name) const {
    const InputRow* row = findRow(name, true);
    return row && row->state();
}

const InputRow* BrenvikInput::findRow(const std::string& name, bool activeOnly) const {
    for (const Ref<InputRow>& ref : inputs) {
        const InputRow* row = ref.get();
        // With two rows of one name, isActive judges the first, while GetInput passes over
        // inactive ones and reads the first active row.
        if (row && (!activeOnly || row->active) && sameIgnoringCase(row->inputName, name)) return row;
    }
    return nullptr;
}

void BrenvikInput::setControllerInput(std::string_view name, bool value) {
    if (character) character->setInput(name, value);
}

void BrenvikInput::setChildActive(std::size_t index, bool active) {
    // A missing child is skipped, so an animal without effect objects still goes through the
    // skill's timing.
    if (GameObject* effect = gameObject().child(index)) effect->setActive(active);
}

// EnabledParticals and DisabledParticals are also passed to invoke as strings, so a rename has to
// change both places.
void BrenvikInput::reflect(Reflection<BrenvikInput>& r) {
    r.field("character", &BrenvikInput::character)
        .field("m_CamForward", &BrenvikInput::m_CamForward)
        .field("m_Move", &BrenvikInput::m_Move)
        .field("m_Cam", &BrenvikInput::m_Cam)
        .field("inputs", &BrenvikInput::inputs)
        .field("Horizontal", &BrenvikInput::Horizontal)
        .field("Vertical", &BrenvikInput::Vertical)
        .field("cameraBaseInput", &BrenvikInput::cameraBaseInput)
        .field("alwaysForward", &BrenvikInput::alwaysForward)
        .field("h", &BrenvikInput::h)
        .field("v", &BrenvikInput::v)
        .field("RunBtnVal", &BrenvikInput::RunBtnVal)
        .field("isAtt", &BrenvikInput::isAtt)
        .field("isjum", &BrenvikInput::isjum)
        .field("skNo", &BrenvikInput::skNo)
        .method("Run", &BrenvikInput::Run)
        .method("Attack", &BrenvikInput::Attack)
        .method("Jump", &BrenvikInput::Jump)
        .method("SkillBtnClicked", &BrenvikInput::SkillBtnClicked)
        .method("Death", &BrenvikInput::Death)
        .method("EnabledParticals", &BrenvikInput::EnabledParticals)
        .method("DisabledParticals", &BrenvikInput::DisabledParticals)
        .method("AttTru", &BrenvikInput::AttTru)
        .method("jumpTru", &BrenvikInput::jumpTru)
        .method("SetInput", &BrenvikInput::SetInput);
}

}  // namespace fen
