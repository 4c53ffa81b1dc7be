// The scripted tutorial: an overlay that runs a list of steps. Nothing in the game switches it on.
#pragma once

#include <map>

#include "data/core_data.h"
#include "engine/core/signal.h"
#include "foundation/scene_singleton.h"
#include "network/slot_entities.h"
#include "ui/tutorial/tutorial_pointer.h"

namespace orbit {

class ComponentGroup;
class Image;

enum class TutorialType { MAIN, MINION };

enum class TutorialAction {
  NONE,
  CREATE_USER,
  WELCOME,
  GUARDIAN_UPGRADE_ENTER,
  GUARDIAN_UPGRADE,
  GUARDIAN_UPGRADE_COMPLETE,
  SWIPE_DOWN,
  ROYALE_MACHINE_NOTICE,
  ROYALE_MACHINE_SPIN_SMALL_COIN_SINGLE,
  ROYALE_MACHINE_SPIN_SMALL_COIN_DOUBLE,
  ROYALE_MACHINE_SPIN_SMALL_COIN_TRIPLE,
  ROYALE_MACHINE_SPIN_BIG_COIN_SINGLE,
  ROYALE_MACHINE_SPIN_BIG_COIN_DOUBLE,
  ROYALE_MACHINE_SPIN_BIG_COIN_TRIPLE,
  ROYALE_MACHINE_SPIN_ATTACK,
  ROYALE_MACHINE_SPIN_RAID,
  ROYALE_MACHINE_SPIN_SHIELD,
  ROYALE_MACHINE_SPIN_POTION,
  ROYALE_MACHINE_SPIN_NONE,
  ATTACK_TARGET_SEARCH_SUCCESS,
  ATTACK_TARGET_SEARCH_FAILURE,
  ATTACK_TARGET_SELECT,
  SHIELD_NOTICE,
  POTION_NOTICE,
  RAID_NOTICE,
  RAID_TARGET_NOTICE,
  RAID_TARGET_SELECT,
  UNLOCK_AUTO_SPIN,
  MINION_ENTRY,
  MINION_POT_TAP,
  MINION_XP_USE,
  MINION_FREE_FOOD_USE,
  MINION_EXIT,
};

// A scripted opponent. No table of them is loaded.
struct TutorialNpcData : AssetData<int> {
  using AssetData::AssetData;
  std::string Name = Key("name");
  std::string ProfileImage = Key("profile_image");
  int Coin = Key("coin");
  int Level = Key("level");
  int Star = Key("star");
  int Shield = Key("shield");
  int Reward = Key("reward");
};

// Screens ask IsActive before they touch the instance.
class TutorialManager : public SceneSingleton<TutorialManager> {
 public:
  static constexpr TemplatePathAttribute kTemplate{"TutorialManager"};

  static bool IsActive();
  static void SetIsActive(bool active);

  TutorialAction Current() const;
  // Does nothing while a step runs.
  void Play(TutorialType type);
  void Next();

  // Lifts the control with that key above the blind, and puts the finger on it.
  void Point(std::string_view key);
  // Even unblinded, it catches taps.
  void Blind(bool isBlinded);
  void Toast(const std::string& message);
  // When the box closes, the next step follows or, with `isOverride`, NoticeCallback runs.
  Task<> Notice(std::string title, std::string message, bool isOverride);
  void Hide();

  // The script has no player, spins or opponents of its own to give.
  void CreateUser() {}
  std::optional<SlotMachineEntity> Spin() { return std::nullopt; }
  void SetupRaidTarget(int targetId);

  // A continuation that a screen leaves for the next notice.
  Callback<> NoticeCallback;

 private:
  struct Item {
    TutorialAction Type;
    std::function<void()> Action;  // Without one, the step waits for a screen to call Next.
  };

  void Build() override;
  void Awake() override;
  // Defined in app/scenes/tutorial_steps.cpp, since the steps reach into the scenes and the features.
  std::vector<Item> MainSteps();
  std::vector<Item> MinionSteps();
  // The action of a step that points at a control and lets no other be tapped.
  std::function<void()> AllowOnly(const char* key);
  const std::vector<Item>& Steps() const;
  void RunNoticeCallback() { std::exchange(NoticeCallback, {})(); }

  Image* m_Blind = nullptr;
  ComponentGroup* m_Toast = nullptr;
  Node* m_Finger = nullptr;
  std::map<TutorialType, std::vector<Item>> m_Steps;
  TutorialType m_CurrentType = TutorialType::MAIN;
  int m_CurrentStep = -1;
  Ref<Node> m_Target;
  std::optional<Sorting> m_TargetSorting;
  std::shared_ptr<const TutorialNpcData> m_NpcData;
};

}  // namespace orbit
