/*
 * Animates what a dig can reveal. The coin and empty views run a timed sequence and then call
 * back, while the card pack makes its entrance and waits for a touch. The coin view hides itself
 * at the end, but the other two stay active until RaidPanel hides them.
 */
#include "battle/view/raid_finds.h"

#include "foundation/format.h"
#include "slot/view/reward_view.h"

namespace orbit {

void RaidCoinView::Awake() {
  // The flight leaves the node at the destination, so its first place is kept for Initialize to
  // restore.
  m_StartPosition = GetNode().Position();
  Initialize();
}

void RaidCoinView::Initialize() {
  SetActive(false);
  GetNode().SetPosition(m_StartPosition);
  GetNode().SetScale(0);
}

void RaidCoinView::SetValue(int64_t value, Callback<> onCompleted) {
  SetActive(true);
  m_Label->SetText(FormatNumber(value));
  // The steps take 0.5, 0.7 and 0.4 s, so onCompleted comes after 1.6 s. RaidPanel's coin burst is
  // timed to outlast that.
  Sequence(*this)
      .Append(tween::Scale(GetNode(), 1, 0.5).SetEase(Ease::OutBack))
      .AppendInterval(0.7)
      .Append(tween::Scale(GetNode(), 0.4f, 0.4).SetEase(Ease::InQuart))
      .Join(tween::MoveWorld(GetNode(), m_Destination->WorldPosition(), 0.4).SetEase(Ease::InQuart))
      .AppendCallback([this, onCompleted] {
        Initialize();
        onCompleted();
      });
}

void RaidCardPackView::Awake() {
  SetActive(false);
  m_Touch->OnClick().Subscribe(*this, [this] {
    // The first touch finds false, sets true and emits. Later ones find true and are dropped until
    // Show clears the flag.
    if (!std::exchange(m_TouchBlock, true)) m_Touched.Emit();
  });
}

Task<> RaidCardPackView::Show(ItemType type, Vec2 position) {
  SetActive(true);
  m_RewardView->SetType(type);
  m_RewardView->SetText("");
  m_TouchBlock = true;
  m_Halo->SetActive(false);
  m_Touch->SetText("");

  m_Blind->SetAlpha(0);
  tween::Fade(*m_Blind, 1, 0.4);
  // Has to be read before the next line moves the layout, as it is where the entrance ends.
  const Vec2 place = m_Layout->Position();
  m_Layout->SetWorldPosition(position);
  m_Layout->SetScale(0.3f);
  tween::Scale(*m_Layout, 1, 0.4).SetEase(Ease::OutBack);
  co_await tween::Move(*m_Layout, place, 0.4).SetEase(Ease::OutBack);

  m_TouchBlock = false;
  m_Halo->SetActive(true);
  m_Touch->SetText("Tap to open!");
}

void RaidNoneView::Show(Callback<> onCompleted) {
  SetActive(true);
  m_Label->SetText(LocaleManager::Get("UI_DESC_12009"));
  GetNode().SetScale(0);
  Sequence(*this)
      .Append(tween::Scale(GetNode(), 1, 0.35).SetEase(Ease::OutBack))
      .AppendInterval(0.6)
      .Append(tween::Scale(GetNode(), 0, 0.2).SetEase(Ease::InBack))
      .OnComplete(std::move(onCompleted));
}

}  // namespace orbit
