/*
 * Checks the planet, special planet and minion models against small tables and hand-written server
 * replies. Tables are loaded first, then the user signs in, and only then is state applied,
 * because grades, prices and stars are looked up in the tables. Commands take a prepared reply and
 * must either apply it as a whole or leave the models alone.
 */
#include "planet/model/minion_manager.h"
#include "planet/model/planet_command.h"
#include "planet/model/planet_manager.h"
#include "planet/model/special_planet_manager.h"
#include "driver/sandbox_transport.h"
#include "support/model_test.h"

namespace orbit {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Planets and grades are listed out of order, so nothing may rely on the order of rows. Planet 1
// starts with part 1 broken at grade 1 and part 2 not yet built.
struct PlanetModels : ModelTest {
  PlanetModels() {
    Load<PlanetData>(R"([{"id": 2, "order": 2}, {"id": 1, "order": 1}, {"id": 10001, "type": "REWARD", "order": 3},
        {"id": 10002, "type": "CASH", "order": 4}, {"id": 10003, "type": "REWARD", "order": 5, "start": 1000010}])");
    Load<PlanetPartData>(R"([
        {"id": 1, "part": 1, "part_grade": 2, "upgrade": 1001, "stars": 2},
        {"id": 1, "part": 1, "part_grade": 1, "upgrade": 100, "stars": 1},
        {"id": 1, "part": 2, "part_grade": 1, "upgrade": 600, "stars": 4},
        {"id": 2, "part": 1, "part_grade": 1, "upgrade": 7000, "stars": 9},
        {"id": 10001, "part": 1, "part_grade": 1, "upgrade": 5, "stars": 1}])");
    SignIn(1);
    m_Planets.Set(Json::parse(R"({"plntPart": {"1": {"tier": 1, "broken": true}, "2": {"tier": 0}}})"));
  }
  PlanetManager& m_Planets = PlanetManager::Instance();
  // One model serves as the current planet throughout, so this reference stays good when
  // completion moves it from planet 1 to planet 2.
  PlanetModel& m_Planet = *m_Planets.Planet();
};

TEST_F(PlanetModels, StarsAndBadgesFollowGradesAndPrices) {
  // Stars add up over grades: part 1 at grade 1 gives 1, and the maximum is 1 + 2 + 4 = 7.
  EXPECT_EQ(std::pair(m_Planet.Current(), m_Planet.Maximum()), std::pair(1, 7));
  // The broken part counts from 500, half of its next price of 1001 rounded down, and the unbuilt
  // part from 600. Coins are compared with each price separately, so 600 gives a badge of 2
  // although it could not pay for both.
  EXPECT_THAT((std::array{m_Planet.GetBadgeCount(499), m_Planet.GetBadgeCount(500), m_Planet.GetBadgeCount(600)}),
              ElementsAre(0, 1, 2));
  EXPECT_TRUE(m_Planet.Item(1)->CanAttacked());
  EXPECT_FALSE(m_Planet.Item(2)->CanAttacked());

  // Tier 9 is beyond the table's last grade and counts as that grade: full stars and nothing left
  // to buy.
  m_Planets.Set(Json::parse(R"({"plntPart": {"1": {"tier": 9}, "2": {"tier": 1}}})"));
  EXPECT_EQ(m_Planet.Current(), 7);
  EXPECT_EQ(m_Planet.GetBadgeCount(1'000'000), 0);
  EXPECT_TRUE(m_Planets.IsCompleted());
}

