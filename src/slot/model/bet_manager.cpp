/*
 * Keeps the player's bet, which steps through the plain bets 1 to 3, then through the super bets
 * that the spin count allows, and back to 1. A bet that is chosen or lowered goes through Store,
 * which writes the cache and the live value together. Each change of the spin count runs
 * FollowPlayer, which loads the cached bet if the account is new and then has CheckSuperBet fit it
 * to the spins.
 */
#include "slot/model/bet_manager.h"

#include <algorithm>

#include "app/services/cache_manager.h"
#include "app/services/game_manager.h"
#include "data/asset_data_manager.h"
#include "slot/model/user_manager.h"

namespace orbit {

namespace {

constexpr int kHighestPlainBet = 3;
constexpr const char* kBetKey = "Bet";

// Lowest first.
auto GetOffers(int spin) {
  // The bound is strict: a row with a MinSpin of 100 is offered from 101 spins on.
  auto rows = AssetDataManager::GetDatas<SuperBetData>([spin](const SuperBetData& row) { return row.MinSpin < spin; });
  std::ranges::sort(rows, {}, &SuperBetData::Multiple);
  return rows;
}

}  // namespace

void BetManager::OnAwake() {
  UserManager& user = UserManager::Instance();
  FollowPlayer(user.Spin());
  user.OnSpinChanged().Subscribe(*this, [this](int spin) { FollowPlayer(spin); });
  user.OnSpinCharged().Subscribe(*this, [this](int spin) { FollowPlayer(spin); });
}

void BetManager::Change() {
  const UserManager& user = UserManager::Instance();
  if (user.Level() < GameManager::GetContent(ContentUnlockType::BET_MULTIPLIER)) return;
  if (Value() < kHighestPlainBet) return Store(Value() + 1);

  const auto offers = GetOffers(user.Spin());
  // Relies on the offers being sorted by Multiple. With offers of 5 and 10, a bet of 3 goes to 5,
  // then 10, and then finds no larger one, so the bet returns to 1.
  const auto next = std::ranges::upper_bound(offers, Value(), {}, &SuperBetData::Multiple);
  m_Data = next != offers.end() ? *next : nullptr;
  Store(m_Data ? m_Data->Multiple : 1);
}

void BetManager::CheckSuperBet(int spin) {
  const auto offers = GetOffers(spin);
  const auto best = offers.empty() ? nullptr : offers.back();
  if (best) m_MaxValue.Set(best->Multiple);
  m_SuperVisibled.Set(best != nullptr);

  m_Data = Value() > kHighestPlainBet ? best : nullptr;
  const int highest = best ? best->Multiple : kHighestPlainBet;
  // This only ever lowers the bet. If the best offer falls to 5, a bet of 10 becomes 5; with no
  // offers left it becomes 3. The maximum keeps the plain bets out of reach of this step.
  if (Value() > std::max(highest, kHighestPlainBet)) Store(highest);
}

// Every sign-in shows the spin count anew, so a switch of account is noticed here.
void BetManager::FollowPlayer(int spin) {
  if (const int userId = UserManager::Instance().UserId(); userId != m_UserId) {
    m_UserId = userId;
    // Raises a cached value below 1 to 1. It is set directly, since it has just come from the
    // cache, and before CheckSuperBet, which may have to lower it.
    m_Multiple.Set(std::max(1, CacheManager::Instance().GetInt(kBetKey, 1)));
  }
  CheckSuperBet(spin);
}

void BetManager::Store(int bet) {
  CacheManager::Instance().SetInt(kBetKey, bet);
  m_Multiple.Set(bet);
}

}  // namespace orbit
