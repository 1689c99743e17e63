#pragma once
// RealTimeScript: the seven-day reward calendar. One more slot becomes ready each time the waiting
// period runs out, and the dialog opens by itself; a ready slot is collected by its control, which
// also pays the slot's reward (cash, or the next locked wolf). After the seventh unlock the stamp is
// left alone, so the period stays over until the seventh collection starts a new cycle. The stamp
// "LastChestOpen" is shared with the daily quest board.
//
// Slot status per day ("click" d "rewrd"): 0 locked, 2 ready, 1 collected.

#include <cstdint>
#include <vector>

#include "game/state/OnceLog.h"
#include "game/state/SceneLinks.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace fen {

class RealTimeScript : public Component {
public:
    Ref<Text> UserCash;
    Ref<AudioSource> Music;
    Ref<AudioSource> ClickSound;
    Ref<GameObject> Collected;
    Ref<GameObject> unlockedAllCars;
    float TimeInMintues = 1440.0f;
    Ref<Text> chestTimer;
    std::uint64_t lastChestOpen = 0;
    Ref<GameObject> ChestDialouge;
    // Entry d-1 belongs to day d; each collect control is named with its day number.
    std::vector<Ref<GameObject>> collectButton;
    std::vector<Ref<GameObject>> lockRewrd;
    std::vector<Ref<GameObject>> collected;
    std::vector<Ref<Animator>> cashAnimatr;
    int collect = 0;
    int collectClick = 0;

    void onEnable() override;
    void update() override;

    bool isChestReady();
    void ChestClicked();
    void lastCollectClick(GameObject* collectTap);
    void AddCash(int cashWin);
    void adCar();
    void animatorOff(Animator* cashBlink);
    void Ok(GameObject* obj);
    void DailyRewrdClick();
    void CrossClick();

    static void reflect(Reflection<RealTimeScript>& r);

private:
    void loadState();
    void showSlot(int day, int status);
    void setSlotAnimation(int day, bool on);
    void restartCycle();
    void renewStamp();
    float remainingSeconds() const;

    OnceLog badData;
    // Scene references that turned out missing, reported once each.
    SceneLinks links{"RealTimeScript"};
};

}  // namespace fen
