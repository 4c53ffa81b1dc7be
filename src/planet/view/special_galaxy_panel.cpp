/*
 * Feeds a scroll list with one cell per special planet and acts on what the cells signal. The
 * items are fetched once, in OnAwake, and the list's callbacks and the tap handlers index that
 * same vector. A purchase or the end of a sale leads to a reload, in which each cell's kind is
 * chosen again from its item's present state.
 */
#include "planet/view/special_galaxy_panel.h"

#include "planet/model/special_planet_manager.h"
#include "planet/view/special_galaxy_cell_views.h"
#include "shop/model/product_manager.h"

namespace orbit {
namespace {

// The order of the tests matters where several states hold: a locked planet on sale gets the event
// cell, because IsEvent is asked first.
SpecialGalaxyCellView& TakeCell(ScrollList& list, const SpecialPlanetModel& item) {
  if (item.IsEvent()) return list.GetCell<SpecialGalaxyEventCellView>();
  if (item.IsLocked()) return list.GetCell<SpecialGalaxyLockCellView>();
  if (item.IsCompleted()) return list.GetCell<SpecialGalaxyCompleteCellView>();
  return list.GetCell<SpecialGalaxyProgressCellView>();
}

}  // namespace

void SpecialGalaxyPanel::OnAwake() {
  OnTap(m_Close, *this, [this] { Close(); }, "sfx_popup_off");
  m_Items = SpecialPlanetManager::Instance().GetItems();
  m_Scroller->SetSource(*this, {.Count = [this] { return GetNumberOfCells(); },
                                .Size = [](int) { return SpecialGalaxyCellView::kSize; },
                                .Cell = [this](int index) -> CellView& { return GetCellView(index); }});
  m_Scroller->OnCellCreated().Subscribe(*this, [this](CellView& view) {
    const auto& cell = static_cast<SpecialGalaxyCellView&>(view);
    cell.OnPurchase().Subscribe(*this, [this](int index) { Purchase(index); });
    cell.OnClick().Subscribe(*this, [this](int index) { Select(index); });
    cell.OnEnd().Subscribe(*this, [this] { Refresh(); });
  });
}

void SpecialGalaxyPanel::OnRefresh() { m_Scroller->Reload(); }

CellView& SpecialGalaxyPanel::GetCellView(int index) {
  SpecialGalaxyCellView& cell = TakeCell(*m_Scroller, *m_Items[index]);
  cell.Item = m_Items[index];
  return cell;
}

void SpecialGalaxyPanel::Purchase(int index) {
  const SpecialPlanetModel& item = *m_Items.at(index);
  // Passing the current position keeps the player's place in the list. Only this reload belongs to
  // the panel; the reward is received under Forever(), so closing the panel during the purchase
  // does not lose it.
  const Callback<> reload{*this, [this] { m_Scroller->Reload(m_Scroller->NormalizedPosition()); }};
  ProductManager::Instance().Purchase(item.Product()->ProductId(), item.AttributionKey(),
                                      {Forever(), [reload] { SpecialPlanetManager::Instance().ReceiveReward(reload); }});
}

void SpecialGalaxyPanel::Select(int index) {
  SpecialPlanetManager::Instance().Select(m_Items.at(index)->Id());
  Close();
}

}  // namespace orbit
