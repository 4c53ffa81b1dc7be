/*
 * Keeps the counted cells through which a Life learns that its owner has ended.
 */
#include "engine/core/owner.h"

namespace orbit {

// A freed cell gives up its hold on its parent, so the loop climbs until a count stays above zero.
void Life::Release(Cell* cell) {
  while (cell && --cell->References == 0) delete std::exchange(cell, cell->Parent);
}

void Owner::BeginLife(const Life& parent) {
  EndLife();
  parent.Retain();
  Life next;
  next.m_Cell = new Life::Cell{.Parent = parent.m_Cell};
  m_Life = std::move(next);
}

void Owner::EndLife() {
  if (m_Life.m_Cell) m_Life.m_Cell->Alive = false;
}

const Owner& Forever() {
  static const Owner& owner = *new Owner;
  return owner;
}

}  // namespace orbit
