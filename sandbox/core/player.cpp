/*
 * Converts a player to the JSON text that the store keeps and back again, through the field lists
 * below.
 */
#include "sandbox/core/player.h"

// With defaults, so that a player saved before a field existed still loads.
#define SAVED NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT

namespace sandbox {

// A field missing from its list is silently not saved. The names double as JSON keys, so renaming
// a field makes older saves fall back to its default. Maps with int keys are written as lists of
// pairs.
SAVED(Dice, State)
SAVED(Part, Grade, Broken)
SAVED(BattleState, AttackBet, RaidBet, Offered, Picked, RaidTarget, RaidCoins, Revenges, BrokenParts)
SAVED(Minion, Level, Experience, FedUntil)
SAVED(MinionState, Owned, Current, Snacks, Potions, FreeMealAt)
SAVED(CardGift, Id, Sender, Card)
SAVED(SocialState, Friends, Invited, AcceptedInvites, SpinsWaiting, CardGifts, LastGiftId, SpinsSentTo, SpinsSent,
      SpinsCollected, CardSends, News)
SAVED(Attendance, LastDay, Days, Streak)
SAVED(EventState, SymbolWindow, SymbolStep, Symbols, SymbolTotal, RaceWindow, RaceStars, UnpaidRank, DailyReward,
      Calendar)
SAVED(DailyBonusState, TakenAt, HasChance, Coins)
SAVED(ShopState, Bought, PackageWindows, Offers, Receipts)
SAVED(Player, Id, Language, Picture, UsesFacebookPicture, Platforms, Luck, SignedInAt, SeenAt, StruckAt, Level, Coins,
      Stars, Spins, Shields, RefillStart, SpinsPlayed, Adverts, AdvertsSince, Parts, SpecialPlanets,
      CompletedSpecialPlanets, Cards, CompletedCollections, IsOwedComebackGift, IsOwedRepairKit, HeldExtra, Battle,
      Minions, Social, Events, DailyBonus, Shop)

std::string Serialized(const Player& player) { return Json(player).dump(); }

// Throws on malformed text or a value of the wrong type, since the defaults only stand in for
// absent keys.
Player ParsePlayer(const std::string& text) { return Json::parse(text); }

}  // namespace sandbox
