/*
 * Registers the feed's template and builds a list and a notice, whose parent node is kept so the
 * whole notice can be hidden.
 */
#include "social/view/news_popup.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<NewsPopup> kTemplate;

void NewsPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 980, .height = 1300});
  m_Scroller = kit::List(body, "Scroller", Stretched({24, 16, 24, 24}));
  m_Message = kit::Notice(body, "Message", "icon/news");
  m_Empty = m_Message->GetNode().Parent();
}

}  // namespace orbit
