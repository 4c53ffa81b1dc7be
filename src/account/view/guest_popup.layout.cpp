/*
 * Builds the dialog with a picture, a message and two buttons.
 */
#include "account/view/guest_popup.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<GuestPopup> kTemplate;

void GuestPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 920, .height = 920});
  kit::Picture(body, "Friends", "icon/friends", AtTop(160, {230, 230}));
  m_Message = kit::Text(body, "Message", kit::Paragraph, AcrossTop(420, 250, 50));
  // Centres 400 apart leave a gap of 30 between buttons 370 wide.
  m_Facebook = kit::Button(body, "Facebook", kit::Blue, AtBottom(110, {370, 136}, -200));
  m_Guest = kit::Button(body, "Guest", kit::Green, AtBottom(110, {370, 136}, 200));
}

}  // namespace orbit
