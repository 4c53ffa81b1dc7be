// The shop: store receipts, purchases with coins, limits and the packages on offer.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::shop {

void CatchUp(Call& call);
// Opens an offer for each running event that sells by offer and has none open.
void MakeOffers(Call& call);

// "shop".
Json State(Call& call);
Json Redeem(Call& call);
Json BuyWithCoins(Call& call);

}  // namespace sandbox::shop
