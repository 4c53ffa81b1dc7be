// Base of the side menu's entries: an icon, a label and a badge on a button.
#pragma once

#include "ui/menu_type.h"
#include "ui/view.h"
#include "ui/widgets/badge_view.h"

namespace orbit {

enum class ContentUnlockType;

struct MenuItemSettings {
  Color NormalColor = kWhite;
  Color LockedColor = kWhite;
  bool GrayScale = true;
};

class MenuItem : public Component {
 public:
  // Bound by the menu: it closes, and goes to the layer when one is given.
  void SetEvent(Callback<std::optional<MenuType>> event) { m_Event = std::move(event); }
  void SetIsLocked(bool locked);

 protected:
  explicit MenuItem(Sprite icon) : m_Sprite(std::move(icon)) {}

  void Build() override;
  // Labels the entry with a text id. A tap then closes the menu and runs `open`.
  void Offer(const char* id, std::function<void()> open);
  // Labels an entry that is locked below a level. A tap then names that level, and runs `tapped` once it is reached.
  void OfferOnceUnlocked(const char* id, ContentUnlockType content, std::function<void()> tapped);

  ExpandButton* m_Button = nullptr;
  Image* m_Icon = nullptr;
  BadgeView* m_Badge = nullptr;
  Callback<std::optional<MenuType>> m_Event;

 private:
  Sprite m_Sprite;
  MenuItemSettings m_Settings;
  Image* m_Lock = nullptr;
};

}  // namespace orbit
