// The buttons of the running events of one side of the game screen. It is as large as the screen.
#pragma once

#include <map>

#include "foundation/ranges.h"
#include "ui/view.h"

namespace orbit {

class EventButtonView;
class EventDailyRewardModel;
class EventNormalPackageModel;
class EventPlanetMasterModel;
class EventRandomPackageItemModel;
class EventRandomPackageModel;
class EventRewardCalendarModel;
class EventShopModel;
class EventStarRaceModel;
class EventSymbolModel;
class IEvent;
class SideTransition;

class UIEvent : public Component {
 public:
  explicit UIEvent(Alignment alignment) : m_Alignment(alignment) {}

  SideTransition& Transition() const { return *m_Transition; }

 private:
  template <class Item>
  using Opener = Task<> (UIEvent::*)(std::shared_ptr<Item>);

  void Build() override;
  void Start() override;
  void Add(const std::shared_ptr<IEvent>& event);

  void CreateShopBonus(const std::shared_ptr<EventShopModel>& event);
  void CreateNormalPackage(const std::shared_ptr<EventNormalPackageModel>& event);
  void CreateRandomPackage(const std::shared_ptr<EventRandomPackageModel>& event);
  void CreatePlanetMaster(const std::shared_ptr<EventPlanetMasterModel>& event);
  void CreateStarRace(const std::shared_ptr<EventStarRaceModel>& event);
  void CreateSymbol(const std::shared_ptr<EventSymbolModel>& event);
  void CreateDailyReward(const std::shared_ptr<EventDailyRewardModel>& event);
  void CreateRewardCalendar(const std::shared_ptr<EventRewardCalendarModel>& event);

  struct Look {
    std::string Text;
    bool HidesTimer;
  };

  // The button is in the column at once, so that it cannot miss the item's end, and shows when its art has loaded.
  template <class Item>
  EventButtonView& CreateButton(std::shared_ptr<Item> item, int index, Opener<Item> open, Look look = {});
  EventButtonView& Insert(std::shared_ptr<const Owner> item, std::string name, int index);
  void Remove(EventButtonView& button);

  Task<> OpenShopBonus(std::shared_ptr<EventShopModel> event);
  Task<> OpenNormalPackage(std::shared_ptr<EventNormalPackageModel> event);
  Task<> OpenRandomPackage(std::shared_ptr<EventRandomPackageItemModel> offer);
  Task<> OpenPlanetMaster(std::shared_ptr<EventPlanetMasterModel> event);
  Task<> OpenStarRace(std::shared_ptr<EventStarRaceModel> event);
  Task<> OpenSymbol(std::shared_ptr<EventSymbolModel> event);
  Task<> OpenDailyReward(std::shared_ptr<EventDailyRewardModel> event);
  Task<> OpenRewardCalendar(std::shared_ptr<EventRewardCalendarModel> event);

  Alignment m_Alignment;
  SideTransition* m_Transition = nullptr;
  Node* m_Buttons = nullptr;
  std::vector<EventButtonView*> m_ItemViews;  // By their index.
  std::map<int, Scope> m_LaterOffers;         // Of each random-package event, by its id.
};

}  // namespace orbit
