/*
 * Carries one attack from the choice of a part to the result box. A refresh puts sights on the
 * parts that can be attacked, and a click on one sends the attack and then flies the rocket to the
 * part or to the shield. A hit opens the result at once, while a block opens it when the shield's
 * effect completes. Targets and outcomes are read from AttackManager, so its commands must have
 * stored them first.
 */
#include "battle/view/attack_panel.h"

#include "battle/model/attack_command.h"
#include "battle/view/attack_user_info.h"
#include "battle/view/battle_pieces.h"
#include "battle/view/rocket_view.h"
#include "foundation/format.h"
#include "planet/view/planet_object.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/widgets/region_view.h"

namespace orbit {

// Sets what is the same for both outcomes; the title and the amount come from OnTargetHit.
void AttackResult::Start() {
  FollowBet(*m_Badge);
  m_Header->SetText(LocaleManager::Get("UI_DESC_12019"));
  InitBrag(*m_Brag, AttackManager::Instance().ShareUrl());
  PlayButtonSound();
  m_Confirm->SetText(LocaleManager::Get("UI_BT_13007"));
  kit::PopIn(*m_Box);
}

void AttackResult::SetIsSucceed(bool isSucceed) {
  // One of the two titles is active at a time.
  m_Success->SetActive(isSucceed);
  m_Success->SetText(LocaleManager::Get("UI_TITLE_11105"));
  m_Failure->SetActive(!isSucceed);
  m_Failure->SetText(LocaleManager::Get("UI_TITLE_11109"));
}

void AttackResult::SetAmount(int64_t amount) { m_Label->SetText(FormatNumber(amount)); }

void AttackPanel::OnStart() {
  PlayBattleMusic();
  // The target is the same object for every pick, so only this signal tells the panel that its
  // contents have changed.
  AttackManager::Instance().OnTargetChanged().Subscribe(*this, [this] { Refresh(); });
  m_Shield->OnCompleted().Subscribe(*this, [this] { OnTargetHit(); });
  for (RegionView* region : m_Regions) region->OnClick().Subscribe(*this, [this, region] { Attack(region); });
  EveryFrame(*this, [this] { AimRegions(); });
  OnTap(m_Close, *this, [this] { Close(); });

  m_Result->OnConfirm().Subscribe(*this, [this] {
    Close();
    if (TutorialManager::IsActive()) TutorialManager::Instance().Next();
  });
}

void AttackPanel::OnRefresh() {
  UpdateTargets();
  UpdatePlanet();
}

bool AttackPanel::IsClosed() {
  // Gives back the main music that OnStart replaced.
  PlayMainMusic();
  return true;
}

void AttackPanel::UpdateTargets() {
  for (RegionView* region : m_Regions) {
    const auto part = AttackManager::Instance().Target()->GetPart(region->Index());
    // A region whose part is missing or cannot be attacked is hidden, which leaves it out of the
    // choice.
    region->SetActive(part && part->CanAttacked());
  }
}

void AttackPanel::UpdatePlanet() {
  m_PlanetObject->Load(AttackManager::Instance().Target()->Planet(), false);
  // Aimed here as well, so the sights need not wait for the next frame.
  AimRegions();
}

// Parts drift and walk, so the sights follow them. There is nothing to aim at until the planet has arrived.
void AttackPanel::AimRegions() {
  // Switches the regions' common parent, so the state that UpdateTargets gave each region is kept.
  // It needs at least one region.
  m_Regions.front()->GetNode().Parent()->SetActive(m_PlanetObject->View());
  for (RegionView* region : m_Regions) {
    // A region without a part on the planet stays where it was.
    if (Node* part = m_PlanetObject->Target(region->Index())) region->GetNode().SetWorldPosition(part->WorldPosition());
  }
}

void AttackPanel::HideRegions() {
  for (RegionView* region : m_Regions) region->SetActive(false);
}

Task<> AttackPanel::Attack(RegionView* region) {
  if (TutorialManager::IsActive()) TutorialManager::Instance().Hide();
  PlaySound("sfx_attack_select");
  // The server now holds the attack, and refuses to change its target.
  m_Info->CloseChoice();
  const bool isAnswered = co_await WhileBusy(AttackCommand::Attack(region->Index()));
  // If only the reply was lost, the server will refuse every further try, so a failure offers a way out.
  m_Close->SetActive(!isAnswered);
  // The sights are still shown at this point, so the player can try again or close the panel.
  if (!isAnswered) co_return;

  PlaySound("sfx_attack_missile");
  HideRegions();
  m_RocketView->Stopover = m_Stopover->WorldPosition();
  // Speaks of this attack, because the command stores its outcome before the await above ends.
  if (AttackManager::Instance().IsSucceed()) {
    co_await m_RocketView->Fire(region->GetNode().WorldPosition(), 0.5f);
    Success();
  } else {
    // The outcome is already known, so a blocked rocket is aimed at the shield from the start and
    // not at the chosen part.
    co_await m_RocketView->Fire(m_Shield->GetNode().WorldPosition(), 0.9f);
    Failure();
  }
}

void AttackPanel::Success() {
  PlaySound("sfx_attack_explosion");
  m_RocketView->SetActive(false);
  // The rocket is only switched off, so its node still gives the point of impact.
  Explosion(m_RocketView->GetNode().WorldPosition());
  OnTargetHit();
}

void AttackPanel::Failure() {
  PlaySound("sfx_attack_block");
  m_RocketView->SetActive(false);
  // The result is not opened here: the shield's completion signal calls OnTargetHit, and a direct
  // call would run it twice.
  m_Shield->SetActive(true);
}

void AttackPanel::Explosion(Vec2 position) {
  m_Explosion->GetNode().SetWorldPosition(position);
  m_Explosion->SetActive(true);
  tween::PunchScale(m_PlanetObject->GetNode(), -0.07f, 0.6, 14);
}

// The common end of both routes. The amount is shown after a block too, as the sum of the coins in
// the reply.
void AttackPanel::OnTargetHit() {
  PlaySound("sfx_attack_result");
  m_Info->SetActive(false);
  m_Result->SetActive(true);
  m_Result->SetIsSucceed(AttackManager::Instance().IsSucceed());
  m_Result->SetAmount(AttackManager::Instance().Amount());
}

}  // namespace orbit
