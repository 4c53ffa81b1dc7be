#include "data/asset_table.h"

#include <fmt/format.h>

namespace orbit {

void AssetTable::Add(int id, AnyRow row) {
  if (!m_ByNumber.emplace(id, m_Rows.size()).second) throw JsonError(fmt::format("Two rows have the key {}", id));
  m_Rows.push_back(std::move(row));
}

void AssetTable::Add(std::string_view id, AnyRow row) {
  if (id.empty()) throw JsonError(fmt::format("Row {} has no key", m_Rows.size() + 1));
  if (!m_ByText.emplace(id, m_Rows.size()).second) throw JsonError(fmt::format("Two rows have the key \"{}\"", id));
  m_Rows.push_back(std::move(row));
}

void AssetTable::Reserve(size_t rows, bool hasTextKeys) {
  m_Rows.reserve(rows);
  hasTextKeys ? m_ByText.reserve(rows) : m_ByNumber.reserve(rows);
}

AssetTable::AnyRow AssetTable::Find(int id) const {
  const auto found = m_ByNumber.find(id);
  return found == m_ByNumber.end() ? nullptr : m_Rows[found->second];
}

AssetTable::AnyRow AssetTable::Find(std::string_view id) const {
  const auto found = m_ByText.find(id);
  return found == m_ByText.end() ? nullptr : m_Rows[found->second];
}

}  // namespace orbit
