/*
 * Builds the raid page and the clip of the dig. A spot's hole and region share one index and one
 * placement, which lets RaidPanel::Raid go from the tapped region to its hole. The dig and the
 * coin burst exist once each and are moved to the tapped spot. They start inactive, as do the
 * holes and the result.
 */
#include "battle/view/raid_panel.h"
#include "battle/view/raid_boxes.h"
#include "battle/view/raid_finds.h"
#include "planet/view/planet_object.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial_pointer.h"
#include "ui/widgets/region_view.h"

namespace orbit {
namespace {

// Shared by the planet, the holes and the regions, so that they stay lined up when it moves.
constexpr Vec2 kPlanetCentre{0, -10};
// Measured from the planet's centre, and one region and one hole are built for each entry. Side by
// side the spots are 285 apart, which leaves 45 between mounds 240 wide.
constexpr Vec2 kSpots[] = {{-140, 130}, {145, 110}, {-150, -100}, {135, -125}};
constexpr Vec2 kMoundSize{240, 172};

// A pickaxe that strikes a mound flat in three blows.
Animator* AddDig(Node& page) {
  Node& dig = page.AddChild("Dig", Sized(kMoundSize));
  kit::Picture(dig, "Hole", "battle/hole", Stretched());
  // The pivot at the bottom makes ScaleY press the mound down onto its base instead of shrinking
  // it towards the middle.
  Node& mound = kit::Picture(dig, "Mound", "battle/mound", AtBottom(0, kMoundSize).WithPivot(kBottom))->GetNode();
  ParticleSettings dust = kit::Smoke();
  dust.Colors = {kit::Sand};
  dust.Burst = 7;
  dust.Lifetime = {0.2f, 0.28f};
  dust.Speed = {400, 900};
  dust.Direction = {10, 170};
  dust.Size = {60, 110};
  ParticleSystem* clouds = dig.Add<ParticleSystem>("Dust", Sized({60, 0}), dust);
  Node& pickaxe =
      kit::Picture(dig, "Pickaxe", "battle/pickaxe", Centered({230, 20}, {260, 260}).WithPivot({0.9f, 0.1f}))
          ->GetNode();

  Animator* animator = dig.Attach<Animator>();
  // The blows land at 0.18, 0.42 and 0.66 s, and three tracks rely on those times: the pickaxe
  // reaches its lowest swing, the mound begins to sink and the event fires. Shift one and the
  // others must follow. The mound drops to 0.75, 0.55 and then 0.3 of its height, fading out on
  // the last.
  animator->AddState(
      "Dig",
      Clip(0.9f)
          .Angle(pickaxe, {{0, -10},
                           {0.1f, -45},
                           {0.18f, 28, Ease::InCubic},
                           {0.34f, -45},
                           {0.42f, 34, Ease::InCubic},
                           {0.58f, -55},
                           {0.66f, 42, Ease::InCubic},
                           {0.9f, 0}})
          .Alpha(pickaxe, {{0.75f, 1}, {0.9f, 0}})
          .ScaleY(mound, {{0.18f, 1}, {0.22f, 0.75f}, {0.42f, 0.8f}, {0.46f, 0.55f}, {0.66f, 0.6f}, {0.72f, 0.3f}})
          .Alpha(mound, {{0.66f, 1}, {0.74f, 0}})
          .Event(0.18f, "Blow")
          .Event(0.42f, "Blow")
          .Event(0.66f, "Blow"));
  // One dust system serves all three blows and is played afresh at each.
  animator->OnEvent(dig, "Blow", [clouds] { clouds->Play(); });
  dig.SetActive(false);
  return animator;
}

}  // namespace

static const RegisterPanel<RaidPanel> kTemplate;

void RaidPanel::Build() {
  Node& page = kit::Page(*this);
  m_PlanetObject = page.Add<PlanetObject>("PlanetObject", Centered(kPlanetCentre, {0, 0}));

  Node& holes = page.AddChild("Holes", Centered(kPlanetCentre, {0, 0}));
  Node& regions = page.AddChild("RegionViews", Centered(kPlanetCentre, {0, 0}));
  regions.Attach<TutorialPointer>("RAID_TARGET_SELECT");
  for (int index = 0; index < std::ssize(kSpots); ++index) {
    const Placement spot = Centered(kSpots[index], kMoundSize);
    // Kept under a separate node, because Raid hides the region and then shows the hole in its
    // place.
    m_Holes.emplace_back(kit::Picture(holes, std::to_string(index), "battle/hole", spot))->SetActive(false);
    RegionView* region = m_RegionViews.emplace_back(regions.Add<RegionView>(std::to_string(index), spot, index));
    // The last argument goes 0.5, 0.55, 0.6, 0.65, so the mounds do not pulse in step.
    kit::Pulse(kit::Picture(region->GetNode(), "Mound", "battle/mound", Stretched())->GetNode(), 1.07f,
               0.5 + 0.05 * index);
  }

  m_Info = page.Add<RaidUserInfo>("Info", AtTop(134, {760, 208}));
  m_State = page.Add<RaidState>("State", AtBottom(330, {960, 240}));
  m_Dig = AddDig(page);

  // The burst outlasts the flight of the amount, so that the total is complete when the next step comes.
  ParticleSettings burst = kit::CoinFountain();
  // The flight in RaidCoinView::SetValue takes 0.5 + 0.7 + 0.4 = 1.6 s, so even the shortest life
  // leaves 0.02 s. Lengthen one and the other has to grow too.
  burst.Lifetime = {1.62f, 1.7f};
  // The effect disables itself when it stops, so the SetActive(true) in RaidPanel::Dig can start
  // it again for the next coins.
  m_Particle = page.Add<ParticleManager>("Particle", Sized({60, 0}), burst, ParticleManager::StopAction::Disable);
  m_Particle->SetActive(false);

  const Placement find = Centered({0, 380}, {0, 0});
  m_NoneView = page.Add<RaidNoneView>("NoneView", find);
  // Needs m_State to be built already, since the destination is looked up among its children.
  m_CoinView = page.Add<RaidCoinView>("CoinView", find, m_State->GetNode().Find("Coins"));
  m_CardPackView = page.Add<RaidCardPackView>("CardPackView");
  m_Result = page.Add<RaidResult>("Result");
  m_Result->SetActive(false);
}

}  // namespace orbit
