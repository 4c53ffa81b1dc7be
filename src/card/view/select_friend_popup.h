// Lets the player pick, or search for, the friend to send cards to.
#pragma once

#include "slot/model/user_model.h"
#include "ui/windows/popup.h"

namespace orbit {

class ScrollList;
class TextField;

class SelectFriendPopup : public Popup<SelectFriendPopup> {
  void Build() override;
  void OnAwake() override;
  Task<> Preload() override;
  void OnRefresh() override;

  Task<> Search();
  Task<> Select(int index);

  TextField* m_InputField = nullptr;
  Button* m_Search = nullptr;
  ScrollList* m_Scroller = nullptr;
  std::optional<std::string> m_SearchText;  // Of the last search that found somebody.
  UserList m_Users;
};

}  // namespace orbit
