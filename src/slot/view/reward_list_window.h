// A bubble that lists a few rewards above the control that was tapped, until the next tap anywhere.
#pragma once

#include "slot/model/reward.h"
#include "ui/view.h"

namespace orbit {

class NewRewardView;

class RewardListWindow : public Component {
 public:
  // Does nothing while a window exists or is being created.
  static Task<> Show(RewardList list, Ref<Node> target);
  static Task<> Show(RewardList list, const Component& target) { return Show(std::move(list), target.GetNode()); }
  static void Hide();
  static RewardListWindow* Instance();

 private:
  void Build() override;
  void Awake() override;
  void Refresh(const RewardList& list);
  void SetPosition(const Node& target);

  Button* m_Blocker = nullptr;
  Node* m_Layout = nullptr;
  Image* m_Edge = nullptr;
  std::vector<NewRewardView*> m_RewardViews;
};

}  // namespace orbit
