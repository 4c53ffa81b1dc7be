/*
 * Builds an event for each table row whose window has not ended, and holds it until it ends after
 * having begun. Events begin through TryBegin, which is reached from an event's own start signal,
 * a level change or a package update. Replies and pushed rewards are routed by event id to the
 * held model, whether or not it is running. The look-ups filter the same list by level and time at
 * the moment of the call.
 */
#include "event/model/event_manager.h"

#include <algorithm>

#include "app/services/time_manager.h"
#include "data/asset_data_manager.h"
#include "event/model/event_daily_reward_model.h"
#include "event/model/event_normal_package_model.h"
#include "event/model/event_planet_master_model.h"
#include "event/model/event_random_package_model.h"
#include "event/model/event_reward_calendar_model.h"
#include "event/model/event_star_race_model.h"
#include "event/model/event_symbol_model.h"
#include "foundation/collections.h"
#include "network/network_manager.h"
#include "shop/model/product_model.h"
#include "slot/model/reward_manager.h"
#include "slot/model/user_manager.h"

namespace orbit {

namespace {

// Null for a type that this version does not know.
std::shared_ptr<IEvent> MakeEvent(const Row<EventData>& row) {
  // There is no default case: an unlisted type falls through to null, and OnInitialize then passes
  // over the row without logging it.
  switch (row->Type) {
    case EventType::SHOP_BONUS:
    case EventType::SHOP_GIFT: return std::make_shared<EventShopModel>(row);
    case EventType::PACKAGE: return std::make_shared<EventNormalPackageModel>(row);
    case EventType::PLANET_MASTER: return std::make_shared<EventPlanetMasterModel>(row);
    case EventType::STAR_RACE: return std::make_shared<EventStarRaceModel>(row);
    case EventType::SYMBOL: return std::make_shared<EventSymbolModel>(row);
    case EventType::DAILY_REWARD: return std::make_shared<EventDailyRewardModel>(row);
    case EventType::REWARD_CALENDAR: return std::make_shared<EventRewardCalendarModel>(row);
    case EventType::RANDOM_PACKAGE: return std::make_shared<EventRandomPackageModel>(row);
  }
  return nullptr;
}

// Both tests use the current level and time, so an event that has begun can stop counting as
// running when the level leaves its range.
bool IsRunning(const IEvent& item) {
  return item.Range().Contains(UserManager::Instance().Level()) &&
         item.Term().Contains(TimeManager::CurrentTimestamp());
}

}  // namespace

template <class T>
std::shared_ptr<T> EventManager::Held(int id) const {
  // Also null when the id belongs to an event of another kind, so callers need just one test.
  return std::dynamic_pointer_cast<T>(Find(m_Items, [id](const auto& item) { return item->Id() == id; }));
}

void EventManager::OnAwake() {
  NetworkManager& network = NetworkManager::Instance();
  // The handlers search m_Items when a reward arrives, so they need no renewal when the list is
  // rebuilt at sign-in.
  network.AddEvent("symbol", [this](const Json& array) { AddSymbolReward(array); });
  network.AddEvent("starrace", [this](const Json& array) { AddStarRaceReward(array); });
  network.AddEvent("plnmst", [this](const Json& array) { AddPlanetMasterReward(array); });
}

void EventManager::OnInitialize() {
  // Ends the subscriptions of the previous sign-in before its events are let go.
  m_SignIn.Renew();
  m_Items.clear();
  for (const auto& row : AssetDataManager::GetDatas<EventData>()) {
    if (row->EndTime <= TimeManager::CurrentTimestamp()) continue;
    // Caught per row, so that one event with bad data, such as a package without its table row,
    // does not cost the player the others.
    try {
      if (const auto item = MakeEvent(row)) Hold(item);
    } catch (const std::exception& failure) {
      Log::Error(fmt::format("Event {} is skipped: {}", row->Id, failure.what()));
    }
  }
  UserManager::Instance().OnLevelChanged().Subscribe(m_SignIn, [this](int level) { CheckLevel(level); });
}

void EventManager::Hold(const std::shared_ptr<IEvent>& item) {
  m_Items.push_back(item);
  item->OnBegin().Subscribe(m_SignIn, [this](const auto& opened) { TryBegin(opened); });
  item->OnEnd().Subscribe(m_SignIn, [this](const auto& ended) {
    // An event that ends without having begun stays in the list, where a package can still be
    // given a new end and begin.
    if (ended->IsBeginning()) std::erase(m_Items, ended);
  });
}

void EventManager::CheckLevel(int level) {
  // Also those that have yet to start, so that they have their target when they do.
  for (const auto& master : OfKind<EventPlanetMasterModel>(m_Items)) {
    if (master->Range().Contains(level)) master->SetLevel(level);
  }
  // Goes through a copy, because TryBegin runs listeners and m_Items may change meanwhile.
  for (const auto& item : EventList(m_Items)) TryBegin(item);
}

void EventManager::TryBegin(const std::shared_ptr<IEvent>& item) {
  // IsValid is false once the event has begun, so repeated calls announce it just once. Begin
  // comes before the signal for the same reason, and so that listeners already see the event as
  // begun.
  if (!item->IsValid() || !IsRunning(*item)) return;
  item->Begin();
  m_OnEventBegin.Emit(item);
}

EventManager::EventList EventManager::Sorted(EventList items) {
  // Stable, so events with the same OrderIndex keep the table's order.
  std::ranges::stable_sort(items, {}, &IEvent::OrderIndex);
  return items;
}

EventManager::EventList EventManager::Running(EventType type) const {
  EventList items;
  for (const auto& item : m_Items) {
    if (item->Type() == type && IsRunning(*item)) items.push_back(item);
  }
  return items;
}

EventManager::EventList EventManager::Running(Alignment alignment) const {
  EventList items;
  for (const auto& item : m_Items) {
    Log::Guarded([&] {
      // Alignment can throw, so it is asked last: a bad side is logged only for an event that
      // would otherwise be shown.
      if (IsRunning(*item) && item->IsAvailable() && item->Alignment() == alignment) items.push_back(item);
    });
  }
  return items;
}

std::vector<std::string> EventManager::GetProducts() const {
  std::vector<std::string> ids = GetStoreIds(AssetDataManager::GetDatas<EventNormalPackageData>());
  AddRange(ids, GetStoreIds(AssetDataManager::GetDatas<EventRandomPackageData>()));
  return ids;
}

// A section that the reply lacks leaves its event as it was, and so does one that names an event
// not held here.
void EventManager::Set(const Json& reply) {
  if (const auto entity = ToObject<std::optional<EventSymbolEntity>>(reply, "symbol")) {
    if (const auto item = Held<EventSymbolModel>(entity->Id)) item->Set(*entity);
  }
  if (const auto rank = ToObject<std::optional<int>>(reply, "starRank")) {
    // The rank comes without an event id, so it goes to the first star race held, if there is one.
    if (const auto item = Find(OfKind<EventStarRaceModel>(m_Items), 0)) item->Set(*rank);
  }
  if (const auto entity = ToObject<std::optional<EventDailyRewardEntity>>(reply, "drinfo")) {
    if (const auto item = Held<EventDailyRewardModel>(entity->Id)) item->Set(*entity);
  }
  if (const auto entity = ToObject<std::optional<EventRewardCalendarEntity>>(reply, "rcinfo")) {
    if (const auto item = Held<EventRewardCalendarModel>(entity->Id)) item->Set(*entity);
  }
}

void EventManager::SetLimit(const std::string& key, int count) {
  for (const auto& package : OfKind<EventNormalPackageModel>(m_Items)) {
    // The key is the event's id as decimal text; a key that matches no package changes nothing.
    if (std::to_string(package->Id()) == key) package->SetBought(count);
  }
}

// Packages that are not running yet are kept up to date too: a planet's completion brings the offers of the next level
// before that level is shown.
void EventManager::SetNormalPackage(const std::optional<PackageOffers>& map) {
  // No map means no news. An empty map is different: it withdraws every package that depends on a
  // condition.
  if (!map) return;
  for (const auto& package : OfKind<EventNormalPackageModel>(m_Items)) {
    const auto offer = std::ranges::find(*map, package->PackageId(), &PackageOffers::value_type::first);
    // Past this test a conditional package is sure to have an offer, so `offer` can be read below.
    // An unconditional one may have none and passes its own end instead, which leaves its
    // countdown running.
    if (package->IsSoldOut() || (package->IsCondition() && offer == map->end())) {
      package->Disable();
      continue;
    }

    // Taken before Enable sets the flag anew, since afterwards a returning package could not be
    // told from one that was there all along.
    const bool isBack = package->IsBeginning() && !package->IsAvailable();
    package->Enable(package->IsCondition() ? offer->second : package->Term().End);
    if (isBack && IsRunning(*package)) m_OnEventBegin.Emit(package);
    // Does nothing for a package that has already begun, so a returning one is not announced
    // twice.
    TryBegin(package);
  }
}

void EventManager::SetRandomPackage(const std::optional<RandomPackageEntity>& record) {
  if (!record || !record->Package) return;
  if (const auto item = Held<EventRandomPackageModel>(record->Id)) item->SetItems(*record->Package);
}

void EventManager::AddSymbolReward(const Json& array) {
  ForEachPushedReward(array, [this](const RewardEntity& entity, const Json& etc) {
    const auto item = Held<EventSymbolModel>(ToObject<int>(etc, "eventid"));
    if (item) item->AddReward(ToObject<int>(etc, "order"), entity);
  });
}

void EventManager::AddStarRaceReward(const Json& array) {
  ForEachPushedReward(array, [this](const RewardEntity& entity, const Json& etc) {
    const auto item = Held<EventStarRaceModel>(ToObject<int>(etc, "eid"));
    // Leaves just this reward; the others in the array are still handled.
    if (!item) return;
    item->Set(ToObject<int>(etc, "rank"));
    item->AddReward(entity);
  });
}

void EventManager::AddPlanetMasterReward(const Json& array) {
  ForEachPushedReward(array, [this](const RewardEntity& entity, const Json& etc) {
    if (const auto item = Held<EventPlanetMasterModel>(ToObject<int>(etc, "eid"))) item->AddReward(entity);
  });
}

}  // namespace orbit
