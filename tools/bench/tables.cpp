// Loading the data tables from the cache, against parsing the same files, and look-ups by key.
#include <fmt/format.h>
#include <unistd.h>

#include <map>
#include <unordered_map>

#include "bench/bench.h"
#include "data/asset_data_manager.h"
#include "data/core_data.h"
#include "data/planet_data.h"
#include "engine/io/files.h"
#include "engine/io/http.h"

namespace orbit::bench {
namespace {

namespace fs = std::filesystem;
using TableFiles = std::map<std::string, std::string>;

// Each figure is a median over rounds, and each limit lies between what a machine busy with a build does to the
// figure and what a fault does to it:
// - a load that parses every file twice is 2.4 to 2.9 times the parse, and a sound one 1.25 to 1.75 times;
// - a look-up that searches twice is 1.7 to 1.85 times the standard map's in a small table, which a sound one matches
//   give or take an eighth from one run to the next; in a large table, which no longer fits the processor's caches, a
//   sound one is at most four fifths of the standard map's, whose rows lie apart from its index;
// - a load that grows with the square of the rows costs over 7 times as much a row at 100,000 rows as at 10,000, and a
//   sound one up to 1.4 times, for the caches again.
constexpr int kSmallRounds = 41, kLargeRounds = 7;
constexpr double kOverParseLimit = 2, kSmallLookUpLimit = 1.35, kLargeLookUpLimit = 1, kRowCostLimit = 2;

class ContentServer : public HttpTransport {
 public:
  explicit ContentServer(TableFiles files) : m_Files(std::move(files)) {
    Json list;
    for (const auto& [name, text] : m_Files) list[name] = {text.size(), 0};
    m_Files["dbList.json"] = list.dump();
  }

  void Start(HttpRequest request, Promise<HttpResponse> reply) override {
    m_Pending.emplace_back(fs::path(request.Url.substr(0, request.Url.find('?'))).filename(), reply);
  }
  void Poll() override {
    for (const auto& [name, reply] : std::exchange(m_Pending, {})) reply.Resolve({200, m_Files.at(name)});
  }
  bool IsIdle() const override { return m_Pending.empty(); }

 private:
  TableFiles m_Files;
  std::vector<std::pair<std::string, Promise<HttpResponse>>> m_Pending;
};

TableFiles SandboxTables() {
  TableFiles files;
  const fs::path folder = fs::canonical("/proc/self/exe").parent_path() / "../../assets/server/gamedata";
  for (const fs::path& file : fs::directory_iterator(folder)) files[file.filename()] = Files::Read(file).value();
  files.erase("dbList.json");
  files.try_emplace("event.json", "[]");  // The sandbox lays this one out from the date.
  return files;
}

// The sandbox's tables with `rows` rows in each of three: one keyed by number, one by text, one by a composed key.
TableFiles GrownTables(int rows) {
  Json levels, texts, parts;
  for (int n = 0; n < rows; ++n) {
    levels.push_back({{"level", n}, {"default_coins", n * 1000}, {"max_shields", 3}, {"max_spins", 50}});
    texts.push_back({{"string_id", fmt::format("UI_MSG_{:06}", n)}, {"US", "Spin to win!"}, {"ES", "¡Gira y gana!"}});
    parts.push_back({{"id", n / 25}, {"part", n / 5 % 5}, {"part_grade", n % 5}, {"upgrade", n * 100}, {"stars", 1}});
  }
  TableFiles files = SandboxTables();
  files["level.json"] = levels.dump();
  files["locale.json"] = texts.dump();
  files["planet_parts.json"] = parts.dump();
  return files;
}

void LoadTables() {
  const Task<bool> load = AssetDataManager::Load();
  while (!load.IsEnded()) Http::Poll();
  if (!load.Result()) throw std::runtime_error("A table did not load");
}

// Tables served and cached apart from the others, so that loads of different sizes can take turns.
class TableSet {
 public:
  TableSet(std::string name, TableFiles files)
      : m_Name(std::move(name)), m_Files(std::move(files)), m_Server(std::make_shared<ContentServer>(m_Files)) {
    Select();
    LoadTables();  // Fills the cache.
  }

  const std::string& Name() const { return m_Name; }

  // Every table read from the cache into tables that start empty, so that no load pays for what another left.
  double Load() const {
    Empty().Select();
    LoadTables();
    Select();
    return Seconds(LoadTables);
  }
  // What the load cannot do without: every file parsed, and nothing made of it.
  double Parse() const {
    return Seconds([&] {
      for (const auto& [file, text] : m_Files) const Json rows = Json::parse(text);
    });
  }
  // Loads the set and leaves it in place.
  void Use() const {
    Select();
    LoadTables();
  }

 private:
  static const TableSet& Empty() {
    static const TableSet empty("empty", [] {
      TableFiles files = SandboxTables();
      for (auto& [file, text] : files) text = "[]";
      return files;
    }());
    return empty;
  }
  void Select() const {
    Http::SetTransport(m_Server);
    AssetDataManager::Load("http://content.test/", "bench-" + m_Name);
  }

