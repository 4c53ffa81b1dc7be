// The timed events: built from the event table at each sign-in, begun by level and time, and fed by the replies.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "event/model/event.h"
#include "foundation/singleton.h"
#include "network/shop_entities.h"

namespace orbit {

class EventManager : public Singleton<EventManager> {
 public:
  using EventList = std::vector<std::shared_ptr<IEvent>>;

  // Announces each event as it begins, and a package that the server offers again after withdrawing it.
  // It does not replay: who comes later asks GetItems.
  const EventSignal& OnEventBegin() const { return m_OnEventBegin; }

  // The look-ups give running events only: those whose range holds the player's level and whose window holds now.

  // The first in the table's order, or null.
  template <class T = IEvent>
  std::shared_ptr<T> GetItem(EventType type) const {
    const EventList items = Running(type);
    return items.empty() ? nullptr : std::dynamic_pointer_cast<T>(items.front());
  }
  // In the order of their buttons.
  template <class T = IEvent>
  std::vector<std::shared_ptr<T>> GetItems(EventType type) const {
    return OfKind<T>(Sorted(Running(type)));
  }
  // The available events that have a button on that side. One whose side cannot be read is logged and left out.
  template <class T = IEvent>
  std::vector<std::shared_ptr<T>> GetItems(Alignment alignment) const {
    return OfKind<T>(Sorted(Running(alignment)));
  }

  // The store's product ids of all event packages.
  std::vector<std::string> GetProducts() const;

  // Applies a reply's "symbol", "starRank", "drinfo" and "rcinfo".
  void Set(const Json& reply);

  // The shop's state, which ProductManager hands on.
  void SetLimit(const std::string& key, int count);
  void SetNormalPackage(const std::optional<PackageOffers>& map);
  void SetRandomPackage(const std::optional<RandomPackageEntity>& record);

 protected:
  void OnAwake() override;
  void OnInitialize() override;

 private:
  template <class T>
  static std::vector<std::shared_ptr<T>> OfKind(const EventList& items) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& item : items) {
      if (auto kind = std::dynamic_pointer_cast<T>(item)) found.push_back(std::move(kind));
    }
    return found;
  }
  static EventList Sorted(EventList items);
  EventList Running(EventType type) const;
  EventList Running(Alignment alignment) const;
  template <class T>
  std::shared_ptr<T> Held(int id) const;

  void Hold(const std::shared_ptr<IEvent>& item);
  void CheckLevel(int level);
  void TryBegin(const std::shared_ptr<IEvent>& item);

  void AddSymbolReward(const Json& array);
  void AddStarRaceReward(const Json& array);
  void AddPlanetMasterReward(const Json& array);

  EventList m_Items;
  EventSignal m_OnEventBegin;
  Scope m_SignIn{*this};
};

}  // namespace orbit
