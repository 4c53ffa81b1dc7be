/*
 * Builds the tile, the row of tiles and the dialog around them. The popup's other methods write
 * through the pointers stored here, so Build has to come first.
 */
#include "account/view/change_profile_popup.h"
#include "ui/kit/kit.h"
#include "ui/widgets/profile_view.h"

namespace orbit {

static const RegisterPopup<ChangeProfilePopup> kTemplate;

void ProfileSelectionView::Build() {
  m_Button = kit::MakeTappable(GetNode());
  m_Selection = kit::Picture(GetNode(), "Selection", "ui/tile_gold", Inset(-8));
  m_ProfileView = GetNode().Add<ProfileView>("ProfileView", Stretched({10, 14, 10, 8}));
  m_Icon = kit::Picture(GetNode(), "Icon", "icon/friends", Anchored(kBottomRight, {-26, 28}, {72, 72}));
}

void ChangeProfileCellView::Build() {
  for (int column = 0; column < kTiles; ++column) {
    // The offset 1.5 centres exactly four columns, at -306, -102, 102 and 306, so it must change
    // along with kTiles. Tiles 180 wide at a step of 204 leave gaps of 24.
    const Placement place = Centered({(column - 1.5f) * 204, 0}, {180, 180});
    m_Objects.push_back(GetNode().Add<ProfileSelectionView>(std::to_string(column), place));
  }
}

void ChangeProfilePopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 940, .height = 1400});
  m_UserName = kit::Text(body, "UserName", kit::PaperHeading, AcrossTop(70, 80, 40));
  m_Scroller = kit::List(body, "Scroller", Stretched({10, 200, 10, 130}));
  m_Confirm = kit::Button(body, "Confirm", kit::Green, AtBottom(104, {420, 136}));
}

}  // namespace orbit
