/*
 * Sells registered products for pretend money and keeps every paid purchase in the preferences
 * until it is finished. Initialize has to come first, since FindProduct, and through it Purchase,
 * knows only the ids registered there. Purchase adds an entry to a stored JSON object, Unfinished
 * turns the entries back into purchases, and Finish removes one.
 */
#include "platform/standin/store_standin.h"

#include <fmt/format.h>

#include "engine/io/prefs.h"
#include "foundation/convert_extensions.h"
#include "foundation/json_extensions.h"

namespace orbit {
namespace {

constexpr char kUnfinished[] = "Sandbox_Purchases";
constexpr int kDefaultCents = 99;

// Transaction id to product id.
Json ReadUnfinished() {
  const Json stored = ReadJson(Prefs::GetString(kUnfinished), std::nothrow);
  // Stored text that is not a JSON object counts as no purchases, so callers can index the result
  // without checking it.
  return stored.is_object() ? stored : Json::object();
}

void WriteUnfinished(const Json& purchases) {
  Prefs::SetString(kUnfinished, purchases.dump());
  Prefs::Save();
}

// The receipt is made from the two ids alone, so a purchase rebuilt by Unfinished carries the same
// receipt as when it was paid.
StorePurchase MakePurchase(const std::string& transactionId, const std::string& productId) {
  return {productId, transactionId, Json{{"productId", productId}, {"transactionId", transactionId}}.dump()};
}

}  // namespace

Task<> StoreStandin::Initialize(std::string, std::vector<std::string> productIds) {
  co_await RoundTrip();
  m_ProductIds = {productIds.begin(), productIds.end()};
}

std::optional<StoreProduct> StoreStandin::FindProduct(const std::string& productId) const {
  if (!m_ProductIds.contains(productId)) return std::nullopt;
  // Takes the digits that end the id: "gems_499" gives 499 cents, shown as "$4.99". An id made of
  // digits only is used whole, as npos + 1 wraps to 0. Where no number can be read, the default
  // applies.
  const int cents = ParseInt(productId.substr(productId.find_last_not_of("0123456789") + 1)).value_or(kDefaultCents);
  return StoreProduct{productId, fmt::format("${}.{:02}", cents / 100, cents % 100), cents / 100.0, "USD"};
}

Task<StorePurchase> StoreStandin::Purchase(std::string productId) {
  const std::optional<StoreProduct> product = FindProduct(productId);
  if (!product) throw ServiceError("The store does not hold " + productId);
  if (!co_await Ask({"Store", fmt::format("Pretend to pay {}?\nNo money moves.", product->PriceString), "Pay"})) {
    throw ServiceError("The player cancelled");
  }
  const StorePurchase purchase = MakePurchase(UniqueText(), productId);
  // Read only after the player has answered, so that a purchase stored while the question was open
  // is not overwritten. Storing comes before the return, so a caller that never gets to deliver
  // the goods finds the purchase in Unfinished.
  Json unfinished = ReadUnfinished();
  unfinished[purchase.TransactionId] = productId;
  WriteUnfinished(unfinished);
  co_return purchase;
}

std::vector<StorePurchase> StoreStandin::Unfinished() const {
  std::vector<StorePurchase> purchases;
  for (const auto& [transactionId, productId] : ToObject<OrderedMap<std::string>>(ReadUnfinished())) {
    purchases.push_back(MakePurchase(transactionId, productId));
  }
  return purchases;
}

void StoreStandin::Finish(const StorePurchase& purchase) {
  Json unfinished = ReadUnfinished();
  // Erasing an id that is not there changes nothing, so a purchase may be finished twice.
  unfinished.erase(purchase.TransactionId);
  WriteUnfinished(unfinished);
}

}  // namespace orbit
