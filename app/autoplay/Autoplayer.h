#pragma once
// Autoplayer: plays the loaded gameplay level with the controls a player has. Once a frame, before
// the frame runs, it looks at the screen — the dialogs, the black screen of a cut, the play buttons,
// what the player's animal carries — and at the level through FieldView, then confirms an open
// introduction or objective dialog, taps the pick button when it shows, or steers the animal with
// the on-screen stick towards the goal along the way the level's navigation mesh plans, running, jumping up to raised
// goals, biting prey in reach and using the skills whose buttons are uncovered. It never moves an object and never
// calls the game's operations other than through buttons; it is done once the completion or failure dialog opens.

#include <map>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/autoplay/FieldView.h"
#include "app/autoplay/PlayScreen.h"

namespace fen {

class GameplayHandlerScript;
class OnScreenJoystick;

class Autoplayer {
public:
    // Acts for the coming frame.
    void step();
    // The completion or failure dialog is open.
    bool finished() const { return over; }
    // Lifts the finger from the stick.
    void letGo();

private:
    // Confirms the dialogs that stand before play; true while one is open.
    bool confirmDialogs(GameplayHandlerScript& game, double now);
    struct Heading {
        glm::vec3 direction;
        // How far the stick is pushed, 0..1.
        float strength;
    };

    void play(GameplayHandlerScript& game, GameObject& player, const FieldView::Goal& goal, double now);
    // The way to go, with the bites, skills and jumps that the goal asks for on the way.
    Heading approach(GameplayHandlerScript& game, GameObject& player, const FieldView::Goal& goal, double now);
    // The direction of the next corner of the planned way to `goal`, `straight` without a way.
    static glm::vec3 wayTowards(const glm::vec3& here, const glm::vec3& goal, const glm::vec3& straight);
    void bite(GameplayHandlerScript& game, float distance, double now);
    // Backs off for a moment when a fight stalls, so the next contact is a fresh one.
    bool retreating(GameObject& prey, float distance, double now);
    // A sidestep and a jump when the goal has not come closer for a while.
    bool detouring(const FieldView::Goal& goal, float distance, double now);
    void keepRunning(GameObject& player, double now);
    void steer(GameplayHandlerScript& game, const glm::vec3& direction, float strength);
    // Taps the control at most once every `interval` seconds.
    bool tapEvery(const std::string& method, int argument, double interval, double now);

    std::optional<PlayScreen> screen;
    Ref<GameplayHandlerScript> indexedFor;
    bool over = false;
    bool introConfirmed = false;
    double introConfirmedAt = -1e9;
    std::map<std::string, double> nextTap;

    Ref<GameObject> trackedGoal;
    float bestDistance = 0.0f;
    double lastProgressAt = 0.0;
    double detourUntil = -1.0;

    Ref<GameObject> foughtPrey;
    float healthAtContact = 0.0f;
    double contactSince = -1.0;
    double retreatUntil = -1.0;

    Ref<OnScreenJoystick> stick;
};

}  // namespace fen
