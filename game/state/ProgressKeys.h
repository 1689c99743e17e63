#pragma once
// The names of every key the game keeps in the preferences store, and the value each reader uses
// when its key is absent. Components spell no key themselves: they use these constants and the
// functions below for the numbered keys. Each key is always read and written with one kind; the
// kind is the type of its default.

#include <string>
#include <string_view>

namespace fen {

namespace keys {

// Player profile and progress.
inline constexpr std::string_view Name = "Name";
inline constexpr std::string_view Flag = "Flag";
inline constexpr std::string_view Gender = "Gender";
inline constexpr std::string_view PlayerLevel = "PlayerLevel";
inline constexpr std::string_view Experience = "Experience";
inline constexpr std::string_view TotalExperience = "TotalExperience";
inline constexpr std::string_view CurrentLevel = "CurrentLevel";
inline constexpr std::string_view totalLevels = "totalLevels";
inline constexpr std::string_view SelectedMode = "SelectedMode";

// Currencies.
inline constexpr std::string_view Cash = "Cash";
inline constexpr std::string_view Diamond = "Diamond";

// Wolves, environments and skills (the numbered ones are built by the functions below).
inline constexpr std::string_view SelectedBus = "SelectedBus";
inline constexpr std::string_view ENV = "ENV";
inline constexpr std::string_view TotalEnv = "TotalEnv";

// Attributes.
inline constexpr std::string_view HealthAttribute = "HealthAttribute";
inline constexpr std::string_view DefenceAttribute = "DefenceAttribute";
inline constexpr std::string_view AttackAttribute = "AttackAttribute";
inline constexpr std::string_view UpgradeHealthCash = "UpgradeHealthCash";
inline constexpr std::string_view UpgradeDefenceCash = "UpgradeDefenceCash";
inline constexpr std::string_view UpgradeAttackCash = "UpgradeAttackCash";
inline constexpr std::string_view HealthGameplay = "HealthGameplay";
inline constexpr std::string_view Defence = "Defence";
inline constexpr std::string_view Attack = "Attack";

// Kill counters; sheep and moose have none of their own.
inline constexpr std::string_view HuntedAnimals = "HuntedAnimals";
inline constexpr std::string_view AnimalsKilled = "AnimalsKilled";
inline constexpr std::string_view RabbitsKilled = "RabbitsKilled";
inline constexpr std::string_view FoxKilled = "FoxKilled";
inline constexpr std::string_view DeerKilled = "DeerKilled";
inline constexpr std::string_view IbexKilled = "IbexKilled";
inline constexpr std::string_view PigKilled = "PigKilled";
inline constexpr std::string_view BearKilled = "BearKilled";

// Daily quests, reward calendar and gift chest.
inline constexpr std::string_view DayNo = "DayNo";
inline constexpr std::string_view TotalCompleteQuest = "TotalCompleteQuest";
inline constexpr std::string_view CompleteQuestNo = "CompleteQuestNo";
inline constexpr std::string_view Distance2 = "Distance2";
inline constexpr std::string_view Distance5 = "Distance5";
// Shared by the quest board and the calendar: whichever of them moved on last.
inline constexpr std::string_view LastChestOpen = "LastChestOpen";
inline constexpr std::string_view collect = "collect";
inline constexpr std::string_view CollectClick = "CollectClick";
// The gift chest's own time stamp.
inline constexpr std::string_view LastChestOpen1 = "LastChestOpen1";

// Settings and one-time flags.
inline constexpr std::string_view Quality = "Quality";
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view MainMenuAnim = "MainMenuAnim";
// Written (as 1) and never read, so it has no default.
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view ImageName = "ImageName";

// The desktop player's own settings: volumes 0-100, flags 0/1, the window in screen pixels, the
// frame cap in frames per second (0: none), the UI scale in percent (80-150), the look sensitivity
// in percent.
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view EffectsVolume = "EffectsVolume";
inline constexpr std::string_view FullScreen = "FullScreen";
inline constexpr std::string_view WindowWidth = "WindowWidth";
inline constexpr std::string_view WindowHeight = "WindowHeight";
inline constexpr std::string_view WindowX = "WindowX";
inline constexpr std::string_view WindowY = "WindowY";
inline constexpr std::string_view VSync = "VSync";
inline constexpr std::string_view FrameCap = "FrameCap";
inline constexpr std::string_view UiScale = "UiScale";
inline constexpr std::string_view LookSensitivity = "LookSensitivity";
inline constexpr std::string_view InvertLook = "InvertLook";
inline constexpr std::string_view Rumble = "Rumble";

}  // namespace keys

// The numbered keys: a fixed word, the number in plain decimal, and for some a second word.
// "Bus" n "Status": ownership of wolf n (2 to 5; wolf 1 is always owned and has no key).
std::string busStatusKey(int wolf);
// "SkillLocked" n: 1 once skill n (1 to 5) is unlocked.
std::string skillLockedKey(int skill);
// "SkillPrice" i: diamond price override of skill i + 1 (i from 0 to 4).
std::string skillPriceKey(int index);
// "Task" n "Completed": 1 once quest task slot n (1 to 5) is completed.
std::string taskCompletedKey(int task);
// "click" d "rewrd": state of calendar day slot d (1 to 7).
std::string calendarSlotKey(int day);
// "KeyFor" action / "PadFor" action: the key or pad button the player gave a play action ("Jump", ...).
std::string keyBindingKey(std::string_view action);
std::string padBindingKey(std::string_view action);

// The value every reader uses while a key is absent; together they make a new player.
namespace defaults {

inline constexpr std::string_view Name = "abc";
inline constexpr int Flag = 0;
inline constexpr int Gender = 1;
inline constexpr int PlayerLevel = 1;
inline constexpr float Experience = 0.0f;
inline constexpr float TotalExperience = 1000.0f;
inline constexpr int CurrentLevel = 1;
inline constexpr int totalLevels = 1;
inline constexpr int SelectedMode = 1;

inline constexpr int Cash = 0;
inline constexpr int Diamond = 0;

inline constexpr int SelectedBus = 1;
inline constexpr int BusStatus = 0;
inline constexpr int ENV = 1;
inline constexpr int TotalEnv = 1;
inline constexpr int SkillLocked = 0;
// A skill's price override defaults to the price set on the selection screen, so it has no constant.

inline constexpr int HealthAttribute = 1;
inline constexpr int DefenceAttribute = 1;
inline constexpr int AttackAttribute = 1;
inline constexpr int UpgradeHealthCash = 100;
inline constexpr int UpgradeDefenceCash = 100;
inline constexpr int UpgradeAttackCash = 100;
inline constexpr float HealthGameplay = 100.0f;
inline constexpr int Defence = 5;
inline constexpr int Attack = 10;

inline constexpr int HuntedAnimals = 0;
inline constexpr int AnimalsKilled = 0;
inline constexpr int RabbitsKilled = 0;
inline constexpr int FoxKilled = 0;
inline constexpr int DeerKilled = 0;
inline constexpr int IbexKilled = 0;
inline constexpr int PigKilled = 0;
inline constexpr int BearKilled = 0;

inline constexpr int DayNo = 1;
inline constexpr float TotalCompleteQuest = 0.0f;
inline constexpr int CompleteQuestNo = 0;
inline constexpr int TaskCompleted = 0;
inline constexpr float Distance2 = 0.0f;
inline constexpr float Distance5 = 0.0f;
// "0" means never: the calendar, quest board and gift chest are ready at once.
inline constexpr std::string_view LastChestOpen = "0";
inline constexpr int collect = 0;
inline constexpr int CollectClick = 0;
inline constexpr int CalendarSlot = 0;
inline constexpr std::string_view LastChestOpen1 = "0";

inline constexpr int Quality = 1;
inline constexpr int Sound = 0;
inline constexpr int MainMenuAnim = 0;
inline constexpr int ImageName = 0;

inline constexpr int MusicVolume = 80;
inline constexpr int EffectsVolume = 80;
inline constexpr int FullScreen = 0;
// Absent window size and place: the window opens at its usual size, centred.
inline constexpr int VSync = 1;
inline constexpr int FrameCap = 0;
inline constexpr int UiScale = 100;
inline constexpr int LookSensitivity = 100;
inline constexpr int InvertLook = 0;
inline constexpr int Rumble = 1;

}  // namespace defaults

}  // namespace fen
