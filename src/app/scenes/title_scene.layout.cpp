/*
 * Builds the title screen and the two clips of its background. Animation creates the nodes and
 * defines "intro" and "idle", the names by which TitleScene::Run plays them and knows that the
 * intro is over. SpringIn gives the logo and the buttons their entrance whenever Run or
 * ShowPlatforms makes them visible.
 */
#include "app/scenes/title_scene.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

constexpr float kIntro = 1.5f;
constexpr float kIdle = 4;

// Position and Angle describe the picture at rest; the clips' curves are offsets from there.
struct Satellite {
  const char* Sprite;
  Vec2 Position;
  float Size;
  float Angle;
};

constexpr Satellite kSatellites[] = {
    {"icon/coin", {-400, 150}, 130, 12}, {"icon/shield", {-410, -110}, 150, 16},
    {"icon/gem", {-270, 330}, 100, -10}, {"icon/coin_bag", {405, -100}, 160, -14},
    {"icon/spin", {400, 160}, 140, -12}, {"icon/star", {280, 330}, 100, 14},
};

// Springs its node up whenever that is shown.
class SpringIn : public Component {
  void OnEnable() override { kit::PopIn(GetNode()); }
};

// Starts and ends at zero, so the loop closes without a jump and joins the end of the intro.
// Sway(3) is 3 at second 1, -3 at second 3 and 0 again at second 4.
Curve Sway(float by) { return {{0, 0}, {kIdle / 4, by}, {kIdle * 3 / 4, -by}, {kIdle, 0}}; }

// A planet rises, a slot machine lands on it, and its prizes burst out and stay in orbit.
Skeleton* Animation(Node& parent) {
  Skeleton* skeleton = parent.Add<Skeleton>("Background", Centered({0, -40}, {0, 0}));
  Node& root = skeleton->GetNode();
  Node& rays = kit::Rays(root, Centered({0, 60}, {1400, 1400}), kit::Lilac);
  Node& globe = kit::Picture(root, "Globe", "title/globe", Centered({0, -700}, {1240, 1240}))->GetNode();
  Node& machine =
      kit::Picture(root, "Machine", "title/machine", Centered({0, -190}, {480, 480}).WithPivot(kBottom))->GetNode();

  Clip intro(kIntro), idle(kIdle);
  // The globe is up at 0.7, just when the machine lands. The machine is then squashed to 0.78 of
  // its height and 1.16 of its width, and has its shape back at 1.1; the pivot at its bottom keeps
  // its foot on the ground meanwhile.
  intro.Y(globe, {{0, -900}, {0.7f, 0, Ease::OutCubic}})
      .Angle(globe, {{0, 40}, {kIntro, 0, Ease::OutCubic}})
      .Y(machine, {{0.3f, 1700}, {0.7f, 0, Ease::InQuad}})
      .ScaleY(machine, {{0.7f, 1}, {0.78f, 0.78f, Ease::OutQuad}, {1.1f, 1, Ease::OutBack}})
      .ScaleX(machine, {{0.7f, 1}, {0.78f, 1.16f, Ease::OutQuad}, {1.1f, 1, Ease::OutBack}})
      .Scale(rays, {{0.7f, 0}, {1.3f, 1, Ease::OutCubic}});
  idle.Angle(globe, Sway(3)).Angle(machine, Sway(1.5f));

  float start = 0.75f, sway = 16;
  for (const Satellite& each : kSatellites) {
    Node& bone = kit::Picture(root, "Satellite", each.Sprite, Centered(each.Position, Vec2(each.Size)))->GetNode();
    bone.SetAngle(each.Angle);
    const auto from = [start](float first, float last) {
      return Curve{{start, first}, {start + 0.45f, last, Ease::OutBack}};
    };
    // The offset begins as the negated position, so each prize sets out from the centre: one at x
    // -400 starts with +400 and ends with 0.
    intro.X(bone, from(-each.Position.x, 0)).Y(bone, from(-each.Position.y, 0)).Scale(bone, from(0, 1));
    idle.Y(bone, Sway(sway)).Angle(bone, Sway(sway / 2));
    // The six start between 0.75 and 1.0, and the last arrives at 1.45, inside the 1.5 of kIntro.
    // There is time for a seventh, but an eighth would overrun the clip.
    start += 0.05f;
    // Neighbours in the list sway in opposite directions.
    sway = -sway;
  }
  skeleton->Define("intro", std::move(intro));
  skeleton->Define("idle", std::move(idle));
  return skeleton;
}

}  // namespace

static const RegisterScene<TitleScene> kScene;

void TitleScene::Build() {
  kit::Sky(GetNode());
  Node& screen = kit::SafeColumn(GetNode());
  m_Background = Animation(screen);
  m_Logo = kit::Picture(screen, "Logo", "ui/logo", Centered({0, 610}, {900, 620}));
  m_Logo->GetNode().Attach<SpringIn>();
  m_Loading = kit::Text(screen, "Loading", kit::Heading, Centered({0, -560}, {800, 90}));
  m_Version = kit::Text(screen, "Version", kit::Small, AtBottom(44, {400, 44}));

  Node& buttons = kit::Column(screen, "Platforms", Centered({0, -590}, {720, 500}), 22);
  const auto add = [&](PlatformType platform, const ButtonSettings& tone) {
    // Run binds a tap to each button in this map, but one added here also needs a line in
    // ShowPlatforms to become visible.
    ExpandButton* button = m_Platforms[platform] = kit::Button(buttons, EnumName(platform), tone, Sized({720, 144}));
    button->GetNode().Attach<SpringIn>();
  };
  add(PlatformType::GOOGLE, kit::Violet);
  add(PlatformType::APPLE, kit::Violet);
  add(PlatformType::FACEBOOK, kit::Blue);
  add(PlatformType::GUEST, kit::Gold);
}

}  // namespace orbit
