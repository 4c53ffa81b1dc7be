// The offers made to a player who lacks spins for the bet, or coins for a purchase.
#pragma once

#include "ui/windows/popup.h"

namespace orbit {

class CoinProductModel;
class ConsumableProductModel;
class RewardView;

class SpinShortagePopup : public Popup<SpinShortagePopup> {
 public:
  // Offers a random spin product of the player's level; without one it opens the shop.
  static void Show();

  const std::shared_ptr<ConsumableProductModel>& Product() const { return m_Product; }
  // Whether the purchase button was tapped, whatever came of it.
  bool IsPurchased() const { return m_IsPurchased; }

 private:
  void Build() override;
  void OnAwake() override;
  void OnRefresh() override;

  RewardView* m_RewardView = nullptr;
  ExpandButton* m_Purchase = nullptr;
  std::shared_ptr<ConsumableProductModel> m_Product;
  bool m_IsPurchased = false;
};

class CoinShortagePopup : public Popup<CoinShortagePopup> {
 public:
  // Offers the smallest product that covers the `coin` coins missing; without one it opens the shop.
  static void Show(int64_t coin);

  const std::shared_ptr<CoinProductModel>& Product() const { return m_Product; }

 private:
  void Build() override;
  void OnAwake() override;
  void OnRefresh() override;

  RewardView* m_RewardView = nullptr;
  ExpandButton* m_Purchase = nullptr;
  std::shared_ptr<CoinProductModel> m_Product;
};

}  // namespace orbit
