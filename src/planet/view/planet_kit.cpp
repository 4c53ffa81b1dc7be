/*
 * Supplies the small builders and formatters that several planet screens call. The builders add
 * their nodes to the parent they are given and return the piece a caller goes on to change, such
 * as the banner's label or the rocket's node. Sizes inside the rocket are fractions of its size,
 * so it keeps its proportions at any scale.
 */
#include "planet/view/planet_kit.h"

#include "planet/view/planet_object.h"

namespace orbit {

// Planet 7, part 3 gives "00007/ICON_00007_3"; the id is padded to five digits in both places.
std::string PartIconKey(int planetId, int part) { return fmt::format("{0:05}/ICON_{0:05}_{1}", planetId, part); }

void ShowPrice(ExpandButton& button, int64_t price) {
  button.SetActive(true);
  // Ten digits still get the larger type; 10,000,000,000 is the first price in the smaller one.
  button.SetFontSize(price > 9'999'999'999 ? 30 : 40);
  button.SetText(FormatNumber(price));
}

namespace kit {

PlanetObject* Globe(Node& parent, Vec2 position, float scale) {
  // The node has no size of its own, since the planet is placed around its centre. At a scale of
  // 0.9 the globe's radius of 340 becomes 306.
  PlanetObject* planet = parent.Add<PlanetObject>("PlanetObject", Centered(position, {0, 0}));
  planet->GetNode().SetScale(scale);
  return planet;
}

ComponentGroup* PlanetName(Node& screen) { return Plate(screen, "Name", Violet, AtTop(222, {560, 112})); }

Label* Banner(Node& page) {
  ComponentGroup* plate = Plate(page, "Title", Gold, Centered({0, 720}, {860, 170}));
  // The whole plate springs in, while the caller gets only the label to write on.
  PopIn(plate->GetNode(), 0.1);
  return plate->GetItem<Label>("Label");
}

void ThrowConfetti(Node& page) {
  ParticleSettings confetti = Confetti();
  // This is set before the system is added, so that the confetti starts without a separate call to
  // play it.
  confetti.PlayOnEnable = true;
  page.Add<ParticleSystem>("Confetti", Sized({500, 0}), confetti);
}

Node& Rocket(Node& parent, Vec2 position, float size) {
  Node& rocket = parent.AddChild("Rocket", Centered(position, Vec2(size)));
  // At a size of 420 the sparks start from a strip 63 wide and fly at 630 to 1260, within 8
  // degrees either side of 270, away from the nose.
  rocket.Add<ParticleSystem>("Trail", AtBottom(0, {size * 0.15f, 0}),
                             ParticleSettings{.Sprites = {"ui/spark", "ui/glow"},
                                              .Colors = {Sun, Rose, kWhite},
                                              .Rate = 70,
                                              .Duration = 1,
                                              .Loop = true,
                                              .PlayOnEnable = true,
                                              .Lifetime = {0.3f, 0.6f},
                                              .Speed = {size * 1.5f, size * 3},
                                              .Direction = {262, 278},
                                              .Size = {size * 0.15f, size * 0.4f},
                                              .SizeOverLife = {{0, 1}, {1, 0.2f}}});
  Node& body = Picture(rocket, "Body", "icon/rocket", Stretched())->GetNode();
  // The picture is drawn slanting, and this turn makes it point straight up.
  body.SetAngle(45);
  // Only the body bobs. The rocket's own node stays free for a caller to move, as
  // PlanetMoveLoading does with its Y.
  Bob(body, size * 0.03f, 0.12);
  return rocket;
}

}  // namespace kit
}  // namespace orbit
