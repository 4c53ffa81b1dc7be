#include "planet/view/planet_upgrade_popup.h"

#include "app/services/input_manager.h"
#include "event/view/ui_event.h"
#include "foundation/scene.h"
#include "planet/model/planet_command.h"
#include "planet/model/planet_model.h"
#include "planet/view/planet_kit.h"
#include "slot/model/user_manager.h"
#include "slot/view/shortage_popups.h"
#include "ui/transitions/layout_transition.h"
#include "ui/windows/panel_manager.h"

namespace orbit {
namespace {

void ShowEventColumns(bool isShown) {
  for (UIEvent* column : Scene::RootCanvas().GetAll<UIEvent>()) {
    for (SideTransition* side : column->GetNode().GetAll<SideTransition>())
      isShown ? side->Show(true) : side->Hide(true);
  }
}

}  // namespace

void PlanetUpgradeView::SetUpgradePrice(int64_t price) {
  m_Icon->SetSprite("planet/upgrade");
  ShowPrice(*m_Button, price);
}

void PlanetUpgradeView::SetRepairPrice(int64_t price) {
  m_Icon->SetSprite("icon/repair");
  ShowPrice(*m_Button, price);
}

void PlanetUpgradePopup::Awake() {
  m_Blocker->OnClick().Subscribe(*this, [this] { Close(); });
  int index = 0;
  for (PlanetUpgradeView* cell : m_Cells) {
    cell->Index = ++index;
    cell->OnClick().Subscribe(*this, [this, cell] { Click(cell->Index); });
  }
  m_Animator->OnEvent(*this, "Release", [this] { Release(); });
  // Left open, its blocker would reach over the next layer.
  LayoutTransition::Current().OnBeginEvent().Subscribe(*this, [this] {
    if (IsActive()) Close();
  });
  // A purchase from the coin offer makes more cells affordable.
  UserManager::Instance().OnCoinChanged().Subscribe(*this, [this] {
    if (IsActive()) Refresh();
  });
  SetActive(false);
}

void PlanetUpgradePopup::Open() {
  if (!IsActive() || m_Animator->CurrentState() == "Closed") m_Animator->Play("Open");
  m_Animator->ResetTrigger("Closed");
  SetActive(true);
  // The back key closes the tray rather than the game. What opens over it goes first: a window, such as the coin
  // offer, and the side menu, whose handler is older than this one, which joins the end of the line at each opening.
  InputManager& input = InputManager::Instance();
  input.RemoveEvent(*this);
  input.AddEvent(*this, [this] {
    if (!IsActive() || PanelManager::Focused()) return true;
    Close();
    return false;
  });
  ShowEventColumns(false);
  Refresh();
}

void PlanetUpgradePopup::Close() {
  ShowEventColumns(true);
  if (IsActive() && m_Animator->CurrentState() != "Closed") m_Animator->SetTrigger("Closed");
}

void PlanetUpgradePopup::Refresh() {
  const int64_t coins = UserManager::Instance().Coin();
  for (PlanetUpgradeView* cell : m_Cells) {
    const auto part = Planet->Item(cell->Index);
    m_Checks[cell->Index - 1]->SetActive(part && part->IsCompleted());
    cell->SetIsCompleted(!part || part->IsCompleted());
    if (!cell->IsActive()) continue;
    part->IsRepaired() ? cell->SetRepairPrice(part->RepairPrice()) : cell->SetUpgradePrice(part->UpgradePrice());
    cell->SetIsDisable(coins < part->Price());
  }
  if (Planet->IsCompleted()) Close();
}

Task<> PlanetUpgradePopup::Click(int index) {
  PlayButtonSound();
  const auto part = Planet->Item(index);
  const int64_t missing = UserManager::Instance().MissingCoins(part->Price());
  if (missing > 0) co_return CoinShortagePopup::Show(missing);

  const bool isRepair = part->IsRepaired();
  const int grade = part->Grade();
  const Task<> command = isRepair ? PlanetCommand::Repair(index) : PlanetCommand::Upgrade(Planet->Id(), index);
  const bool isDone = co_await WhileBusy(command);
  Refresh();
  // A refusal may tell of a grade whose reply was lost.
  if (!isDone && part->Grade() == grade) co_return;
  PlaySound("sfx_planet_upgrade");
  if (!isRepair) part->Notify();
}

}  // namespace orbit
