/*
 * Builds the cabinet's bulbs, window, reels and sparks. The glows, reels and sparks are added in
 * the same order from left to right, so one index finds all three in Machine's methods. Each reel
 * also gets that index and hands it back to OnComplete when it stops.
 */
#include "slot/view/machine.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

constexpr int kReelCount = 3;
constexpr int kBulbRows = 9;

// Reels 0, 1 and 2 are centred at -288, 0 and 288.
Placement AtReel(int index, Vec2 size = {276, 552}) { return Centered({288.f * (index - 1), 0}, size); }

}  // namespace

void Machine::Build() {
  Node& root = GetNode();
  for (int index = 0; index < 2 * kBulbRows; ++index) {
    // Even indexes go left and odd ones right. The nine rows run from 280 down to -280, which
    // Update relies on when it takes index / 2 as the row.
    const Vec2 position(index % 2 ? 470 : -470, 280 - 70 * (index / 2));
    Node& socket =
        kit::Picture(root, "Socket", "ui/circle", Centered(position, {22, 22}), kit::Lilac.WithAlpha(0.6f))->GetNode();
    // A child of its socket, so the socket stays visible when Update sets the bulb's alpha to 0.
    m_Bulbs.push_back(&kit::Picture(socket, "Bulb", "machine/bulb", Sized({68, 68}))->GetNode());
  }

  kit::Picture(root, "Window", "machine/window", Stretched());
  for (int index = 0; index < kReelCount; ++index) kit::Picture(root, "Drum", "ui/round", AtReel(index));
  Node& reels = root.AddChild("Reels", Sized({852, 550}));
  reels.SetClips(true);
  for (int index = 0; index < kReelCount; ++index) {
    m_Glows.push_back(&kit::Picture(reels, "Glow", "ui/rays", AtReel(index, {470, 470}), kit::Sun)->GetNode());
    // Unseen until Celebrate raises it.
    m_Glows.back()->SetAlpha(0);
  }
  for (int index = 0; index < kReelCount; ++index) {
    m_Reels.push_back(reels.Add<Reel>(std::to_string(index), AtReel(index), ReelSettings(), index,
                                      Callback<int>(*this, [this](int number) { OnComplete(number); })));
  }
  for (int index = 0; index < kReelCount; ++index) kit::Picture(root, "Shade", "machine/reel_shade", AtReel(index));

  kit::Picture(root, "Pointer", "machine/pointer", AtLeft(16, {64, 80}));
  kit::Picture(root, "Pointer", "machine/pointer", AtRight(16, {64, 80}))->GetNode().SetScale({-1, 1});
  for (int index = 0; index < kReelCount; ++index) {
    m_Sparks.push_back(root.Add<ParticleSystem>("Sparks", AtReel(index, {80, 80}), kit::Sparks()));
  }
  // Update drives the bulbs.
  RequestUpdates();
}

}  // namespace orbit
