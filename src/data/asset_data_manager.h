// The game's data tables: loaded from the content server through a cache on the device, and queried by row type.
// A table that is absent answers like an empty one.
#pragma once

#include <algorithm>
#include <concepts>

#include "data/asset_table.h"
#include "engine/core/task.h"
#include "foundation/collections.h"

namespace orbit {

namespace AssetDataManager {

// Says where the tables come from and names their cache folder. `host` ends with "/".
void Load(const std::string& host, const std::string& serverName);
// Fetches what has changed and reads every table anew. It never fails: it yields false when a table that the device
// holds no copy of did not arrive. A table that the content server does not have, or that cannot be read, is left out,
// and the game goes on without it.
Task<bool> Load();
bool IsLoaded();

template <class T>
inline AssetTable AssetMap;

// Replaces the table of T with the rows of a JSON array. One bad row throws, and then nothing is replaced.
template <class T>
void LoadRows(const Json& rows) {
  AssetTable table;
  table.Reserve(detail::Items(rows).size(), std::same_as<decltype(T::Id), std::string>);
  for (const Json& data : detail::Items(rows)) {
    const auto row = std::make_shared<T>(data);
    row->Deserialize(data);
    table.Add(row->Id, row);
  }
  AssetMap<T> = std::move(table);
}

template <class T>
void LoadJson(std::string_view jsonText) {
  LoadRows<T>(ReadJson(jsonText));
}

template <class T>
using IdOf = std::conditional_t<std::same_as<decltype(T::Id), int>, int, std::string_view>;

template <class T>
Row<T> GetData(IdOf<T> id) {
  return std::static_pointer_cast<const T>(AssetMap<T>.Find(id));
}

template <class T>
bool HasData(IdOf<T> id) {
  return AssetMap<T>.Find(id) != nullptr;
}

// The queries below visit rows in file order and hand each over as `const T&`.
inline constexpr auto kEveryRow = [](const IAssetData&) { return true; };

template <class T, std::predicate<const T&> Match>
Row<T> GetData(Match match) {
  for (const auto& row : AssetMap<T>.Rows()) {
    if (match(static_cast<const T&>(*row))) return std::static_pointer_cast<const T>(row);
  }
  return nullptr;
}

template <class T, std::predicate<const T&> Match = decltype(kEveryRow)>
std::vector<Row<T>> GetDatas(Match match = {}) {
  std::vector<Row<T>> rows;
  for (const auto& row : AssetMap<T>.Rows()) {
    if (match(static_cast<const T&>(*row))) rows.push_back(std::static_pointer_cast<const T>(row));
  }
  return rows;
}

// An action that returns a flag stops the walk with true. It may take the row's position as well.
template <class T, std::invocable<const T&> Action>
void ForEach(Action action) {
  GetData<T>([&](const T& row) { return detail::Stops(action, row); });
}
template <class T, std::invocable<const T&, int> Action>
void ForEach(Action action) {
  ForEach<T>([&, index = 0](const T& row) mutable { return action(row, index++); });
}

template <class T, std::predicate<const T&> Match>
bool Any(Match match) {
  return GetData<T>(match) != nullptr;
}

template <class T, std::predicate<const T&> Match>
bool All(Match match) {
  return !Any<T>([&](const T& row) { return !match(row); });
}

template <class T, std::predicate<const T&> Match = decltype(kEveryRow)>
int GetCount(Match match = {}) {
  int count = 0;
  ForEach<T>([&](const T& row) { count += match(row) ? 1 : 0; });
  return count;
}

}  // namespace AssetDataManager

template <class T>
concept ISort = requires(const T& row) { row.OrderIndex; };

// Rows of equal order stay in file order.
template <ISort T>
[[nodiscard]] std::vector<Row<T>> SortByOrder(std::vector<Row<T>> rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->OrderIndex < b->OrderIndex; });
  return rows;
}

}  // namespace orbit
