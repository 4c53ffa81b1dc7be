/*
 * Builds the nodes that the effects move, with one flying copy for each reward slot of a day.
 */
#include "event/view/event_attendance_fx_views.h"
#include "event/view/event_attendance_views.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {

void EventAttendanceFxView::Build() {
  // Above the twinkles and the finger of a waiting day, which have order 1.
  GetNode().SetSorting(Sorting{.Order = 2});
  m_RewardGroup = &GetNode().AddChild("RewardGroup");
  for (int index = 0; index < kRewardsPerDay; ++index) {
    m_FxRewardViews.push_back(m_RewardGroup->Add<NewRewardView>(std::to_string(index), Sized({190, 180})));
  }
  m_EndPos = &GetNode().AddChild("EndPos", Anchored(kTopLeft, {90, -80}, {0, 0}));
}

void EventRewardCalendarFxView::Build() {
  // Comes first, so that the box and its blind are added after the flying rewards.
  EventAttendanceFxView::Build();
  m_BoxGroup = &GetNode().AddChild("BoxGroup");
  kit::Blind(*m_BoxGroup, 0.95f);
  kit::Rays(*m_BoxGroup, Sized({1400, 1400}), kit::Lilac);
  // The pivot at the bottom keeps the base in place while OpenBox turns and squashes the box.
  m_BoxAni = kit::Picture(*m_BoxGroup, "BoxAni", "daily/box", Centered({0, -440}, {468, 432}).WithPivot(kBottom));
  m_BoxResultViews = AddRewardRow<NewRewardView>(*m_BoxGroup, "BoxResultLayout", Centered({0, 220}, {1248, 300}), 4);
  // The row that holds the views, so that hiding it hides them together.
  m_BoxResultLayout = m_BoxResultViews.front()->GetNode().Parent();
  m_Confetti = m_BoxGroup->Add<ParticleManager>("Confetti", Centered({0, -180}, {160, 0}), kit::Confetti());
}

}  // namespace orbit
