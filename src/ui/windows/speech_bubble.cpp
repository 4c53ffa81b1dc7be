/*
 * Shows a single bubble through a SoleBubble, which creates it, has it filled by Refresh and
 * releases it if the target goes. A tap on the blocker or the end of the countdown calls Hide,
 * which shrinks the bubble and then releases it.
 */
#include "ui/windows/speech_bubble.h"

#include "engine/ui/layout.h"
#include "ui/windows/sole_bubble.h"

namespace orbit {
namespace {

constexpr float kScreenMargin = 12;
constexpr float kTailMargin = 60;

SoleBubble<SpeechBubble> g_Instance;

}  // namespace

Task<> SpeechBubble::Show(std::string text, Ref<Node> target, SpeechBubbleType type, int seconds) {
  return g_Instance.Show(target, [=](SpeechBubble& bubble) { bubble.Refresh(text, *target, type, seconds); });
}

void SpeechBubble::Hide() {
  SpeechBubble* bubble = Instance();
  // The countdown and a tap can both call this, so only the first starts the shrinking.
  if (!bubble || std::exchange(bubble->m_IsHiding, true)) return;
  // Otherwise the growing and shrinking tweens could both write the scale.
  bubble->m_Appearance.Kill();
  tween::Scale(*bubble->m_Layout, 0, 0.15).SetEase(Ease::InBack).OnComplete({*bubble, [=] { bubble->RewindAction(); }});
}

SpeechBubble* SpeechBubble::Instance() { return g_Instance.Get(); }

void SpeechBubble::Awake() {
  SetActive(false);
  m_Blocker->OnClick().Subscribe(*this, [] { Hide(); });
}

void SpeechBubble::Refresh(std::string text, const Node& target, SpeechBubbleType type, int seconds) {
  m_Label->SetText(std::move(text));
  // The width read next depends on the new text, so the layout has to be settled first.
  Layout::Rebuild(*m_Layout);
  const float width = m_Layout->Size().x;
  // Gives -1, 0 or 1 for LEFT, CENTER and RIGHT, so the pivot lies at 0.2, 0.5 or 0.8 of the
  // width.
  const float side = static_cast<int>(type) - 1;
  m_Layout->SetPivot({0.5f + 0.3f * side, 0});

  // The body stays on the screen, and the tail goes on pointing at the target.
  const Rect screen = GetNode().WorldBounds(), bounds = target.WorldBounds();
  const float left = bounds.Center().x - m_Layout->GetPlacement().Pivot.x * width;
  // On a screen from 0 to 1000, a centred bubble 400 wide over a target at 100 would start at
  // -100. The shift is 112, which puts its left edge at 12.
  const float shift =
      std::max(screen.Min.x + kScreenMargin - left, 0.f) - std::max(left + width + kScreenMargin - screen.Max.x, 0.f);
  const float reach = std::max(width / 2 - kTailMargin, 0.f);
  m_Layout->SetWorldPosition({bounds.Center().x + shift, bounds.Max.y});
  // Takes the shift back out: in that case the tail sits at -112 from the middle, over the target
  // again. The clamp to 140 either way keeps it off the corners.
  m_Edge->GetNode().SetX(std::clamp(0.35f * width * side - shift, -reach, reach));

  m_Layout->SetScale(0);
  m_Appearance = tween::Scale(*m_Layout, 1, 0.2).SetEase(Ease::OutBack);
  After(*this, seconds, [] { Hide(); });
}

void SpeechBubble::RewindAction() { AssetAddressManager::ReleaseInstance(GetNode()); }

}  // namespace orbit
