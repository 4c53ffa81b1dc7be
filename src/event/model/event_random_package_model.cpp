/*
 * Keeps the list of offers in step with the server's map. SetItems reuses the offers already
 * listed, builds the others, disposes of those that are gone and announces the new ones last. An
 * offer ends through Dispose, and its end signal then takes it out of the list.
 */
#include "event/model/event_random_package_model.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "data/asset_data_manager.h"
#include "foundation/collections.h"

namespace orbit {

namespace {

Row<EventRandomPackageData> GetPackage(const std::string& packageId) {
  auto row = AssetDataManager::GetData<EventRandomPackageData>(packageId);
  if (!row) throw std::runtime_error("EventPackageData not found: " + packageId);
  return row;
}

}  // namespace

EventRandomPackageItemModel::EventRandomPackageItemModel(const std::string& packageId, int64_t endTime)
    : PackageOffer(GetPackage(packageId)), m_EndTime(endTime) {
  m_Countdown.OnCompleted().Subscribe(*this, [this] { Dispose(); });
}

void EventRandomPackageItemModel::Dispose() {
  // The flag is set before the signal goes out, so a second call, even from a listener, does
  // nothing.
  if (!std::exchange(m_IsEnded, true)) m_OnEnd.Emit(shared_from_this());
}

Task<> EventRandomPackageItemModel::LoadSettings() {
  if (!m_Settings) m_Settings = co_await LoadEventSettings(Package().EventId, PackageId());
}

void EventRandomPackageModel::SetItems(const PackageOffers& map) {
  ItemList items, added;
  for (const auto& [packageId, endTime] : map) {
    const auto kept = Find(m_Items, [&](const auto& item) { return item->PackageId() == packageId; });
    Log::Guarded([&] {
      // MakeItem may throw; it runs before either list grows, so a failed package leaves no trace
      // in them.
      items.push_back(kept ? kept : MakeItem(packageId, endTime));
      if (!kept) added.push_back(items.back());
    });
  }

  // The new list goes in before anything is disposed of, as each Dispose erases from m_Items; the
  // loop walks a separate list, which that cannot disturb.
  const ItemList earlier = std::exchange(m_Items, items);
  for (auto item = earlier.rbegin(); item != earlier.rend(); ++item) {
    if (std::ranges::find(items, *item) == items.end()) (*item)->Dispose();
  }
  for (const ItemPtr& item : added) {
    // Looks in m_Items rather than `items`, so an offer that ended during the calls above or an
    // earlier announcement is not announced.
    if (std::ranges::find(m_Items, item) != m_Items.end()) m_OnItemAdded.Emit(item);
  }
}

EventRandomPackageModel::ItemPtr EventRandomPackageModel::MakeItem(const std::string& packageId, int64_t endTime) {
  auto item = std::make_shared<EventRandomPackageItemModel>(packageId, endTime);
  item->OnEnd().Subscribe(*this, [this](const auto& ended) { std::erase(m_Items, ended); });
  return item;
}

}  // namespace orbit
