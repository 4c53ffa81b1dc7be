#include "event/view/event_star_race_popups.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<EventStarRaceBannerPopup> kBannerTemplate;
static const RegisterPopup<EventStarRaceRankPopup> kRankTemplate;

void EventStarRaceBannerPopup::Build() {
  Node& body = BuildFrame(900);
  BuildBanner(body);
  m_Header = kit::Text(body, "Header", kit::PaperHeading.Wrapped(), AtTop(kBannerBottom + 104, {800, 170}));
}

void EventStarRaceCellView::Build() {
  BuildRow(100);
  m_Reward = kit::IconButton(GetNode(), "Reward", "icon/gift", AtRight(66, {100, 100}, 4));
}

// The list holds eight whole rows at its start, or seven above the pinned row.
void EventStarRaceRankPopup::Build() {
  Node& body = BuildFrame(1618);
  m_Scroller = kit::List(body, "Scroller", Stretched({20, 116, 20, 30}));
  Node& edges = body.AddChild("Edges", m_Scroller->GetNode().GetPlacement());
  // As wide as the rows of the list, which lie across the whole of it.
  constexpr float kHeight = EventStarRaceCellView::kSize;
  m_PlayerView = edges.Add<EventStarRaceCellView>("PlayerView", AcrossTop(kHeight / 2, kHeight));
  m_PlayerView->GetNode().SetCatchesPointer(true);
}

}  // namespace orbit
