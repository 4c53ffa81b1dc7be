/*
 * Keeps a model for each planet that is not of the normal type, updates it from replies and stores
 * the player's choice in the cache. InitItems has to run before Set or Select can find a planet.
 * Set ends in Select(0), so a reply with planets also brings the stored choice into effect.
 */
#include "planet/model/special_planet_manager.h"

#include <algorithm>

#include "app/services/cache_manager.h"
#include "app/services/time_manager.h"
#include "data/asset_data_manager.h"
#include "foundation/json_extensions.h"
#include "network/network_exception.h"
#include "network/network_manager.h"
#include "planet/model/planet_command.h"
#include "slot/model/reward_manager.h"
#include "slot/model/user_manager.h"

namespace orbit {

namespace {

constexpr const char* kSelectionKey = "Special_Planet";
constexpr int kDefaultSelection = 10001;

}  // namespace

void SpecialPlanetManager::OnInitialize() {
  // The exchange returns the old value, so the listener is added on the first run only, while
  // InitItems rebuilds the models on each run.
  if (!std::exchange(m_IsListening, true)) {
    NetworkManager::Instance().AddEvent(
        "spplnt", [this](const Json& array) { m_Reward = RewardManager::Instance().Parse(array, ""); });
  }
  InitItems();
}

void SpecialPlanetManager::InitItems() {
  m_Items.clear();
  m_Planet = nullptr;
  for (const auto& row : AssetDataManager::GetDatas<PlanetData>()) {
    if (row->Type != PlanetType::NORMAL) m_Items.push_back(std::make_shared<SpecialPlanetModel>(row));
  }
}

void SpecialPlanetManager::Select(int id) {
  if (id == 0) id = CacheManager::Instance().GetInt(kSelectionKey, kDefaultSelection);
  if (m_Planet && m_Planet->Id() == id) return;

  // An id without a model gives a null selection, which is stored and announced like any other.
  m_Planet = FindItem(id);
  CacheManager::Instance().SetInt(kSelectionKey, id);
  m_Selected.Emit(m_Planet);
}

std::vector<std::shared_ptr<SpecialPlanetModel>> SpecialPlanetManager::GetItems() const {
  auto items = m_Items;
  std::erase_if(items, [now = TimeManager::CurrentTimestamp()](const auto& item) { return item->ActiveTime() > now; });
  // Pairs compare by their first element, then by the second: (true, 1) comes before (false, 9),
  // and that before (false, 4).
  std::ranges::stable_sort(items, std::greater(),
                           [](const auto& item) { return std::pair(item->IsEvent(), item->OrderIndex()); });
  return items;
}

int SpecialPlanetManager::BadgeCount() const {
  return m_Planet ? m_Planet->GetBadgeCount(UserManager::Instance().Coin()) : 0;
}

// The planet is taken by value, so it outlives the wait even if InitItems drops it meanwhile.
Task<RewardList> SpecialPlanetManager::Complete(std::shared_ptr<SpecialPlanetModel> planet) {
  try {
    const RewardList rewards = co_await PlanetCommand::Complete(planet->Id());
    planet->SetIsRewardDue(false);
    co_return rewards;
  } catch (const NetworkException&) {
    // A refusal to a player who has the card: an earlier attempt went through, and only its reply was lost.
    if (!planet->Card() || planet->CardCopies() > 0) planet->SetIsRewardDue(false);
    throw;
  }
}

void SpecialPlanetManager::Set(const Json& token) {
  const auto entities = ToObject<std::optional<std::vector<SpecialPlanetEntity>>>(token, "spPlnt");
  if (!entities) return;
  for (const SpecialPlanetEntity& entity : *entities) {
    const auto item = FindItem(entity.Id);
    if (!item) continue;
    // A planet without parts counts as completed, so one that arrives already built is not taken
    // for just finished. Only a step from unfinished to finished between two replies makes the
    // reward due here.
    const bool wasUnfinished = !item->IsCompleted();
    item->Set(entity.Parts);
    if (wasUnfinished && item->IsCompleted()) item->SetIsRewardDue(true);
  }
  Select(0);
}

std::shared_ptr<SpecialPlanetModel> SpecialPlanetManager::FindItem(int id) const {
  const auto item = std::ranges::find(m_Items, id, &SpecialPlanetModel::Id);
  return item != m_Items.end() ? *item : nullptr;
}

}  // namespace orbit
