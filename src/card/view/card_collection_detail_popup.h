// One collection's cards and rewards, with arrows to the unlocked collections beside it.
#pragma once

#include "slot/model/reward.h"
#include "ui/windows/popup.h"

namespace orbit {

class CardSlotView;
class RewardView;

// A collection's reward, ticked once it has been earned.
class CardCollectionRewardView : public Component {
 public:
  void SetType(ItemType type);
  void SetText(std::string text);
  void SetIsChecked(bool checked) { m_Check->SetActive(checked); }

 private:
  void Build() override;

  RewardView* m_RewardView = nullptr;
  Image* m_Check = nullptr;
};

class CardCollectionDetailPopup : public Popup<CardCollectionDetailPopup> {
 public:
  // The collection's place in the album.
  int CollectionIndex = 0;

 private:
  using ItemView = CardSlotView;

  void Build() override;
  void OnAwake() override;
  void OnRefresh() override;
  bool IsClosed() override;

  void TurnTo(int index);
  void Select(int index);
  // Marks the cards shown as seen.
  void HideNew();

  Label* m_Label = nullptr;
  Button* m_ArrowLeft = nullptr;
  Button* m_ArrowRight = nullptr;
  std::vector<CardCollectionRewardView*> m_RewardViews;
  std::vector<ItemView*> m_ItemViews;
};

}  // namespace orbit
