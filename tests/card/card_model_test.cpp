/*
 * Checks cards, their collections, sending and receiving on a small fixed set of tables. The
 * managers are shared instances that the fixture fills again before each test. A collection reads
 * the cards that CardManager holds, so a new card list shows in a collection that was fetched
 * earlier.
 */
#include "card/model/card_collection_manager.h"
#include "card/model/card_command.h"
#include "card/model/card_manager.h"
#include "card/model/card_received_manager.h"
#include "support/model_test.h"

namespace orbit {

namespace {

using testing::ElementsAre;

struct CardModels : ModelTest {
  CardModels() {
    Load<CardData>(R"([{"id": 11, "collection_id": 1, "collection_index": 2},
                       {"id": 12, "collection_id": 1, "collection_index": 1}, {"id": 21, "collection_id": 2}])");
    // The rows are out of order: their order column decides the index, so ids 1, 2 and 3 sit at 0,
    // 1 and 2.
    Load<CardCollectionData>(R"([{"id": 3, "order": 3, "unlock_level": 1}, {"id": 1, "order": 1, "unlock_level": 1},
                                 {"id": 2, "order": 2, "unlock_level": 10}])");
    SignIn(5);
    m_Cards.Set(Json::parse(R"({"card": [{"cid": 11, "amount": 3}, {"cid": 12, "amount": 1}]})"));
    m_Album.Set(Json::parse(R"({"cCollection": [{"ccid": 1, "isComplete": 1}, {"ccid": 2, "isComplete": 2}]})"));
  }
  CardManager& m_Cards = CardManager::Instance();
  CardCollectionManager& m_Album = CardCollectionManager::Instance();
};

TEST_F(CardModels, CollectionsShareTheCardsAndSkipWhatIsLocked) {
  const auto first = m_Album.Find(0);
  // Cards are sorted by collection_index, so card 12 with 1 comes before card 11 with 2.
  EXPECT_EQ(first->Items()[0]->Id(), 12);
  EXPECT_TRUE(first->IsCompleted());
  // The value is a code and not a flag: 1 is completed, and 2 is not.
  EXPECT_FALSE(m_Album.Find(1)->IsCompleted());
  EXPECT_EQ(first->Current(), 2);
  // The list replaces the former one. Card 12 is missing from it, so the count falls from 2 to 1.
  m_Cards.Set(Json::parse(R"({"card": [{"cid": 11, "amount": 3}]})"));
  EXPECT_EQ(first->Current(), 1);

  // Index 1 unlocks at 10 and is passed over both ways, and both directions wrap round at the
  // ends.
  EXPECT_THAT(
      (std::array{m_Album.NextIndex(0), m_Album.NextIndex(2), m_Album.PreviousIndex(0), m_Album.PreviousIndex(2)}),
      ElementsAre(2, 0, 2, 0));
}

TEST_F(CardModels, ACardIsNewUntilItsLatestCopyHasBeenSeen) {
  const auto card = m_Cards.Items()[0];
  EXPECT_TRUE(card->IsNew());
  card->SetNew(false);
  EXPECT_FALSE(card->IsNew());
  // The amount rises from 3 to 4, which makes the card new again after it was seen.
  m_Cards.Set(Json::parse(R"({"card": [{"cid": 11, "amount": 4}]})"));
  EXPECT_TRUE(card->IsNew());
}

TEST_F(CardModels, ARefusedSendFailsButItsStateIsApplied) {
  // The reply holds an error and a result together: Send throws, yet the count of 5 has been
  // applied.
  Reply(R"({"error": {"code": 1}, "result": {"cgift": {"sendCount": 5}}})");
  EXPECT_THROW(Finish(CardCommand::Send(9, {11})), NetworkException);
  EXPECT_THAT(TakeRequests(), ElementsAre(R"(1304 {"tuno":9,"cards":[11]})"));
  EXPECT_TRUE(m_Cards.IsLimit());
}

TEST_F(CardModels, TheSendLimitIsEachPlayersOwn) {
  m_Cards.SetSendCount({{"cgift", {{"sendCount", 5}}}});
  EXPECT_TRUE(m_Cards.IsLimit());
  SignIn(1, 0, 8);
  EXPECT_FALSE(m_Cards.IsLimit());
}

TEST_F(CardModels, CollectingGivesEachCardAndGathersCompletionRewards) {
  // Each reward entry gives one card, whatever its count, so 9 still reads as 1. The completion
  // entry without a ccid is dropped, and the other two gather under collection 2.
  Reply(R"({"result": {"reward": [{"id": "21", "count": 9}, {"id": "21"}], "glist": [{"giftId": "b", "lvlmt": 20}]},
            "extra": {"cdcomplete": [{"count": 1, "etc": {"ccid": 2}}, {"count": 2}, {"count": 3, "etc": {"ccid": 2}}]}})");
  const CardList cards = Finish(CardCommand::Receive("a"));
  EXPECT_THAT(Amounts({cards.begin(), cards.end()}), ElementsAre(1, 1));
  EXPECT_EQ(CardReceivedManager::Instance().Find(0)->Level, 20);
  ASSERT_EQ(m_Album.CompletionReward().size(), 1u);
  EXPECT_THAT(Amounts(*m_Album.CompletionReward().Find(2)), ElementsAre(1, 3));
}

}  // namespace

}  // namespace orbit
