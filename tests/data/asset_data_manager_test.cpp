/*
 * Checks how data tables are parsed, queried, downloaded and cached. The Rows tests hand JSON text
 * straight to the parser. The Tables tests run whole loads against a scripted content server,
 * whose dbList.json gives the version of level.json; the client compares it with the version.json
 * in its cache folder to decide on a download. The max_spins of level 1 serves as a marker that
 * tells which copy of the table was read.
 */
#include "data/asset_data_manager.h"

#include "data/card_data.h"
#include "data/core_data.h"
#include "data/event_data.h"
#include "data/planet_data.h"
#include "data/shop_data.h"
#include "engine/io/files.h"
#include "support/scripted_world.h"

namespace orbit {
namespace {

namespace fs = std::filesystem;
using namespace AssetDataManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Loads a table of one row and gives its key. The return type is deduced because keys are strings
// in some tables and numbers in others.
template <class T>
auto KeyOfRow(const std::string& row) {
  LoadJson<T>("[" + row + "]");
  return GetDatas<T>().at(0)->Id;
}

TEST(Rows, KeysAreComposedFromTheirColumns) {
  // The id is padded to five digits and the grade to two, while the part stays as it is: 12, 3 and
  // 4 give 00012_3_04.
  EXPECT_EQ(KeyOfRow<PlanetPartData>(R"({"id": 12, "part": 3, "part_grade": 4})"), "00012_3_04");
  // The reward type goes into the key by its name, so 1 becomes COIN.
  EXPECT_EQ(KeyOfRow<CardCollectionRewardData>(R"({"collection_id": 7, "reward_type": 1})"), "7_COIN");
  EXPECT_EQ(KeyOfRow<ShareLinkData>(R"({"type": "raid", "US": "link"})"), "raid_0");
  EXPECT_EQ(KeyOfRow<DailyBonusData>(R"({"daily_bonus_id": 3, "index": 12})"), "3_12");
  EXPECT_EQ(KeyOfRow<EventPlanetMasterData>(R"({"id": 4, "planet_id": 9, "order_index": 2})"), "4_9_2");
  EXPECT_EQ(KeyOfRow<EventRandomPackageData>(R"({"package_id": "pk", "event_id": 1})"), "pk");
  EXPECT_EQ(KeyOfRow<SuperBetData>(R"({"multiple_bet": 20})"), 20);
}

TEST(Rows, QueriesKeepFileOrderAndOneBadRowRefusesTheTable) {
  const auto isSpecial = [](const PlanetData& row) { return row.Type != PlanetType::NORMAL; };
  // Without rows, All holds and Any does not, as for any empty range.
  EXPECT_TRUE(All<PlanetData>(isSpecial));
  EXPECT_FALSE(Any<PlanetData>(isSpecial));

  // Row 1 has no type and reads as NORMAL, so the filter leaves 9 and 5. In file order 9 comes
  // first; sorted by order, 5 with 1 comes before 9 with 2.
  LoadJson<PlanetData>(R"([{"id": 9, "type": "CASH", "order": 2}, {"id": 1}, {"id": 5, "type": 1, "order": 1}])");
  EXPECT_EQ(GetData<PlanetData>(isSpecial)->Id, 9);
  EXPECT_EQ(GetCount<PlanetData>(isSpecial), 2);
  EXPECT_EQ(SortByOrder(GetDatas<PlanetData>(isSpecial)).front()->Id, 5);
  EXPECT_EQ(GetData<PlanetData>(2), nullptr);
  std::vector<int> visited;
  ForEach<PlanetData>([&](const PlanetData& row, int index) {
    visited.push_back(row.Id);
    // Returning true ends the walk, here at index 1, so row 5 is not visited.
    return index == 1;
  });
  EXPECT_THAT(visited, ElementsAre(9, 1));

  // A repeated key, a row without its key, a list where cards does not take one, and an object in
  // place of the array. The row with the key a is not kept even where it could be read by itself.
  for (const char* table :
       {R"([{"id": "a"}, {"id": "a"}])", R"([{"id": "a"}, {}])", R"([{"id": "a", "cards": []}])", "{}"}) {
    EXPECT_THROW(LoadJson<CardPackData>(table), JsonError) << table;
    EXPECT_FALSE(HasData<CardPackData>("a"));
  }
}

// A content server on which every table is empty unless the test says otherwise.
class Tables : public ScriptedWorld {
 protected:
  Tables() {
    // The second argument also names the cache folder, as m_Cache below shows.
    Load("http://cdn.test/", "dev");
    Publish(1, 50);
    m_Server = [this](const HttpRequest& request) {
      // Cuts the address down to the file name between the folder and the ?, so the version asked
      // for makes no difference to the answer. A file that is not in m_Files is answered with an
      // empty array, under the current status.
      const size_t name = std::string_view("http://cdn.test/gamedata/").size();
      const auto file = m_Files.find(request.Url.substr(name, request.Url.find('?') - name));
      return HttpResponse{m_Status, file == m_Files.end() ? "[]" : file->second};
    };
  }

