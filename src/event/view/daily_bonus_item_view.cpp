/*
 * Plays the cube's clips and moves the amount in time with them. The intro shrinks the amount away
 * and takes the cube to the middle and back; the touch clip raises an event on which the amount
 * grows again. Hide puts the place back for the next round.
 */
#include "event/view/daily_bonus_item_view.h"

#include "engine/motion/skeleton.h"
#include "slot/view/reward_view.h"

namespace orbit {

void DailyBonusItemView::Awake() {
  // Has to be read before an intro shrinks the amount to 0, as Uncover and Hide both return to it.
  m_CachedScale = m_RewardView->GetNode().Scale();
  m_Skeleton->OnEvent().Subscribe(*this, [this](const std::string& event) {
    if (event == kBurstEvent) Uncover();
  });
}

Task<> DailyBonusItemView::SetIntro(Callback<> onComplete) {
  m_Skeleton->SetActive(true);
  // Not awaited, so that the amount shrinks while the intro clip plays.
  tween::Scale(m_RewardView->GetNode(), 0, 0.1);
  co_await SetAnimation("3_intro", false);

  // A looping clip is not waited for; it goes on while the cube travels.
  SetAnimation("3_idle", true);
  const Vec2 place = m_Skeleton->GetNode().WorldPosition();
  co_await MoveCube({0, 0});
  co_await Delay(1);
  co_await MoveCube(place);
  onComplete();
}

Task<> DailyBonusItemView::MoveCube(Vec2 to) {
  Node& cube = m_Skeleton->GetNode();
  // `from` is captured once, at the start. Positions are rounded to whole units: from 90 to 0, a
  // part of 0.33 gives 60.3, set as 60.
  const auto step = [&cube, to, from = cube.WorldPosition()](double part) {
    cube.SetWorldPosition(glm::round(glm::mix(from, to, static_cast<float>(part))));
  };
  co_await tween::To(cube, 0, 1, 0.5, step).SetEase(Ease::InCubic);
}

Task<> DailyBonusItemView::SetTouch(Callback<> onComplete) {
  co_await SetAnimation("3_touch", false);
  onComplete();
}

Task<> DailyBonusItemView::Uncover() {
  PlaySound("sfx_bomb_cube");
  co_await tween::Scale(m_RewardView->GetNode(), m_CachedScale, 0.1);
  tween::PunchScale(m_RewardView->GetNode(), 1, 0.2, 10, 1);
}

void DailyBonusItemView::SetCoins(int64_t coins) {
  if (coins <= 0) return;
  m_RewardView->SetActive(true);
  m_RewardView->SetType(ItemType::COIN);
  SetCoinText(coins);
}

void DailyBonusItemView::SetCoinText(int64_t coins) { m_RewardView->SetText(LocaleManager::GetNumberString(coins)); }

void DailyBonusItemView::Hide() {
  m_RewardView->SetActive(false);
  // An intro without a burst leaves the scale at 0, and the next amount would show at no size.
  m_RewardView->GetNode().SetScale(m_CachedScale);
  m_Skeleton->SetActive(false);
}

Task<> DailyBonusItemView::SetAnimation(const std::string& name, bool loop) {
  return m_Skeleton->SetAnimation(0, name, loop);
}

}  // namespace orbit
