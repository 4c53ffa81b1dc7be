/*
 * Builds the dialog with two counters, a paragraph and the confirm button.
 */
#include "account/view/account_progress_popup.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<AccountProgressPopup> kTemplate;

void AccountProgressPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 920, .height = 880});
  // Just the counter's inner label is kept, since OnStart writes nothing but the number into it.
  m_Level = kit::Counter(body, "Level", "icon/planet", AtTop(140, {300, 104}, -180))->GetItem<Label>("Label");
  m_Star = kit::Counter(body, "Star", "icon/star", AtTop(140, {300, 104}, 200))->GetItem<Label>("Label");
  m_Message = kit::Text(body, "Message", kit::Paragraph, AcrossTop(380, 260, 50));
  m_Confirm = kit::Button(body, "Confirm", kit::Green, AtBottom(110, {420, 136}));
}

}  // namespace orbit
