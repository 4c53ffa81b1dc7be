/*
 * Sends the card requests and copies their replies into the managers, which the views then read.
 * Commands that change cards or gifts reuse the same mirroring helpers, and both ways of receiving
 * gifts go through Collect.
 */
#include "card/model/card_command.h"

#include "card/model/card_collection_manager.h"
#include "card/model/card_manager.h"
#include "card/model/card_received_manager.h"
#include "network/network_manager.h"
#include "network/reward_entity.h"

namespace orbit::CardCommand {

namespace {

// The list replaces all the mirrored gifts, so one that the reply no longer names disappears.
void MirrorGifts(const Json& result) {
  CardReceivedManager::Instance().Set(Require<std::vector<CardGiftEntity>>(result, "glist"));
}

Task<CardList> Collect(int method, Json body) {
  const Json reply = co_await NetworkManager::Instance().Request(method, body, [](const Json& result) {
    MirrorAlbum(result);
    MirrorGifts(result);
  });
  CardList cards;
  for (const RewardEntity& entity : Require<std::vector<RewardEntity>>(reply, "reward")) {
    // Each entry gives one model, whatever count it carries. An id that the card table lacks
    // throws, so no partial list is returned.
    cards.push_back(std::make_shared<CardModel>(entity.RewardId));
  }
  co_return cards;
}

}  // namespace

// A reply may carry either key or neither; each manager keeps what it has when its own is absent.
void MirrorAlbum(const Json& result) {
  CardCollectionManager::Instance().Set(result);
  CardManager::Instance().Set(result);
}

Task<> GetCard() {
  co_await NetworkManager::Instance().Request(1301, nullptr,
                                              [](const Json& result) { CardManager::Instance().Set(result); });
}

Task<> GetCollection() {
  co_await NetworkManager::Instance().Request(
      1302, nullptr, [](const Json& result) { CardCollectionManager::Instance().Set(result); });
}

Task<> Send(int userId, std::vector<int> cards) {
  co_await NetworkManager::Instance().Request(1304, {{"tuno", userId}, {"cards", cards}}, [](const Json& result) {
    CardManager::Instance().SetSendCount(result);
    CardManager::Instance().Set(result);
  });
}

Task<> GetList() { co_await NetworkManager::Instance().Request(1305, nullptr, MirrorGifts); }

Task<CardList> Receive(std::string giftId) { return Collect(1306, {{"giftId", giftId}}); }

Task<CardList> ReceiveAll() { return Collect(1307, nullptr); }

}  // namespace orbit::CardCommand
