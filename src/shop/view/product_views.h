// The tiles of the products that the store sells.
#pragma once

#include "data/enums.h"
#include "slot/model/reward.h"
#include "ui/view.h"

namespace orbit {

class RewardView;

// An amount of spins or coins.
class ConsumableProductView : public Component {
 public:
  explicit ConsumableProductView(Sprite picture) : m_Picture(std::move(picture)) {}

  void SetName(std::string name) { m_ProductName->SetText(std::move(name)); }
  void SetPrice(std::string price) { m_Price->SetText(std::move(price)); }
  void SetTag(GoodsTag tag);
  // The sale's percentage.
  void SetEvent(int percent);
  // The line under the name; an empty one is hidden.
  void SetLabel(const std::string& text);
  void SetIsStrike(bool isStrike);
  const Signal<>& OnPurchase() const { return m_Purchase->OnClick(); }

 private:
  void Build() override;

  Sprite m_Picture;
  Label* m_ProductName = nullptr;
  ComponentGroup* m_Best = nullptr;
  ComponentGroup* m_Hot = nullptr;
  ComponentGroup* m_Event = nullptr;
  ComponentGroup* m_Label = nullptr;
  Label* m_Price = nullptr;
  ExpandButton* m_Purchase = nullptr;
};

// A bundle of rewards that can be bought only so often.
class SpecialProductView : public Component {
 public:
  void SetRewards(const RewardList& rewards);
  void SetLimit(std::string limit) { m_Limit->SetText(std::move(limit)); }
  void SetPrice(std::string price) { m_Price->SetText(std::move(price)); }
  void SetEvent(int percent);
  const Signal<>& OnPurchase() const { return m_Purchase->OnClick(); }

 private:
  void Build() override;

  std::vector<RewardView*> m_RewardViews;
  Label* m_Limit = nullptr;
  Label* m_Price = nullptr;
  ComponentGroup* m_Tag = nullptr;
  ExpandButton* m_Purchase = nullptr;
};

}  // namespace orbit
