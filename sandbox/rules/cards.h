// Cards: packs, collections and their rewards, and trading with friends.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::cards {

constexpr int kUnlockLevel = 3;

// Pays the collection's rewards under "cdcomplete" when this completes it.
void Add(Call& call, int card, int copies);
// Pays nothing.
void SetCopies(Call& call, int card, int copies);
// Returns the cards drawn, as rewards.
Json OpenPack(Call& call, const std::string& pack);
void AddGift(Call& call, int sender, int card);
void AddRandomGift(Call& call, int sender);

// "card" and "cCollection".
Json State(Call& call);
Json SearchFriends(Call& call);
Json Send(Call& call);
Json Gifts(Call& call);
Json Collect(Call& call);
Json CollectAll(Call& call);

}  // namespace sandbox::cards