// A reply may name any number of parts that the tables lack, and the menus read the badge in every frame.
TEST_F(PlanetModels, PartsThatTheTablesLackCostTheBadgeNothing) {
  Json parts = {{"1", {{"tier", 1}, {"broken", true}}}, {"2", {{"tier", 0}}}};
  for (int index = 3; index < 3'003; ++index) parts[std::to_string(index)] = {{"tier", 2}};
  m_Planets.Set(Json{{"plntPart", parts}});
  EXPECT_EQ(m_Planet.Parts().size(), 3'002u);
  EXPECT_EQ(std::pair(m_Planet.Current(), m_Planet.IsCompleted()), std::pair(1, false));

  // CPU time keeps a busy machine from failing the test. The limit allows about 5 microseconds a
  // call, too little to look through 3,002 parts each time.
  const double start = CpuSeconds();
  int total = 0;
  for (int frame = 0; frame < 10'000; ++frame) total += m_Planet.GetBadgeCount(600);
  EXPECT_EQ(total, 20'000);
  EXPECT_LT(CpuSeconds() - start, 0.05);
}

TEST_F(PlanetModels, CompletionMovesThePartsToTheNextPlanetWhichEndsTheChain) {
  const auto part = m_Planet.Item(1);
  Result(R"({"user": {"level": 2}, "plntPart": {"1": {"tier": 0}}, "reward": [{"type": 2, "id": "3", "count": 1}]})");
  EXPECT_THAT(Amounts(Finish(PlanetCommand::Complete(1))), ElementsAre(3000));

  // The planet has moved on although User() still reports level 1, so the two do not change
  // together.
  EXPECT_EQ(std::pair(m_Planet.Id(), User().Level()), std::pair(2, 1));
  // Part 1 remains the same object and takes on planet 2's stars and price, so holders of the
  // pointer stay current. Part 2 is gone, as the reply no longer names it.
  EXPECT_THAT(m_Planet.Parts(), ElementsAre(part));
  EXPECT_THAT(part->Stars(), ElementsAre(9));
  EXPECT_EQ(part->UpgradePrice(), 7000);

  m_Planets.Set(Json::parse(R"({"plntPart": {"1": {"tier": 1}}})"));
  // Planet 2's only part is finished, yet it does not count as completed as planet 1 did, because
  // no ordinary planet follows it.
  EXPECT_TRUE(m_Planets.IsReached(m_Planet));
  EXPECT_FALSE(m_Planets.IsCompleted());
}

TEST_F(PlanetModels, AReplyThatCannotBeReadLeavesThePlanetAsItWas) {
  // A part key that is no number, a level without a planet, and no object at all. The first also
  // holds a good part, which must not be applied on its own.
  for (const char* result : {R"({"user": {"level": 2}, "plntPart": {"1": {"tier": 0}, "two": {"tier": 1}}})",
                             R"({"user": {"level": 77}, "plntPart": {"1": {"tier": 0}}})", "null"}) {
    SCOPED_TRACE(result);
    Result(result);
    EXPECT_ANY_THROW(Finish(PlanetCommand::Upgrade(1, 1)));
    EXPECT_EQ(std::tuple(m_Planet.Id(), m_Planet.Current(), m_Planet.Parts().size()), std::tuple(1, 1, 2u));
  }
}

TEST_F(PlanetModels, SpecialPlanetsAreListedInTimeAndSelectedOnceTheServerNamesThem) {
  SpecialPlanetManager& specials = SpecialPlanetManager::Instance();
  specials.Initialize();
  // A second call must not list the planets twice, as the count of 2 below confirms.
  specials.Initialize();
  // At level 1 the command finishes without asking the server; at level 5 it uses the prepared
  // reply.
  Finish(PlanetCommand::GetSpecialPlanet());
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_EQ(specials.Planet(), nullptr);

  SignIn(5);
  // Planet 4 is not in the table and must be ignored.
  Result(R"({"spPlnt": [{"pid": 10001, "plntPart": {"1": {"tier": 0}}}, {"pid": 4}]})");
  Finish(PlanetCommand::GetSpecialPlanet());
  const auto items = specials.GetItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1], specials.Planet());
  EXPECT_FALSE(items[1]->IsLocked());
  EXPECT_TRUE(items[0]->IsLocked());
  EXPECT_EQ(items[0]->Product(), nullptr);
  // Planet 10003 starts 10 seconds into the test. Once listed it comes first, since higher orders
  // lead.
  Pass(10);
  EXPECT_EQ(specials.GetItems().front()->Id(), 10003);
}

TEST_F(PlanetModels, EveryMinionOfTheTableHasAModelOwnedOrNot) {
  Load<MinionData>(R"([{"id": 1}, {"id": 2}])");
  // Minion 9 is not in the table and gets no model, while minion 1 gets one without an entity.
  MinionManager::Instance().Set(Json::parse(R"({"minion": {"list": [{"mid": 2, "level": 4}, {"mid": 9}]}})"));
  const auto& minions = MinionManager::Instance().Minions();
  ASSERT_EQ(minions.size(), 2u);
  EXPECT_FALSE(minions[0]->Entity());
  EXPECT_EQ(minions[1]->Entity()->Level, 4);
}

}  // namespace

}  // namespace orbit
