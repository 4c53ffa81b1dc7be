/*
 * Lists the normal planets in a scroller, loads a globe when its cell comes into view and clears
 * it when the cell leaves. OnRefresh fixes m_Level, reloads the cells and jumps to that level's
 * planet. With IsLevelup set, which has to happen before the refresh, Levelup then flies one
 * planet up and closes the panel through the loading curtain.
 */
#include "planet/view/galaxy_panel.h"

#include "data/asset_data_manager.h"
#include "planet/model/planet_manager.h"
#include "planet/view/planet_move_loading.h"
#include "planet/view/planet_object.h"
#include "slot/model/user_manager.h"

namespace orbit {

Task<> GalaxyCellView::SetPlanet(int id, Callback<PlanetObject&> callback) {
  co_await m_PlanetObject->InstantiateAsync(id);
  callback(*m_PlanetObject);
}

void GalaxyCellView::Clear() { m_PlanetObject->Clear(); }

void GalaxyPanel::OnAwake() {
  m_Datas = AssetDataManager::GetDatas<PlanetData>([](const PlanetData& row) { return row.Type == PlanetType::NORMAL; });
  // Sorted before the null goes in, since the projection would dereference it. Planets of order 1
  // to 3 end up as null, 3, 2, 1.
  std::ranges::stable_sort(m_Datas, std::greater(), &PlanetData::OrderIndex);
  m_Datas.insert(m_Datas.begin(), nullptr);

  OnTap(m_Close, *this, [this] { Close(); }, "sfx_popup_off");
  m_Scroller->SetSource(*this, {.Count = [this] { return std::ssize(m_Datas); },
                                .Size = [](int) { return GalaxyCellView::kSize; },
                                .Cell = [this](int index) -> CellView& { return GetCellView(index); }});
  m_Scroller->OnCellCreated().Subscribe(*this, [this](CellView& view) {
    const auto* cell = dynamic_cast<GalaxyCellView*>(&view);
    if (cell && cell->Touch()) OnTap(cell->Touch(), *this, [this] { Close(); });
  });
  m_Scroller->OnCellVisibilityChanged().Subscribe(*this, [this](CellView& view, bool isVisible) {
    auto* cell = dynamic_cast<GalaxyCellView*>(&view);
    // Row 0 is null, but its cell is a GalaxyTopCellView, so the cast fails there and the row is
    // not dereferenced.
    if (cell) isVisible ? ShowPlanet(*cell, *m_Datas[cell->DataIndex()]) : cell->Clear();
  });
  PlanetMoveLoading::Hide();
}

void GalaxyPanel::OnRefresh() {
  // Read before Reload, because the cells compare their planet's id with m_Level.
  m_Level = UserManager::Instance().Level();
  m_Scroller->Reload();
  JumpToLevel(m_Level, 0);
  m_Scroller->SetScrollable(!IsLevelup);
  m_Close->SetActive(!IsLevelup);
  m_Rocket->SetActive(IsLevelup);
  if (IsLevelup) Levelup();
}

CellView& GalaxyPanel::GetCellView(int index) {
  if (!m_Datas[index]) return m_Scroller->GetCell<GalaxyTopCellView>();
  const bool isSelected = m_Datas[index]->Id == m_Level;
  return m_Scroller->GetCell<GalaxyCellView>(isSelected, isSelected);
}

void GalaxyPanel::ShowPlanet(GalaxyCellView& cell, const PlanetData& row) {
  cell.SetText(fmt::format("{0}.{1}", row.Id, row.Name()));
  cell.SetPlanet(row.Id, {*this, [this, id = row.Id](PlanetObject& planet) {
                            const auto& current = PlanetManager::Instance().Planet();
                            // Both tests are needed: after a completion the model is already the
                            // next planet while m_Level still names the finished one, and the
                            // model's parts must not appear on the wrong globe. This runs after
                            // the load, so it uses m_Level as it is then.
                            id == m_Level && id == current->Id() ? planet.Set(current, false) : planet.Preview(id < m_Level);
                            planet.HideStones();
                          }});
}

Task<> GalaxyPanel::JumpToLevel(int level, float seconds) {
  // In the rows null, 3, 2, 1, level 2 is found at index 2. A level without a planet, such as 4,
  // falls back to index 0, the row at the top.
  const auto row = std::ranges::find_if(m_Datas, [level](const auto& data) { return data && data->Id == level; });
  return m_Scroller->JumpTo(row == m_Datas.end() ? 0 : row - m_Datas.begin(),
                            {.ScrollerOffset = 0.5f, .CellOffset = 0.5f, .Seconds = seconds, .Easing = Ease::InOutSine});
}

Task<> GalaxyPanel::Levelup() {
  co_await Delay(1);
  co_await JumpToLevel(m_Level + 1, 1);
  // Raised only after the flight, so that the refresh that follows treats the planet just reached
  // as the current one.
  ++m_Level;
  m_Scroller->RefreshActiveCells();
  co_await Delay(1);
  // The veto lasts until the curtain is up, so that the back key cannot start the next step under it.
  PlanetMoveLoading::Show({*this, [this] {
                             IsLevelup = false;
                             Close();
                           }});
}

}  // namespace orbit
