#pragma once
// LevelHandler: the description of one level, on the level's root object under the gameplay
// controller's LevelsObject: which animal plays it, where it starts, and the texts of its objective
// and introduction dialogs. The gameplay controller calls it while it sets the level up.

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace fen {

enum class PlayerType { Cub, Wolf };
const std::vector<std::string>& enumNames(PlayerType);

class LevelHandler : public Component {
public:
    PlayerType playerType = PlayerType::Wolf;
    Ref<GameObject> playerSpawnPosition;
    std::string age_Text;
    std::string objective_Text;
    std::string introduction_Text;
    bool isShowIntroduction = false;

    // Activates the level's animal (the controller's Wolf or Cub) and makes it the Player; any
    // other player type leaves the Player the scene set.
    void SetPlayer();
    // Fills the objective dialog and, when the level has one, opens the introduction.
    void Set_Objective_Age_And_Introduction();

    static void reflect(Reflection<LevelHandler>& r);
};

}  // namespace fen
