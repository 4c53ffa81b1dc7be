// Tells what a pack is likely to hold, and sells it.
#pragma once

#include "card/model/card_pack_product_model.h"
#include "ui/windows/popup.h"

namespace orbit {

class RewardView;

class CardPackInfoPopup : public Popup<CardPackInfoPopup> {
 public:
  std::shared_ptr<CardPackProductModel> Item;

 private:
  void Build() override;
  void OnAwake() override;
  void OnRefresh() override;

  RewardView* m_RewardView = nullptr;
  Label* m_Header = nullptr;
  ComponentGroup* m_Chance = nullptr;
  ExpandButton* m_Purchase = nullptr;
};

}  // namespace orbit
