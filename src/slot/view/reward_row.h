// Builds and fills a row of reward views, of either kind:
//   m_RewardViews = AddRewardRow<NewRewardView>(body, "RewardViews", Sized({760, 240}), 3);
//   ShowRewards(m_RewardViews, rewards, "+");
#pragma once

#include <algorithm>

#include "engine/ui/layout.h"
#include "slot/view/reward_view.h"

namespace orbit {

// A dark inset with turning rays and glints, to stand a reward in on paper.
Node& AddRewardStage(Node& parent, const Placement& placement, Color light);

// `count` views that share the row's width, named "0", "1" and so on. Those shown are centred together.
template <class View, class... Args>
std::vector<View*> AddRewardRow(Node& parent, std::string name, const Placement& placement, int count, Args... args) {
  constexpr float kSpacing = 16;
  Node& row =
      parent.Add<Stack>(std::move(name), placement, Axis::Horizontal, StackOptions{.Spacing = kSpacing})->GetNode();
  const Vec2 size(std::min((row.Size().x + kSpacing) / count - kSpacing, row.Size().y * 1.1f), row.Size().y);
  std::vector<View*> views;
  for (int index = 0; index < count; ++index)
    views.push_back(row.Add<View>(std::to_string(index), Sized(size), args...));
  return views;
}

// The reward's type, and its name after `prefix`. Without a reward the view is hidden.
template <class View>
void ShowReward(View& view, const IReward* reward, const std::string& prefix = "") {
  view.SetActive(reward != nullptr);
  if (!reward) return;
  view.SetType(reward->Type());
  view.SetText(prefix + reward->Name());
}

// Spare views are hidden, and rewards beyond the last view are not shown.
template <class View>
void ShowRewards(const std::vector<View*>& views, const RewardList& rewards, const std::string& prefix = "") {
  for (size_t index = 0; index < views.size(); ++index) {
    ShowReward(*views[index], index < rewards.size() ? rewards[index].get() : nullptr, prefix);
  }
}

}  // namespace orbit
