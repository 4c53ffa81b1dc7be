/*
 * Builds the popup's widgets once and keeps pointers to them: a label, a row of three reward
 * views, two arrows and a grid of card slots. Nothing about a particular collection is filled in
 * here.
 */
#include "card/view/card_collection_detail_popup.h"
#include "card/view/card_slot_view.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// side is -1 for the left arrow and 1 for the right. It gives the offset, -450 or 450, and also
// the icon's horizontal scale, so one picture is mirrored to serve both.
Button* AddArrow(Node& body, std::string name, float side) {
  Button* button = kit::IconButton(body, std::move(name), "ui/tile_blue", AtTop(184, {104, 116}, side * 450));
  kit::Picture(button->GetNode(), "Icon", "ui/arrow", Centered({0, 4}, {60, 60}))->GetNode().SetScale({side, 1});
  return button;
}

}  // namespace

static const RegisterPopup<CardCollectionDetailPopup> kTemplate;

void CardCollectionRewardView::Build() {
  m_RewardView = GetNode().Add<RewardView>("RewardView");
  m_Check = kit::Picture(GetNode(), "Check", "ui/check", Anchored(kTopRight, {-36, -40}, {76, 76}));
}

void CardCollectionDetailPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 1000, .height = 1690});
  m_Label = kit::Text(body, "Label", kit::Paper, AcrossTop(52, 60, 40));
  m_RewardViews = AddRewardRow<CardCollectionRewardView>(body, "RewardViews", AtTop(188, {760, 200}), 3);
  m_ArrowLeft = AddArrow(body, "ArrowLeft", -1);
  m_ArrowRight = AddArrow(body, "ArrowRight", 1);

  const GridOptions grid{.Cell = kCardSize * 1.04f, .Spacing = {26, 40}, .Vertical = Align::Start};
  Node& cards = body.Add<Grid>("ItemViews", Stretched({0, 30, 0, 330}), grid)->GetNode();
  // The views are pushed in index order, so m_ItemViews[4] is the node named "4".
  for (int index = 0; index < 9; ++index) {
    m_ItemViews.push_back(cards.Add<CardSlotView>(std::to_string(index), Sized(grid.Cell)));
  }
}

}  // namespace orbit
