// Shows the reward rows of a table in a row of reward views.
#pragma once

#include "data/asset_data_manager.h"
#include "foundation/collections.h"
#include "slot/model/reward_manager.h"
#include "slot/view/reward_view.h"

namespace orbit {

// Spare views are hidden, and rows beyond the last view are not shown.
template <class Data>
void ShowRewardRows(const std::vector<NewRewardView*>& views, const std::vector<Row<Data>>& rows) {
  ForEach(views, [&](NewRewardView* view, int index) {
    const auto row = Find(rows, index);
    view->SetActive(row != nullptr);
    if (!row) return;
    view->SetType(RewardManager::Instance().GetType(*row));
    view->SetText(RewardManager::Instance().GetText(*row));
  });
}

}  // namespace orbit
