/*
 * Builds the node tree of the attack screen and of its result box, and stores pointers to the
 * parts that are used later. AttackPanel::Build puts the planet, the target regions, the info
 * card, the rocket and the effects on one page. The explosion and the shield are each a parent
 * effect with child systems under it. The close button, both effects and the result are left
 * inactive, so each needs a SetActive(true) before it appears.
 */
#include "battle/view/attack_panel.h"
#include "battle/view/attack_user_info.h"
#include "battle/view/battle_pieces.h"
#include "battle/view/rocket_view.h"
#include "planet/view/planet_object.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial_pointer.h"
#include "ui/widgets/region_view.h"

namespace orbit {
namespace {

constexpr int kPartCount = 5;

// Takes the settings by value, so a preset from the kit is changed only in this copy.
ParticleSettings OnShow(ParticleSettings settings) {
  settings.PlayOnEnable = true;
  return settings;
}

// One picture that swells and fades.
ParticleSettings Flash(Sprite sprite, float size, float seconds, Curve growth) {
  // A burst of one with no rate gives a single particle, so the growth curve spans the whole
  // effect. The blast of 720 over 0.6 s starts at 0.3 of its size, 216, and is full at 0.4 of its
  // life, 0.24 s in.
  return OnShow({.Sprites = {std::move(sprite)},
                 .Burst = 1,
                 .Lifetime = seconds,
                 .Size = size,
                 .SizeOverLife = std::move(growth)});
}

// What goes on burning where the rocket hit.
ParticleSettings Flames() {
  // At 11 a second, each living 0.6 to 0.9 s, about 7 to 10 flames burn at once. They loop, so
  // they last as long as the explosion stays active.
  return OnShow({.Sprites = {"battle/flame"},
                 .Rate = 11,
                 .Duration = 1,
                 .Loop = true,
                 .Lifetime = {0.6f, 0.9f},
                 .Speed = {70, 150},
                 .Direction = {80, 100},
                 .Size = {80, 150},
                 .SizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 0.3f}}});
}

ParticleManager* AddExplosion(Node& page) {
  const Placement point = Sized({0, 0});
  ParticleSettings smoke = OnShow(kit::Smoke());
  smoke.Colors = {kit::Faded, kit::Mist};
  smoke.Speed = {400, 900};
  ParticleManager* explosion = page.Add<ParticleManager>("Explosion", point, smoke);
  Node& node = explosion->GetNode();
  node.Add<ParticleSystem>("Flames", Centered({0, -20}, {110, 30}), Flames());
  node.Add<ParticleSystem>("Wave", point, Flash("ui/ring", 1100, 0.45f, {{0, 0.1f}, {1, 1, Ease::OutCubic}}));
  node.Add<ParticleSystem>("Blast", point, Flash("battle/explosion", 720, 0.6f, {{0, 0.3f}, {0.4f, 1, Ease::OutBack}}));
  node.Add<ParticleSystem>("Sparks", point, OnShow(kit::Sparks()));
  node.Add<ParticleSystem>("Coins", point, kit::CoinFountain());
  // Switched off once it is complete, so that activating this one node later sets off the children
  // marked to play on enable.
  explosion->SetActive(false);
  return explosion;
}

