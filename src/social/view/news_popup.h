// The feed of what other players did to the player, newest first. Opening it marks everything seen.
#pragma once

#include "social/model/news_manager.h"
#include "ui/windows/popup.h"

namespace orbit {

class ScrollList;

class NewsPopup : public Popup<NewsPopup> {
  void Build() override;
  void OnStart() override;
  void OnRefresh() override;

  ScrollList* m_Scroller = nullptr;
  Node* m_Empty = nullptr;
  Label* m_Message = nullptr;
  NewsManager::NewsList m_Items;
};

}  // namespace orbit
