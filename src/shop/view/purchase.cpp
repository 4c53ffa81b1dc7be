#include "app/services/game_manager.h"
#include "network/network_exception.h"
#include "shop/model/iap_manager.h"
#include "shop/model/product_manager.h"
#include "ui/windows/system_popup.h"
#include "ui/windows/while_busy.h"

namespace orbit {
namespace {

// Gives nothing when nothing was paid.
Task<std::optional<StorePurchase>> TryToPay(std::string productId) {
  try {
    co_return co_await ProductManager::Instance().Pay(std::move(productId));
  } catch (const PurchaseException&) {
    co_return std::nullopt;
  }
}

// Sends the receipt again each time that the player asks. A receipt that the server was not heard about also goes
// ahead of the next command, and its goods come then. Gives nothing once a refusal has been told, and when the goods
// will only come at the next start.
Task<std::optional<RewardList>> Receive(StorePurchase purchase) {
  ProductManager& products = ProductManager::Instance();
  std::exception_ptr failure;
  bool isUnheard = false;
  do {
    try {
      co_return co_await UnderOverlay(products.Deliver(purchase), false);
    } catch (const std::exception& error) {
      failure = std::current_exception();
      isUnheard = dynamic_cast<const HttpError*>(&error) != nullptr;
    }
  } while (co_await TellPlayer(failure));
  if (!isUnheard) co_return std::nullopt;

  // The player closed the box otherwise. The receipt may have gone ahead of another command while the box was up; a
  // refusal there is told as one of the receipt sent alone.
  try {
    co_return co_await products.Delivered(purchase);
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  co_await TellPlayer(failure);
  co_return std::nullopt;
}

Task<> OfferSupport() {
  const bool isWanted = co_await SystemPopup::Show(
      {.Message = LocaleManager::Get("UI_MSG_14016"), .Confirm = LocaleManager::Get("UI_BT_13009")});
  if (isWanted) GameManager::Instance().ContactSupport();
}

Task<> RunPurchase(std::string productId, std::string attributionKey, Callback<RewardList> onCompleted) {
  const std::optional<StorePurchase> purchase = co_await UnderOverlay(TryToPay(productId), false);
  if (!purchase) co_return co_await OfferSupport();
  ProductManager::Waiter waiter(*purchase, attributionKey);
  const std::optional<RewardList> goods = co_await Receive(*purchase);
  if (!goods) co_return;

  try {
    co_await SystemPopup::Tell(LocaleManager::Get("UI_MSG_14017"));
  } catch (const Cancelled&) {
    // The box went with its scene, as when the goods arrive at the end of a sign-in: the purchase still counts.
  }
  waiter.Report();
  onCompleted(*goods);
}

}  // namespace

void ProductManager::Purchase(const std::string& productId, const std::string& attributionKey,
                              Callback<RewardList> onCompleted) {
  RunPurchase(productId, attributionKey, std::move(onCompleted));
}

}  // namespace orbit
