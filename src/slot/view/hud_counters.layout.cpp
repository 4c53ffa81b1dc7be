/*
 * Builds the counters' nodes and fills the pointers that their Start and SetValue methods use.
 * Coins, spins and stars share one kind of pill, while the shields get a background whose picture
 * and icon spacing depend on the maximum. SetMaximum does that fitting, both at the end of Build
 * and whenever the maximum changes later.
 */
#include "slot/view/hud_counters.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// The sockets that the three backgrounds have.
struct ShieldRow {
  const char* Background;
  // The distance between the centres of neighbouring icons.
  float Pitch;
  float Size;
};
constexpr int kFewestShields = 3, kMostShields = 5;
// Ordered by maximum from kFewestShields up, since SetMaximum finds the row by subtraction: a
// maximum of 4 takes row 1.
constexpr ShieldRow kShieldRows[] = {{"hud/shields_3", 70, 66}, {"hud/shields_4", 54, 60}, {"hud/shields_5", 44, 52}};

// The label and the icon of a pill that fills `root`.
std::pair<Label*, Node*> AddPill(Node& root, Sprite icon) {
  const ComponentGroup* pill = kit::Counter(root, "Pill", std::move(icon), Stretched());
  return {pill->GetItem<Label>("Label"), &pill->GetItem<Image>("Image")->GetNode()};
}

ParticleManager* AddBurst(Node& parent, std::string name, Color color) {
  ParticleSettings sparks = kit::Sparks(color);
  sparks.Speed = {200, 600};
  return parent.Add<ParticleManager>(std::move(name), Inset(24), sparks);
}

}  // namespace

void AddHudCounters(Node& column) {
  column.Add<UICoin>("UICoin", Anchored(kTopLeft, {240, -78}, {400, 80}));
  column.Add<UIStar>("UIStar", Anchored(kTopLeft, {565, -78}, {182, 80}));
  column.Add<UIShield>("UIShield", UIShield::HudPlacement());
}

void UICoin::Build() {
  Node& root = GetNode();
  std::tie(m_Label, m_Icon) = AddPill(root, "icon/coin");
  const float height = root.Size().y;
  // The label is narrowed by the pill's height on both sides to clear the icon and the plus, which
  // leaves 240 of the 400 width.
  m_Label->GetNode().Place(Stretched({height, 0, height, 0}));
  Node& plus = kit::Picture(root, "Button", "ui/slab_green", AtRight(height * 0.46f, {height * 0.86f, height * 0.9f}))
                   ->GetNode();
  kit::Picture(plus, "Plus", "ui/plus", Centered({0, 4}, Vec2(height * 0.56f)));
  m_Button = kit::MakeTappable(root);
}

void UISpin::Build() { m_Label = AddPill(GetNode(), "icon/spin").first; }

void UIStar::Build() {
  std::tie(m_Label, m_Icon) = AddPill(GetNode(), "icon/star");
  m_Particle = AddBurst(*m_Icon, "Particle", kit::Sun);
}

void UIShield::Build() {
  m_Background = kit::Picture(GetNode(), "Background", {}, Stretched());
  Node& icons = GetNode().AddChild("Icons");
  // Icons for the largest maximum are made once, and SetValue hides those not needed.
  for (int index = 0; index < kMostShields; ++index) {
    m_Icons.push_back(&kit::Picture(icons, std::to_string(index), "icon/shield", {})->GetNode());
  }
  m_ExcessEffect = AddBurst(GetNode(), "ExcessEffect", kit::Ice);
  // Comes last, as it needs the background and the icons.
  SetMaximum(m_Maximum);
}

void UIShield::SetMaximum(int maximum) {
  m_Maximum = maximum;
  // A maximum outside the table is still stored for SetValue, but the picture and the places stay
  // as they were.
  if (maximum < kFewestShields || maximum > kMostShields) return;
  const ShieldRow& row = kShieldRows[maximum - kFewestShields];
  m_Background->SetSprite(row.Background);
  for (int index = 0; Node * icon : m_Icons) {
    // Centres the row on the node. For a maximum of 4 the first four icons lie at -81, -27, 27 and
    // 81.
    icon->Place(Centered({(index++ - (maximum - 1) / 2.f) * row.Pitch, 0}, Vec2(row.Size)));
  }
}

}  // namespace orbit
