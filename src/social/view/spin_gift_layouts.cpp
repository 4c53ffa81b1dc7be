/*
 * Both tabs share one list, whose row 0 is the invitation and whose other rows come from m_Items.
 * Refresh asks the subclass for its players, reloads the list, and the list then calls back into
 * ShowPlayer for each row it needs. A tap on a row or on the button for all first checks the
 * limits, then awaits a command, then calls Refresh so that the list shows the new state.
 */
#include "social/view/spin_gift_layouts.h"

#include "account/model/account_manager.h"
#include "card/view/gift_cell_views.h"
#include "slot/model/user_manager.h"
#include "social/model/friend_manager.h"
#include "social/model/gift_command.h"
#include "social/model/gift_manager.h"
#include "social/view/invite_cell_view.h"
#include "ui/windows/speech_bubble.h"

namespace orbit {
namespace {

// Why no spin can be collected now; empty when one can.
std::string ReceiveRefusal() {
  // A full stock of spins is checked before the receive limit, so its message is the one shown
  // when both apply.
  if (UserManager::Instance().Spin() >= UserManager::Instance().MaxSpin()) return LocaleManager::Get("UI_MSG_14033");
  return SpinReceivedManager::Instance().IsLimit() ? LocaleManager::Get("UI_MSG_14034") : "";
}

}  // namespace

void SpinGiftLayout::Awake() {
  const auto cell = [this](int index) -> CellView& {
    // Data rows are shifted by one against m_Items: with three players there are four rows, and
    // row 3 shows m_Items[2].
    return index == 0 ? m_Scroller->GetCell<InviteCellView>() : ShowPlayer(*m_Items[index - 1]);
  };
  m_Scroller->SetSource(*this,
                        {[this] { return std::ssize(m_Items) + 1; }, [](int) { return PlayerCellView::kSize; }, cell});
}

void SpinGiftLayout::Refresh(bool reset) {
  const bool isLinked = AccountManager::Instance().IsLinked(PlatformType::FACEBOOK);
  // The source of the list reads m_Items for its count and its cells, so the new players must be
  // in place before Reload.
  m_Items = Players();
  m_Scroller->SetActive(isLinked);
  m_Scroller->Reload(reset ? 0 : m_Scroller->NormalizedPosition());
  // The parent is switched, not the label alone, because it also holds the picture of the notice.
  // Without a linked account both the list and the notice are hidden.
  m_Empty->GetNode().Parent()->SetActive(isLinked && m_Items.empty());
  m_All->SetInteractable(isLinked && !m_Items.empty());
}

// Undoes the shift of the invitation row, so the row must have a data index of 1 or more. The
// result refers into m_Items, which the next Refresh replaces.
const UserModel& SpinGiftLayout::PlayerOf(const CellView& row) const { return *m_Items.at(row.DataIndex() - 1); }

void SpinGiftLayout::ShowCount(const char* id, int count, int limit) {
  m_Count->SetText(fmt::format("{0}: {1}/{2}", LocaleManager::Get(id), count, limit));
}

void SpinGiftLayout::ToastAll(std::string text) {
  SpeechBubble::Show(std::move(text), m_All->GetNode(), SpeechBubbleType::CENTER);
}

void SpinReceivedLayout::Awake() {
  SpinGiftLayout::Awake();
  // Subscribes once per created cell and passes on the row, not a player. Receive looks the player
  // up when the tap comes, so a cell that has been given other data acts for the player it shows
  // then. The cast passes over the invitation cell.
  m_Scroller->OnCellCreated().Subscribe(*this, [this](CellView& cell) {
    if (auto* row = dynamic_cast<ReceivedItemCellView*>(&cell)) {
      row->OnReceive().Subscribe(*this, [this, row] { Receive(row); });
    }
  });
  m_Empty->SetText(LocaleManager::Get("UI_DESC_NO_SPIN_GIFTS"));
  m_All->SetText(LocaleManager::Get("UI_BT_13037"));
  OnTap(m_All, *this, [this] { ReceiveAll(); });
  Watch(
      *this, [] { return SpinReceivedManager::Instance().ReceivedCount(); },
      [this](int count) { ShowCount("UI_DESC_12045", count, SpinReceivedManager::LimitCount); });
}

UserList SpinReceivedLayout::Players() const {
  UserList senders;
  for (int i = 0; i < SpinReceivedManager::Instance().Count(); ++i) {
    senders.push_back(SpinReceivedManager::Instance().Find(i));
  }
  return senders;
}

CellView& SpinReceivedLayout::ShowPlayer(const UserModel& player) {
  ReceivedItemCellView& row = m_Scroller->GetCell<ReceivedItemCellView>();
  row.SetProfile(player.ProfilePath());
  row.SetMessage(player.UserName(), "UI_DESC_12043");
  row.SetLevel(0);
  return row;
}

Task<> SpinReceivedLayout::Receive(ReceivedItemCellView* row) {
  PlayButtonSound();
  if (const std::string refusal = ReceiveRefusal(); !refusal.empty()) co_return row->SetToast(refusal);
  // The id is looked up before the command runs, while m_Items still matches the rows on screen.
  co_await WhileBusy(SpinReceivedCommand::Receive(PlayerOf(*row).UserId()));
  Refresh(true);
}

Task<> SpinReceivedLayout::ReceiveAll() {
  if (const std::string refusal = ReceiveRefusal(); !refusal.empty()) co_return ToastAll(refusal);
  co_await WhileBusy(SpinReceivedCommand::ReceiveAll());
  Refresh(true);
}

void SpinSentLayout::Awake() {
  SpinGiftLayout::Awake();
  m_Scroller->OnCellCreated().Subscribe(*this, [this](CellView& cell) {
    if (auto* row = dynamic_cast<SendItemCellView*>(&cell)) row->OnSend().Subscribe(*this, [this, row] { Send(row); });
  });
  m_Empty->SetText(LocaleManager::Get("UI_DESC_NO_SPIN_TAKERS"));
  m_All->SetText(LocaleManager::Get("UI_BT_13052"));
  OnTap(m_All, *this, [this] { SendAll(); });
  Watch(
      *this, [] { return SpinSendManager::Instance().SentCount(); },
      [this](int count) { ShowCount("UI_DESC_12046", count, SpinSendManager::LimitCount); });
}

UserList SpinSentLayout::Players() const {
  UserList waiting;
  for (const auto& each : FriendManager::Instance().Items()) {
    // A friend stays in the list only while SendSpin() is zero.
    if (each->SendSpin() == 0) waiting.push_back(each);
  }
  return waiting;
}

CellView& SpinSentLayout::ShowPlayer(const UserModel& player) {
  SendItemCellView& row = m_Scroller->GetCell<SendItemCellView>();
  row.Hide();
  row.SetProfile(player.ProfilePath());
  row.SetMessage(player.UserName(), "UI_DESC_12044");
  return row;
}

Task<> SpinSentLayout::Send(SendItemCellView* row) {
  PlayButtonSound();
  if (SpinSendManager::Instance().IsLimit()) co_return row->SetToast(LocaleManager::Get("UI_MSG_14035"));
  co_await WhileBusy(SpinSendCommand::Send(PlayerOf(*row).UserId()));
  // Keeps the scroll position, so that the player can go on sending from the same place; SendAll
  // goes back to the top instead.
  Refresh(false);
}

Task<> SpinSentLayout::SendAll() {
  if (SpinSendManager::Instance().IsLimit()) co_return ToastAll(LocaleManager::Get("UI_MSG_14035"));
  co_await WhileBusy(SpinSendCommand::SendAll());
  Refresh(true);
}

}  // namespace orbit
