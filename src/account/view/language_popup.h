// The list of languages. A confirmed change starts the game again from the title.
#pragma once

#include "ui/windows/popup.h"

namespace orbit {

class CheckMarkView;

class LanguagePopup : public Popup<LanguagePopup> {
  void Build() override;
  CheckMarkView* AddRow(const std::string& code);
  void OnAwake() override;
  void Select(const std::string& code);
  Task<> Change();

  ExpandButton* m_Confirm = nullptr;
  Node* m_Layout = nullptr;
  std::map<std::string, CheckMarkView*> m_ItemViews;
  std::string m_Key;
};

}  // namespace orbit
