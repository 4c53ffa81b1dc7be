#include "card/view/card_pack_shop_cell_view.h"
#include "slot/view/reward_view.h"
#include "ui/kit/kit.h"

namespace orbit {

void CardPackProductView::Build() {
  Node& tile = GetNode();
  tile.Attach<Image>("ui/tile_violet");
  kit::Picture(tile, "Glow", "ui/glow", AtTop(130, {360, 260}), kit::Lilac.WithAlpha(0.55f));
  m_RewardView = tile.Add<RewardView>("RewardView", AtTop(158, {400, 280}));
  m_Label = kit::Text(tile, "Label", kit::Prize.Sized(56), AtTop(180, {120, 70}, 140));
  m_Info = kit::IconButton(tile, "Info", "ui/info", Anchored(kTopLeft, {62, -58}, {76, 80}));
  m_Purchase = kit::Button(tile, "Purchase", kit::Green, "icon/coin", AcrossBottom(80, 104, 44));
}

void CardPackShopCellView::Build() {
  const GridOptions grid{.Columns = 2, .Cell = {468, 436}, .Spacing = {14, 14}};
  Node& products = BuildSection(kit::Red).Add<Grid>("ProductViews", Stretched(), grid)->GetNode();
  for (int index = 0; index < 4; ++index) {
    m_ProductViews.push_back(products.Add<CardPackProductView>(std::to_string(index), Sized(grid.Cell)));
  }
}

}  // namespace orbit
