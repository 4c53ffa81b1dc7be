// The pages of the daily reward and the reward calendar. Both show a claim that the server has already paid.
#pragma once

#include "event/model/event_daily_reward_model.h"
#include "event/model/event_reward_calendar_model.h"
#include "ui/windows/panel.h"

namespace orbit {

class EventAttendanceFxView;
class EventAttendanceItemView;
class EventAttendanceSaveView;
class EventRewardCalendarFxView;

class EventAttendancePanel : public PanelBase {
 protected:
  using DayViews = std::vector<EventAttendanceItemView*>;

  // Builds the page with its board, and returns the board's paper, whose foot is for the days.
  Node& BuildPage();
  static DayViews AddDays(Node& paper, std::string name);
  Node& Page() const { return *m_Touch->GetNode().Parent(); }

  // The page can be left once `fx` is hidden. Returns whether today's reward waits for a tap.
  bool Present(const IEvent& event, const DayViews& views, const RewardGroups& days, int today, bool isReceived,
               EventAttendanceFxView& fx);
  virtual Task<> PlayCollection(Ref<EventAttendanceItemView> day) = 0;

 private:
  Task<> Collect(Ref<EventAttendanceItemView> day);

  ComponentGroup* m_Title = nullptr;
  ExpandButton* m_Touch = nullptr;
};

class EventDailyRewardPanel : public EventAttendancePanel {
 public:
  std::shared_ptr<EventDailyRewardModel> Item;

 private:
  void Build() override;
  void OnStart() override;
  Task<> PlayCollection(Ref<EventAttendanceItemView> day) override;

  Image* m_Banner = nullptr;
  DayViews m_Views;
  EventAttendanceFxView* m_FxView = nullptr;
};

class EventRewardCalendarPanel : public EventAttendancePanel {
 public:
  std::shared_ptr<EventRewardCalendarModel> Item;

 private:
  void Build() override;
  void OnStart() override;
  Task<> PlayCollection(Ref<EventAttendanceItemView> day) override;
  void ShowSaveDays(int attended);
  float FillAt(int days) const;

  Image* m_Gague = nullptr;
  std::vector<EventAttendanceSaveView*> m_SaveViews;
  DayViews m_ComboViews;
  EventRewardCalendarFxView* m_FxView = nullptr;
};

}  // namespace orbit
