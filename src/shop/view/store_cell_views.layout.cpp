/*
 * Makes the tiles of the store's sections and hands them to StoreCellView in m_ProductViews, so
 * the number made here is the most products that a section can show.
 */
#include "shop/view/store_cell_views.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// Six tiles, whose pictures grow from "shop/<goods>_1" to "shop/<goods>_6".
std::vector<ConsumableProductView*> AddTiles(Node& shelf, std::string_view goods) {
  // Three columns fill the shelf's width exactly, 3 * 308 + 2 * 18 = 960, and two rows take 2 *
  // 434 + 20 = 888 of its 890.
  Node& grid =
      shelf.Add<Grid>("ProductViews", Stretched(), GridOptions{.Cell = {308, 434}, .Spacing = {18, 20}})->GetNode();
  std::vector<ConsumableProductView*> views;
  for (int index = 0; index < 6; ++index) {
    // Pictures count from 1 and nodes from 0, so node "0" shows "shop/spin_1".
    const Sprite picture(fmt::format("shop/{}_{}", goods, index + 1));
    views.push_back(grid.Add<ConsumableProductView>(std::to_string(index), Sized({308, 434}), picture));
  }
  return views;
}

}  // namespace

void ConsumableShopCellView::Build() { m_ProductViews = AddTiles(BuildSection(kit::Blue), "spin"); }

void CoinShopCellView::Build() { m_ProductViews = AddTiles(BuildSection(kit::Gold), "coin"); }

void SpecialShopCellView::Build() {
  Node& column = kit::Column(BuildSection(kit::Red), "ProductViews", Stretched());
  // Three tiles of 280 take 840 of the shelf's 890, which leaves 50 for the gaps.
  for (int index = 0; index < 3; ++index) {
    m_ProductViews.push_back(column.Add<SpecialProductView>(std::to_string(index), Sized({960, 280})));
  }
}

}  // namespace orbit
