// The star race's popups: an invitation while the player has no rank, and the ranking afterwards.
#pragma once

#include "event/model/event_star_race_model.h"
#include "event/view/event_popup.h"
#include "social/view/ranking_cell_view.h"

namespace orbit {

class EventStarRaceBannerPopup : public EventPopup {
 public:
  std::shared_ptr<EventStarRaceModel> Item;

 private:
  void Build() override;
  Task<> Preload() override { return Item->LoadSettings(); }
  void OnStart() override;

  Label* m_Header = nullptr;
};

class EventStarRaceCellView : public RankingCellView {
 public:
  // May be null.
  std::shared_ptr<EventStarRaceRankModel> Item;

  void RefreshCellView() override { ShowRow(Item.get()); }

 private:
  void Build() override;
  void Awake() override;

  Button* m_Reward = nullptr;
};

class EventStarRaceRankPopup : public EventPopup {
 public:
  std::shared_ptr<EventStarRaceModel> Item;

 private:
  void Build() override;
  Task<> Preload() override;
  void OnStart() override;
  void PinPlayer();

  ScrollList* m_Scroller = nullptr;
  EventStarRaceCellView* m_PlayerView = nullptr;
  StarRaceRanking m_RankList;
};

}  // namespace orbit
