#include "app/services/game_manager.h"
#include "shop/model/iap_manager.h"
#include "shop/model/product_manager.h"
#include "ui/windows/system_popup.h"

namespace orbit {
namespace {

// Gives nothing when nothing was paid.
Task<std::optional<RewardList>> TryToBuy(std::string productId) {
  try {
    co_return co_await ProductManager::Instance().Buy(std::move(productId));
  } catch (const PurchaseException&) {
    co_return std::nullopt;
  }
}

Task<> OfferSupport() {
  const bool isWanted = co_await SystemPopup::Show(
      {.Message = LocaleManager::Get("UI_MSG_14016"), .Confirm = LocaleManager::Get("UI_BT_13009")});
  if (isWanted) GameManager::Instance().ContactSupport();
}

Task<> RunPurchase(std::string productId, std::string attributionKey, Callback<RewardList> onCompleted) {
  const auto attempt = co_await WhileBusy(TryToBuy(productId), false);
  if (!attempt) co_return;
  const std::optional<RewardList>& goods = *attempt;
  if (!goods) co_return co_await OfferSupport();

  co_await SystemPopup::Tell(LocaleManager::Get("UI_MSG_14017"));
  ProductManager::Instance().Report(productId, attributionKey);
  onCompleted(*goods);
}

}  // namespace

void ProductManager::Purchase(const std::string& productId, const std::string& attributionKey,
                              Callback<RewardList> onCompleted) {
  RunPurchase(productId, attributionKey, std::move(onCompleted));
}

}  // namespace orbit
