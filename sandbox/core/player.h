// Everything that the sandbox remembers about one player. Times are Unix seconds, days are counted from the epoch.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "sandbox/core/dice.h"
#include "sandbox/core/wire.h"
#include "sandbox/sandbox.h"

namespace sandbox {

struct BattleState {
  int AttackBet = 0;  // The bet of the spin that won an attack or a raid not yet made.
  int RaidBet = 0;
  int Offered = 0;
  int Picked = 0;
  int RaidTarget = 0;
  int64_t RaidCoins = 0;
  std::vector<int> Revenges;       // Latest first.
  std::map<int, int> BrokenParts;  // Today's damage: the part last hit, by simulated player.
};

struct Minion {
  int Level = 1;
  int Experience = 0;
  int64_t FedUntil = 0;
};

struct MinionState {
  std::map<int, Minion> Owned;
  int Current = 0;
  int Snacks = 0;
  int Potions = 0;
  int64_t FreeMealAt = 0;
};

struct CardGift {
  int Id = 0;
  int Sender = 0;
  int Card = 0;
};

struct SocialState {
  std::set<int> Friends;
  std::set<std::string> Invited;
  int AcceptedInvites = 0;
  std::set<int> SpinsWaiting;
  std::vector<CardGift> CardGifts;
  int LastGiftId = 0;
  std::set<int> SpinsSentTo;  // This and the three counts start again each day.
  int SpinsSent = 0;
  int SpinsCollected = 0;
  int CardSends = 0;
  Json News = Json::array();
};

struct Attendance {
  int64_t LastDay = 0;
  int Days = 0;
  int Streak = 0;
};

struct EventState {
  int64_t SymbolWindow = 0;  // A window is known by its start.
  int SymbolStep = 0;
  int Symbols = 0;
  int SymbolTotal = 0;
  int64_t RaceWindow = 0;
  int RaceStars = 0;
  int UnpaidRank = 0;
  Attendance DailyReward;
  Attendance Calendar;
};

struct DailyBonusState {
  int64_t TakenAt = 0;
  bool HasChance = false;
  std::vector<int64_t> Coins;
};

struct ShopState {
  std::map<std::string, int> Bought;      // By shop row, or by the id of a package's event.
  std::map<int, int64_t> PackageWindows;  // The window that each event's count belongs to.
  std::map<std::string, int64_t> Offers;  // The end of each offer, by package.
  std::map<std::string, Json> Receipts;   // What each transaction gave.
};

struct Player {
  int Id = 0;
  std::string Language;
  int Picture = 1;
  bool UsesFacebookPicture = false;
  std::set<Platform> Platforms;
  Dice Luck;
  int64_t SignedInAt = 0;
  int64_t SeenAt = 0;
  int64_t StruckAt = 0;

  int Level = 1;
  int64_t Coins = 0;
  int Stars = 0;
  int Spins = 0;
  int Shields = 0;
  int64_t RefillStart = 0;
  int SpinsPlayed = 0;
  int Adverts = 0;
  int64_t AdvertsSince = 0;

  Planet Parts;
  std::map<int, Planet> SpecialPlanets;
  std::set<int> CompletedSpecialPlanets;
  std::map<int, int> Cards;
  std::set<int> CompletedCollections;

  bool IsOwedComebackGift = false;
  bool IsOwedRepairKit = false;
  Json HeldExtra = Json::object();  // Pushed values that wait until the client has handlers for them.

  BattleState Battle;
  MinionState Minions;
  SocialState Social;
  EventState Events;
  DailyBonusState DailyBonus;
  ShopState Shop;
};

std::string Serialized(const Player& player);
Player ParsePlayer(const std::string& text);

}  // namespace sandbox
