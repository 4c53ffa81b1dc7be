// The server commands of the album and of card gifts.
#pragma once

#include "card/model/card_model.h"
#include "engine/core/task.h"

namespace orbit::CardCommand {

Task<> GetCard();
Task<> GetCollection();
Task<> Send(int userId, std::vector<int> cards);
// Fetches the waiting gifts into CardReceivedManager.
Task<> GetList();
// Both give the cards received, one model for each.
Task<CardList> Receive(std::string giftId);
Task<CardList> ReceiveAll();

}  // namespace orbit::CardCommand
