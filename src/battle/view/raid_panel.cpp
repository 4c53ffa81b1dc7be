/*
 * Runs a raid as a round of tap, dig, reveal and Next. Raid plays the dig and calls Dig, which
 * picks one of three views by the reward. Each kind of find reaches Next by its own route, and
 * Next either allows another tap or shows the result. A route that missed Next would leave
 * m_IsDigging set and block further taps.
 */
#include "battle/view/raid_panel.h"

#include "battle/model/raid_manager.h"
#include "battle/view/battle_pieces.h"
#include "battle/view/raid_boxes.h"
#include "battle/view/raid_finds.h"
#include "card/view/card_pack_open_panel.h"
#include "engine/motion/animator.h"
#include "planet/view/planet_object.h"
#include "ui/effects/particle_manager.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/widgets/region_view.h"

namespace orbit {

void RaidPanel::OnStart() {
  PlayBattleMusic();
  RaidManager::Instance().Begin();
  // Only a coin find plays this effect, so its end is what finishes a coin dig.
  m_Particle->OnCompleted().Subscribe(*this, [this] { Next(); });
  m_CardPackView->OnTouch().Subscribe(*this, [this] { OpenCardPack(); });
  for (RegionView* region : m_RegionViews) region->OnClick().Subscribe(*this, [this, region] { Raid(region); });

  m_Result->OnConfirm().Subscribe(*this, [this] {
    Close();
    if (TutorialManager::IsActive()) TutorialManager::Instance().Next();
  });
}

void RaidPanel::OnRefresh() { m_PlanetObject->Load(RaidManager::Instance().Target()->Planet(), false); }

bool RaidPanel::IsClosed() {
  PlayMainMusic();
  return true;
}

Task<> RaidPanel::Raid(RegionView* region) {
  // A second tap during a dig finds the flag already set and leaves.
  if (std::exchange(m_IsDigging, true)) co_return;
  PlaySound("sfx_raid_dig");
  // Comes before UpdateRegion, which reads the digs left, and before Dig, which asks for the
  // reward.
  RaidManager::Instance().Raid();
  UpdateRegion(region->Index());

  const Vec2 spot = region->GetNode().WorldPosition();
  m_Particle->GetNode().SetWorldPosition(spot);
  m_Dig->GetNode().SetWorldPosition(spot);
  m_Dig->SetActive(true);
  m_Dig->Play("Dig");
  co_await Until(*this, [this] { return m_Dig->NormalizedTime() >= 1; });

  m_Dig->SetActive(false);
  m_Holes[region->Index()]->SetActive(true);
  Dig();
}

void RaidPanel::UpdateRegion(int index) {
  // There are four spots for three digs, so after the last dig the untouched one has to go too.
  if (RaidManager::Instance().Count() <= 0) HideRegions();
  m_RegionViews[index]->SetActive(false);
}

void RaidPanel::HideRegions() {
  for (RegionView* region : m_RegionViews) region->SetActive(false);
}

void RaidPanel::Dig() {
  const std::shared_ptr<IReward> reward = RaidManager::Instance().GetReward();
  // No reward is a normal outcome: the dig found nothing.
  if (!reward) {
    PlaySound("sfx_raid_no");
    m_NoneView->Show({*this, [this] {
                        m_NoneView->SetActive(false);
                        Next();
                      }});
  } else if (std::dynamic_pointer_cast<CardPackItemModel>(reward)) {
    PlaySound("sfx_raid_card");
    // Not awaited, because the raid goes on from OnTouch, through OpenCardPack.
    m_CardPackView->Show(reward->Type(), {0, 0});
  } else {
    PlaySound("sfx_raid_coin");
    m_Particle->SetActive(true);
    // The total grows only when the amount lands. This callback does not call Next, as the
    // particle effect does that.
    m_CoinView->SetValue(reward->Amount(), {*this, [this, reward] { m_State->AddValue(reward->Amount()); }});
  }
}

Task<> RaidPanel::OpenCardPack() {
  // Asks for the reward again, so GetReward must still return the one that Dig saw.
  co_await CardPackOpenPanel::Open(RaidManager::Instance().GetReward());
  m_CardPackView->SetActive(false);
  Next();
}

void RaidPanel::Next() {
  m_IsDigging = false;
  if (TutorialManager::IsActive()) TutorialManager::Instance().Hide();
  const RaidManager& raid = RaidManager::Instance();
  if (raid.Count() > 0) return;

  PlaySound("sfx_raid_result");
  if (raid.IsPerfect()) PlaySound("sfx_raid_perfect");
  // The card would overlap the result's title, which also sits at the top.
  m_Info->SetActive(false);
  m_Result->SetActive(true);
}

}  // namespace orbit
