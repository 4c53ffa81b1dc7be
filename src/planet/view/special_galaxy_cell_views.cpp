/*
 * Fills the cells of the special galaxy list. The base writes the name, sets up the optional card
 * and purchase button and starts drawing the planet; each subclass calls it first and then adds
 * its own texts. Taps on the cell or its price leave as signals with the row's index, while a tap
 * on the card opens the reward tip directly.
 */
#include "planet/view/special_galaxy_cell_views.h"

#include "app/services/time_manager.h"
#include "event/model/event.h"
#include "planet/model/special_planet_model.h"
#include "planet/view/planet_object.h"
#include "planet/view/planet_reward_window.h"

namespace orbit {

void SpecialGalaxyCellView::Awake() {
  // The index is read at the tap, not when subscribing, so it is right even after the cell has
  // been given another row.
  if (m_Button) OnTap(m_Button, *this, [this] { m_Clicked.Emit(DataIndex()); });
  if (m_Purchase) OnTap(m_Purchase, *this, [this] { m_PurchaseTapped.Emit(DataIndex()); });
  if (m_Card) OnTap(m_Card, *this, [this] { PlanetRewardWindow::Show(m_Card->GetNode(), *Item); });
}

void SpecialGalaxyCellView::OnDisable() {
  // Ends the countdown that an event cell runs under this scope.
  m_Shown.Renew();
  m_PlanetObject->Clear();
}

void SpecialGalaxyCellView::RefreshCellView() {
  // Sets the rows in a zigzag: 0 and 2 at -250, 1 at 250.
  if (m_Layout) m_Layout->SetX(DataIndex() % 2 == 0 ? -250 : 250);
  m_Name->SetText(Item->Name());
  if (m_Card) m_Card->SetActive(Item->Card() != nullptr);
  if (m_Purchase) {
    m_Purchase->SetActive(Item->Product() != nullptr);
    if (Item->Product()) m_Purchase->SetText(Item->Product()->PriceString());
  }
  DrawPlanet();
}

Task<> SpecialGalaxyCellView::DrawPlanet() {
  // The calls below act on the planet created here, so they have to wait for it.
  co_await m_PlanetObject->InstantiateAsync(Item->Id());
  Item->IsLocked() ? m_PlanetObject->Preview(true) : m_PlanetObject->Set(Item, false);
  m_PlanetObject->HideStones();
}

void SpecialGalaxyEventCellView::RefreshCellView() {
  SpecialGalaxyCellView::RefreshCellView();
  m_Title->SetText(LocaleManager::Get("UI_TITLE_11126"));
  // An item shown in this cell must have a product; Remaining counts on it too.
  m_Tag->SetText(Item->Product()->TagString());
  // Renewing the scope drops the watch of an earlier refresh, so two countdowns never write to one
  // timer.
  Watch(m_Shown.Renew(), [this] { return Remaining(); }, [this](int64_t seconds) {
    // A sale also stops when its planet is bought, but the panel then reloads in its own time.
    if (!Item->IsLocked()) return;
    if (seconds <= 0) return m_End.Emit();
    m_Timer->SetText(LocaleManager::Get("UI_DESC_12001", FormatCountdown(seconds)));
  });
}

int64_t SpecialGalaxyEventCellView::Remaining() const {
  const auto sale = Item->Product()->Event();
  // With no sale the result is 0, which the watch treats as ended while the planet is locked. An
  // end at 1000 and a time of 940 leave 60.
  return sale ? sale->Term().End - TimeManager::CurrentTimestamp() : 0;
}

void SpecialGalaxyLockCellView::RefreshCellView() {
  SpecialGalaxyCellView::RefreshCellView();
  m_Stars->SetText(std::to_string(Item->Maximum()));
}

void SpecialGalaxyCompleteCellView::RefreshCellView() {
  SpecialGalaxyCellView::RefreshCellView();
  m_Completion->SetText(LocaleManager::Get("UI_DESC_12029"));
}

void SpecialGalaxyProgressCellView::RefreshCellView() {
  SpecialGalaxyCellView::RefreshCellView();
  m_Stars->SetText(fmt::format("{0}/{1}", Item->Current(), Item->Maximum()));
}

}  // namespace orbit
