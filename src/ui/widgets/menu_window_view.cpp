/*
 * Moves the menu body along x while the blind behind it fades in step. Show and Hide share one
 * tween, so starting either stops the other, and the node stays active until an animated Hide has
 * finished.
 */
#include "ui/widgets/menu_window_view.h"

#include "ui/kit/kit.h"

namespace orbit {

void MenuWindowView::Build() {
  m_Blind = kit::Blind(GetNode());
  m_Blind->GetNode().Attach<Button>();
  m_Body = &GetNode().AddChild("Body", {kBottomRight, kTopRight, kRight, {0, 0}, {700, 0}});
  m_Body->SetCatchesPointer(true);
  // The frame runs on beyond the edge of the screen.
  kit::Picture(*m_Body, "Frame", "ui/frame", Stretched({0, 8, -90, 8}));
  kit::Picture(*m_Body, "Paper", "ui/paper", Stretched({30, 56, -60, 150}));
  m_Leaving = &GetNode().AddChild("Leaving");
  m_Leaving->SetCatchesPointer(true);
}

void MenuWindowView::Show() {
  SetActive(true);
  m_Leaving->SetActive(false);
  m_Blind->SetAlpha(0);
  // Starts one body width to the right, and Slide then brings it back to 0.
  m_Body->SetX(m_Body->Size().x);
  Slide(0, 0.7f);
}

void MenuWindowView::Hide(bool isAnimation, Callback<> onComplete) {
  const auto finish = [this, onComplete] {
    SetActive(false);
    onComplete();
  };
  // The immediate path skips Slide, so a running tween has to be stopped here.
  m_Slide.Kill();
  if (!isAnimation) return finish();
  // An entry that is sliding away must not open a second window.
  m_Leaving->SetActive(true);
  Slide(m_Body->Size().x, 0);
  // Comes after Slide, which replaces m_Slide and would drop a handler set earlier.
  m_Slide.OnComplete({*this, finish});
}

void MenuWindowView::Slide(float x, float dimming) {
  m_Slide.Kill();
  m_Slide = Sequence(*this)
                .Append(tween::MoveX(*m_Body, x, 0.5).SetEase(Ease::OutCubic))
                .Join(tween::Fade(*m_Blind, dimming, 0.5));
}

}  // namespace orbit
