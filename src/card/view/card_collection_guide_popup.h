// Explains the album, and leads to the packs in the shop.
#pragma once

#include "ui/windows/popup.h"

namespace orbit {

class CardCollectionGuidePopup : public Popup<CardCollectionGuidePopup> {
 public:
  // Whether the player asked for the shop.
  bool IsPurchased() const { return m_IsPurchased; }

 private:
  void Build() override;
  void OnAwake() override;

  ComponentGroup* m_Description = nullptr;
  ExpandButton* m_Purchase = nullptr;
  bool m_IsPurchased = false;
};

}  // namespace orbit
