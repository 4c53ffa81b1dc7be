/*
 * Builds a dimming blind and an animated layout of rays, a sight and a rocket, both hidden until
 * Show. Show runs two timelines side by side, the animator's clip and a tween sequence for the
 * blind; the sequence's end hides everything and calls the caller back.
 */
#include "battle/view/attack_effect_view.h"

#include "ui/kit/kit.h"

namespace orbit {

void AttackEffectView::Build() {
  m_Blind = kit::Blind(GetNode());
  // Transparent at first, since the sequence fades it in from here.
  m_Blind->GetNode().SetAlpha(0);
  m_Layout = &GetNode().AddChild("Layout", Sized({0, 0}));

  Node& rays = kit::Rays(*m_Layout, Sized({1400, 1400}), kit::Rose);
  Node& sight = kit::Picture(*m_Layout, "Sight", "battle/sight", Sized({760, 760}))->GetNode();
  Node& rocket = kit::Picture(*m_Layout, "Rocket", "battle/rocket", Sized({640, 640}))->GetNode();
  rocket.SetAngle(-45);
  // One curve drives both X and Y, so the rocket flies along a diagonal: in from -1300 to -30 by
  // 0.35 seconds, a slow drift to 30 at 1 second, then out to 1600 at 1.4.
  const Curve flight{{0, -1300}, {0.35f, -30, Ease::OutCubic}, {1, 30, Ease::Linear}, {1.4f, 1600, Ease::InCubic}};

  m_Animator = m_Layout->Attach<Animator>();
  m_Animator->AddState("Show", Clip(1.5f)
                                   .X(rocket, flight)
                                   .Y(rocket, flight)
                                   .Scale(rays, {{0, 0}, {0.4f, 1, Ease::OutBack}})
                                   .Scale(sight, {{0, 2.6f}, {0.4f, 1, Ease::OutBack}})
                                   .Angle(sight, {{0, 120}, {0.6f, 0, Ease::OutCubic}})
                                   .Alpha(*m_Layout, {{0, 0}, {0.15f, 1}, {1.15f, 1}, {1.5f, 0}}));
}

void AttackEffectView::Show(Callback<> onCompleted) {
  m_Completed = std::move(onCompleted);
  SetShown(true);
  m_Animator->Play("Show");
  PlaySound("slot_goAttack");

  // The sequence of an earlier call could otherwise still reach Complete and cut this showing
  // short.
  m_Sequence.Kill();
  // 0.2 + 0.8 + 0.5 makes 1.5 seconds, the length of the clip, so the two must be changed
  // together.
  m_Sequence = Sequence(*this)
                   .Append(tween::Fade(m_Blind->GetNode(), 1, 0.2).SetEase(Ease::InOutQuad))
                   .AppendInterval(0.8)
                   .Append(tween::Fade(m_Blind->GetNode(), 0, 0.5).SetEase(Ease::InOutQuad))
                   .AppendCallback([this] { Complete(); });
}

void AttackEffectView::SetShown(bool isShown) {
  m_Blind->SetActive(isShown);
  m_Layout->SetActive(isShown);
}

void AttackEffectView::Complete() {
  SetShown(false);
  // The member is emptied before the call, so a callback that calls Show again keeps the new
  // callback it stores.
  std::exchange(m_Completed, {})();
}

}  // namespace orbit
