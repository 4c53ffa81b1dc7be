// One data table: its rows in file order, and an index by key.
#pragma once

#include <unordered_map>

#include "foundation/asset_data.h"

namespace orbit {

class AssetTable {
 public:
  using AnyRow = Row<IAssetData>;

  // Throws on an empty or repeated key.
  void Add(int id, AnyRow row);
  void Add(std::string_view id, AnyRow row);
  void Reserve(size_t rows, bool hasTextKeys);

  AnyRow Find(int id) const;
  AnyRow Find(std::string_view id) const;
  const std::vector<AnyRow>& Rows() const { return m_Rows; }

 private:
  std::vector<AnyRow> m_Rows;
  std::unordered_map<int, size_t> m_ByNumber;
  std::unordered_map<std::string_view, size_t> m_ByText;  // The keys are the rows' own ids.
};

}  // namespace orbit
