/*
 * Keeps a player's card copies, the collections they complete, and the gifts of cards from others.
 * Packs and collected gifts hand cards out through Grant, while Add raises the copies and pays for
 * a collection the first time it is full. Gifts wait in SocialState until CollectIf grants those
 * that are wanted and within the player's level. Send works the other way and takes spare copies
 * off the player. An id present in Cards means that the card is owned, which CompleteCollection
 * relies on.
 */
#include "sandbox/rules/cards.h"

#include "sandbox/rules/rewards.h"
#include "sandbox/rules/rivals.h"

namespace sandbox::cards {
namespace {

constexpr int kGoldFrame = 0;
constexpr int kSendsADay = 5;
constexpr size_t kCardsASend = 5;
constexpr size_t kGiftsKept = 20;

bool IsGold(const Json& card) { return card.at("frame") == kGoldFrame; }

// True when the card's collection is complete now and was not before.
bool CompleteCollection(Call& call, int collection) {
  for (const Json& card : call.Tables.Table("card")) {
    if (card.at("collection_id") == collection && !call.Me.Cards.contains(card.at("id"))) return false;
  }
  // The insertion succeeds only the first time. Nothing here takes a collection out again, so
  // losing a card and regaining it does not pay twice.
  return call.Me.CompletedCollections.insert(collection).second;
}

int Weight(Call& call, const Json& card, const Json& pack) {
  // Players below the unlock level draw as if they had reached it, so low levels do not leave a
  // pack without cards.
  if (card.at("unlock_level") > std::max(call.Me.Level, kUnlockLevel)) return 0;
  const Json& stars = card.at("star");
  const bool isLikely = stars == pack.at("high_chance_grade1") || stars == pack.at("high_chance_grade2");
  // Fewer stars, a likely grade and a plain frame raise the chance. A likely plain card of 3 stars
  // weighs 8 * 3 * 2 = 48, an unlikely gold one of 5 stars 1 * 1 * 1 = 1.
  return (isLikely ? 8 : 1) * (6 - stars.get<int>()) * (IsGold(card) ? 1 : 2);
}

int LevelNeeded(Call& call, const CardGift& gift) { return call.Tables.Row("card", gift.Card).at("unlock_level"); }

Json SendCount(Call& call) { return {{"cgift", {{"sendCount", call.Me.Social.CardSends}}}}; }

std::string Lowered(std::string text) {
  // The cast is needed because tolower is undefined for a negative char, which a byte of UTF-8
  // text can be.
  for (char& letter : text) letter = std::tolower(static_cast<unsigned char>(letter));
  return text;
}

Json CollectIf(Call& call, const std::function<bool(const CardGift&)>& isWanted) {
  Json rewards = Json::array();
  // The list is moved out first, since the loop puts the gifts that stay back into the member.
  // They keep their order.
  for (const CardGift& gift : std::exchange(call.Me.Social.CardGifts, {})) {
    if (isWanted(gift) && call.Me.Level >= LevelNeeded(call, gift)) {
      rewards.push_back(Grant(call, RewardType::Card, 1, std::to_string(gift.Card)));
    } else {
      call.Me.Social.CardGifts.push_back(gift);
    }
  }
  // Gifts is called after the loop, so its list shows what is still waiting.
  return Merged({Gifts(call), {{"reward", rewards}}});
}

}  // namespace

void Add(Call& call, int card, int copies) {
  const int collection = call.Tables.Row("card", card).at("collection_id");
  call.Me.Cards[card] += copies;
  call.HaveCardsChanged = true;
  // Most additions end here; the rewards below belong to the copy that fills the collection.
  if (!CompleteCollection(call, collection)) return;
  const Json rewards = GrantRows(call, call.Tables.Where("card_collection_reward", "collection_id", collection));
  Push(call.Extra, "cdcomplete", rewards, {{"ccid", collection}});
}

// Sets the number outright. Unlike Add, it marks a full collection as complete without paying its
// rewards or setting HaveCardsChanged.
void SetCopies(Call& call, int card, int copies) {
  const int collection = call.Tables.Row("card", card).at("collection_id");
  call.Me.Cards[card] = copies;
  // An entry with 0 copies would still count as owned, so it is erased.
  if (copies <= 0) call.Me.Cards.erase(card);
  CompleteCollection(call, collection);
}

Json OpenPack(Call& call, const std::string& pack) {
  const Json& row = call.Tables.Row("card_pack", pack);
  const Json& cards = call.Tables.Table("card");
  std::vector<int> weights;
  // Weights run parallel to the card table, so a drawn index serves both.
  for (const Json& card : cards) weights.push_back(Weight(call, card, row));

  Json drawn = Json::array();
  for (int left = row.at("cards"); left > 0; --left) {
    const size_t index = call.Me.Luck.Weighted(weights);
    // A drawn card cannot come again from the same pack. The pack therefore needs at least as many
    // cards of positive weight as it holds.
    weights[index] = 0;
    drawn.push_back(Grant(call, RewardType::Card, 1, cards[index].at("id").dump()));
  }
  return drawn;
}

void AddGift(Call& call, int sender, int card) {
  SocialState& social = call.Me.Social;
  // Ids only count up, so one is not given again after its gift has been collected.
  social.CardGifts.push_back({++social.LastGiftId, sender, call.Tables.Row("card", card).at("id")});
}

void AddRandomGift(Call& call, int sender) {
  // At 20 waiting gifts a new one is dropped silently. AddGift itself has no such limit.
  if (call.Me.Social.CardGifts.size() >= kGiftsKept) return;
  std::vector<int> tradable;
  for (const Json& card : call.Tables.Table("card")) {
    // Gold cards are left out here just as Send refuses them.
    if (!IsGold(card)) tradable.push_back(card.at("id"));
  }
  AddGift(call, sender, call.Me.Luck.Pick(tradable));
}

Json State(Call& call) {
  Json cards = Json::array();
  for (const auto& [id, copies] : call.Me.Cards) cards.push_back({{"cid", id}, {"amount", copies}});
  Json collections = Json::array();
  for (const Json& row : call.Tables.Table("card_collection")) {
    const int id = row.at("id");
    // The count in a set is 0 or 1, which gives the reply a number instead of a boolean.
    collections.push_back({{"ccid", id}, {"isComplete", call.Me.CompletedCollections.count(id)}});
  }
  return {{"card", cards}, {"cCollection", collections}};
}

Json SearchFriends(Call& call) {
  const std::string word = Lowered(OptionalText(call.Params, "word"));
  Json list = Json::array();
  for (const int id : call.Me.Social.Friends) {
    // A missing word is read as empty text, which is found in any name, so the whole friend list
    // comes back.
    if (Lowered(rivals::Find(call, id).Name).find(word) != word.npos) list.push_back(rivals::Profile(call, id));
  }
  return Merged({SendCount(call), {{"list", list}}});
}

Json Send(Call& call) {
  Require(call.Me.Social.Friends.contains(Number(call.Params, "tuno")), "that player is no friend");
  // This counts sends, not cards: earlier counts of 0 to 4 pass and the sixth attempt is refused.
  // The refusal also undoes the increment.
  Require(call.Me.Social.CardSends++ < kSendsADay, "no more sends today");
  const Json& chosen = List(call.Params, "cards");
  Require(!chosen.empty() && chosen.size() <= kCardsASend, "a send is of 1 to 5 cards", ErrorCode::BadRequest);
  for (const Json& id : chosen) {
    const int card = Number(id);
    Require(!IsGold(call.Tables.Row("card", card)), "gold cards cannot be sent");
    // The copies are compared before one is taken, so 2 pass and leave 1, while 1 is refused. An
    // id listed twice takes two copies and needs 3. A refusal midway restores the cards already
    // taken.
    Require(call.Me.Cards[card]-- > 1, "only spare copies can be sent", ErrorCode::CannotPay);
  }
  call.HaveCardsChanged = true;
  return SendCount(call);
}

Json Gifts(Call& call) {
  Json list = Json::array();
  for (const CardGift& gift : call.Me.Social.CardGifts) {
    const Json sender = rivals::Profile(call, gift.Sender);
    // The id goes out as text, the form in which Collect reads it back and compares it.
    list.push_back({{"giftId", std::to_string(gift.Id)},
                    {"name", sender["name"]},
                    {"thumbtyp", sender["thumbtyp"]},
                    {"thumb", sender["thumb"]},
                    {"cid", gift.Card},
                    {"lvlmt", LevelNeeded(call, gift)}});
  }
  return {{"glist", list}};
}

Json Collect(Call& call) {
  const std::string id = Text(call.Params, "giftId");
  Json result = CollectIf(call, [&](const CardGift& gift) { return std::to_string(gift.Id) == id; });
  // An empty reward means an unknown id or a card above the player's level; both are refused
  // alike.
  Require(!result["reward"].empty(), "no such gift can be collected");
  return result;
}

Json CollectAll(Call& call) {
  // With nothing to collect this replies with an empty reward, where Collect would refuse. Gifts
  // above the player's level stay in the list.
  return CollectIf(call, [](const CardGift&) { return true; });
}

}  // namespace sandbox::cards
