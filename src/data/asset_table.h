// One data table: its rows in file order, and an index by key.
#pragma once

#include <vector>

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
  // Open addressing with the row beside its key, so that a look-up touches as little memory in a table of a hundred
  // thousand rows as in one of ten.
  template <class Key>
  class Index {
   public:
    void Reserve(size_t count);
    // False when the key is there already.
    bool Insert(Key key, const AnyRow& row);
    AnyRow Find(Key key) const;

   private:
    struct Slot {
      Key Id{};
      AnyRow Row;  // Empty in a free slot: a table's rows are never null.
    };
    size_t Locate(const std::vector<Slot>& slots, Key key) const;

    std::vector<Slot> m_Slots;
    size_t m_Count = 0;
  };

  std::vector<AnyRow> m_Rows;
  Index<int> m_ByNumber;
  Index<std::string_view> m_ByText;  // The keys are the rows' own ids.
};

}  // namespace orbit
