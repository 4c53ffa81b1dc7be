/*
 * Holds the looping tweens and the particle presets that the layouts share. The tweens start at
 * once on the node they are given and take their start values from it, so a node must be placed
 * and scaled before the call. The presets are plain settings, returned by value for the caller to
 * adjust.
 */
#include "ui/kit/kit.h"

namespace orbit::kit {

Node& Rays(Node& parent, const Placement& placement, Color tint) {
  Node& root = parent.AddChild("Rays", placement);
  Node& beams = Picture(root, "Beams", "ui/rays", Stretched(), tint.WithAlpha(0.6f))->GetNode();
  // Linear easing keeps the speed even across the seam between two turns; each turn takes 24
  // seconds.
  tween::Rotate(beams, -360, 24).SetEase(Ease::Linear).SetLoops(-1);
  Picture(root, "Glow", "ui/glow", {.AnchorMin = Vec2(0.12f), .AnchorMax = Vec2(0.88f)}, tint.WithAlpha(0.7f));
  return root;
}

// The end point is worked out once from the current position: a node at 100 moves between 100 and
// 112, taking 1.4 seconds each way.
void Bob(Node& node, float height, double seconds) {
  tween::MoveY(node, node.Position().y + height, seconds).SetEase(Ease::InOutSine).SetLoops(-1, Tween::Loop::Yoyo);
}

// Multiplies the current scale, so a node at scale 2 breathes up to 2.12. A node at scale 0, as
// PopIn leaves it at first, would stay invisible.
void Pulse(Node& node, float scale, double seconds) {
  tween::Scale(node, node.Scale() * scale, seconds).SetEase(Ease::InOutSine).SetLoops(-1, Tween::Loop::Yoyo);
}

Tween PopIn(Node& node, double delay) {
  // Set at once, so that the node is also hidden during the delay.
  node.SetScale(0);
  return tween::Scale(node, 1, 0.35).SetEase(Ease::OutBack).SetDelay(delay);
}

ParticleSettings Sparks(Color color) {
  return {.Sprites = {"ui/spark"},
          .Colors = {color, kWhite},
          .Burst = 22,
          .Lifetime = {0.5f, 0.9f},
          .Speed = {350, 1100},
          .Size = {34, 84},
          .Spin = {-180, 180},
          .Drag = 3.5f,
          .SizeOverLife = {{0.3f, 1}, {1, 0.2f}}};
}

ParticleSettings Twinkles() {
  return {.Sprites = {"ui/spark"},
          .Rate = 7,
          .Duration = 1,
          .Loop = true,
          .PlayOnEnable = true,
          .Lifetime = {0.7f, 1.2f},
          .Size = {28, 64},
          .Spin = {-40, 40},
          .SizeOverLife = {{0, 0}, {0.5f, 1}, {1, 0}}};
}

ParticleSettings Confetti() {
  return {.Sprites = {"ui/confetti"},
          .Colors = {Sun, Leaf, Ice, Rose, Lilac, kWhite},
          .Burst = 110,
          .Lifetime = {2, 3},
          .Speed = {700, 2600},
          .Direction = {50, 130},
          .Size = {26, 40},
          .Angle = {0, 360},
          .Spin = {-300, 300},
          .Flip = {0.6f, 1.8f},
          .Gravity = {0, -1100},
          .Drag = 2};
}

// A coin tossed straight up at 1900 peaks after about 0.66 seconds (1900 / 2900) and is back at
// its starting height after 1.31, about when the shortest lifetime ends.
ParticleSettings CoinFountain() {
  return {.Sprites = {"icon/coin"},
          .Burst = 30,
          .PlayOnEnable = true,
          .Lifetime = {1.3f, 1.7f},
          .Speed = {900, 1900},
          .Direction = {62, 118},
          .Size = {64, 104},
          .Angle = {0, 360},
          .Flip = {0.8f, 2},
          .Gravity = {0, -2900}};
}

ParticleSettings Smoke() {
  return {.Sprites = {"ui/smoke"},
          .Burst = 12,
          .Lifetime = {0.6f, 1},
          .Speed = {150, 460},
          .Size = {110, 190},
          .Angle = {0, 360},
          .Spin = {-50, 50},
          .Drag = 3,
          .SizeOverLife = {{0, 0.5f}, {1, 1.3f, Ease::OutQuad}},
          .AlphaOverLife = {{0.3f, 0.95f}, {1, 0}}};
}

}  // namespace orbit::kit
