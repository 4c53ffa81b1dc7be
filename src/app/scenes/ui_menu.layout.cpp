#include "app/scenes/ui_menu.h"
#include "account/view/setting_menu_item.h"
#include "card/view/card_collection_entries.h"
#include "event/view/daily_bonus_entries.h"
#include "planet/view/planet_menu_items.h"
#include "shop/view/shop_menu_item.h"
#include "slot/view/play_menu_item.h"
#include "social/view/social_menu_items.h"
#include "ui/kit/kit.h"
#include "ui/widgets/menu_window_view.h"

namespace orbit {
namespace {

template <class Item>
void AddEntry(Node& entries) {
  entries.Add<Item>(std::string(TypeName<Item>()), Sized({610, 120}));
}

}  // namespace

void UIMenu::Build() {
  m_Button = kit::IconButton(kit::SafeColumn(GetNode()), "Button", "ui/tile_blue",
                             Anchored(kTopRight, {-86, -80}, {116, 116}));
  kit::Picture(m_Button->GetNode(), "Icon", "ui/menu", Centered({0, 5}, {62, 62}));
  m_Badge = m_Button->GetNode().Add<BadgeView>("Badge", Anchored(kTopRight, {-10, -12}, {58, 56}));

  m_View = GetNode().Add<MenuWindowView>("View");
  Node& body = m_View->Body();
  m_Login = kit::Button(body, "Login", kit::Blue, "icon/friends", AtTop(84, {440, 116}, -80));
  m_Close = kit::IconButton(body, "Close", "ui/close", Anchored(kTopRight, {-86, -84}, {100, 104}));

  Node& entries = body.Add<ColumnLayout>("Entries", Stretched({54, 70, 16, 180}),
                                         StackOptions{.Spacing = 18, .Along = Align::Start})
                      ->GetNode();
  AddEntry<PlayMenuItem>(entries);
  AddEntry<PlanetMenuItem>(entries);
  AddEntry<SpecialPlanetMenuItem>(entries);
  AddEntry<ShopMenuItem>(entries);
  AddEntry<CardCollectionMenuItem>(entries);
  AddEntry<MinionMenuItem>(entries);
  AddEntry<DailyBonusMenuItem>(entries);
  AddEntry<NewsMenuItem>(entries);
  AddEntry<GiftMenuItem>(entries);
  AddEntry<InviteMenuItem>(entries);
  AddEntry<LeaderboardMenuItem>(entries);
  AddEntry<SettingMenuItem>(entries);
}

}  // namespace orbit
