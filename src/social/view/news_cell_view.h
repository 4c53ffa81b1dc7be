// One item of news: who did what. The feed's rows and the banner both show it.
#pragma once

#include "social/model/news_model.h"
#include "social/view/player_cell_view.h"

namespace orbit {

class NewsCellView : public PlayerCellView {
 public:
  explicit NewsCellView(bool showsTime = true) : m_ShowsTime(showsTime) {}

  void SetItem(std::shared_ptr<const INews> item);

 private:
  void Build() override;
  void Awake() override;
  void UpdateTime();

  bool m_ShowsTime;
  std::shared_ptr<const INews> m_Item;
  Image* m_Icon = nullptr;
  Label* m_Time = nullptr;
};

}  // namespace orbit
