/*
 * Puts the details of products on the tiles of the store's sections. StoreCellView calls Show for
 * each tile that has a product, every time that the section is refreshed. Spins and coins go
 * through ShowOffer and differ only in how the amounts are found, while bundles fill a tile of
 * their own.
 */
#include "shop/view/store_cell_views.h"

#include "foundation/format.h"

namespace orbit {
namespace {

// `name` is the amount with the sale already in it, and `originalAmount` the one before the sale.
void ShowOffer(ConsumableProductView& view, const StoreProductModel& product, std::string name,
               int64_t originalAmount) {
  view.SetName(std::move(name));
  view.SetPrice(product.PriceString());
  view.SetTag(product.Tag());
  view.SetEvent(product.SaleEvent());

  // The line under the name has two uses. On sale it shows the old amount, struck through;
  // otherwise it shows the bonus, and a bonus of 0 gives an empty text, which hides the line.
  const bool isOnSale = product.SaleEvent() > 0;
  view.SetIsStrike(isOnSale);
  if (isOnSale) {
    view.SetLabel(LocaleManager::GetNumberString(originalAmount));
  } else {
    const int bonus = product.BonusPercent();
    view.SetLabel(bonus != 0 ? LocaleManager::Get("UI_DESC_12026", FormatNumber(bonus)) : "");
  }
}

}  // namespace

void ConsumableShopCellView::Show(ConsumableProductView& view, ConsumableProductModel& product) const {
  ShowOffer(view, product, product.Name(), product.OriginalAmount());
}

void CoinShopCellView::Show(ConsumableProductView& view, CoinProductModel& product) const {
  // Read once, so that the amount with the sale and the one before it rest on the same base.
  const int64_t defaultCoin = UserManager::Instance().DefaultCoin();
  ShowOffer(view, product, LocaleManager::GetNumberString(product.GetAmount(defaultCoin)),
            product.GetOriginalAmount(defaultCoin));
}

void SpecialShopCellView::Show(SpecialProductView& view, SpecialProductModel& product) const {
  const Progress& limit = product.Limit();
  // A value of 1 and a maximum of 3 give "1/3", followed by the localised text.
  view.SetLimit(fmt::format("{}/{} {}", limit.Value, limit.Max, LocaleManager::Get("UI_DESC_12023")));
  view.SetPrice(product.PriceString());
  view.SetEvent(product.SaleEvent());
  view.SetRewards(product.Items());
}

}  // namespace orbit
