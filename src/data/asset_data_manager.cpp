#include "data/asset_data_manager.h"

#include "data/card_data.h"
#include "data/core_data.h"
#include "data/event_data.h"
#include "data/planet_data.h"
#include "data/shop_data.h"
#include "data/table_cache.h"
#include "engine/io/files.h"
#include "foundation/debug_x.h"

namespace orbit::AssetDataManager {
namespace {

struct TableFile {
  std::string_view Name;
  void (*LoadJson)(std::string_view jsonText);
  AssetTable* Table;
};

template <class T>
constexpr TableFile File(std::string_view name) {
  return {name, &LoadJson<T>, &AssetMap<T>};
}

constexpr TableFile kTables[] = {
    File<LocaleData>("locale"),
    File<ProfileData>("profile_image"),
    File<LevelData>("level"),
    File<SuperBetData>("super_bet"),
    File<CardData>("card"),
    File<CardCollectionData>("card_collection"),
    File<CardCollectionRewardData>("card_collection_reward"),
    File<CardPackData>("card_pack"),
    File<MinionData>("minion"),
    File<PlanetData>("planet"),
    File<PlanetPartData>("planet_parts"),
    File<ProductData>("shop"),
    File<DailyBonusLevelData>("daily_bonus_level_map"),
    File<DailyBonusData>("daily_bonus"),
    File<PackageData>("package"),
    File<EventData>("event"),
    File<EventNormalPackageData>("event_package"),
    File<EventRandomPackageData>("event_package_random"),
    File<EventSymbolData>("event_symbol"),
    File<EventSymbolRuleData>("event_symbol_rule"),
    File<EventStarRaceRewardData>("event_star_race"),
    File<EventDailyRewardData>("event_daily_reward"),
    File<EventRewardCalendarData>("event_reward_calendar"),
    File<EventPlanetMasterData>("event_planet_master"),
    File<ShareLinkData>("share_image"),
};

constexpr char kCacheFolder[] = "datas";

TableCache g_Cache;
bool g_IsLoaded = false;
// Copies from earlier runs can make room too.
[[maybe_unused]] const bool g_IsCache = (Files::AddCacheFolder(kCacheFolder), true);

// Why the text cannot be read as the table, or nothing once the table holds it.
std::optional<std::string> Parse(const TableFile& table, std::string_view text) {
  try {
    table.LoadJson(text);
    return std::nullopt;
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

// Yields false when the file did not arrive, so that trying again may help. One that the server says it does not have,
// or that arrived and cannot be read, would only come back the same: its table is left out for the run, and the next
// start fetches it anew. A copy on the device that cannot be read, which an update would keep for its version, is
// dropped and fetched again at once, and once; if that does not arrive, trying again fetches it as for a table without
// a copy.
Task<bool> LoadTable(TableFile table) {
  const std::string file = fmt::format("{}.json", table.Name);
  TableCache::Fetched fetched = co_await g_Cache.Read(file);
  if (fetched.IsAbsent) {
    DebugX::LogError("The table {} is left out: the content server has none ({})", file, fetched.Error);
    co_return true;
  }
  if (!fetched.Text) {
    DebugX::LogError("Cannot download {}: {}", file, fetched.Error);
    co_return false;
  }
  std::optional<std::string> failure = Parse(table, *fetched.Text);
  if (failure && fetched.IsCopy) {
    Log::Write(Log::Level::Warning, fmt::format("The copy of {} is damaged, and is fetched again: {}", file, *failure));
    fetched = co_await g_Cache.ReadAgain(file);
    if (!fetched.Text) {
      DebugX::LogError("Cannot download {}: {}", file, fetched.Error);
      if (!fetched.IsAbsent) co_return false;
      failure = fmt::format("its copy is damaged, and the content server has none ({})", fetched.Error);
    } else {
      failure = Parse(table, *fetched.Text);
    }
  }
  if (failure) {
    DebugX::LogError("The table {} is left out: {}", file, *failure);
    g_Cache.Discard(file);
  }
  co_return true;
}

}  // namespace

void Load(const std::string& host, const std::string& serverName) {
  g_Cache.SetSource(host + "gamedata", Files::DataFolder() / kCacheFolder / serverName);
}

Task<bool> Load() {
  co_await g_Cache.Update();
  g_IsLoaded = false;
  for (const TableFile& table : kTables) *table.Table = {};

  std::vector<Task<bool>> loads;
  for (const TableFile& table : kTables) loads.push_back(LoadTable(table));
  bool hasEveryFile = true;
  for (const Task<bool>& load : loads) hasEveryFile &= co_await load;
  g_IsLoaded = true;
  co_return hasEveryFile;
}

bool IsLoaded() { return g_IsLoaded; }

}  // namespace orbit::AssetDataManager
