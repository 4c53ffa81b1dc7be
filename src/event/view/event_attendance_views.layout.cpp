/*
 * Builds a day's tile and a calendar milestone. A day is layered from the background up through
 * its rewards, the cover, the hint to tap and the button.
 */
#include "event/view/event_attendance_views.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {

void EventAttendanceItemView::Build() {
  Node& root = GetNode();
  m_Background = kit::Picture(root, "Background", m_BackgroundSprites[0], Stretched());
  m_Header = kit::Text(root, "Header", kit::Body, AcrossTop(46, 60, 24));
  // A small day's places are narrow, so that two of them fit without shrinking.
  const float width = std::min(root.Size().x * 1.4f, 602.f);
  // A day 292 wide gets a row of 408.8, and one 896 wide is held to 602. SetRewardList then fits
  // the row: three rewards in the small day scale to 272 / 408.8, about 0.67.
  m_RewardViews = AddRewardRow<NewRewardView>(root, "RewardViews", Centered({0, -22}, {width, 180}), kRewardsPerDay);
  m_Cover = kit::Picture(root, "Cover", "ui/round", Stretched({9, 14, 9, 7}), kit::Ink.WithAlpha(0.55f));
  // A child of the cover, so SetIsReceived shows and hides both.
  m_Check = kit::Picture(m_Cover->GetNode(), "Check", "ui/check", Centered({0, -10}, {150, 150}));

  // Groups the twinkles and the finger, so that SetIsNowReward switches them with one call.
  m_CurrentFX = &root.AddChild("CurrentFX");
  m_CurrentFX->SetSorting(Sorting{.Order = 1});
  m_CurrentFX->Add<ParticleSystem>("Twinkles", Inset(20), kit::Twinkles());
  Node& finger = kit::Picture(*m_CurrentFX, "Finger", "icon/finger", AtBottom(-10, {160, 160}, 110))->GetNode();
  finger.SetAngle(25);
  kit::Bob(finger, 26, 0.45);
  m_Button = root.Add<Button>("Button");
}

void EventAttendanceSaveView::Build() {
  Node& root = GetNode();
  m_Button = kit::IconButton(root, "Button", "daily/box", AtTop(70, {160, 148}));
  m_Check = kit::Picture(root, "Check", "ui/check", AtTop(80, {100, 100}, 24));
  m_Label = kit::Plate(root, "Days", kit::Violet, AtBottom(44, {104, 88}))->GetItem<Label>("Label");
}

}  // namespace orbit
