#pragma once
// BrenvikInput: drives one animal's locomotion controller from the stick and the play buttons. It
// sits on the player's animal and on the computer-run ones (the rival "AI", the cubs under
// "Family Cub"). Once a frame, while the scene has a gameplay controller, it reads the stick, passes
// a movement vector and the configured input rows to the controller; the play buttons call its
// operations for run/walk, attack, jump, the five skills and death.
//
// Timing: the attack lock (isAtt), the jump-sound lock (isjum) and the animator bools fall back
// through timed routines; a skill takes control away (the component disables itself) and gives it
// back 2.7 s later through operations scheduled by name, which run while it is disabled.
//
// Player object layout the skills rely on: child n + 1 is the effect of skill n (1..5); child 7 is
// shown for every skill.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/creatures/InputRow.h"
#include "platform/animal/AnimalController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace fen {

class Scene;

class BrenvikInput : public Component {
public:
    Ref<AnimalController> character;
    glm::vec3 m_CamForward{0.0f};
    glm::vec3 m_Move{0.0f};
    // The gameplay camera (its transform is what counts); empty in the main menu.
    Ref<GameObject> m_Cam;
    std::vector<Ref<InputRow>> inputs;
    std::string Horizontal = "Horizontal";
    std::string Vertical = "Vertical";
    bool cameraBaseInput = false;
    bool alwaysForward = false;
    float h = 0.0f;
    float v = 0.0f;
    const Scene* m_Scene = nullptr;
    // 1: run selected, 0: walk selected. Starts at 1, so the first press selects walk.
    int RunBtnVal = 1;
    bool isAtt = false;
    bool isjum = false;
    int skNo = 0;

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

    void Run();
    void Attack();
    void Jump();
    // Skills 1..5; any other number is ignored (it would take control away for good).
    void SkillBtnClicked(int Skillno);
    void Death();
    void EnabledParticals();
    void DisabledParticals();

    void AnimBool(const std::string& boolname, bool iSstate);
    Routine AnimBoolFalse(std::string boolname, bool iSstate, float time);
    Routine AttTru();
    Routine jumpTru();

    // The movement of this frame relative to the camera (world axes without one).
    virtual glm::vec3 CameraInputBased();
    // Passes the movement and the rows' states to the controller.
    virtual void SetInput();
    // Sets the active flag of the first row named exactly `inputName`.
    virtual void EnableInput(const std::string& inputName, bool value);
    // The first row whose name matches ignoring case: its active flag; false without one.
    virtual bool isActive(const std::string& name) const;
    // The first active row whose name matches ignoring case: its state; false without one.
    bool GetInput(const std::string& name) const;

    static void reflect(Reflection<BrenvikInput>& r);

private:
    // The rival and the cubs steer themselves; only the player's animal reads the stick sideways.
    bool isComputerRun() const;
    void setControllerInput(std::string_view name, bool value);
    void setChildActive(std::size_t index, bool active);
    const InputRow* findRow(const std::string& name, bool activeOnly) const;
};

}  // namespace fen
