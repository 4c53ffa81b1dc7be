/*
 * Sells products and packages for store receipts or coins and manages timed offers. Me.Shop.Offers
 * maps each package on offer to its end: MakeOffers fills it, CatchUp drops what has ended, and
 * buying a random package removes it. Redeem answers for receipts and has Deliver find the goods,
 * while BuyWithCoins charges the player itself; GrantProduct serves both for plain shop products.
 */
#include "sandbox/rules/shop.h"

#include "sandbox/rules/events.h"
#include "sandbox/rules/planets.h"
#include "sandbox/rules/rewards.h"
#include "sandbox/rules/user.h"

namespace sandbox::shop {
namespace {

constexpr auto kPackages = "event_package";
constexpr auto kRandomPackages = "event_package_random";
constexpr auto kNotInStore = "0";

void Offer(Call& call, const Json& package, const Event& event) {
  const int64_t end = std::min(call.Now + package.at("limit_time").get<int64_t>(), event.End);
  // The offer ends with its own time or with the event, whichever is sooner: made at 1,000 with a
  // limit of 500, it ends at 1,200 if the event does. A package already on offer keeps its old
  // end, since emplace does not overwrite.
  call.Me.Shop.Offers.emplace(package.at("package_id"), end);
}

// Both kinds of package share one map, so looking them up in the given table is what separates
// them.
Json OffersIn(Call& call, const char* table) {
  Json offers = Json::object();
  for (const auto& [package, end] : call.Me.Shop.Offers) {
    if (call.Tables.Find(table, "package_id", package)) offers[package] = end;
  }
  return offers;
}

bool HoldsOwnedPlanet(Call& call, const Json& package) {
  return std::ranges::any_of(call.Tables.Where("package", "id", package.at("package_id")), [&](const Json& row) {
    return row.at("reward_type") == RewardType::Planet &&
           call.Me.SpecialPlanets.contains(std::stoi(row.at("reward_id").get<std::string>()));
  });
}

Json GrantProduct(Call& call, const Json& product) {
  const RewardType type = product.at("reward_type");
  const std::string id = product.at("reward_id");
  const int64_t count = product.at("reward_count");
  const int sale = product.at("shop_sale_event");
  if (product.at("buy_limit") > 0) ++call.Me.Shop.Bought[product.at("id")];
  // A sale is a percentage of the normal amount, with 0 for no sale, so 200 spins at 150 become
  // 300. Packages are granted unscaled.
  if (sale == 0 || type == RewardType::Special) return Grant(call, type, count, id);
  if (type != RewardType::CoinFormula) return Grant(call, type, count * sale / 100, id);
  // The percentage applies to the whole sum of coins. With id 3, count 1, DefaultCoins of 1,000
  // and a sale of 150 this gives 4,500, while scaling the count first would round 1.5 down to 1
  // and lose the bonus.
  return Grant(call, RewardType::Coin, std::stoi(id) * count * call.Level().DefaultCoins * sale / 100);
}

// The store has taken the money by now, so neither a limit nor an ended offer is a reason to keep the goods back.
Json Deliver(Call& call, const std::string& storeId) {
  Require(storeId != kNotInStore, "no such product", ErrorCode::BadRequest);
  if (const Json* product = call.Tables.Find("shop", "aos_product_id", storeId)) return GrantProduct(call, *product);

  const Json* package = call.Tables.Find(kPackages, "aos_product_id", storeId);
  if (package) {
    ++call.Me.Shop.Bought[package->at("event_id").dump()];
  } else {
    package = call.Tables.Find(kRandomPackages, "aos_product_id", storeId);
    Require(package != nullptr, "no such product", ErrorCode::BadRequest);
    // With the bought package gone, MakeOffers is free to draw another random one.
    call.Me.Shop.Offers.erase(package->at("package_id").get<std::string>());
  }
  return Grant(call, RewardType::Special, 1, package->at("package_id"));
}

}  // namespace

void CatchUp(Call& call) {
  ShopState& shop = call.Me.Shop;
  std::erase_if(shop.Offers, [&](const auto& offer) { return offer.second <= call.Now; });
  for (const Event& event : events::Open(call, EventKind::Package)) {
    // The exchange stores the current start and returns the earlier one, so the count is cleared
    // once when an event comes back with a new window, not on every call.
    const bool isNewWindow = std::exchange(shop.PackageWindows[event.Id], event.Start) != event.Start;
    if (isNewWindow) shop.Bought.erase(std::to_string(event.Id));
  }
}

void MakeOffers(Call& call) {
  for (const Event& event : events::Open(call, EventKind::Package)) {
    const Json& package = *call.Tables.Find(kPackages, "event_id", event.Id);
    if (event.Admits(call.Me.Level) && package.at("codition") != 0) Offer(call, package, event);
  }
  const auto event = events::Running(call, EventKind::RandomPackage);
  // Only one random package is on offer at a time, and nothing is drawn while one remains.
  if (event && OffersIn(call, kRandomPackages).empty()) {
    Offer(call, call.Me.Luck.Pick(call.Tables.Where(kRandomPackages, "event_id", event->Id)), *event);
  }
}

Json State(Call& call) {
  Json shop = {{"limit", call.Me.Shop.Bought}, {"package", OffersIn(call, kPackages)}};
  for (const Json& package : call.Tables.Table(kPackages)) {
    // A package with a planet that the player owns is reported as bought up to its limit. Only the
    // reply says so; the saved counts stay.
    if (HoldsOwnedPlanet(call, package)) shop["limit"][package.at("event_id").dump()] = package.at("buy_limit");
  }
  if (const auto event = events::FirstOpen(call, EventKind::RandomPackage)) {
    shop["random"] = {{"id", event->Id}, {"pkg", OffersIn(call, kRandomPackages)}};
  }
  return {{"shop", shop}};
}

// A receipt that comes again is answered as the first time, since the first reply may have been lost.
Json Redeem(Call& call) {
  // With exceptions off, malformed text becomes a discarded value instead of a parse error thrown
  // from here.
  const Json receipt = Json::parse(Text(call.Params, "receipt"), nullptr, /*allow_exceptions=*/false);
  const std::string transaction = Text(receipt, "transactionId");
  Require(!transaction.empty(), "the receipt names no transaction", ErrorCode::BadRequest);
  Store& store = call.Server.Players;
  if (const auto buyer = store.Owner(KeyKind::Receipt, transaction)) {
    Require(*buyer == call.Me.Id, "the receipt is another player's");
  } else {
    // The reward is saved so that a repeat can return it without granting again. Binding follows
    // delivery, so a receipt whose product is refused is not bound to the player.
    call.Me.Shop.Receipts[transaction] = Deliver(call, Text(receipt, "productId"));
    store.Bind(KeyKind::Receipt, transaction, call.Me.Id);
  }
  call.HaveCardsChanged = true;
  const Json rewards = Json::array({call.Me.Shop.Receipts.at(transaction)});
  return Merged({planets::StateWithUser(call), {{"reward", rewards}}});
}

Json BuyWithCoins(Call& call) {
  const Json& product = call.Tables.Row("shop", Text(call.Params, "sid"));
  Require(product.at("aos_product_id") == kNotInStore, "that product is not sold for coins");
  // The upper level is excluded: a range from 5 to 10 admits levels 5 to 9.
  Require(product.at("min_level") <= call.Me.Level && product.at("max_level") > call.Me.Level,
          "that product is not for this level");
  // Payment comes before the goods, so a player who is short of coins is refused before anything
  // is granted or counted.
  Pay(call, product.at("coin_price"));
  const Json reward = GrantProduct(call, product);
  return Merged({user::State(call), {{"reward", Json::array({reward})}}});
}

}  // namespace sandbox::shop
