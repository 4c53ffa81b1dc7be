/*
 * Builds the laboratory popup from the top down: a status bar with gauge and card button, then one
 * row for each part, with its stars, price buttons and completion mark. The Build methods only
 * place the widgets and keep pointers to them, while prices and grades come later from the popup's
 * OnRefresh.
 */
#include "planet/view/laboratory_popup.h"
#include "planet/view/laboratory_views.h"
#include "planet/view/planet_kit.h"
#include "ui/tutorial/tutorial_pointer.h"
#include "ui/widgets/gauge_view.h"

namespace orbit {

static const RegisterPopup<LaboratoryPopup> kTemplate;

void LaboratoryStarView::Build() {
  m_Sprites = {"planet/star_off", "icon/star"};
  m_Image = kit::Picture(GetNode(), "Image", {}, AtTop(33, {66, 66}));
  m_Label = kit::Text(GetNode(), "Label", kit::Paper.Sized(28), AcrossBottom(16, 36));
}

void LaboratoryItemView::Build() {
  constexpr int kGrades = 5;
  Node& row = GetNode();
  row.Attach<Image>("ui/row");
  Node& tile = kit::Picture(row, "Tile", "ui/tile_blue", AtLeft(108, {180, 180}, 3))->GetNode();
  m_Part = kit::Picture(tile, "Part", {}, Centered({0, 5}, {140, 140}));
  m_Icon = kit::Picture(tile, "Icon", "icon/repair", Anchored(kTopRight, {-32, -26}, {76, 76}));
  m_PartName = kit::Text(row, "PartName", kit::Paper.Left(), AtLeft(388, {344, 60}, 60));
  // Five stars, 70 apart, stand at 248, 318, 388, 458 and 528, which centres them on 388 under the
  // part's name. A part with more grades would need more views here.
  for (int i = 0; i < kGrades; ++i) {
    m_StarViews.push_back(row.Add<LaboratoryStarView>(std::to_string(i), AtLeft(248 + 70.f * i, {68, 100}, -30)));
  }
  m_Label = kit::Text(row, "Label", kit::Footnote.Sized(34), AtRight(170, {290, 50}, 66));
  // Both buttons share one place, because a part is due for either an upgrade or a repair, not for
  // both.
  const Placement action = AtRight(170, {306, 116}, -26);
  m_Upgrade = kit::Button(row, "Upgrade", kit::Green, "icon/coin", action);
  m_Repair = kit::Button(row, "Repair", kit::Red, "icon/coin", action);
  m_Completion = kit::Amount(row, "Completion", "ui/check", kit::Paper.Sized(42), AtRight(170, {300, 70}, -20));
}

void LaboratoryStatusView::Build() {
  m_CardSprites = {"planet/card_due", "planet/card_won"};
  // The gauge spans -370 to 350, so the star is centred on its left end and the button, from 318
  // to 442, covers its right end.
  m_Gauge = GetNode().Add<GaugeView>("Gauge", Centered({-10, 0}, {720, 76}), "ui/gauge_gold");
  kit::Picture(GetNode(), "Star", "icon/star", Centered({-370, 4}, {124, 124}));
  m_Button = kit::IconButton(GetNode(), "Button", "ui/tile_violet", Centered({380, 0}, {124, 124}));
  m_Check = kit::Picture(m_Button->GetNode(), "Check", "ui/check", Centered({0, 4}, {84, 84}));
  m_Card = kit::Picture(m_Button->GetNode(), "Card", {}, Centered({0, 6}, {110, 110}));
}

void LaboratoryPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 1000, .height = 1480});
  m_StatusView = body.Add<LaboratoryStatusView>("StatusView", AtTop(100, {900, 130}));
  for (int i = 0; i < kPartCount; ++i) {
    // The name is the part's number, one more than i. Rows of 216 at steps of 228 leave a gap of
    // 12.
    m_CellViews.push_back(body.Add<LaboratoryItemView>(std::to_string(i + 1), AtTop(294 + 228.f * i, {900, 216})));
  }
  // The button is looked up by the name that LaboratoryItemView::Build gives it, so the two
  // strings must change together. There must also be at least one row for front to be valid.
  m_CellViews.front()->GetNode().Find("Upgrade")->Attach<TutorialPointer>("GUARDIAN_UPGRADE");
}

}  // namespace orbit