  // Sets the listed version and the content separately, so a test can change the content under an
  // unchanged version.
  void Publish(int version, int maxSpins) {
    m_Files["dbList.json"] = fmt::format(R"({{"DBVersion": 3, "level.json": [{}, 0]}})", version);
    m_Files["level.json"] = fmt::format(R"([{{"level": 1, "max_spins": {}}}])", maxSpins);
  }

  // Loads, and gives what level 1 then says; 0 without the table.
  int LoadMaxSpins() {
    // Forgets earlier requests, so that LevelDownloads tells of the latest load only.
    m_Requests.clear();
    Finish(Load());
    return HasData<LevelData>(1) ? GetData<LevelData>(1)->MaxSpin : 0;
  }

  std::vector<std::string> LevelDownloads() const {
    std::vector<std::string> urls;
    for (const HttpRequest& request : m_Requests) {
      // The slash keeps out a table whose name merely ends in level.json.
      if (request.Url.find("/level.json") != std::string::npos) urls.push_back(request.Url);
    }
    return urls;
  }

  std::map<std::string, std::string> m_Files;
  int m_Status = 200;
  fs::path m_Cache = m_Folder / "datas" / "dev";
};

TEST_F(Tables, AreDownloadedOnlyWhenTheirVersionChanges) {
  Publish(5, 50);
  EXPECT_EQ(LoadMaxSpins(), 50);
  EXPECT_THAT(LevelDownloads(), ElementsAre("http://cdn.test/gamedata/level.json?v=5"));
  // Only the listed table is recorded; DBVersion leaves no entry.
  EXPECT_EQ(Files::Read(m_Cache / "version.json"), "{\n  \"level.json\": 5\n}");
  const Row<LevelData> held = GetData<LevelData>(1);

  // The content changes but the version stays at 5, so nothing is fetched and 50 remains.
  Publish(5, 60);
  EXPECT_EQ(LoadMaxSpins(), 50);
  EXPECT_THAT(LevelDownloads(), IsEmpty());

  // A lower version counts as a change too: 4 after 5 brings a download. The row held since the
  // first load keeps its 50, so rows outlive the table they came from.
  Publish(4, 70);
  EXPECT_EQ(LoadMaxSpins(), 70);
  EXPECT_EQ(held->MaxSpin, 50);
}

TEST_F(Tables, WithoutAServerTheLoadEndsWithWhatIsCached) {
  m_Status = 503;
  // False says that files could not be fetched, yet the tables count as loaded, so a caller must
  // look at both.
  EXPECT_FALSE(Finish(Load()));
  EXPECT_TRUE(IsLoaded());
  EXPECT_THAT(m_Errors.Take(), SizeIs(26));

  m_Status = 200;
  // This load fills the cache, which the next one falls back on when the server fails again.
  EXPECT_TRUE(Finish(Load()));
  m_Status = 503;
  EXPECT_EQ(LoadMaxSpins(), 50);
  m_Errors.Take();
}

TEST_F(Tables, ABadDownloadLeavesTheGoodFileAndIsTriedAgain) {
  LoadMaxSpins();
  // An error page, an object in place of the array and an array cut short. Each is refused before
  // it replaces the cached copy, and version 2 is not recorded, which is why the good file is
  // still fetched at the end.
  for (const char* bad : {"<html>", R"({"level": 1})", R"([{"level": 1)"}) {
    Publish(2, 60);
    // Has to come after Publish, which writes a good level.json of its own.
    m_Files["level.json"] = bad;
    EXPECT_EQ(LoadMaxSpins(), 50);
    EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("level.json")));
  }
  Publish(2, 60);
  EXPECT_EQ(LoadMaxSpins(), 60);
}

// Without room for the newer version, the older copy stays on the device, and the download is what is read.
TEST_F(Tables, ADownloadThatTheDeviceHasNoRoomForIsReadForTheRunWithoutASecondOne) {
  EXPECT_EQ(LoadMaxSpins(), 50);
  Files::SetRoomForTests(0);
  Publish(2, 60);
  EXPECT_EQ(LoadMaxSpins(), 60);
  EXPECT_THAT(LevelDownloads(), ElementsAre("http://cdn.test/gamedata/level.json?v=2"));
  // The second load neither fetches version 2 again nor falls back to the older copy, although
  // version.json still says 1.
  EXPECT_EQ(LoadMaxSpins(), 60);
  EXPECT_THAT(LevelDownloads(), IsEmpty());
  EXPECT_EQ(Files::Read(m_Cache / "version.json"), "{\n  \"level.json\": 1\n}");
}