  std::string m_Name;
  TableFiles m_Files;
  std::shared_ptr<ContentServer> m_Server;
};

// Loads and parses the sets by turns and prints, for each, the median load and the median of the load over the
// parse of the same round. Yields each round's load times, in the order of the sets.
std::vector<std::vector<double>> MeasureLoads(int rounds, const std::vector<const TableSet*>& sets) {
  std::vector<Measurement> measurements;
  for (const TableSet* set : sets) {
    measurements.push_back([set] { return set->Load(); });
    measurements.push_back([set] { return set->Parse(); });
  }
  const std::vector<std::vector<double>> seconds = TakingTurns(rounds, measurements);
  std::vector<std::vector<double>> loads(rounds);
  for (size_t index = 0; index < sets.size(); ++index) {
    std::vector<double> load, ratio;
    for (int round = 0; round < rounds; ++round) {
      load.push_back(seconds[round][2 * index]);
      ratio.push_back(seconds[round][2 * index] / seconds[round][2 * index + 1]);
      loads[round].push_back(load.back());
    }
    Print(fmt::format("tables_{}_load_ms", sets[index]->Name()), Median(load) * 1e3);
    Print(fmt::format("tables_{}_over_parse_ratio", sets[index]->Name()), Median(ratio), kOverParseLimit);
  }
  return loads;
}

// Finds a row by its text key without building a string for it.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The rows of two tables, one keyed by number and one by text, in the standard library's hash map: what the
// tables' own index is to be no slower than.
struct StandardMaps {
  std::unordered_map<int, std::shared_ptr<const IAssetData>> Levels;
  std::unordered_map<std::string, std::shared_ptr<const IAssetData>, TextHash, std::equal_to<>> Texts;

  StandardMaps() {
    for (const auto& row : AssetDataManager::GetDatas<LevelData>()) Levels.emplace(row->Id, row);
    for (const auto& row : AssetDataManager::GetDatas<LocaleData>()) Texts.emplace(row->Id, row);
  }
};

// Looks up the same number of keys, spread over the table, so that only the table's size differs between
// measurements; the standard maps hold the same rows and answer the same keys.
void MeasureLookUp(int rows, double limit) {
  constexpr int kKeys = 500, kRounds = 100, kPairs = 61;
  std::vector<std::pair<int, std::string>> keys;
  for (int n = 0; n < rows; n += rows / kKeys) keys.emplace_back(n, fmt::format("UI_MSG_{:06}", n));
  const auto ourLookUps = [&] {
    for (int round = 0; round < kRounds; ++round) {
      for (const auto& [number, text] : keys) {
        if (!AssetDataManager::GetData<LevelData>(number) || !AssetDataManager::GetData<LocaleData>(text)) abort();
      }
    }
  };
  const StandardMaps maps;
  const auto find = [](const auto& map, const auto& key) -> std::shared_ptr<const IAssetData> {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
  };
  const auto standardLookUps = [&] {
    for (int round = 0; round < kRounds; ++round) {
      for (const auto& [number, text] : keys) {
        if (!find(maps.Levels, number) || !find(maps.Texts, std::string_view(text))) abort();
      }
    }
  };
  std::vector<double> each, ratio;
  for (const std::vector<double>& pair :
       TakingTurns(kPairs, {[&] { return Seconds(ourLookUps); }, [&] { return Seconds(standardLookUps); }})) {
    each.push_back(pair[0] / (2 * kKeys * kRounds));
    ratio.push_back(pair[0] / pair[1]);
  }
  Print(fmt::format("tables_{}_lookup_ns", rows), Median(each) * 1e9);
  Print(fmt::format("tables_{}_lookup_over_unordered_map_ratio", rows), Median(ratio), limit);
}

void MeasureTables() {
  const fs::path folder = fs::temp_directory_path() / fmt::format("reel-orbit-bench-{}", getpid());
  Files::SetDataFolder(folder);
  {
    const TableSet sandbox("sandbox", SandboxTables()), thousand("1000", GrownTables(1000));
    MeasureLoads(kSmallRounds, {&sandbox, &thousand});
    thousand.Use();
    MeasureLookUp(1000, kSmallLookUpLimit);
  }
  const TableSet small("10000", GrownTables(10'000)), large("100000", GrownTables(100'000));
  std::vector<double> rowCost;
  for (const std::vector<double>& loads : MeasureLoads(kLargeRounds, {&small, &large})) {
    rowCost.push_back(loads[1] / loads[0] / 10);
  }
  large.Use();
  MeasureLookUp(100'000, kLargeLookUpLimit);
  Print("tables_row_cost_100000_over_10000_ratio", Median(rowCost), kRowCostLimit);

  Http::SetTransport(nullptr);
  fs::remove_all(folder);
}

const Group kTables("tables", MeasureTables);

}  // namespace
}  // namespace orbit::bench
