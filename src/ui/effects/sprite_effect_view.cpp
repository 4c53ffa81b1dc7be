/*
 * Build makes the blind and the rays with zero alpha and scale, and Show animates them up and back
 * down, which leaves them ready for the next call.
 */
#include "ui/effects/sprite_effect_view.h"

#include "ui/kit/kit.h"

namespace orbit {

void SpriteEffectView::Build() {
  m_Blind = &kit::Blind(GetNode())->GetNode();
  m_Blind->SetAlpha(0);
  m_Layout = &GetNode().AddChild("Layout", Sized({0, 0}));
  m_Layout->SetScale(0);
  kit::Rays(*m_Layout, Sized({1100, 1100}));
  m_Image = kit::Picture(*m_Layout, "Image", {}, Sized({0, 0}));
  m_Image->GetNode().SetScale(2);
}

void SpriteEffectView::Initialize() {
  m_Blind->SetActive(false);
  m_Layout->SetActive(false);
}

void SpriteEffectView::Show(const Sprite& sprite, Callback<> onCompleted) {
  m_Blind->SetActive(true);
  m_Layout->SetActive(true);
  m_Image->SetSprite(sprite);
  if (sprite) m_Image->SetNativeSize();
  // The steps take 0.2, 0.8 and 0.5 seconds, 1.5 in all. Both nodes are switched off as the last
  // step of the sequence.
  Sequence(*this)
      .Append(tween::Fade(*m_Blind, 1, 0.2).SetEase(Ease::InOutQuad))
      .Join(tween::Scale(*m_Layout, 1, 0.2))
      .AppendInterval(0.8)
      .Append(tween::Fade(*m_Blind, 0, 0.5).SetEase(Ease::InOutQuad))
      .Join(tween::Scale(*m_Layout, 0, 0.5))
      .AppendCallback([this] { Initialize(); })
      .OnComplete(std::move(onCompleted));
}

}  // namespace orbit
