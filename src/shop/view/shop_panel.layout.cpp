/*
 * Builds the shop's page and the templates for the sections in its list. Build() only stores the
 * templates; a section comes into being when the list asks GetCellView for it. GetCellView then
 * picks the template by product type, or the locked one, and the template fetches the cell from
 * the list.
 */
#include "shop/view/shop_panel.h"
#include "card/view/card_pack_shop_cell_view.h"
#include "shop/view/store_cell_views.h"
#include "slot/view/hud_counters.h"
#include "ui/kit/kit.h"
#include "ui/widgets/tab_view.h"

namespace orbit {
namespace {

// Captures the arguments by value, because the template is called long after this function has
// returned.
template <class Cell, class... Args>
auto TemplateOf(Args... args) {
  return [=](ScrollList& list) -> CellView& { return list.GetCell<Cell>(0, args...); };
}

}  // namespace

static const RegisterPanel<ShopPanel> kTemplate;

void ShopPanel::Build() {
  Node& page = kit::Page(*this);
  m_Scroller = page.Add<ScrollList>("Scroller", Stretched({20, 130, 20, 330}));
  kit::PageTitle(page)->SetText(LocaleManager::Get("UI_TITLE_11004"));
  m_Close = kit::PageClose(page);
  m_TabView = page.Add<TabView>("TabView", AcrossTop(256, 116, 30));

  // The page covers the game screen's counters.
  ComponentGroup* coins = kit::Counter(page, "Coins", "icon/coin", AtBottom(66, {460, 80}, -180));
  Watch(*this, [] { return UserManager::Instance().Coin(); }, [coins](int64_t coin) { coins->SetText(FormatNumber(coin)); });
  page.Add<UISpin>("Spins", AtBottom(66, {300, 80}, 270));

  // A type that m_ShopTypes lists needs an entry here as well. Without one GetCellView falls back
  // to the locked cell, even if the player has reached the level.
  m_Templates = {
      {ProductViewType::SPECIAL, TemplateOf<SpecialShopCellView>()},
      {ProductViewType::SPIN, TemplateOf<ConsumableShopCellView>(ProductViewType::SPIN)},
      {ProductViewType::COIN, TemplateOf<CoinShopCellView>()},
      {ProductViewType::CARDPACK, TemplateOf<CardPackShopCellView>()},
  };
  m_LockedTemplate = TemplateOf<LockedShopCellView>();
}

}  // namespace orbit
