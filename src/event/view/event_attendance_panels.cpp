/*
 * Fills the two attendance pages and plays the collection of today's reward. OnStart calls
 * Present, which fills the days and lets only the due one be tapped. A tap runs Collect, which
 * awaits the page's own PlayCollection and then changes the text at the foot. The effect view is
 * also the lock on the page: it is active while a reward waits or plays, and closing is refused
 * until it is hidden.
 */
#include "event/view/event_attendance_panels.h"

#include "event/view/event_attendance_fx_views.h"
#include "event/view/event_attendance_views.h"
#include "event/view/event_pieces.h"
#include "foundation/collections.h"
#include "foundation/debug_x.h"
#include "slot/view/reward_list_window.h"
#include "ui/kit/kit.h"

namespace orbit {

bool EventAttendancePanel::Present(const IEvent& event, const DayViews& views, const RewardGroups& days, int today,
                                   bool isReceived, EventAttendanceFxView& fx) {
  LoadingIndicator::Hide();
  ShowEventTitle(*m_Title, event.Name(), event.Settings().get());

  // A day that has no view cannot be tapped, so the page does not wait for it.
  bool isWaiting = false;
  ForEach(views, [&](EventAttendanceItemView* view, int index) {
    view->SetActive(index < std::ssize(days));
    if (!view->IsActive()) return;
    const auto& [day, rewards] = days[index];
    const bool isDue = day == today && !isReceived;
    isWaiting |= isDue;
    view->SetIndex(index + 1);
    view->SetHeader(LocaleManager::Get("UI_DESC_12079", day));
    view->SetIsToday(day == today);
    // With today at 3, days 1 and 2 are covered, day 3 only if it is not due, and day 4 stays
    // open.
    view->SetIsReceived(day <= today && !isDue);
    view->SetIsNowReward(isDue);
    view->SetRewardList(rewards);
    view->OnClick().Subscribe(*this, [this, view, &fx] {
      // IsPlaying stays true once a flight has begun, so a second tap starts nothing.
      if (!fx.IsPlaying()) Collect(view);
    });
    kit::PopIn(view->GetNode(), 0.04 * index);
  });

  fx.SetActive(isWaiting);
  m_Touch->SetText(LocaleManager::Get(isWaiting ? "UI_BT_13020" : "UI_BT_13043"));
  m_Touch->OnClick().Subscribe(*this, [this, &fx] {
    if (fx.IsActive()) return;
    PlayButtonSound();
    Close();
  });
  return isWaiting;
}

// The text changes only after PlayCollection has ended, when the effect view is hidden and the
// page can be closed.
Task<> EventAttendancePanel::Collect(Ref<EventAttendanceItemView> day) {
  co_await PlayCollection(day);
  m_Touch->SetText(LocaleManager::Get("UI_BT_13043"));
}

void EventDailyRewardPanel::OnStart() {
  if (Item->Settings()) m_Banner->SetSprite(Item->Settings()->Banner);
  Present(*Item, m_Views, Item->Reward(), Item->Days(), Item->IsReceived(), *m_FxView);
}

Task<> EventDailyRewardPanel::PlayCollection(Ref<EventAttendanceItemView> day) {
  co_await m_FxView->PlayFX(day);
  day->SetIsFxReceived(true);
}

void EventRewardCalendarPanel::OnStart() {
  const bool isWaiting =
      Present(*Item, m_ComboViews, Item->ComboReward(), Item->ComboDays(), Item->IsReceived(), *m_FxView);
  // The model already counts today's claim. With 5 saved days and a reward waiting, the gauge
  // starts at 4, and PlayCollection brings it to 5.
  ShowSaveDays(Item->SaveDays() - (isWaiting ? 1 : 0));
}

// The share of the gauge for a number of days: 7 of 28 gives 0.25. A Max of 0 gives 0 instead of a
// division by zero.
float EventRewardCalendarPanel::FillAt(int days) const {
  return Item->Max() > 0 ? static_cast<float>(days) / Item->Max() : 0;
}

void EventRewardCalendarPanel::ShowSaveDays(int attended) {
  m_Gague->SetFillAmount(FillAt(attended));
  ForEach(m_SaveViews, [&](EventAttendanceSaveView* view, int index) {
    view->SetActive(index < std::ssize(Item->SaveReward()));
    if (!view->IsActive()) return;
    const auto& [day, rewards] = Item->SaveReward()[index];
    view->SetKey(day);
    view->SetDays(day);
    view->SetIsReceived(attended >= day);
    // Uses the same share as the fill, so the gauge's edge meets the mark when its day is reached.
    view->GetNode().SetX(FillAt(day) * m_Gague->GetNode().Size().x);
    view->OnClick().Subscribe(*this, [rewards](Button& button) { RewardListWindow::Show(rewards, button); });
  });
}

Task<> EventRewardCalendarPanel::PlayCollection(Ref<EventAttendanceItemView> day) {
  DebugX::Log("Start FX");
  const int attended = Item->SaveDays();
  co_await m_FxView->PlayReward(day);
  day->SetIsFxReceived(true);
  // Not awaited, so the gauge fills while the box opens.
  tween::To(*this, m_Gague->FillAmount(), FillAt(attended), 0.5, [this](double fill) { m_Gague->SetFillAmount(fill); });

  const RewardList* rewards = Item->SaveReward().Find(attended);
  EventAttendanceSaveView* reached = Find(m_SaveViews, [=](const auto* view) { return view->Key() == attended; });
  // The box opens only when the count is exactly a milestone's day and a view carries that key.
  if (rewards && reached) {
    co_await m_FxView->PlayBoxReward(*rewards);
    reached->SetIsFXReceived(true);
  }
  // Releases the page, so it has to run whether or not there was a box.
  m_FxView->SetActive(false);
}

}  // namespace orbit
