// The days of the attendance panels: one with its rewards, and a milestone on the calendar's gauge.
#pragma once

#include <array>

#include "slot/model/reward.h"
#include "ui/view.h"

namespace orbit {

class NewRewardView;

// The most rewards that a day shows.
inline constexpr int kRewardsPerDay = 3;

// Swells the node to twice its size and back.
Tween AttendancePunch(Node& node);

class EventAttendanceItemView : public Component {
 public:
  int Index() const { return m_Index; }
  void SetIndex(int index) { m_Index = index; }
  void SetHeader(std::string header) { m_Header->SetText(std::move(header)); }
  void SetIsToday(bool isToday) { m_Background->SetSprite(m_BackgroundSprites[isToday]); }
  void SetIsReceived(bool isReceived) { m_Cover->SetActive(isReceived); }
  // Whether it waits to be tapped.
  void SetIsNowReward(bool isNowReward);
  // True marks it collected, with a flourish.
  void SetIsFxReceived(bool isReceived);
  void SetRewardList(const RewardList& rewards);

  const Signal<>& OnClick() const { return m_Button->OnClick(); }
  const std::vector<NewRewardView*>& GetViews() const { return m_RewardViews; }

 private:
  void Build() override;

  Button* m_Button = nullptr;
  Image* m_Background = nullptr;
  Label* m_Header = nullptr;
  std::vector<NewRewardView*> m_RewardViews;
  Image* m_Cover = nullptr;
  Image* m_Check = nullptr;
  std::array<Sprite, 2> m_BackgroundSprites{"ui/tile_violet", "ui/tile_blue"};
  Node* m_CurrentFX = nullptr;
  int m_Index = 0;
};

class EventAttendanceSaveView : public Component {
 public:
  int Key() const { return m_Key; }
  void SetKey(int key) { m_Key = key; }
  void SetDays(int days) { m_Label->SetText(std::to_string(days)); }
  void SetIsReceived(bool isReceived) { m_Check->SetActive(isReceived); }
  // True marks it collected, with a flourish.
  void SetIsFXReceived(bool isReceived);

  // Carries the button, for a bubble to point at.
  const Signal<Button&>& OnClick() const { return m_Click; }

 private:
  void Build() override;
  void Awake() override;

  Label* m_Label = nullptr;
  Image* m_Check = nullptr;
  Button* m_Button = nullptr;
  int m_Key = 0;
  Signal<Button&> m_Click;
};

}  // namespace orbit
