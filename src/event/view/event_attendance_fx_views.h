// The attendance panels' effects: a day's rewards fly off, and on the calendar a milestone's box bursts open.
#pragma once

#include "slot/model/reward.h"
#include "ui/view.h"

namespace orbit {

class EventAttendanceItemView;
class NewRewardView;
class ParticleManager;

class EventAttendanceFxView : public Component {
 public:
  // True from the first effect on, so that a panel plays only one.
  bool IsPlaying() const { return m_IsPlaying; }
  // Ends when the last of the day's rewards has landed, and hides this view then.
  Task<> PlayFX(Ref<EventAttendanceItemView> day);

 protected:
  void Build() override;
  void Awake() override;
  Task<> Fly(Ref<EventAttendanceItemView> day);

 private:
  Task<> FlyCopy(int index);

  Node* m_RewardGroup = nullptr;
  std::vector<NewRewardView*> m_FxRewardViews;
  Node* m_EndPos = nullptr;
  bool m_IsPlaying = false;
};

class EventRewardCalendarFxView : public EventAttendanceFxView {
 public:
  // The flight alone: this view stays shown.
  Task<> PlayReward(Ref<EventAttendanceItemView> day) { return Fly(day); }
  // Ends a while after the rewards have appeared, and leaves them on the screen.
  Task<> PlayBoxReward(RewardList rewards);

 private:
  void Build() override;
  void Awake() override;
  Task<> OpenBox();

  Node* m_BoxGroup = nullptr;
  Image* m_BoxAni = nullptr;
  Node* m_BoxResultLayout = nullptr;
  std::vector<NewRewardView*> m_BoxResultViews;
  ParticleManager* m_Confetti = nullptr;
};

}  // namespace orbit
