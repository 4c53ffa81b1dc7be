/*
 * Keeps the event buttons of one alignment in step with the events. Start adds those already
 * running and listens for new ones; Add chooses a Create method by type, and CreateButton makes
 * the button, wires it and loads its art. A tap leads to the matching Open method, which shows a
 * popup or panel and may change the layout afterwards. m_ItemViews lists the buttons by index and
 * has to agree with the children of m_Buttons, which is why Insert and Remove change both
 * together.
 */
#include "event/view/ui_event.h"

#include "event/model/event_command.h"
#include "event/model/event_manager.h"
#include "event/view/event_attendance_panels.h"
#include "event/view/event_button_view.h"
#include "event/view/event_package_popups.h"
#include "event/view/event_planet_master_popup.h"
#include "event/view/event_shop_bonus_popup.h"
#include "event/view/event_star_race_popups.h"
#include "event/view/event_symbol_popup.h"
#include "slot/model/machine_manager.h"
#include "ui/transitions/layout_transition.h"
#include "ui/transitions/side_transition.h"

namespace orbit {
namespace {

template <class Kind>
std::shared_ptr<Kind> As(const std::shared_ptr<IEvent>& event) {
  // The cast is unchecked, so each case in UIEvent::Add must name the class that belongs to its
  // type.
  return std::static_pointer_cast<Kind>(event);
}

std::string NodeName(const IEvent& event) { return std::string(EnumName(event.Type())); }
// One event can have several offers, so the package id names the button instead of the event's
// type.
std::string NodeName(const EventRandomPackageItemModel& offer) { return offer.PackageId(); }

// Art that cannot be loaded is logged, and leaves the button hidden.
template <class Item>
Task<> ShowWhenLoaded(EventButtonView& button, std::shared_ptr<Item> item) {
  co_await item->LoadSettings();
  button.SetIcon(item->Settings()->Icon);
  button.Appear();
}

// Opens T through the manager that fits its base class and hands it the item first; T needs an
// accessible Item that takes it. OpenPlanetMaster and OpenSymbol read the player's choice from the
// Ref it yields.
template <class T, class Item>
Task<Ref<T>> OpenFor(const Owner& opener, std::shared_ptr<Item> item) {
  const Callback<T&> fill{opener, [item](T& window) { window.Item = item; }};
  if constexpr (std::derived_from<T, IPopup>) {
    return PopupManager::Open<T>(fill);
  } else {
    return PanelManager::Open<T>(fill);
  }
}

}  // namespace

void UIEvent::Start() {
  m_Transition->Show(false);
  for (const auto& event : EventManager::Instance().GetItems(m_Alignment)) Add(event);
  EventManager::Instance().OnEventBegin().Subscribe(*this, [this](const std::shared_ptr<IEvent>& event) {
    if (event->Alignment() == m_Alignment) Add(event);
  });
}

// A type without a case here gets no button.
void UIEvent::Add(const std::shared_ptr<IEvent>& event) {
  switch (event->Type()) {
    case EventType::SHOP_BONUS:
    case EventType::SHOP_GIFT: return CreateShopBonus(As<EventShopModel>(event));
    case EventType::PACKAGE: return CreateNormalPackage(As<EventNormalPackageModel>(event));
    case EventType::RANDOM_PACKAGE: return CreateRandomPackage(As<EventRandomPackageModel>(event));
    case EventType::PLANET_MASTER: return CreatePlanetMaster(As<EventPlanetMasterModel>(event));
    case EventType::STAR_RACE: return CreateStarRace(As<EventStarRaceModel>(event));
    case EventType::SYMBOL: return CreateSymbol(As<EventSymbolModel>(event));
    case EventType::DAILY_REWARD: return CreateDailyReward(As<EventDailyRewardModel>(event));
    case EventType::REWARD_CALENDAR: return CreateRewardCalendar(As<EventRewardCalendarModel>(event));
  }
}

// Makes the button for an event or a single offer; `open` is the method that a tap runs. The
// subscriptions are made in the button's name rather than this object's, because their lambdas
// must not outlive the button they refer to.
template <class Item>
EventButtonView& UIEvent::CreateButton(std::shared_ptr<Item> item, int index, Opener<Item> open, Look look) {
  EventButtonView& button = Insert(item, NodeName(*item), index);
  button.SetText(look.Text);
  if (!look.HidesTimer) button.Follow(item->OnTimer());
  item->OnEnd().Subscribe(button, [this, &button] { Remove(button); });
  button.OnClick().Subscribe(button, [this, item, open] {
    // Played before the check, so a tap during a spin is heard even though nothing opens.
    PlayButtonSound();
    // A claim or a purchase in the middle of a spin would put the spin's winnings on the counters twice.
    if (MachineManager::Instance().IsValid()) (this->*open)(item);
  });
  // Not awaited: the caller gets the button at once, still hidden, and it appears when its art is
  // there.
  ShowWhenLoaded(button, item);
  return button;
}

// An event that is found running may be announced afterwards. Its new button then takes the place of the first.
EventButtonView& UIEvent::Insert(std::shared_ptr<const Owner> item, std::string name, int index) {
  // Compared by address, so only the very same object counts as announced before; two offers of
  // one event each keep a button.
  const auto earlier = std::ranges::find(m_ItemViews, item.get(), [](const auto* view) { return &view->Item(); });
  if (earlier != m_ItemViews.end()) Remove(**earlier);

  EventButtonView* button = m_Buttons->Add<EventButtonView>(std::move(name), Sized(EventButtonView::kTallSize), item);
  // Stays hidden until ShowWhenLoaded has its icon.
  button->SetActive(false);
  button->SetIndex(index);
  // Goes behind buttons of equal index: among 10, 20, 20, 30 a new 20 gets place 3. The node takes
  // the same place among its siblings, so screen and list agree.
  const auto place = std::ranges::upper_bound(m_ItemViews, index, {}, &EventButtonView::Index);
  button->GetNode().SetSiblingIndex(place - m_ItemViews.begin());
  m_ItemViews.insert(place, button);
  return *button;
}

void UIEvent::Remove(EventButtonView& button) {
  // Leaves the list before the node is destroyed, since Insert reads the item and index of the
  // buttons listed there.
  std::erase(m_ItemViews, &button);
  button.GetNode().Destroy();
}

void UIEvent::CreateShopBonus(const std::shared_ptr<EventShopModel>& event) {
  CreateButton(event, event->OrderIndex(), &UIEvent::OpenShopBonus, {.Text = event->Name()});
}

void UIEvent::CreateNormalPackage(const std::shared_ptr<EventNormalPackageModel>& event) {
  auto& button = CreateButton(event, event->OrderIndex(), &UIEvent::OpenNormalPackage, {.Text = event->Name()});
  // A package can lose its button in two ways: by its end, as wired in CreateButton, or by being
  // disabled.
  event->OnDisabled().Subscribe(button, [this, &button] { Remove(button); });
}

// The server makes offers whenever it likes: with a planet's completion, or after a purchase.
void UIEvent::CreateRandomPackage(const std::shared_ptr<EventRandomPackageModel>& event) {
  // The index is copied because `add` lives on in the subscription below. All offers of the event
  // share it and therefore stand in the order they came.
  const auto add = [this, index = event->OrderIndex()](const EventRandomPackageModel::ItemPtr& offer) {
    CreateButton(offer, index, &UIEvent::OpenRandomPackage, {.Text = offer->PackageName()});
  };
  for (const auto& offer : event->Items()) add(offer);
  // An event that is announced again still listens only once.
  Scope& later = m_LaterOffers.try_emplace(event->Id(), *this).first->second;
  event->OnItemAdded().Subscribe(later.Renew(), add);
}

void UIEvent::CreatePlanetMaster(const std::shared_ptr<EventPlanetMasterModel>& event) {
  CreateButton(event, event->OrderIndex(), &UIEvent::OpenPlanetMaster);
}

void UIEvent::CreateStarRace(const std::shared_ptr<EventStarRaceModel>& event) {
  CreateButton(event, event->OrderIndex(), &UIEvent::OpenStarRace);
}

void UIEvent::CreateSymbol(const std::shared_ptr<EventSymbolModel>& event) {
  CreateButton(event, event->OrderIndex(), &UIEvent::OpenSymbol);
}

void UIEvent::CreateDailyReward(const std::shared_ptr<EventDailyRewardModel>& event) {
  // Only the countdown is left out; the button still goes when the event ends, as CreateButton
  // subscribes to that in either case.
  CreateButton(event, event->OrderIndex(), &UIEvent::OpenDailyReward, {.HidesTimer = true});
}

void UIEvent::CreateRewardCalendar(const std::shared_ptr<EventRewardCalendarModel>& event) {
  CreateButton(event, event->OrderIndex(), &UIEvent::OpenRewardCalendar, {.HidesTimer = true});
}

Task<> UIEvent::OpenShopBonus(std::shared_ptr<EventShopModel> event) {
  co_await OpenFor<EventShopBonusPopup>(*this, event);
}

Task<> UIEvent::OpenNormalPackage(std::shared_ptr<EventNormalPackageModel> event) {
  co_await OpenFor<EventNormalPackagePopup>(*this, event);
}

Task<> UIEvent::OpenRandomPackage(std::shared_ptr<EventRandomPackageItemModel> offer) {
  co_await OpenFor<EventRandomPackagePopup>(*this, offer);
}

Task<> UIEvent::OpenPlanetMaster(std::shared_ptr<EventPlanetMasterModel> event) {
  // The layout changes only after the popup is done, and only if it reports IsMoved. The planet's
  // type then decides between the two planet layouts.
  if (!(co_await OpenFor<EventPlanetMasterPopup>(*this, event))->IsMoved()) co_return;
  const bool isSpecial = event->PlanetType() != PlanetType::NORMAL;
  LayoutTransition::Current().GoToLayout(isSpecial ? MenuType::SPECIAL_PLANET : MenuType::PLANET, true);
}

Task<> UIEvent::OpenStarRace(std::shared_ptr<EventStarRaceModel> event) {
  // A rank of 0 means that the player has none yet, so the invitation is shown instead of the
  // ranking.
  if (event->Rank() == 0) {
    co_await OpenFor<EventStarRaceBannerPopup>(*this, event);
  } else {
    // The rank popup fetches the ranking in its Preload, and its OnStart hides the indicator
    // again.
    LoadingIndicator::Show();
    co_await OpenFor<EventStarRaceRankPopup>(*this, event);
  }
}

Task<> UIEvent::OpenSymbol(std::shared_ptr<EventSymbolModel> event) {
  // Closing the popup in another way than by its button leaves the player in the present layout.
  if (!(co_await OpenFor<EventSymbolPopup>(*this, event))->IsPlaying()) co_return;
  LayoutTransition::Current().GoToLayout(MenuType::MAIN, true);
}

Task<> UIEvent::OpenDailyReward(std::shared_ptr<EventDailyRewardModel> event) {
  LoadingIndicator::Show();
  // The panel opens only after the request has succeeded; otherwise the tap ends here.
  if (!co_await OrTellPlayer(EventCommand::GetDailyReward())) co_return;
  co_await OpenFor<EventDailyRewardPanel>(*this, event);
}

Task<> UIEvent::OpenRewardCalendar(std::shared_ptr<EventRewardCalendarModel> event) {
  LoadingIndicator::Show();
  // As with the daily reward, the answer has to be there before the calendar is opened.
  if (!co_await OrTellPlayer(EventCommand::GetRewardCalendar())) co_return;
  co_await OpenFor<EventRewardCalendarPanel>(*this, event);
}

}  // namespace orbit
