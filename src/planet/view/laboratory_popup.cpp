/*
 * Fills the part rows from the planet's model and sends upgrades and repairs to the server. Show
 * opens the popup under the loading indicator, which OnStart takes away after the pictures have
 * been loaded. A command that succeeds records the part's number and closes the popup, and
 * OnRelease then lets that part announce its new state.
 */
#include "planet/view/laboratory_popup.h"

#include "planet/model/planet_command.h"
#include "planet/model/planet_model.h"
#include "planet/view/laboratory_views.h"
#include "planet/view/planet_kit.h"
#include "planet/view/planet_reward_window.h"
#include "slot/model/user_manager.h"
#include "slot/view/shortage_popups.h"
#include "ui/tutorial/tutorial_manager.h"

namespace orbit {

void LaboratoryPopup::Show(std::shared_ptr<PlanetModel> planet) {
  if (!planet || planet->Parts().empty()) return;
  LoadingIndicator::Show();
  PopupManager::Open<LaboratoryPopup>({Forever(), [planet](LaboratoryPopup& popup) { popup.Planet = planet; }});
}

void LaboratoryPopup::OnAwake() {
  m_StatusView->OnClick().Subscribe(*this, [this](Node& button) {
    PlayButtonSound();
    PlanetRewardWindow::Show(button, *Planet);
  });
  int index = 0;
  for (LaboratoryItemView* row : m_CellViews) {
    // Raised before use, so the rows carry the part numbers 1, 2, 3 and so on. The handlers copy
    // the number, as the variable moves on.
    row->Index = ++index;
    row->SetName(LocaleManager::GetWithPrefix("UI_DESC_1207", index));
    row->OnUpgrade().Subscribe(*this, [this, index] { Upgrade(index); });
    row->OnRepair().Subscribe(*this, [this, index] { Repair(index); });
  }
}

Task<> LaboratoryPopup::Preload() {
  for (LaboratoryItemView* row : m_CellViews) {
    if (const auto part = Planet->Item(row->Index)) co_await row->Load(PartIconKey(part->PlanetId(), part->Index()));
  }
  if (Planet->Card()) co_await AssetAddressManager::LoadAssetAsync<Sprite>("card", std::to_string(Planet->Card()->Id));
}

void LaboratoryPopup::OnStart() {
  LoadingIndicator::Hide();
  SetTitle(Planet->Name());
  m_StatusView->SetIsSpecial(Planet->Type() != PlanetType::NORMAL);
  m_StatusView->SetValue(Planet->Current(), Planet->Maximum());
  m_StatusView->SetIsCompleted(Planet->IsCompleted());
  if (TutorialManager::IsActive()) TutorialManager::Instance().Next();
}

void LaboratoryPopup::OnRefresh() {
  for (LaboratoryItemView* row : m_CellViews) {
    const auto part = Planet->Item(row->Index);
    row->SetActive(part != nullptr);
    if (!part) continue;
    row->Hide();
    // Tested first, since a part at its top grade has no price, even if it is marked as broken.
    if (part->IsCompleted()) {
      row->SetIsCompleted(true);
    } else if (part->IsRepaired()) {
      row->SetRepairPrice(part->RepairPrice());
    } else {
      row->SetUpgradePrice(part->UpgradePrice());
    }
    row->SetStars(part->Stars());
    row->SetValue(part->Grade(), part->Count());
  }
}

// The planet must have a part with this number, as Item is dereferenced unchecked. OnRefresh sees
// to that for taps by deactivating rows without a part.
Task<> LaboratoryPopup::Upgrade(int index) {
  PlayButtonSound();
  if (const int64_t missing = UserManager::Instance().MissingCoins(Planet->Item(index)->UpgradePrice()); missing > 0) {
    // An upgrade that is too dear closes the list before the shortage popup opens, whereas Repair
    // leaves the list open. The shortage is already held in a local, so closing does not affect
    // it.
    Close();
    co_return CoinShortagePopup::Show(missing);
  }
  co_await CloseAfter(PlanetCommand::Upgrade(Planet->Id(), index), index);
}

Task<> LaboratoryPopup::Repair(int index) {
  PlayButtonSound();
  const int64_t missing = UserManager::Instance().MissingCoins(Planet->Item(index)->RepairPrice());
  if (missing > 0) co_return CoinShortagePopup::Show(missing);
  co_await CloseAfter(PlanetCommand::Repair(index), index);
}

Task<> LaboratoryPopup::CloseAfter(Task<> command, int index) {
  // Taken before the wait, to compare with the grade afterwards. If an upgrade is refused but the
  // grade has gone from 2 to 3, it counts as done. If it is still 2, the list is refreshed and
  // stays open.
  const int grade = Planet->Item(index)->Grade();
  // A refusal may tell of a grade or a repair whose reply was lost.
  if (!co_await WhileBusy(command) && Planet->Item(index)->Grade() == grade) co_return Refresh();
  PlaySound("sfx_planet_upgrade");
  // Set before Close, because OnRelease reads it.
  m_SelectedIndex = index;
  Close();
}

void LaboratoryPopup::OnRelease() {
  // -1 means that the popup closed without an upgrade or a repair, so there is nothing to
  // announce.
  if (m_SelectedIndex != -1) Planet->Item(m_SelectedIndex)->Notify();
}

}  // namespace orbit
