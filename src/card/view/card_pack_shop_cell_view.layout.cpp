#include "card/view/card_pack_shop_cell_view.h"
#include "slot/view/reward_view.h"
#include "ui/kit/kit.h"

namespace orbit {

void CardPackProductView::Build() {
  Node& tile = GetNode();
  tile.Attach<Image>("ui/tile_violet");
  kit::Rays(tile, AtTop(210, {420, 420}), kit::Lilac);
  m_RewardView = tile.Add<RewardView>("RewardView", AtTop(246, {280, 280}));
  m_RewardView->GetNode().SetScale(1.45f);
  // Small enough for the longest name, so that all four are alike.
  m_RewardView->GetNode().GetAll<Label>().front()->SetFontSize(36);
  m_Label = kit::Text(tile, "Label", kit::Prize, AtTop(70, {130, 80}, 156));
  m_Info = kit::IconButton(tile, "Info", "ui/info", Anchored(kTopLeft, {62, -58}, {76, 80}));
  m_Purchase = kit::Button(tile, "Purchase", kit::Green, "icon/coin", AcrossBottom(94, 124, 30));
}

void CardPackShopCellView::Build() {
  // Higher than the shelf. As the last section this one fills the whole view, and on a tall screen a centred shelf
  // would float far below the title: the packs hang from it instead.
  const GridOptions grid{.Columns = 2, .Cell = {468, 636}, .Spacing = {14, 14}};
  Node& shelf = BuildSection(kit::Red);
  shelf.Place(AtTop(80, {960, 2 * grid.Cell.y + grid.Spacing.y}).WithPivot(kTop));
  Node& products = shelf.Add<Grid>("ProductViews", Stretched(), grid)->GetNode();
  for (int index = 0; index < 4; ++index) {
    m_ProductViews.push_back(products.Add<CardPackProductView>(std::to_string(index), Sized(grid.Cell)));
  }
}

}  // namespace orbit
