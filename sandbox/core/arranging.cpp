/*
 * Reads and steers the sandbox from outside the game's own requests. Each method takes the world's
 * mutex, directly or through Change, so none of them runs in the middle of a request that Handle
 * is serving. What concerns the whole world is written to Arranged or Events, while a change to
 * one player is loaded from the store, applied and saved inside a transaction.
 */
#include "sandbox/core/world.h"
#include "sandbox/rules/account.h"
#include "sandbox/rules/cards.h"
#include "sandbox/rules/daily_bonus.h"
#include "sandbox/rules/planets.h"
#include "sandbox/rules/rivals.h"
#include "sandbox/rules/setup.h"
#include "sandbox/rules/slot.h"
#include "sandbox/rules/social.h"
#include "sandbox/rules/star_race.h"
#include "sandbox/rules/user.h"

namespace sandbox {
namespace {

// Runs one change on a player the way a command runs: load, catch up with the clock, change, save.
// If the change throws, Commit is never reached, and the transaction's destructor rolls back
// whatever was written to the store. The lock is declared first and so released last, after any
// rollback.
void Change(World& world, int player, const std::function<void(Call&)>& change) {
  const std::lock_guard lock(world.Mutex);
  Store::Transaction transaction(world.Players);
  Call call(world, world.Players.Load(player));
  user::CatchUp(call);
  change(call);
  world.Players.Save(call.Me);
  transaction.Commit();
}

}  // namespace

int Sandbox::LatestPlayer() const {
  const std::lock_guard lock(m_World->Mutex);
  return m_World->LatestPlayer;
}

Json Sandbox::State(int player) {
  const std::lock_guard lock(m_World->Mutex);
  Call call(*m_World, m_World->Players.Load(player));
  // Only this copy is caught up. It isn't saved here, so the reply shows the player as of now
  // without a write of call.Me.
  user::CatchUp(call);
  Json state = account::State(call);
  // Where two of these replies share a key, the later one wins, since update overwrites.
  for (const auto more : {planets::SpecialPlanets, cards::State, cards::Gifts, daily_bonus::State, social::Friends}) {
    state.update(more(call));
  }
  state["news"] = call.Me.Social.News;
  state["lang"] = call.Me.Language;
  return state;
}

void Sandbox::ArrangeNewPlayers(Setup setup) {
  const std::lock_guard lock(m_World->Mutex);
  m_World->Arranged.NewPlayers = std::move(setup);
}

void Sandbox::Arrange(int player, const Setup& setup) {
  Change(*m_World, player, [&](Call& call) { Apply(call, setup); });
}

int Sandbox::CreatePlayer(Platform platform, std::string_view credential, const Setup& setup) {
  const std::lock_guard lock(m_World->Mutex);
  Store::Transaction transaction(m_World->Players);
  const int player = account::Create(*m_World, platform, credential, setup);
  transaction.Commit();
  // Set only after the commit, so a failed creation leaves the previous player as the latest.
  return m_World->LatestPlayer = player;
}

void Sandbox::NextSpin(std::string payTableKey) {
  Require(slot::IsPayTableKey(payTableKey), "no such pay-table key");
  const std::lock_guard lock(m_World->Mutex);
  m_World->Arranged.Spins.push_back(std::move(payTableKey));
}

void Sandbox::NextAttack(bool blocked) {
  const std::lock_guard lock(m_World->Mutex);
  m_World->Arranged.BlockedAttacks.push_back(blocked);
}

void Sandbox::NextRaid(std::vector<Hole> holes) {
  Require(holes.size() == 3, "a raid digs three holes");
  const std::lock_guard lock(m_World->Mutex);
  m_World->Arranged.Raids.push_back(std::move(holes));
}

void Sandbox::AttackPlayer(int player) {
  Change(*m_World, player, [](Call& call) { rivals::StrikeNow(call, rivals::Strike::Attack); });
}

void Sandbox::RaidPlayer(int player) {
  Change(*m_World, player, [](Call& call) { rivals::StrikeNow(call, rivals::Strike::Raid); });
}

void Sandbox::SetRivalsActive(bool active) {
  const std::lock_guard lock(m_World->Mutex);
  m_World->Arranged.AreRivalsActive = active;
}

void Sandbox::FinishStarRace(int player) { Change(*m_World, player, star_race::Finish); }

void Sandbox::SetEventEnabled(EventKind kind, bool enabled) {
  const std::lock_guard lock(m_World->Mutex);
  m_World->Events.SetEnabled(kind, enabled);
}

// The window replaces the computed one for all events of the kind, whatever the clock shows, until
// another call sets a new one. It doesn't enable a disabled kind.
void Sandbox::SetEventWindow(EventKind kind, int64_t start, int64_t end) {
  const std::lock_guard lock(m_World->Mutex);
  m_World->Events.SetWindow(kind, start, end);
}

// Any text makes Answer send the message instead of running commands. An empty one ends the
// maintenance.
void Sandbox::SetMaintenance(std::string message) {
  const std::lock_guard lock(m_World->Mutex);
  m_World->Arranged.Maintenance = std::move(message);
}

void Sandbox::SetBlocked(bool blocked) {
  const std::lock_guard lock(m_World->Mutex);
  m_World->Arranged.IsBlocked = blocked;
}

void Sandbox::SetUpdateAvailable(bool available) {
  const std::lock_guard lock(m_World->Mutex);
  m_World->Arranged.IsUpdateAvailable = available;
}

// Calls add up: a second list joins the first, and an id once left out stays out.
void Sandbox::LeaveOutTexts(std::vector<std::string> ids) {
  const std::lock_guard lock(m_World->Mutex);
  m_World->Arranged.LeftOutTexts.insert(ids.begin(), ids.end());
}

void Sandbox::LeaveOutProducts(std::vector<std::string> storeIds) {
  const std::lock_guard lock(m_World->Mutex);
  m_World->Arranged.LeftOutProducts.insert(storeIds.begin(), storeIds.end());
}

}  // namespace sandbox
