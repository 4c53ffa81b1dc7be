// The stand-in for the game's servers, as an object that answers requests and that tests can arrange.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

struct Options {
  std::filesystem::path DataFolder;     // Empty keeps the players in memory.
  std::filesystem::path ContentFolder;  // Holds gamedata/, profile/ and resource/.
  uint64_t Seed = 1;
  std::function<int64_t()> Clock;                   // Unix seconds. Empty is the system's clock.
  std::string BaseAddress = "http://sandbox.test";  // What every address handed out starts with.
};

struct Reply {
  int Status = 200;
  std::string Body;
  std::string ContentType = "application/json";
};

enum class Platform { Google = 1, Apple = 2, Facebook = 3, Guest = 9 };
enum class Hole { SmallCoins = 1, LargeCoins, Nothing, BronzePack, SapphirePack, RoyalPack };
enum class EventKind {
  ShopBonus = 1,
  ShopGift,
  Package,
  PlanetMaster,
  StarRace,
  Symbol,
  DailyReward,
  RewardCalendar,
  RandomPackage
};

struct Part {
  int Grade = 0;
  bool Broken = false;
};
using Planet = std::map<int, Part>;  // By part number, from 1.

// Changes to a player. What is left out stays as it is.
struct Setup {
  std::optional<int> Level;  // Comes with an unbuilt planet and, from level 5, with special planet 10001.
  std::optional<int64_t> Coins;
  std::optional<int> Spins;
  std::optional<int> Shields;
  Planet Parts;
  std::map<int, Planet> SpecialPlanets;  // Owned from now on, with these parts built.
  std::map<int, int> Cards;              // Copies by card id.
  bool Facebook = false;                 // Linked, with 8 friends unless `Friends` says otherwise.
  std::optional<int> Friends;
  std::optional<int> SpinGifts;  // Waiting to be collected, one per simulated player.
  std::vector<int> CardGifts;    // Card ids. A gift needs the level that unlocks its card.
  std::optional<int> SpinGiftsSent;
  std::optional<int> SpinGiftsCollected;
  std::optional<int> CardSends;
  std::optional<int> AdvertsWatched;
  std::optional<int> SymbolStep;  // From 0.
  std::optional<int> Symbols;     // Within that step.
  std::optional<int> RaceStars;
  std::optional<int> DailyRewardDays;  // These three count the days collected up to yesterday.
  std::optional<int> CalendarDays;
  std::optional<int> CalendarStreak;
  int AcceptedInvites = 0;    // Each is paid at the next sign-in and pushed under "friend".
  bool ComebackGift = false;  // Likewise under "reservation".
  bool RepairKit = false;     // Likewise under "emergency".
};

// Every member may be called from any thread. The arranging calls throw std::runtime_error when asked the impossible.
class Sandbox {
 public:
  explicit Sandbox(Options options);
  ~Sandbox();

  // Answers "GET" or "POST" for the entry endpoint, the game endpoint, the content and the push messages.
  // `path` may carry a query and may be a whole address that starts with the base address.
  Reply Handle(std::string_view method, std::string_view path, std::string_view body = {});
  std::string EntryAddress() const;

  // The player who last signed in or was created, 0 when there is none.
  int LatestPlayer() const;
  // What a sign-in reply would say now: "user", "plntPart", "spPlnt", "card", "cCollection", "symbol" and so on.
  nlohmann::json State(int player);

  void ArrangeNewPlayers(Setup setup);
  // The client learns of the change from its next reply that carries the thing changed.
  void Arrange(int player, const Setup& setup);
  int CreatePlayer(Platform platform, std::string_view credential, const Setup& setup = {});

  // Each of these three adds to a queue that comes before chance.
  // The pay-table keys: sCo1 to sCo3, bCo1 to bCo3, shield, attack, raid, spin, event, none.
  void NextSpin(std::string payTableKey);
  void NextAttack(bool blocked);
  void NextRaid(std::vector<Hole> holes);

  // A simulated player strikes now, leaving news and a push message. A shield blocks the attack.
  void AttackPlayer(int player);
  void RaidPlayer(int player);
  // Off, the simulated players neither strike nor send gifts of their own accord.
  void SetRivalsActive(bool active);
  // The player's next spin pays the star race's reward for the rank held now.
  void FinishStarRace(int player);

  // These two change the event table, so they belong before the client's start.
  void SetEventEnabled(EventKind kind, bool enabled);
  void SetEventWindow(EventKind kind, int64_t start, int64_t end);

  void SetMaintenance(std::string message);  // Empty ends it.
  void SetBlocked(bool blocked);             // Every sign-in is refused as that of a blocked account.
  void SetUpdateAvailable(bool available);
  // The text table that it serves from now on lacks the rows of these ids, as another server's table may.
  // It comes before the client's start, which loads the tables.
  void LeaveOutTexts(std::vector<std::string> ids);
  // The shop table that it serves from now on lacks the rows that sell these store products, as once they are no
  // longer sold; their receipts are still redeemed. It comes before the client's start.
  void LeaveOutProducts(std::vector<std::string> storeIds);

 private:
  std::unique_ptr<struct World> m_World;
};

}  // namespace sandbox
