/*
 * Shows the users in m_Users as a scrolling list and opens a CardSendPopup for the one that is
 * tapped. Preload fills m_Users from a search for the empty text, and Search replaces them only
 * when it finds somebody. The scroller reads m_Users by index through callbacks, so Search calls
 * Refresh once it has stored a new list.
 */
#include "card/view/select_friend_popup.h"

#include "card/view/card_send_popup.h"
#include "engine/ui/text_field.h"
#include "social/model/friend_command.h"
#include "social/view/friend_cell_view.h"
#include "ui/windows/system_popup.h"

namespace orbit {

void SelectFriendPopup::OnAwake() {
  SetTitle(LocaleManager::Get("UI_TITLE_11116"));
  m_InputField->SetPlaceholder(LocaleManager::Get("UI_DESC_12055"));
  OnTap(m_Search, *this, [this] { Search(); });

  m_Scroller->OnCellCreated().Subscribe(*this, [this](CellView& cell) {
    static_cast<FriendCellView&>(cell).OnSelect().Subscribe(*this, [this, &cell] {
      PlayButtonSound();
      // The index is read at the tap, not when the cell is created, so it belongs to the row that
      // the cell shows by then.
      Select(cell.DataIndex());
    });
  });
  m_Scroller->Feed<FriendCellView>(
      *this, [this] { return std::ssize(m_Users); },
      [this](FriendCellView& cell, int index) {
        cell.SetProfile(m_Users[index]->ProfilePath());
        cell.SetUserName(m_Users[index]->UserName());
      });
}

Task<> SelectFriendPopup::Preload() { m_Users = co_await FriendCommand::Search(""); }

void SelectFriendPopup::OnRefresh() { m_Scroller->Reload(); }

Task<> SelectFriendPopup::Search() {
  const std::string text = m_InputField->Text();
  // Until a search has found somebody the optional is empty and equals no text, not even an empty
  // one.
  if (text == m_SearchText) co_return;
  const std::optional<UserList> found = co_await WhileBusy(FriendCommand::Search(text));
  // The list and m_SearchText stay as they were, so the same text can be sent again.
  if (!found) co_return;
  if (found->empty()) {
    SystemPopup::Show({.Title = LocaleManager::Get("UI_TITLE_11120"),
                       .Message = LocaleManager::Get("UI_MSG_14025"),
                       .Confirm = LocaleManager::Get("UI_BT_13007"),
                       .CanClose = false});
    co_return;
  }
  m_Users = *found;
  m_SearchText = text;
  Refresh();
}

Task<> SelectFriendPopup::Select(int index) {
  SetActive(false);
  // The lambda holds its own copy of the list entry; at() throws if the index is out of range.
  const auto address = [user = m_Users.at(index)](CardSendPopup& popup) { popup.Target = user; };
  // This popup stays hidden while the other is open, and comes back only if nothing was sent.
  if ((co_await PopupManager::Open<CardSendPopup>({*this, address}))->IsSend()) co_return Close();
  SetActive(true);
}

}  // namespace orbit
