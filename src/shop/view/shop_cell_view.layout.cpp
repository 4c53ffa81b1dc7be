/*
 * Builds the board that the shop's sections stand on, the notice for a section without products,
 * and the content of a locked section.
 */
#include "shop/view/shop_cell_view.h"
#include "ui/kit/kit.h"

namespace orbit {

// A section's Build() has to call this before its title is set, because m_Title is null until
// then.
Node& ShopCellView::BuildSection(const ButtonSettings& tone) {
  Node& board =
      kit::Picture(GetNode(), "Board", "ui/round", Stretched({10, 10, 10, 56}), kit::Night.WithAlpha(0.5f))->GetNode();
  // The plate is a group of parts; the title is the one named "Label".
  m_Title = kit::Plate(board, "Title", tone, AtTop(4, {520, 112}))->GetItem<Label>("Label");
  return board.AddChild("Shelf", Centered({0, -26}, {960, 890}));
}

void ShopCellView::ShowEmptyNotice() {
  Label* notice = kit::Notice(GetNode(), "Message", "icon/shop");
  notice->SetStyle(kit::Body.Wrapped());
  notice->SetText(LocaleManager::Get("UI_DESC_SHOP_EMPTY"));
}

// Uses the shelf for a lock and a text in place of products. SetLevel later writes the level that
// is needed into m_Label.
void LockedShopCellView::Build() {
  Node& shelf = BuildSection(kit::Grey);
  kit::Rays(shelf, Centered({0, 90}, {720, 720}), kit::Purple);
  kit::Bob(kit::Picture(shelf, "Lock", "icon/lock", Centered({0, 90}, {240, 240}))->GetNode());
  m_Label = kit::Text(shelf, "Label", kit::Heading.Wrapped(), Centered({0, -200}, {860, 170}));
}

}  // namespace orbit
