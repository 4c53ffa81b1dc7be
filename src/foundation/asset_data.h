// The base of every row of a data table.
#pragma once

#include <memory>

#include "foundation/record.h"

namespace orbit {

struct IAssetData : Record {
  using Record::Record;
  virtual ~IAssetData() = default;

  // Runs after the columns are read and before the row is filed, so it may compose the key.
  virtual void Deserialize(const Json& /*data*/) {}
};

// T is the type of the table's key: int or std::string.
template <class T>
struct AssetData : IAssetData {
  using IAssetData::IAssetData;
  T Id = Key("id");
};

// A row stays valid for whoever holds it, even when its table is loaded again.
template <class T>
using Row = std::shared_ptr<const T>;

}  // namespace orbit
