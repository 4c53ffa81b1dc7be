#include "data/asset_table.h"

#include <fmt/format.h>

#include <bit>
#include <functional>

namespace orbit {
namespace {

// Spreads keys that differ only in their high bits, such as ids counted in thousands, over the whole index.
size_t Spread(size_t hash) { return hash * 0x9E3779B97F4A7C15ull; }

}  // namespace

template <class Key>
void AssetTable::Index<Key>::Reserve(size_t count) {
  // At most seven slots in ten are taken, so that a search soon meets a free one.
  if (count * 10 <= m_Slots.size() * 7) return;
  std::vector<Slot> slots(std::bit_ceil(count * 10 / 7 + 1));
  for (Slot& slot : m_Slots) {
    if (slot.Row) slots[Locate(slots, slot.Id)] = std::move(slot);
  }
  m_Slots = std::move(slots);
}

template <class Key>
bool AssetTable::Index<Key>::Insert(Key key, const AnyRow& row) {
  Reserve(m_Count + 1);
  Slot& slot = m_Slots[Locate(m_Slots, key)];
  if (slot.Row) return false;
  slot = {key, row};
  ++m_Count;
  return true;
}

template <class Key>
AssetTable::AnyRow AssetTable::Index<Key>::Find(Key key) const {
  return m_Slots.empty() ? nullptr : m_Slots[Locate(m_Slots, key)].Row;
}

// The slot that holds the key, or the free one where it belongs. There is always a free slot.
template <class Key>
size_t AssetTable::Index<Key>::Locate(const std::vector<Slot>& slots, Key key) const {
  const size_t mask = slots.size() - 1;
  for (size_t at = Spread(std::hash<Key>{}(key)) >> (64 - std::countr_zero(slots.size()));; at = (at + 1) & mask) {
    if (!slots[at].Row || slots[at].Id == key) return at;
  }
}

void AssetTable::Add(int id, AnyRow row) {
  if (!m_ByNumber.Insert(id, row)) throw JsonError(fmt::format("Two rows have the key {}", id));
  m_Rows.push_back(std::move(row));
}

void AssetTable::Add(std::string_view id, AnyRow row) {
  if (id.empty()) throw JsonError(fmt::format("Row {} has no key", m_Rows.size() + 1));
  if (!m_ByText.Insert(id, row)) throw JsonError(fmt::format("Two rows have the key \"{}\"", id));
  m_Rows.push_back(std::move(row));
}

void AssetTable::Reserve(size_t rows, bool hasTextKeys) {
  m_Rows.reserve(rows);
  hasTextKeys ? m_ByText.Reserve(rows) : m_ByNumber.Reserve(rows);
}

AssetTable::AnyRow AssetTable::Find(int id) const { return m_ByNumber.Find(id); }

AssetTable::AnyRow AssetTable::Find(std::string_view id) const { return m_ByText.Find(id); }

}  // namespace orbit
