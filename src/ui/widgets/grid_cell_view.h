// One row (or column) of a grid in a recycling list. A subclass builds the tiles, which have an OnClick.
#pragma once

#include "engine/ui/scroll_list.h"

namespace orbit {

template <class Tile>
class GridCellView : public CellView {
 public:
  // Both are given a tile and its index in the whole grid.
  Callback<Tile&, int> OnUpdated;
  Callback<Tile&, int> OnSelected;

  int ColumnCount() const { return std::ssize(m_Objects); }

  void RefreshCellView() override {
    for (int column = 0; column < ColumnCount(); ++column) {
      m_Objects[column]->GetNode().SetName(std::to_string(IndexOf(column)));
      OnUpdated(*m_Objects[column], IndexOf(column));
    }
  }

 protected:
  void Awake() override {
    for (int column = 0; column < ColumnCount(); ++column) {
      m_Objects[column]->OnClick().Subscribe(*this, [this, column] { OnSelected(*m_Objects[column], IndexOf(column)); });
    }
  }

  std::vector<Tile*> m_Objects;

 private:
  int IndexOf(int column) const { return column + ColumnCount() * DataIndex(); }
};

// Feeds `list` with as many cells of `Cell::kTiles` tiles each as `count()` items need.
template <class Cell, class Update, class Select>
void FeedGrid(ScrollList& list, const Owner& owner, std::function<int()> count, Update update, Select select) {
  list.Feed<Cell>(
      owner, [count] { return (count() + Cell::kTiles - 1) / Cell::kTiles; },
      [&owner, update, select](Cell& cell, int) {
        cell.OnUpdated = {owner, update};
        cell.OnSelected = {owner, select};
      });
}

}  // namespace orbit
