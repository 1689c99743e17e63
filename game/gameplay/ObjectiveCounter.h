#pragma once
// ObjectiveCounter: the play screen's top counter shows what the level's objective counts. On a
// hunting level (its target group holds hunted animals) it is the kill count (`KillCounter`, whose
// text the gameplay controller writes); on a level that coins complete it is the coins collected
// against the coins needed (`CoinCounter`); on any other level nothing is counted and both stay
// hidden. It decides once, when the level has been set up, and then only follows the coins.

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace fen {

class PlayerHandlerScript;

class ObjectiveCounter : public Component {
public:
    Ref<GameObject> KillCounter;
    Ref<Text> CoinCounter;

    void update() override;

    static void reflect(Reflection<ObjectiveCounter>& r);

private:
    // True once the level run's set-up is there to read.
    bool decide();
    void showCoins();

    bool decided = false;
    int coinGoal = 0;
    int coinsShown = -1;
    Ref<PlayerHandlerScript> player;
};

}  // namespace fen