// The node is where the rocket strikes: the top of the barrier.
ParticleManager* AddShield(Node& page) {
  // The barrier is 1080 across, so its middle lies half of that, 540, below the strike point. With
  // the node at 520 the middle falls at -20 on the page. If the barrier's size changes, this
  // offset has to change with it.
  const Placement middle = Centered({0, -540}, {0, 0});
  ParticleManager* shield =
      page.Add<ParticleManager>("Shield", Centered({0, 520}, {0, 0}), OnShow(kit::Sparks(kit::Ice)));
  Node& node = shield->GetNode();
  // The barrier starts at full size, gives to 0.93 at about 0.1 s, swells to 1.03 at 0.3 s and is
  // steady from 0.54 s.
  node.Add<ParticleSystem>("Barrier", middle,
                           Flash("battle/barrier", 1080, 1.2f, {{0, 1}, {0.08f, 0.93f}, {0.25f, 1.03f}, {0.45f, 1}}));
  node.Add<ParticleSystem>("Emblem", middle, Flash("battle/shield", 440, 1.2f, {{0, 0}, {0.25f, 1, Ease::OutBack}}));
  node.Add<ParticleSystem>("Blast", Sized({0, 0}),
                           Flash("battle/explosion", 340, 0.4f, {{0, 0.3f}, {0.4f, 1, Ease::OutBack}}));
  shield->SetActive(false);
  return shield;
}

}  // namespace

static const RegisterPanel<AttackPanel> kTemplate;

void AttackResult::Build() {
  // AddResultTitle fixes the placement, so both titles lie on the same spot and would cover each
  // other if both were active.
  m_Success = AddResultTitle(GetNode(), "Success", kit::Gold, kit::Sun);
  m_Failure = AddResultTitle(GetNode(), "Failure", kit::Blue, kit::Ice);

  Node& paper = kit::Board(GetNode(), "Box", AtBottom(270, {900, 470}));
  // Board hands back the inner paper. The box is its parent, and the bet badge hangs on the box so
  // that it sits on the outer corner.
  m_Box = paper.Parent();
  m_Header = kit::Text(paper, "Header", kit::PaperHeading, AcrossTop(58, 70, 40));
  m_Label =
      kit::Amount(paper, "Amount", "icon/coin", kit::Prize.Sized(92), AcrossTop(156, 110, 30))->GetItem<Label>("Label");
  Node& buttons = kit::Row(paper, "Buttons", AcrossBottom(92, 130), 30);
  m_Brag = kit::Button(buttons, "Brag", kit::Blue, Sized({360, 130}));
  m_Confirm = kit::Button(buttons, "Confirm", kit::Green, Sized({360, 130}));
  m_Badge = AddBetBadge(*m_Box, Anchored(kTopRight, {-80, -24}, {170, 104}));
}

void AttackPanel::Build() {
  Node& page = kit::Page(*this);
  m_PlanetObject = page.Add<PlanetObject>("PlanetObject", Centered({0, -80}, {0, 0}));
  m_PlanetObject->GetNode().SetScale(0.9f);

  Node& regions = page.AddChild("Regions");
  regions.Attach<TutorialPointer>("ATTACK_TARGET_SELECT");
  // Parts count from 1, so the region with index 1 is the first entry of m_Regions, at position 0.
  // The raid's regions count from 0 instead.
  for (int part = 1; part <= kPartCount; ++part) {
    RegionView* region = m_Regions.emplace_back(regions.Add<RegionView>(std::to_string(part), Sized({180, 180}), part));
    Node& sight = kit::Picture(region->GetNode(), "Sight", "battle/crosshair", Stretched())->GetNode();
    kit::Pulse(sight, 1.14f, 0.5);
    // A full turn at an even pace ends where it began, so the endless loop shows no jump.
    tween::Rotate(sight, -360, 9).SetEase(Ease::Linear).SetLoops(-1);
  }

  m_Info = page.Add<AttackUserInfo>("Info", AtTop(200, {920, 340}));
  m_Close = kit::IconButton(page, "Close", "ui/close", AtBottom(130, {108, 112}, 420));
  m_Close->SetActive(false);
  // An empty node that only marks a point. The negative offset puts it beyond the top edge of the
  // page.
  m_Stopover = &page.AddChild("Stopover", AtTop(-400, {0, 0}));
  m_RocketView = page.Add<RocketView>("RocketView", AtBottom(290, {340, 340}));
  m_Explosion = AddExplosion(page);
  m_Shield = AddShield(page);
  m_Result = page.Add<AttackResult>("Result");
  m_Result->SetActive(false);
}

}  // namespace orbit
