#pragma once
// MenuBackdrop: the living scene behind the menu. The chosen land ("ENV") is shown around the wolf
// stage; the camera drifts slowly round the chosen wolf and its family; while the wolf panel is
// open it moves in close and the wolf on show turns on the spot; while the first-run intro plays it
// flies over the valley along `introPath` and lands on the family as the intro ends. The camera eases
// between these shots, so opening a panel or skipping the intro never cuts.

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace fen {

class MenuBackdrop : public Component {
public:
    std::vector<Ref<GameObject>> environments;  // entry ENV − 1 is shown
    Ref<GameObject> camera;
    Ref<GameObject> stage;                 // shots are placed in its space
    std::vector<Ref<GameObject>> turning;  // turned on the spot while the wolf panel is open
    Ref<GameObject> family;                // the rest of the pack, not shown while choosing
    Ref<GameObject> wolfPanel;
    Ref<GameObject> intro;

    glm::vec3 menuOffset{2.0f, 1.2f, -4.0f};  // the camera, in the stage's space
    glm::vec3 menuLook{0.0f, 0.5f, 0.0f};
    float driftDegrees = 8.0f;  // the slow swing round the stage
    float driftPeriod = 40.0f;  // seconds
    glm::vec3 choiceOffset{0.0f, 0.9f, -2.6f};
    glm::vec3 choiceLook{0.0f, 0.45f, 0.0f};
    float turnSpeed = 30.0f;           // degrees per second
    std::vector<glm::vec3> introPath;  // world positions; the flight ends at the menu shot
    float introSeconds = 32.0f;
    float easeRate = 2.5f;  // how fast the camera settles on a new shot

    void start() override;
    void lateUpdate() override;

    static void reflect(Reflection<MenuBackdrop>& r);

private:
    struct Shot {
        glm::vec3 position;
        glm::vec3 look;
    };

    void showChosenLand();
    void turnTheWolfOnShow(bool choosing);
    Shot menuShot() const;
    Shot choiceShot() const;
    Shot introShot() const;
    glm::vec3 inStage(const glm::vec3& local) const;
    void place(const Shot& shot, bool ease);

    int shownLand = 0;
    float driftClock = 0.0f;
    float introClock = 0.0f;
    bool flying = false;
    Shot current{};
};

}  // namespace fen
