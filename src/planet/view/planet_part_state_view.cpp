/*
 * Assembles one slot of the strip and plays its effects. Build stacks a button and the icon on a
 * gold tile, adds the ready and repair marks, and puts a gauge and two particle effects beside
 * them. It must run before the setters, which use the pointers it fills without a check. Upgrade
 * and Complete differ in sound and particles but share the bounce of the icon.
 */
#include "planet/view/planet_part_state_view.h"

#include "planet/view/planet_kit.h"
#include "ui/widgets/gauge_view.h"

namespace orbit {

void PlanetPartGaugeView::Build() { m_Gauge = GetNode().Attach<GaugeView>(); }

void PlanetPartGaugeView::SetValue(int value) {
  // The label is written after the bar, so the bare grade is what stays on it: 3 with a maximum of
  // 5 reads 3.
  m_Gauge->SetValue(value, m_Maximum);
  m_Gauge->GetLabel().SetText(std::to_string(value));
}

void PlanetPartStateView::Build() {
  // The gold tile is what remains when the button has gone.
  Node& tile = kit::Picture(GetNode(), "Tile", "ui/tile_gold", Sized({184, 184}))->GetNode();
  m_Button = kit::IconButton(tile, "Button", "ui/tile_cream", Stretched());
  m_Icon = kit::Picture(tile, "Icon", {}, Centered({0, 5}, {132, 132}));
  // A child of the button, so SetIsCompleted(true) takes the glints and the arrow away with it.
  // The icon and the repair mark hang from the tile and stay.
  m_Ready = &m_Button->GetNode().AddChild("Ready");
  ParticleSettings glints = kit::Twinkles();
  glints.Colors = {kit::Sun};
  glints.Rate = 4;
  m_Ready->Add<ParticleSystem>("Glints", Inset(14), glints);
  kit::Bob(kit::Picture(*m_Ready, "Arrow", "planet/upgrade", Anchored(kTopLeft, {22, -14}, {60, 60}))->GetNode(), 10, 0.5);
  m_Ready->SetActive(false);
  m_Repair = kit::Picture(tile, "Repair", "icon/repair", Anchored(kTopRight, {-20, -16}, {84, 84}));
  m_Repair->SetActive(false);
  kit::Pulse(m_Repair->GetNode(), 1.15f);
  m_Gauge = GetNode().Add<PlanetPartGaugeView>("Gauge", Centered({0, -130}, {172, 48}));
  m_UpgradeParticle = GetNode().Add<ParticleManager>("UpgradeParticle", Sized({0, 0}), kit::Sparks(kit::Leaf));
  // Little enough to leave the prices above it readable.
  ParticleSettings confetti = kit::Confetti();
  confetti.Burst = 36;
  confetti.Lifetime = {0.8f, 1.3f};
  m_CompleteParticle = GetNode().Add<ParticleManager>("CompleteParticle", Sized({0, 0}), confetti);
}

Task<> PlanetPartStateView::LoadIcon(int planetId) {
  // Index goes into the key, so it must be set before this is called.
  m_Icon->SetSprite(co_await AssetAddressManager::LoadAssetAsync<Sprite>("planet", PartIconKey(planetId, Index)));
}

void PlanetPartStateView::SetProgress(int grade) {
  m_Gauge->SetActive(true);
  m_Gauge->SetValue(grade);
}

void PlanetPartStateView::Upgrade() {
  PlaySound("sfx_planet_upgrade");
  m_UpgradeParticle->Play();
  Bounce();
}

void PlanetPartStateView::Complete() {
  PlaySound(m_CompleteParticle ? "sfx_planet_complete2-1" : "sfx_planet_complete2");
  if (m_CompleteParticle) m_CompleteParticle->Play();
  Bounce();
}

void PlanetPartStateView::Bounce() {
  Node& icon = m_Icon->GetNode();
  // A new bounce may start while the last still runs; without this, two tweens would pull at the
  // same scale.
  tween::Kill(icon);
  icon.SetScale(1.5f);
  tween::Scale(icon, 1, 0.45).SetEase(Ease::OutBounce);
}

}  // namespace orbit
