#include "data/asset_table.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace orbit {
namespace {

struct Keyed : IAssetData {
  explicit Keyed(std::string id) : Id(std::move(id)) {}
  std::string Id;
};

// Keys a thousand apart, or sharing their low bits, must not pile into one corner of the index, and the index must
// grow past what was reserved without losing a row.
TEST(AssetTable, FindsEveryRowItWasGivenAndNothingElse) {
  AssetTable numbers;
  AssetTable texts;
  numbers.Reserve(4, false);
  std::vector<std::shared_ptr<Keyed>> rows;
  for (int n = -300; n < 3000; ++n) {
    const int id = n * 1024;
    rows.push_back(std::make_shared<Keyed>(fmt::format("UI_MSG_{:06}", n + 300)));
    numbers.Add(id, rows.back());
    texts.Add(rows.back()->Id, rows.back());
  }
  for (int n = -300; n < 3000; ++n) {
    const auto& row = rows[n + 300];
    EXPECT_EQ(numbers.Find(n * 1024), row) << n;
    EXPECT_EQ(texts.Find(row->Id), row) << n;
  }
  EXPECT_EQ(numbers.Find(1), nullptr);
  EXPECT_EQ(numbers.Find(3000 * 1024), nullptr);
  EXPECT_EQ(texts.Find("UI_MSG_"), nullptr);
  EXPECT_EQ(AssetTable().Find(0), nullptr);
  EXPECT_EQ(AssetTable().Find("a"), nullptr);
  EXPECT_EQ(numbers.Rows().size(), 3300u);
  EXPECT_EQ(numbers.Rows().front(), rows.front());

  EXPECT_THROW(numbers.Add(-300 * 1024, rows.back()), JsonError);
  EXPECT_THROW(texts.Add("UI_MSG_000000", rows.back()), JsonError);
  EXPECT_THROW(texts.Add("", rows.back()), JsonError);
  EXPECT_EQ(numbers.Rows().size(), 3300u);
}

}  // namespace
}  // namespace orbit
