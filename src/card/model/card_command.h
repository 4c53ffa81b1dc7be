// The server commands of the album and of card gifts.
#pragma once

#include "card/model/card_model.h"
#include "engine/core/json.h"
#include "engine/core/task.h"

namespace orbit::CardCommand {

// Applies a reply's "cCollection" and "card": for every command that can win a card.
void MirrorAlbum(const Json& result);

Task<> GetCard();
Task<> GetCollection();
Task<> Send(int userId, std::vector<int> cards);
// Fetches the waiting gifts into CardReceivedManager.
Task<> GetList();
// Both give the cards received, one model for each.
Task<CardList> Receive(std::string giftId);
Task<CardList> ReceiveAll();

}  // namespace orbit::CardCommand
