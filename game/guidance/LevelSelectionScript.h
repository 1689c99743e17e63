#pragma once
// LevelSelectionScript: the level selection panel (20 level buttons). Each time the panel is shown
// it sets the time scale back to 1, locks every level above "totalLevels" with its overlay and
// animates the newest unlocked level's button. A tap stores the level as "CurrentLevel"; keeping
// locked levels from being tapped is the overlays' job.

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace fen {

class LevelSelectionScript : public Component {
public:
    // Entry i belongs to level i + 1.
    std::vector<Ref<GameObject>> locks;
    std::vector<Ref<Animator>> levelsBtn_Animation;
    int totalLevels = 1;

    void onEnable() override;

    void CheckLocks();
    void AnimateButton();
    void LevelButtonClicked(int level);
    void LoadLevel();

    static void reflect(Reflection<LevelSelectionScript>& r);
};

}  // namespace fen
