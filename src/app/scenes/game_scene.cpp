/*
 * Runs the game screen: it guards the moves between the layers and plays the chain of windows at
 * entry. OnStart wires the layers and queues the steps, then either goes to the planet for the
 * tutorial or starts the chain on the main layer. Each step hands on through m_Sequence.Next(),
 * directly or by way of NextStep(), and the machine's panel is initialized when the chain is done.
 */
#include "app/scenes/game_scene.h"

#include "account/model/account_manager.h"
#include "account/view/facebook_linked_popup.h"
#include "app/services/game_manager.h"
#include "app/services/scene_manager.h"
#include "planet/model/planet_manager.h"
#include "planet/model/special_planet_manager.h"
#include "planet/view/planet_panel.h"
#include "shop/model/attribution_manager.h"
#include "slot/model/machine_manager.h"
#include "slot/view/main_panel.h"
#include "slot/view/reward_popup.h"
#include "social/model/friend_manager.h"
#include "social/view/gift_popup.h"
#include "social/view/news_popup.h"
#include "ui/transitions/layout_transition.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/windows/panel_manager.h"
#include "ui/windows/system_popup.h"

namespace orbit {

void GameScene::OnAwake() { AttributionManager::Instance().EnterLog(eEnterLogType::Intro); }

// The question comes at once. Like any screen that waits for the machine, it ends auto-spin; a spin under way plays
// on, and what its result opens waits for the answer.
void GameScene::OnBack() {
  // Called for its effect on auto-spin; the answer is not needed, as the question is shown either
  // way.
  MachineManager::Instance().IsValid();
  SystemPopup::ShowExit();
}

void GameScene::OnStart() {
  LoadingIndicator::Hide();
  SceneManager::Instance().AddUI(*m_UIGroup);
  NewsManager::Instance().ConnectBanners();
  SetUpLayers();
  BuildEntrySequence();
  // During the tutorial the queued steps are not started, so its script is not mixed with the
  // greeting windows.
  if (TutorialManager::IsActive()) return m_Layout->GoToLayout(MenuType::PLANET, false);

  m_Layout->GoToLayout(MenuType::MAIN, false);
  m_Sequence.Start({*this, [this] { m_Main->Initialize(); }});
}

void GameScene::SetUpLayers() {
  m_Layout->Validate = CanMoveTo;
  m_Layout->OnBeginEvent().Subscribe(*this, [] {
    if (TutorialManager::IsActive()) TutorialManager::Instance().Hide();
  });
  // The end of a move advances the script. The SWIPE_DOWN step relies on this, since its own
  // function never calls Next().
  m_Layout->OnEndEvent().Subscribe(*this, [] {
    if (TutorialManager::IsActive()) TutorialManager::Instance().Next();
  });
}

bool GameScene::CanMoveTo(MenuType layer) {
  if (PanelManager::Focused() || MachineManager::Instance().IsPlaying()) return false;
  // In the tutorial the layers stay locked except in the one step that asks for a swipe.
  if (TutorialManager::IsActive() && TutorialManager::Instance().Current() != TutorialAction::SWIPE_DOWN) return false;
  return layer != MenuType::SPECIAL_PLANET || SpecialPlanetManager::Instance().Planet();
}

void GameScene::BuildEntrySequence() {
  m_Sequence.Add([this] { FacebookLinkedPopup::Open({*this, NextStep()}); });
  m_Sequence.Add([this] {
    // With nothing new the step has to pass on by itself, as no popup will close and do it.
    if (NewsManager::Instance().BadgeCount() == 0) return m_Sequence.Next();
    PopupManager::Open<NewsPopup>({}, {*this, NextStep()});
  });
  m_Sequence.Add([this] { FriendManager::Instance().ReceiveInviteReward(NextStep()); });
  m_Sequence.Add([this] { FinishCompletedPlanet(); });
  m_Sequence.Add([this] { GameManager::Instance().StartUnlockContent(NextStep()); });
  m_Sequence.Add([this] { RewardPopup::Show(NextStep()); });
}

// The road ends on the next planet, whose announcements and machine are still to come, so the chain goes on.
Task<> GameScene::FinishCompletedPlanet() {
  // An unfinished planet skips the wait, and the chain moves on at once.
  if (PlanetManager::Instance().IsCompleted()) co_await m_Planet->Complete();
  m_Sequence.Next();
}

void GameScene::ShowGiftPopup() {
  if (!AccountManager::Instance().IsLinked(PlatformType::FACEBOOK)) return m_Sequence.Next();
  PopupManager::Open<GiftPopup>({}, {*this, NextStep()});
}

Callback<> GameScene::NextStep() {
  return {*this, [this] { m_Sequence.Next(); }};
}

}  // namespace orbit
