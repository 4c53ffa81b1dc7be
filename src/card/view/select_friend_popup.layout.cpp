/*
 * Registers the popup and builds its controls in a dialog, setting the three pointers that OnAwake
 * and the searches dereference. The text field and the search button share one row, and the list
 * has the body's remaining space.
 */
#include "card/view/select_friend_popup.h"
#include "engine/ui/text_field.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<SelectFriendPopup> kTemplate;

void SelectFriendPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 980, .height = 1500});
  Node& field = kit::Picture(body, "Field", "ui/well", AtTop(104, {730, 100}, -70))->GetNode();
  m_InputField = field.Add<TextField>("InputField", Stretched({40, 0, 40, 0}), kit::Flat.Left());
  m_Search = kit::IconButton(body, "Search", "ui/tile_blue", AtTop(104, {124, 120}, 376));
  kit::Picture(m_Search->GetNode(), "Icon", "album/search", Centered({0, 5}, {80, 80}));
  m_Scroller = kit::List(body, "Scroller", Stretched({20, 12, 20, 176}));
}

}  // namespace orbit