TEST_F(Tables, DamageToTheCacheOrTheListIsLoggedAndMended) {
  LoadMaxSpins();
  Files::WriteAtomically(m_Cache / "version.json", "?");
  EXPECT_EQ(LoadMaxSpins(), 50);
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("version.json")));

  // No JSON, an array in place of the object, a version outside its array and an empty array. In
  // each case the cached table is used and one error names the list.
  for (const char* list : {"?", "[]", R"({"level.json": 2})", R"({"level.json": []})"}) {
    m_Files["dbList.json"] = list;
    EXPECT_EQ(LoadMaxSpins(), 50);
    EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("dbList.json")));
  }
}

// A copy that was cut short keeps its recorded version, so that no update would replace it.
TEST_F(Tables, ACopyThatCannotBeReadIsFetchedAgainOnceInTheSameLoad) {
  // Before any version list, the table is fetched as one that the device does not hold, and kept nowhere.
  fs::create_directories(m_Cache);
  Files::WriteAtomically(m_Cache / "level.json", "[{");
  m_Files["dbList.json"] = "?";
  EXPECT_EQ(LoadMaxSpins(), 50);
  // Without a list there is no version 1 to ask for, so only the start of the address is fixed and
  // the ending 1 is ruled out.
  EXPECT_THAT(LevelDownloads(),
              ElementsAre(testing::AllOf(testing::StartsWith("http://cdn.test/gamedata/level.json?v="),
                                         testing::Not(testing::EndsWith("?v=1")))));
  EXPECT_FALSE(fs::exists(m_Cache / "level.json"));
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("dbList.json")));

  Publish(1, 50);
  LoadMaxSpins();
  const std::string whole = *Files::Read(m_Cache / "level.json");
  // The first is cut in half and no longer JSON. The second is good JSON, but its key repeats, so
  // the damage shows only when the table is built.
  for (const std::string& damaged :
       {whole.substr(0, whole.size() / 2), std::string("[{\"level\": 1}, {\"level\": 1}]")}) {
    Files::WriteAtomically(m_Cache / "level.json", damaged);
    EXPECT_EQ(LoadMaxSpins(), 50) << damaged;
    EXPECT_THAT(LevelDownloads(), ElementsAre("http://cdn.test/gamedata/level.json?v=1")) << damaged;
    EXPECT_EQ(Files::Read(m_Cache / "level.json"), whole) << damaged;
    // The fetched copy was written back, so the next load reads it and asks the server for
    // nothing.
    EXPECT_EQ(LoadMaxSpins(), 50) << damaged;
    EXPECT_THAT(LevelDownloads(), IsEmpty()) << damaged;
  }
}

// A second answer that did not arrive fails the load, so that trying again may help; one that the server will not give
// leaves the table out. Either way the damaged copy is gone, and the next load mends the table.
TEST_F(Tables, ACopyThatCannotBeReadNorFetchedAgainFailsOrIsLeftOutForTheLoad) {
  std::optional<HttpResponse> levelAnswer;
  // The capture copies the former handler before m_Server is replaced. levelAnswer is held by
  // reference, so a test step can switch the answer without setting the handler again.
  m_Server = [&, serve = m_Server](const HttpRequest& request) {
    const bool isLevel = request.Url.find("/level.json") != std::string::npos;
    return isLevel && levelAnswer ? *levelAnswer : serve(request);
  };
  struct Case {
    HttpResponse Answer;
    bool HasEveryFile;
    std::string Error;
  };
  const std::vector<Case> cases{{{503, ""}, false, "Cannot download level.json: HTTP 503"},
                                {{.Error = "No connection"}, false, "Cannot download level.json: No connection"},
                                {{404, ""}, true, "The table level.json is left out"},
                                {{200, "[{"}, true, "The table level.json is left out"}};
  for (const auto& [answer, hasEveryFile, error] : cases) {
    // With no special answer the server is whole again, so each case begins with a good copy,
    // which is then cut short.
    levelAnswer.reset();
    EXPECT_EQ(LoadMaxSpins(), 50);
    Files::WriteAtomically(m_Cache / "level.json", "[{\"level\": 1, \"max");
    levelAnswer = answer;
    m_Requests.clear();
    EXPECT_EQ(Finish(Load()), hasEveryFile) << error;
    EXPECT_TRUE(IsLoaded()) << error;
    EXPECT_FALSE(HasData<LevelData>(1)) << error;
    // One request is the limit: an answer that fails is not followed by another attempt within the
    // same load.
    EXPECT_THAT(LevelDownloads(), SizeIs(1)) << error;
    EXPECT_THAT(m_Errors.Take(), Contains(HasSubstr(error))) << error;
    EXPECT_FALSE(fs::exists(m_Cache / "level.json")) << error;
  }
  levelAnswer.reset();
  EXPECT_EQ(LoadMaxSpins(), 50);
}

