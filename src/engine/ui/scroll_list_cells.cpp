// How a list hands out, places and takes back the views of its cells.
#include <algorithm>

#include "engine/ui/scroll_list.h"

namespace orbit {

void ScrollList::RefreshActiveCells() {
  // Works on a copy, since RefreshCellView may reload the list and so change m_Active. A view put
  // aside meanwhile has index -1 and is skipped.
  for (const Ref<CellView>& cell : std::vector(m_Active)) {
    if (cell && cell->DataIndex() >= 0) cell->RefreshCellView();
  }
}

void ScrollList::ShowCellsInSight() {
  const double position = m_Scroller.Position();
  if (m_Shown == std::pair(position, m_ViewLength)) return;
  m_Shown = {position, m_ViewLength};

  int first = IndexAt(position), end = Count() == 0 ? 0 : IndexAt(position + m_ViewLength) + 1;
  // With starts 10, 115 and 170 and spacing 5, position 112 lies in the gap after cell 0, which
  // ends at 110, so the range begins at cell 1.
  if (first < end && EndOf(first) <= position) ++first;
  if (first < end && m_Starts[end - 1] >= position + m_ViewLength) --end;

  const auto activeEnd = [this] { return m_First + static_cast<int>(m_Active.size()); };
  while (!m_Active.empty() && m_First < first) Recycle(0);
  while (!m_Active.empty() && activeEnd() > end) Recycle(m_Active.size() - 1);
  if (m_Active.empty()) m_First = first;
  // The source's own code may end its owner or ask for a reload. After a reload request, Refresh
  // starts over with the new contents.
  const auto mayAsk = [this] { return IsAlive() && m_SourceOwner.IsAlive() && !m_PendingReload; };
  while (m_First > first && mayAsk()) Show(m_First - 1);
  while (activeEnd() < end && mayAsk()) Show(activeEnd());

  for (const Ref<CellView>& cell : m_Active) {
    if (cell) Place(cell->GetNode(), cell->DataIndex());
  }
}

// A cell that cannot be filled leaves a gap, and is not asked for again while it stays in sight.
void ScrollList::Show(int index) {
  Ref<CellView> cell;
  m_Asked = index;
  Log::Guarded([&, source = m_Source] { cell = source->Cell(index); });
  m_Asked = -1;
  // A view that was taken but not returned, as when filling throws after GetCell, goes back to the
  // spares.
  if (const Ref<CellView> taken = std::exchange(m_Taken, {}); taken && taken.Get() != cell.Get()) PutAside(*taken);

  const bool atFront = index < m_First;
  // An empty Ref is stored too, so that slot i keeps meaning index m_First + i.
  m_Active.insert(atFront ? m_Active.begin() : m_Active.end(), cell);
  m_First -= atFront;
  if (!cell) return;
  cell->GetNode().SetSiblingIndex(atFront ? 0 : m_Content->Children().size());
  Log::Guarded([&] { cell->RefreshCellView(); });
  if (cell) m_CellVisibilityChanged.Emit(*cell, true);
}

CellView& ScrollList::TakeCell(std::string_view type, int variant, const std::function<CellView*(Node&)>& make) {
  if (m_Asked < 0) throw std::logic_error("GetCell was called outside the list's source");
  std::erase_if(m_Spares, [](const Ref<CellView>& spare) { return !spare; });
  const auto spare = std::ranges::find_if(
      m_Spares, [&](const Ref<CellView>& each) { return each->m_Variant == variant && each->ClassName() == type; });
  const bool isNew = spare == m_Spares.end();
  Node& node = isNew ? m_Content->AddChild("") : (*spare)->GetNode();
  node.SetName(std::to_string(m_Asked));
  // Done before `make`, so that a new view is built on a node already placed and sized.
  Place(node, m_Asked);

  CellView& cell = isNew ? *make(node) : **spare;
  // `cell` is bound first, because erasing invalidates `spare`.
  if (!isNew) m_Spares.erase(spare);
  cell.m_DataIndex = m_Asked;
  cell.m_Variant = variant;
  m_Taken = cell;
  isNew ? m_CellCreated.Emit(cell) : node.SetActive(true);
  return cell;
}

void ScrollList::Place(Node& node, int index) const {
  const auto length = static_cast<float>(EndOf(index) - m_Starts[index]);
  // The subtraction is done in doubles, which keeps it exact far down a long list. A cell from 115
  // to 165 at position 100 has its middle at 15 + 25 = 40.
  const float middle = static_cast<float>(m_Starts[index] - m_Scroller.Position()) + length / 2;
  node.Place(IsVertical() ? AcrossTop(middle, length)
                          : Placement{kBottomLeft, kTopLeft, kCenter, {middle, 0}, {length, 0}});
}

void ScrollList::Recycle(size_t slot) {
  const Ref<CellView> cell = m_Active[slot];
  m_Active.erase(m_Active.begin() + slot);
  m_First += slot == 0;
  // Told before PutAside, while the cell still has its data index. A listener may destroy the
  // cell, so it is checked again below.
  if (cell) m_CellVisibilityChanged.Emit(*cell, false);
  if (cell) PutAside(*cell);
}

void ScrollList::RecycleAll() {
  while (!m_Active.empty()) Recycle(m_Active.size() - 1);
  // Makes the next pass run even if the position and view length come out the same.
  m_Shown.reset();
}

void ScrollList::PutAside(CellView& cell) {
  cell.SetActive(false);
  cell.m_DataIndex = -1;
  cell.GetNode().SetName("Spare");
  m_Spares.emplace_back(cell);
}

}  // namespace orbit
