// The tutorial's two scripts.

#include "app/scenes/content_unlock_popup.h"
#include "app/services/scene_manager.h"
#include "data/asset_data_manager.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/tutorial/welcome_popup.h"

namespace orbit {

using enum TutorialAction;

// Returns a step that hides the previous one, calls Blind(false) and points at the key. The
// closure keeps the pointer and not the text, so the key has to outlive the steps, as a string
// literal does.
std::function<void()> TutorialManager::AllowOnly(const char* key) {
  return [this, key] {
    Hide();
    Blind(false);
    Point(key);
  };
}

// Lists the main tutorial in playing order. Some actions occur several times, such as
// ROYALE_MACHINE_SPIN_BIG_COIN_SINGLE, so an action alone does not tell the place in the script.
// An entry without a function brings no display of its own. The small lambdas below are factories:
// each returns the function that runs when its step begins.
std::vector<TutorialManager::Item> TutorialManager::MainSteps() {
  const Callback<> next(*this, [this] { Next(); });
  // Differs from AllowOnly in leaving out the call of Blind(false).
  const auto point = [this](const char* key) {
    return [this, key] {
      Hide();
      Point(key);
    };
  };
  // Given to the first spin of each run of spins; the spins that follow directly have no function.
  const auto spin = AllowOnly("ROYALE_MACHINE_SELECT");
  const auto notice = [this](const char* title, const char* message, bool isOverride) {
    // Captures by value, because the step runs long after MainSteps has returned and a reference
    // to its parameters would dangle.
    return [=, this] {
      Hide();
      Notice(title, message, isOverride);
    };
  };
  // Shows a message and runs `later` after a delay of 2. What `later` does decides how the step
  // goes on: the Royale notice passes `next` and advances by itself, while SWIPE_DOWN only
  // switches the blind off and waits for the player's swipe, which GameScene reports.
  const auto toast = [this](const char* message, std::function<void()> later) {
    return [=, this] {
      Hide();
      Blind(false);
      Toast(message);
      After(*this, 2, later);
    };
  };
  // Sets m_NpcData before `then` runs, so the notice or callback that follows already finds its
  // opponent there. The successful search uses entry 1 and the failed one entry 2.
  const auto meet = [this](int opponent, std::function<void()> then) {
    return [=, this] {
      Hide();
      m_NpcData = AssetDataManager::GetData<TutorialNpcData>(opponent);
      then();
    };
  };

  return {
      {CREATE_USER,
       [this] {
         // The raid target is set up before the game scene is asked for, long before the script
         // reaches the raid steps.
         SetupRaidTarget(3);
         LoadingIndicator::Show(true);
         SceneManager::Load("GameScene", {*this, [] { LoadingIndicator::Hide(); }});
       }},
      {WELCOME,
       [this, next] {
         Hide();
         PopupManager::Open<WelcomePopup>({}, {*this, next});
       }},
      {GUARDIAN_UPGRADE_ENTER,
       [this] {
         Blind(true);
         Toast("Foxy is your first Guardian Click on the Guardian shop button");
         Point("GUARDIAN_UPGRADE_ENTER");
       }},
      {GUARDIAN_UPGRADE, AllowOnly("GUARDIAN_UPGRADE")},
      {GUARDIAN_UPGRADE_COMPLETE,
       notice("GRATE!", "Each item you upgrade will give you one star.\n\nUpgrade all items to go to the next land.",
              false)},
      {SWIPE_DOWN,
       toast("You need more coins.\nSwipe down\nto earn more coins", [this] { m_Blind->SetActive(false); })},
      {ROYALE_MACHINE_NOTICE, toast("Use the Royale machine to earn coins, attack and raid other land", next)},
      {ROYALE_MACHINE_SPIN_SMALL_COIN_SINGLE, spin},
      {ROYALE_MACHINE_SPIN_BIG_COIN_SINGLE},
      {ROYALE_MACHINE_SPIN_SMALL_COIN_TRIPLE},
      {ROYALE_MACHINE_SPIN_ATTACK},
      {ATTACK_TARGET_SEARCH_SUCCESS, meet(1, notice("ATTACK", "Attack other player's land to gain coins!", true))},
      {ATTACK_TARGET_SELECT, point("ATTACK_TARGET_SELECT")},
      {ROYALE_MACHINE_SPIN_BIG_COIN_DOUBLE, spin},
      {ROYALE_MACHINE_SPIN_BIG_COIN_DOUBLE},
      {ROYALE_MACHINE_SPIN_SMALL_COIN_DOUBLE},
      {ROYALE_MACHINE_SPIN_SHIELD},
      {SHIELD_NOTICE, notice("SHIELD", "Shield is protecting your land from other players' attack.", true)},
      {ROYALE_MACHINE_SPIN_SMALL_COIN_DOUBLE, spin},
      {ROYALE_MACHINE_SPIN_ATTACK},
      {ATTACK_TARGET_SEARCH_FAILURE, meet(2, [this] { RunNoticeCallback(); })},
      {ROYALE_MACHINE_SPIN_POTION, spin},
      {POTION_NOTICE, notice("SPIN POTION", "potion is charge your spin gauge.", true)},
      {ROYALE_MACHINE_SPIN_SMALL_COIN_TRIPLE, spin},
      {ROYALE_MACHINE_SPIN_BIG_COIN_SINGLE},
      {ROYALE_MACHINE_SPIN_RAID},
      {RAID_NOTICE, notice("RAID", "Raid other players' land and steal coins!", false)},
      {RAID_TARGET_NOTICE, notice("RAID", "RaidThis is your target Let's Raid!", true)},
      {RAID_TARGET_SELECT, point("RAID_TARGET_SELECT")},
      {ROYALE_MACHINE_SPIN_SMALL_COIN_SINGLE, spin},
      {ROYALE_MACHINE_SPIN_BIG_COIN_DOUBLE},
      {ROYALE_MACHINE_SPIN_NONE},
      {ROYALE_MACHINE_SPIN_BIG_COIN_TRIPLE},
      {ROYALE_MACHINE_SPIN_SMALL_COIN_DOUBLE},
      {ROYALE_MACHINE_SPIN_BIG_COIN_SINGLE},
      {ROYALE_MACHINE_SPIN_SMALL_COIN_SINGLE},
      {UNLOCK_AUTO_SPIN, [next] { ContentUnlockPopup::Announce(ContentUnlockType::AUTO_SPIN, next); }},
  };
}

// The first step opens the panel in which the others take place, so it has to stay in front. Each
// later step points at a key spelled like its action.
std::vector<TutorialManager::Item> TutorialManager::MinionSteps() {
  return {
      {MINION_ENTRY, [] { WindowLoader::Open({"panel", "MinionPanel"}, {}); }},
      {MINION_POT_TAP, AllowOnly("MINION_POT_TAP")},
      {MINION_XP_USE, AllowOnly("MINION_XP_USE")},
      {MINION_FREE_FOOD_USE, AllowOnly("MINION_FREE_FOOD_USE")},
      {MINION_EXIT, AllowOnly("MINION_EXIT")},
  };
}

}  // namespace orbit
