// What one sandbox consists of, and the view of it that a command works in.
#pragma once

#include <deque>
#include <mutex>
#include <set>

#include "sandbox/core/schedule.h"
#include "sandbox/core/store.h"

namespace sandbox {

// A simulated player.
struct Rival {
  int Id;
  std::string Name;
  int Picture, Level, Stars;
  Planet Parts;
};

// What a test has arranged.
struct Script {
  Setup NewPlayers;
  std::deque<std::string> Spins;
  std::deque<bool> BlockedAttacks;
  std::deque<std::vector<Hole>> Raids;
  bool AreRivalsActive = true;
  std::string Maintenance;
  bool IsBlocked = false;
  bool IsUpdateAvailable = false;
  std::set<std::string, std::less<>> LeftOutTexts;
  std::set<std::string, std::less<>> LeftOutProducts;  // Store ids.
};

struct World {
  explicit World(Options options);

  const Options Settings;
  Content Tables;
  Schedule Events;
  Store Players;
  const std::vector<Rival> Rivals;
  Script Arranged;
  int LatestPlayer = 0;
  std::mutex Mutex;
};

// One command of one player, at one moment.
struct Call {
  Call(World& server, Player player, Json params = {});

  World& Server;
  Content& Tables;
  Player Me;
  const Json Params;
  const int64_t Now;
  Json Extra = Json::object();
  bool HaveCardsChanged = false;

  const LevelRow& Level() const { return Tables.Level(Me.Level); }
  int64_t Today() const { return Now / kDay; }
};

template <class T>
std::optional<T> TakeFirst(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace sandbox
