/*
 * Plays the attendance effects as coroutines. Fly lays a copy over each reward that the tapped day
 * shows, then sends the copies one after another to m_EndPos. PlayFX hides the view after that
 * flight, while the calendar's PlayReward leaves it up so that PlayBoxReward can follow.
 */
#include "event/view/event_attendance_fx_views.h"

#include "event/view/event_attendance_views.h"
#include "event/view/event_pieces.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

constexpr double kStagger = 0.2;

}  // namespace

void EventAttendanceFxView::Awake() {
  for (NewRewardView* copy : m_FxRewardViews) copy->SetActive(false);
  m_RewardGroup->SetActive(false);
  SetActive(false);
}

Task<> EventAttendanceFxView::PlayFX(Ref<EventAttendanceItemView> day) {
  co_await Fly(day);
  SetActive(false);
}

Task<> EventAttendanceFxView::Fly(Ref<EventAttendanceItemView> day) {
  m_IsPlaying = true;
  SetActive(true);
  m_RewardGroup->SetActive(true);
  PlaySound("sfx_planet_reward");

  std::vector<Task<>> flights;
  // A slot number names the same place in the day's row and among the copies. A hidden slot keeps
  // its turn: if slot 0 is hidden, slot 1 still starts after 0.2.
  for (int index = 0; index < kRewardsPerDay; ++index) {
    const NewRewardView& original = *day->GetViews()[index];
    if (!original.IsActive()) continue;
    NewRewardView& copy = *m_FxRewardViews[index];
    copy.SetActive(true);
    copy.SetType(original.Type());
    copy.GetNode().SetWorldPosition(original.GetNode().WorldPosition());
    // Matches the heights: a 90 high original over a 180 high copy gives 0.5. This must come
    // before FlyCopy, whose punch is sized from the copy's scale.
    copy.GetNode().SetScale(original.GetNode().WorldBounds().Size().y / copy.GetNode().WorldBounds().Size().y);
    flights.push_back(FlyCopy(index));
  }
  // The flights are already running, so waiting for them in turn lasts only as long as the
  // slowest.
  for (const Task<>& flight : flights) co_await flight;
  m_RewardGroup->SetActive(false);
}

Task<> EventAttendanceFxView::FlyCopy(int index) {
  Node& copy = m_FxRewardViews[index]->GetNode();
  co_await AttendancePunch(copy).SetDelay(index * kStagger);
  co_await tween::MoveWorld(copy, m_EndPos->WorldPosition(), 0.5).SetEase(Ease::InCirc);
  copy.SetActive(false);
  PlaySound("sfx_currency_star");
}

void EventRewardCalendarFxView::Awake() {
  m_BoxGroup->SetActive(false);
  m_BoxResultLayout->SetActive(false);
  EventAttendanceFxView::Awake();
}

// Does not show the view itself, so it has to be active already, as PlayReward leaves it.
Task<> EventRewardCalendarFxView::PlayBoxReward(RewardList rewards) {
  m_BoxGroup->SetActive(true);
  co_await OpenBox();

  m_BoxResultLayout->SetActive(true);
  ShowRewards(m_BoxResultViews, rewards);
  FitRewardRow(m_BoxResultViews, 960);
  for (size_t index = 0; index < m_BoxResultViews.size(); ++index) {
    // Not awaited. The fourth punch starts at 0.6 and lasts 0.5, so it ends within the 1.5 below.
    AttendancePunch(m_BoxResultViews[index]->GetNode()).SetDelay(index * kStagger);
  }
  co_await Delay(1.5);
}

Task<> EventRewardCalendarFxView::OpenBox() {
  Node& box = m_BoxAni->GetNode();
  m_BoxGroup->SetAlpha(0);
  tween::Fade(*m_BoxGroup, 1, 0.2);
  co_await kit::PopIn(box, 0.2);
  PlaySound("sfx_daily_cube_select");
  // The swings widen and the last angle is 0, which leaves the box upright for the squash.
  for (const float angle : {8, -10, 12, -14, 14, 0}) co_await tween::Rotate(box, angle, 0.07);
  co_await tween::Scale(box, {1.25f, 0.75f}, 0.15);

  m_BoxAni->SetSprite("daily/box_open");
  tween::Scale(box, 1, 0.3).SetEase(Ease::OutBack);
  m_Confetti->Play();
  PlaySound("sfx_bomb_cube");
}

}  // namespace orbit
