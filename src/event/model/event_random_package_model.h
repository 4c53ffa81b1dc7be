// The event whose packages the server picks for the player, each with an end of its own.
#pragma once

#include "event/model/event_model.h"
#include "event/model/package_offer.h"
#include "network/shop_entities.h"

namespace orbit {

// One offer. Always held by a shared_ptr.
class EventRandomPackageItemModel : public Owner,
                                    public PackageOffer,
                                    public std::enable_shared_from_this<EventRandomPackageItemModel> {
 public:
  // Throws when the table lacks the package, or the store does not sell it.
  EventRandomPackageItemModel(const std::string& packageId, int64_t endTime);

  // Unix seconds.
  int64_t EndTime() const { return m_EndTime; }
  const Countdown& OnTimer() const { return m_Countdown; }
  // Fires once: when the time is up, or the server withdraws the offer.
  const Signal<std::shared_ptr<EventRandomPackageItemModel>>& OnEnd() const { return m_OnEnd; }
  void Dispose();

  // Null until LoadSettings is done.
  const std::shared_ptr<const EventSettings>& Settings() const { return m_Settings; }
  Task<> LoadSettings();

 private:
  int64_t m_EndTime;
  bool m_IsEnded = false;
  std::shared_ptr<const EventSettings> m_Settings;
  Signal<std::shared_ptr<EventRandomPackageItemModel>> m_OnEnd;
  Countdown m_Countdown{[this] { return m_EndTime; }};
};

// It has no art of its own: each offer has.
class EventRandomPackageModel : public EventModel {
 public:
  using ItemPtr = std::shared_ptr<EventRandomPackageItemModel>;
  using ItemList = std::vector<ItemPtr>;

  explicit EventRandomPackageModel(Row<EventData> data) : EventModel(std::move(data)) {}

  const ItemList& Items() const { return m_Items; }
  // An offer that is already there stays as it is. One that cannot be built is logged and skipped.
  void SetItems(const PackageOffers& map);
  // Each offer that SetItems adds, once Items holds it.
  const Signal<ItemPtr>& OnItemAdded() const { return m_OnItemAdded; }

 private:
  ItemPtr MakeItem(const std::string& packageId, int64_t endTime);

  ItemList m_Items;
  Signal<ItemPtr> m_OnItemAdded;
};

}  // namespace orbit
