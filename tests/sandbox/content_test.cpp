/*
 * Checks the files the sandbox serves: which paths are reachable, that events run at widely spaced
 * times, and that the shop tables suit each level and list products the server can deliver.
 */
#include <set>

#include "client.h"

namespace sandbox {
namespace {

using SandboxContent = SandboxTest;

TEST_F(SandboxContent, NothingOutsideTheContentFolderIsServed) {
  // A good path must work first, or the refusals below would prove nothing. They try plain and
  // encoded dots, an absolute path, an encoded null byte, folders and a cut-off escape.
  EXPECT_EQ(Server.Handle("GET", "http://sandbox.test/cdn/gamedata/level.json?v=1").Status, 200);
  for (const char* path :
       {"/cdn/../../check/build.ninja", "/cdn/%2e%2e/%2e%2e/%2e%2e/CMakeLists.txt", "/cdn//etc/passwd",
        "/cdn/gamedata/level.json%00.png", "/cdn/gamedata", "/cdn/", "/cdn/%", "/game", ""}) {
    EXPECT_EQ(Server.Handle("GET", path).Status, 404) << path;
  }
}

TEST_F(SandboxContent, EveryKindOfEventRunsOnAnyDateAndTheTablesVersionFollows) {
  std::set<int> versions;
  // The first two times are the last second of a UTC day and the midnight after it; 1,700,006,400
  // is 19,676 whole days. Three times and the switched-off event make four versions.
  for (const int64_t time : {1'700'006'399, 1'700'006'400, 2'100'000'000}) {
    Now = time;
    std::set<int> kinds;
    for (const Json& row : Get("/cdn/gamedata/event.json")) {
      if (row["start"] <= time && row["end"] > time) kinds.insert(row["event_type"].get<int>());
    }
    EXPECT_EQ(kinds.size(), 9u);
    versions.insert(Get("/cdn/gamedata/dbList.json")["event.json"][0].get<int>());
  }
  Server.SetEventEnabled(EventKind::Symbol, false);
  versions.insert(Get("/cdn/gamedata/dbList.json")["event.json"][0].get<int>());
  EXPECT_EQ(versions.size(), 4u);
  EXPECT_FALSE(Enter({.Level = 2}).contains("symbol"));
}

TEST_F(SandboxContent, EveryLevelFillsTheShopAndHasShortageOffers) {
  const Json products = Get("/cdn/gamedata/shop.json");
  for (const Json& row : Get("/cdn/gamedata/level.json")) {
    const int level = row["level"];
    std::map<int, int> counts;  // By "show_type".
    for (const Json& product : products) {
      // The lower level bound is included and the upper is not, so a product with bounds 3 and 5
      // counts at levels 3 and 4.
      counts[product["show_type"]] += product["min_level"] <= level && product["max_level"] > level;
    }
    EXPECT_EQ(std::tuple(counts[1], counts[2], counts[4]), std::tuple(6, 6, level < 3 ? 0 : 4)) << level;
    EXPECT_TRUE(counts[6] > 0 && counts[7] > 0) << level;
  }
}

TEST_F(SandboxContent, EveryStoreProductCanBeDelivered) {
  Enter({.Level = 5});
  for (const std::string table : {"shop", "event_package", "event_package_random"}) {
    for (const Json& row : Get("/cdn/gamedata/" + table + ".json")) {
      const Json& id = row["aos_product_id"];
      if (id == "0") continue;
      // The product id doubles as the transaction id, which gives each product a receipt of its
      // own; a repeated one would not be credited again.
      const Json reward = Call(1903, {{"receipt", Json{{"productId", id}, {"transactionId", id}}.dump()}})["reward"][0];
      EXPECT_TRUE(reward["type"] != kSpecial || !reward["unpack"].empty()) << id;
    }
  }
}

}  // namespace
}  // namespace sandbox
