/*
 * Switches the parts of a day and of a milestone between waiting, collected and neither.
 */
#include "event/view/event_attendance_views.h"

#include "event/view/event_pieces.h"
#include "slot/view/reward_row.h"

namespace orbit {

// The punch is as strong as the node's present scale: a node at 0.5 swells to 1. Set the scale
// first.
Tween AttendancePunch(Node& node) { return tween::PunchScale(node, node.Scale().x, 0.5, 1, 0); }

void EventAttendanceItemView::SetIsNowReward(bool isNowReward) {
  m_Button->SetActive(isNowReward);
  m_CurrentFX->SetActive(isNowReward);
}

// False changes nothing and does not undo a collection. The cover is shown before the punch
// because the check is its child.
void EventAttendanceItemView::SetIsFxReceived(bool isReceived) {
  if (!isReceived) return;
  SetIsNowReward(false);
  SetIsReceived(true);
  AttendancePunch(m_Check->GetNode());
}

void EventAttendanceItemView::SetRewardList(const RewardList& rewards) {
  ShowRewards(m_RewardViews, rewards);
  FitRewardRow(m_RewardViews, GetNode().Size().x - 20);
}

void EventAttendanceSaveView::Awake() {
  OnTap(m_Button, *this, [this] { m_Click.Emit(*m_Button); });
}

void EventAttendanceSaveView::SetIsFXReceived(bool isReceived) {
  if (!isReceived) return;
  SetIsReceived(true);
  AttendancePunch(m_Check->GetNode());
}

}  // namespace orbit
