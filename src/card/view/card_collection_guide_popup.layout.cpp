/*
 * Builds the guide as a column of four picture rows above one button. The texts are left to
 * OnAwake.
 */
#include "card/view/card_collection_guide_popup.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<CardCollectionGuidePopup> kTemplate;

void CardCollectionGuidePopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 940, .height = 1290});
  Node& rows = kit::Column(body, "Description", AtTop(490, {820, 900}), 16);
  // OnAwake fills the rows' "Label" nodes by index, 0 to 3, so a picture added or moved here needs
  // the same change in its list of ids.
  for (const char* picture : {"pack/gold", "icon/trophy", "icon/friends", "album/back_gold"}) {
    Node& row = kit::Picture(rows, "Row", "ui/row", Sized({820, 210}))->GetNode();
    kit::Picture(row, "Picture", picture, AtLeft(112, {160, 160}, 3));
    kit::Text(row, "Label", kit::Paragraph.Left(), Stretched({220, 20, 30, 14}));
  }
  m_Description = rows.Attach<ComponentGroup>();
  m_Purchase = kit::Button(body, "Purchase", kit::Green, AtBottom(110, {540, 136}));
}

}  // namespace orbit
