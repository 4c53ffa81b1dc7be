/*
 * Shows a won card, popping in among rays and confetti, until the player taps. Card must be set
 * before the panel opens, since Preload already reads its id.
 */
#include "planet/view/special_planet_reward_panel.h"

#include "app/services/scene_manager.h"
#include "card/model/card.h"
#include "card/view/card_collection_complete_panel.h"
#include "card/view/card_view.h"
#include "planet/view/planet_kit.h"

namespace orbit {

static const RegisterPanel<SpecialPlanetRewardPanel> kTemplate;

void SpecialPlanetRewardPanel::Build() {
  Node& page = kit::Page(*this);
  kit::Rays(page, Sized({1700, 1700}));
  // An empty node that carries the card, so that the pop and the bobbing move it without touching
  // the card's own scale. At 2.2 the 256 by 356 card appears about 563 by 783.
  Node& stage = page.AddChild("Stage", Sized({0, 0}));
  m_CardView = stage.Add<CardView>("CardView", Sized({256, 356}));
  m_CardView->GetNode().SetScale(2.2f);
  kit::PopIn(stage, 0.15);
  kit::Bob(stage);
  page.Add<ParticleSystem>("Twinkles", Sized({760, 960}), kit::Twinkles());
  m_Title = kit::Banner(page);
  m_Touch = kit::Touch(page);
  kit::ThrowConfetti(page);
}

Task<> SpecialPlanetRewardPanel::Preload() {
  co_await AssetAddressManager::LoadAssetAsync<Sprite>("card", std::to_string(Card->Id()));
}

void SpecialPlanetRewardPanel::OnStart() {
  m_Title->SetText(LocaleManager::Get("UI_TITLE_11124"));
  m_Touch->SetText(LocaleManager::Get("UI_BT_13020"));
  OnTap(m_Touch, *this, [this] { Close(); });
  m_CardView->ShowFront(*Card);
}

// Runs on release instead of on the tap, so the collection check follows however the panel was
// closed.
void SpecialPlanetRewardPanel::OnRelease() {
  CardCollectionCompletePanel::Show({});
  SceneManager::Instance().SetIsGUI(true);
}

}  // namespace orbit
