/*
 * Builds the menu button with its badge, and the window with the login button, the close button
 * and a column of entries. AddEntries divides the column evenly among the types it is given, so
 * their order in the call is their order on the screen.
 */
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

// The entries share the menu's height, whatever the screen's.
template <class... Items>
void AddEntries(Node& entries) {
  constexpr float kShare = 1.f / sizeof...(Items);
  // Starts one share too high because next() steps down before it places anything. With 12 entries
  // the first spans 11/12 to 1 and the last 0 to 1/12.
  float top = 1 + kShare;
  const auto next = [&] {
    top -= kShare;
    // The height is cut by 18, which leaves that much between neighbouring entries.
    return Placement{.AnchorMin = {0, top - kShare}, .AnchorMax = {1, top}, .SizeDelta = {0, -18}};
  };
  (entries.Add<Items>(std::string(TypeName<Items>()), next()), ...);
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

  // A thirteenth type here would shrink every row from 1/12 to 1/13 of the height.
  AddEntries<PlayMenuItem, PlanetMenuItem, SpecialPlanetMenuItem, ShopMenuItem, CardCollectionMenuItem, MinionMenuItem,
             DailyBonusMenuItem, NewsMenuItem, GiftMenuItem, InviteMenuItem, LeaderboardMenuItem, SettingMenuItem>(
      body.AddChild("Entries", Stretched({58, 72, 22, 168})));
}

}  // namespace orbit
