/*
 * Sorts quads into batches by texture and blend, and keeps the drawing order wherever their grid
 * cells overlap. Batches come from a pool that Begin leaves alone, so later frames reuse their
 * memory.
 */
#include "engine/render/draw_list.h"

namespace orbit {

void DrawList::Begin(const Rect& view) {
  m_View = view;
  m_CellsPerUnit = Vec2(kColumns, kRows) / view.Size();
  m_Order.clear();
}

std::vector<Quad>& DrawList::BatchFor(Texture& texture, Blend blend, const Rect& bounds) {
  const auto cellAt = [this](Vec2 point) {
    return glm::min(glm::ivec2((point - m_View.Min) * m_CellsPerUnit), glm::ivec2(kColumns - 1, kRows - 1));
  };
  const glm::ivec2 first = cellAt(bounds.Min), last = cellAt(bounds.Max);
  // Sets the bits from first.x to last.x: columns 2 to 4 give binary 11100.
  const uint64_t columns = (~uint64_t{0} << first.x) & (~uint64_t{0} >> (kColumns - 1 - last.x));

  Batch* chosen = nullptr;
  size_t place = m_Order.size();
  // Walks back from the last batch and stops at one that covers any of these cells, as the new
  // quads must be drawn after it. That batch itself may be chosen, since quads appended to it come
  // later.
  for (; place > 0; --place) {
    Batch* batch = m_Order[place - 1];
    if (batch->Sheet == &texture && batch->Blending == blend) chosen = batch;
    int row = first.y;
    while (row <= last.y && !(batch->Covered[row] & columns)) ++row;
    if (row <= last.y) break;
  }
  if (!chosen) chosen = &Insert(place, texture, blend);
  for (int row = first.y; row <= last.y; ++row) chosen->Covered[row] |= columns;
  return chosen->Quads;
}

DrawList::Batch& DrawList::Insert(size_t place, Texture& texture, Blend blend) {
  if (m_Pool.size() == m_Order.size()) m_Pool.push_back(std::make_unique<Batch>());
  Batch& batch = *m_Pool[m_Order.size()];
  batch.Sheet = &texture;
  batch.Blending = blend;
  batch.Quads.clear();
  batch.Covered.fill(0);
  m_Order.insert(m_Order.begin() + place, &batch);
  return batch;
}

}  // namespace orbit
