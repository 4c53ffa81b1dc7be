/*
 * Turns reward entries from the server into models and checks the amounts, the cards and the
 * queued notices. A type without a model drops out of a list, whereas a notice with such a reward
 * keeps its place with a null reward. Amounts and card counts come from outside, so values too
 * large or below zero are part of the cases.
 */
#include "card/model/card_pack_item_model.h"
#include "slot/model/reward_manager.h"
#include "support/model_test.h"

namespace orbit {

namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct RewardModels : ModelTest {
  RewardModels() { SignIn(1); }
  RewardManager& m_Rewards = RewardManager::Instance();
};

// The amount is the level's base times the factor times the count: 1000 * 3 * 2 = 6000 in the
// first case. Level 99 pays the same as level 5. Level 3, a factor that is no number and a product
// beyond 64 bits pay 0.
TEST_F(RewardModels, CoinFormulasAre64BitAndPayNothingWhenUnusable) {
  const struct {
    const char* Factor;
    int Level;
    int64_t Amount;
  } cases[] = {
      {"3", 0, 6000}, {"3", 2, 12000}, {"3", 5, 30'000'000'000}, {"3", 99, 30'000'000'000},
      {"3", 3, 0},    {"x", 1, 0},     {"9000000000000", 5, 0},
  };
  for (const auto& [factor, level, amount] : cases) {
    SCOPED_TRACE(fmt::format("{} at level {}", factor, level));
    EXPECT_EQ(m_Rewards.Parse(IRewardable{RewardType::COIN_FORMULA, factor, 2}, level)->Amount(), amount);
    // Each unusable formula is reported once, and taking the errors here keeps them out of the
    // next case.
    EXPECT_THAT(m_Errors.Take(), SizeIs(amount == 0 ? 1 : 0));
  }
  EXPECT_EQ(m_Rewards.GetText({RewardType::COIN_FORMULA, "3", 2}, 5), "30B");
}

TEST_F(RewardModels, AListKeepsWhatHasAModelAndAPackItsCards) {
  Load<CardData>(R"([{"id": 11}, {"id": 12}])");
  Load<CardPackData>(R"([{"id": "cp4", "cards": 3}])");
  const RewardList list =
      m_Rewards.Parse(Json::parse(R"([{"type": "SHIELD", "count": 1}, {"type": "COIN", "id": "9", "count": 500},
      {"type": "CARDPACK", "id": "cp4", "unpack": [{"id": "12", "count": 2}, {"id": "11", "count": 1}]}])"),
                      "");

  // The shield is gone, and the pack's amount is its number of cards, 2 + 1.
  ASSERT_THAT(Amounts(list), ElementsAre(500, 3));
  EXPECT_EQ(list[1]->Type(), ItemType::CARD_PACK_RAINBOW);
  std::vector<int> cards;
  for (const auto& card : dynamic_cast<CardPackItemModel&>(*list[1]).Items()) cards.push_back(card->Id());
  // Cards are repeated by their count and keep the order of the reply.
  EXPECT_THAT(cards, ElementsAre(12, 12, 11));
  // No row was loaded for cp5, so its type cannot be worked out.
  EXPECT_THAT([&] { m_Rewards.GetType({RewardType::CARDPACK, "cp5", 1}); },
              testing::ThrowsMessage<std::runtime_error>("Type not found: CARDPACK"));
}

// A reply may claim any number of cards in a pack: no more are dealt than a pack could ever hold.
TEST_F(RewardModels, APackDealsNoMoreCardsThanAnyPackHolds) {
  Load<CardData>(R"([{"id": 11}, {"id": 12}])");
  Load<CardPackData>(R"([{"id": "cp1", "cards": 10}])");
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::min(), kMost = std::numeric_limits<int64_t>::max();
  // The limit is 100 for the whole pack, not the 10 in its row: of 60 and 60 the second entry gets
  // the 40 left over. A negative count deals nothing and makes no room for others, and the largest
  // count must not overflow the sum.
  const struct {
    std::vector<int64_t> Counts;
    size_t Twelves, Elevens;
  } cases[] = {{{6, 4}, 6, 4},       {{60, 60}, 60, 40},     {{1000, 1000}, 100, 0},
               {{kLeast, 3}, 0, 3}, {{kMost, 1}, 100, 0}, {{-1, kMost}, 0, 100}};
  for (const auto& [counts, twelves, elevens] : cases) {
    SCOPED_TRACE(testing::PrintToString(counts));
    const RewardEntity pack(Json{{"type", "CARDPACK"},
                                 {"id", "cp1"},
                                 {"unpack", {{{"id", "12"}, {"count", counts[0]}}, {{"id", "11"}, {"count", counts[1]}}}}});
    const CardPackItemModel model(pack, pack.Unpack);
    const auto& cards = model.Items();
    EXPECT_EQ(std::ranges::count(cards, 12, [](const auto& card) { return card->Id(); }), twelves);
    EXPECT_EQ(std::ranges::count(cards, 11, [](const auto& card) { return card->Id(); }), elevens);
  }
}

TEST_F(RewardModels, PushedNoticesAreQueuedUnderTheirTitles) {
  Load<LocaleData>(R"([{"string_id": "GIFT", "US": "A gift"}])");
  // The notices come in "extra" on an unrelated request, so any command can bring them.
  Reply(R"({"extra": {"reservation": [{"type": 0, "count": 5, "etc": {"id": "GIFT"}}, {"type": 0, "count": 6}],
                      "emergency": [{"type": "SHIELD", "etc": {"id": "Sorry"}}]}})");
  Finish(NetworkManager::Instance().Request(1));

  const auto& queue = m_Rewards.RewardQueue();
  // The second reservation has no title and is not queued.
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue.front().Title, "A gift");
  EXPECT_EQ(queue.front().Reward->Amount(), 5);
  // "Sorry" has no row in the locale table, so the id itself serves as the title.
  EXPECT_EQ(queue.back().Title, "Sorry");
  EXPECT_EQ(queue.back().Reward, nullptr);
}

}  // namespace

}  // namespace orbit
