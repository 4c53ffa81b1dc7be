/*
 * Builds the large containers that other layouts are placed in: popups, full-screen pages, boards
 * and the backgrounds behind them. Each function adds its background first and its content after
 * it, and returns the innermost node, so callers add their children there. Dialog also hands the
 * popup its animator, close button and title.
 */
#include <random>

#include "app/services/app_manager.h"
#include "foundation/safe_area_resize.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_screen.h"

namespace orbit::kit {
namespace {

// Fades its node in when that is first shown.
class FadeIn : public Component {
  void Start() override {
    GetNode().SetAlpha(0);
    tween::Fade(GetNode(), 1, 0.15);
  }
};

}  // namespace

// With the default 920 x 900, the paper is 860 x 764, since the insets take 30 + 30 from the width
// and 50 + 86 from the height.
Node& Dialog(IPopup& popup, DialogOptions options) {
  Node& root = popup.GetNode();
  Node& blind = Blind(root)->GetNode();
  Node& frame = Picture(root, "Frame", "ui/frame", Centered({0, -20}, {options.width, options.height}))->GetNode();
  Node& paper = Picture(frame, "Body", "ui/paper", Stretched({30, 50, 30, 86}))->GetNode();

  Animator* animator = root.Attach<Animator>();
  animator->AddState("Open", Clip(0.3f)
                                 .Alpha(blind, {{0, 0}, {0.2f, 1}})
                                 .Alpha(frame, {{0, 0}, {0.1f, 1}})
                                 .Scale(frame, {{0, 0.7f}, {0.3f, 1, Ease::OutBack}}));
  // The event sits at the very end of the clip, so it fires when the popup has fully faded. Moving
  // it earlier would cut the animation short.
  animator->AddState("Closed", Clip(0.15f)
                                   .Alpha(root, {{0, 1}, {0.15f, 0, Ease::InQuad}})
                                   .Scale(frame, {{0, 1}, {0.15f, 0.85f, Ease::InBack}})
                                   .Event(0.15f, "Release"));
  // The title leaves 220 of the width free, up to a cap: a dialog 600 wide gets a title of 380,
  // and one of 920 gets 690, not 700.
  popup.SetFrame({.Motion = animator,
                  .Close = IconButton(frame, "Close", "ui/close", Anchored(kTopRight, {-32, -22}, {100, 104})),
                  .Title = Plate(frame, "Title", Gold, AtTop(16, {std::min(options.width - 220, 690.f), 140}))});
  return paper;
}

Node& Page(Component& panel, Backdrop backdrop) {
  Node& root = panel.GetNode();
  root.Attach<FadeIn>();
  if (backdrop == Backdrop::Sky) {
    Sky(root);
  } else {
    Blind(root, 0.88f);
  }
  return SafeColumn(root);
}

Label* PageTitle(Node& page, std::string name) {
  return Plate(page, std::move(name), Gold, AtTop(100, {660, 140}))->GetItem<Label>("Label");
}

orbit::Button* PageClose(Node& page, std::string name) {
  return IconButton(page, std::move(name), "ui/close", Anchored(kTopRight, {-84, -98}, {108, 112}));
}

// The width is fixed at the canvas width, while the anchors run from bottom to top, so the height
// follows the safe area.
Node& SafeColumn(Node& parent, std::string name) {
  Node& safeArea = parent.Add<SafeAreaResize>("SafeArea")->GetNode();
  const Placement column{.AnchorMin = kBottom, .AnchorMax = kTop, .SizeDelta = {AppManager::CanvasWidth, 0}};
  return safeArea.Add<UIScreen>(std::move(name), column)->GetNode();
}

Node& Board(Node& parent, std::string name, const Placement& placement) {
  Node& frame = Picture(parent, std::move(name), "ui/frame", placement)->GetNode();
  return Picture(frame, "Paper", "ui/paper", Stretched({30, 50, 30, 28}))->GetNode();
}

Image* Blind(Node& parent, float alpha, std::string name) {
  // Far larger than its parent, so that it covers the screen from anywhere in the tree.
  Image* blind = Picture(parent, std::move(name), "ui/white", Inset(-4000), Night.WithAlpha(alpha));
  blind->SetStretched(true);
  blind->GetNode().SetCatchesPointer(true);
  return blind;
}

Node& Sky(Node& parent) {
  Image* sky = Picture(parent, "Sky", "ui/sky", Stretched());
  sky->SetStretched(true);
  // The fixed seed puts the stars in the same places each time the sky is built.
  std::minstd_rand generator(7);
  std::uniform_real_distribution<float> unit;
  for (int i = 0; i < 70; ++i) {
    const Vec2 anchor{unit(generator), unit(generator)};
    // Multiplying two random numbers favours small stars: sizes run from 7 to 21 but average about
    // 10.5.
    const float size = 7 + 14 * unit(generator) * unit(generator);
    Picture(sky->GetNode(), "Star", "sky/star", Anchored(anchor, {0, 0}, Vec2(size)),
            kWhite.WithAlpha(0.35f + 0.65f * unit(generator)));
  }
  // Starts from the shared settings, so looping and playing on enable carry over; only the sprite,
  // rate, lifetime and size differ.
  ParticleSettings twinkles = Twinkles();
  twinkles.Sprites = {"sky/twinkle"};
  twinkles.Rate = 3;
  twinkles.Lifetime = {1.5f, 2.5f};
  twinkles.Size = {18, 40};
  sky->GetNode().Add<ParticleSystem>("Twinkles", Stretched(), twinkles);
  return sky->GetNode();
}

}  // namespace orbit::kit
