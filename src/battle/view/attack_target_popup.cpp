/*
 * Fills the list of targets and handles the choice of one. OnAwake ties the scroller to Users and
 * the row buttons to Select, then OnStart shows either the list or a message, so IsRevenged and
 * Users must be set before it runs. A tap sends the pick, and the popup closes only if that
 * succeeds.
 */
#include "battle/view/attack_target_popup.h"

#include "account/model/account_manager.h"
#include "battle/model/attack_command.h"
#include "foundation/collections.h"
#include "foundation/format.h"
#include "ui/widgets/profile_view.h"

namespace orbit {

using enum AttackTargetType;

void AttackTargetCellView::SetUser(const IUser& user) {
  m_ProfileView->SetValue(user.ProfilePath());
  m_UserName->SetPlainText(user.UserName());
  m_Star->SetText(FormatNumber(user.Star()));
}

void AttackTargetCellView::SetType(AttackTargetType type) {
  // Each button is set either way, so a row filled again for another kind does not keep its old
  // button.
  m_Random->SetActive(type == RANDOM);
  m_Random->SetText(LocaleManager::Get("UI_BT_13014"));
  m_Revenge->SetActive(type == REVENGE);
  m_Revenge->SetText(LocaleManager::Get("UI_BT_13012"));
  m_Attack->SetActive(type == FRIEND);
  m_Attack->SetText(LocaleManager::Get("UI_BT_13015"));
}

void AttackTargetPopup::OnAwake() {
  m_Scroller->Feed<AttackTargetCellView>(
      *this, [this] { return std::ssize(Users); },
      [this](AttackTargetCellView& row, int index) { UpdateCellView(row, index); });
  m_Scroller->OnCellCreated().Subscribe(*this, [this](CellView& cell) {
    const auto& row = static_cast<AttackTargetCellView&>(cell);
    // The index is read at the moment of the tap, so it is the one the row holds then, not the one
    // it was created with.
    row.OnRandom().Subscribe(*this, [this, &row] { Select(RANDOM, row.DataIndex()); });
    row.OnRevenge().Subscribe(*this, [this, &row] { Select(REVENGE, row.DataIndex()); });
    row.OnAttack().Subscribe(*this, [this, &row] { Select(FRIEND, row.DataIndex()); });
  });
}

void AttackTargetPopup::OnStart() {
  // Takes down the indicator that OpenTargets put up before opening this popup.
  LoadingIndicator::Hide();
  SetTitle(LocaleManager::Get(IsRevenged ? "UI_TITLE_11107" : "UI_TITLE_11108"));

  const std::string_view message = MessageId();
  m_Message->SetActive(!message.empty());
  m_Scroller->SetActive(message.empty());
  message.empty() ? m_Scroller->Reload() : m_Message->SetText(LocaleManager::Get(message));
}

std::string_view AttackTargetPopup::MessageId() const {
  // The order matters. A revenge list has at least the random target, so it needs no message. An
  // unlinked player gets UI_DESC_12017 even with no friends, and UI_DESC_12018 is left for a
  // linked one.
  if (IsRevenged) return {};
  if (!AccountManager::Instance().IsLinked(PlatformType::FACEBOOK)) return "UI_DESC_12017";
  return Users.empty() ? "UI_DESC_12018" : "";
}

void AttackTargetPopup::UpdateCellView(AttackTargetCellView& row, int index) const {
  const auto user = Find(Users, index);
  if (!user) throw std::runtime_error(fmt::format("Item is null: {}", index));
  row.SetUser(*user);
  // The kind follows from position alone: of three revenge rows, row 0 is RANDOM and rows 1 and 2
  // are REVENGE.
  row.SetType(!IsRevenged ? FRIEND : index == 0 ? RANDOM : REVENGE);
}

Task<> AttackTargetPopup::Select(AttackTargetType type, int index) {
  PlayButtonSound();
  if (co_await WhileBusy(AttackCommand::Pick(type, Users.at(index)->UserId()))) Close();
}

}  // namespace orbit
