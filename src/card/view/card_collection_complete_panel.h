// Celebrates a completed collection and shows what it paid.
#pragma once

#include "slot/model/reward.h"
#include "ui/windows/panel.h"

namespace orbit {

class CardCollectionView;
class RewardView;

class CardCollectionCompletePanel : public Panel<CardCollectionCompletePanel> {
 public:
  // One panel for each completion that waits to be shown, and then the callback. Ends at once when none waits.
  static Task<> Show(Callback<> onCompleted = {});

  int Id = 0;
  RewardList Reward;

 private:
  static constexpr double kCelebration = 3;  // Seconds in which taps are ignored.

  void Build() override;
  void OnStart() override;
  void OnRefresh() override;
  void Celebrate();

  Label* m_Title = nullptr;
  Label* m_Label = nullptr;
  CardCollectionView* m_CollectionView = nullptr;
  Button* m_Close = nullptr;
  std::vector<RewardView*> m_RewardViews;
  double m_ClickPossibleTime = 0;
};

}  // namespace orbit