TEST_F(Tables, OneThatCannotBeReadIsLeftOutWithoutFailingTheLoadAndFetchedAgainAtTheNext) {
  // A repeated key, a row that is no object, text that is no JSON and an empty body. No good copy
  // was cached before, so the table is missing, yet Load gives true.
  for (const char* bad : {R"([{"level": 1}, {"level": 1}])", "[1]", "<html>", ""}) {
    m_Files["level.json"] = bad;
    EXPECT_TRUE(Finish(Load())) << bad;
    EXPECT_FALSE(HasData<LevelData>(1)) << bad;
    EXPECT_THAT(m_Errors.Take(), Contains(HasSubstr("The table level.json is left out"))) << bad;
    EXPECT_FALSE(fs::exists(m_Cache / "level.json")) << bad;
  }
  Publish(1, 50);
  EXPECT_EQ(LoadMaxSpins(), 50);
}

// A status that says the server has no such file leaves the table out; any other failure may pass if tried again. A
// table with a copy on the device keeps it, at the version that the device holds.
TEST_F(Tables, OneThatTheServerDoesNotHaveIsLeftOutAndTheLoadCompletes) {
  int levelStatus = 200;
  m_Server = [&, serve = m_Server](const HttpRequest& request) {
    const bool isLevel = request.Url.find("/level.json") != std::string::npos;
    return isLevel && levelStatus != 200 ? HttpResponse{levelStatus, "Not here"} : serve(request);
  };
  // Not every 4xx status is final: 408 and 429 give false, as 500 and 503 do.
  for (const auto& [status, hasEveryFile] : std::vector<std::pair<int, bool>>{{404, true},
                                                                              {410, true},
                                                                              {403, true},
                                                                              {400, true},
                                                                              {408, false},
                                                                              {429, false},
                                                                              {500, false},
                                                                              {503, false}}) {
    levelStatus = status;
    EXPECT_EQ(Finish(Load()), hasEveryFile) << status;
    EXPECT_TRUE(IsLoaded()) << status;
    EXPECT_FALSE(HasData<LevelData>(1)) << status;
    const std::string error = fmt::format("HTTP {}", status);
    const std::string last = hasEveryFile
                                 ? "The table level.json is left out: the content server has none (" + error + ")"
                                 : "Cannot download level.json: " + error;
    // The failed download is logged first and the outcome second. For a status that may pass, both
    // lines are the same text.
    EXPECT_THAT(m_Errors.Take(), ElementsAre("Cannot download level.json: " + error, last)) << status;
  }

  levelStatus = 200;
  EXPECT_EQ(LoadMaxSpins(), 50);
  // Version 2 is listed but cannot be had, so version 1 stays recorded. The last load therefore
  // still sees a difference and fetches the 60.
  Publish(2, 60);
  levelStatus = 404;
  EXPECT_EQ(LoadMaxSpins(), 50);
  EXPECT_THAT(m_Errors.Take(), ElementsAre("Cannot download level.json: HTTP 404"));
  EXPECT_EQ(Files::Read(m_Cache / "version.json"), "{\n  \"level.json\": 1\n}");
  levelStatus = 200;
  EXPECT_EQ(LoadMaxSpins(), 60);
}

TEST_F(Tables, AreReadFromTheirDownloadWhenTheCacheCannotBeWritten) {
  // A file with the folder's name keeps the cache folder from being created, so the table can come
  // only from the download.
  Files::WriteAtomically(m_Folder / "datas", "a file in the folder's place");
  EXPECT_EQ(LoadMaxSpins(), 50);
  EXPECT_THAT(LevelDownloads(), SizeIs(1));
  EXPECT_THAT(m_Errors.Take(), SizeIs(2));
}

TEST_F(Tables, TheServerCannotWriteOutsideTheCache) {
  const std::string absolute = (m_Folder / "absolute.json").string();
  // A path that climbs out, an absolute one and the parent folder itself are refused one by one,
  // three errors in all, while level.json in the same list still loads.
  m_Files["dbList.json"] =
      Json{{"../up.json", {1, 0}}, {absolute, {1, 0}}, {"..", {1, 0}}, {"level.json", {1, 0}}}.dump();
  EXPECT_EQ(LoadMaxSpins(), 50);
  EXPECT_THAT(m_Errors.Take(), Contains(HasSubstr("Refused")).Times(3));
  EXPECT_FALSE(fs::exists(m_Folder / "datas" / "up.json"));
  EXPECT_FALSE(fs::exists(absolute));
}

}  // namespace
}  // namespace orbit
