/*
 * Builds the large card on a dimmed page, with the close button and the two actions.
 */
#include "card/view/card_detail_panel.h"
#include "card/view/card_view.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPanel<CardDetailPanel> kTemplate;

void CardDetailPanel::Build() {
  Node& page = kit::Page(*this, kit::Backdrop::Dim);
  kit::Rays(page, Centered({0, 130}, {1500, 1500}), kit::Lilac);
  Node& stand = page.AddChild("Stand", Centered({0, 130}, kCardSize));
  m_CardView = stand.Add<CardView>("CardView");
  m_CardView->GetNode().SetScale(2.3f);
  // The animations run on the stand around the card, so the card keeps its own scale of 2.3.
  kit::PopIn(stand);
  kit::Bob(stand);

  // One placement serves both buttons, as OnRefresh shows only one of them.
  const Placement action = Centered({0, -540}, {520, 150});
  m_Send = kit::Button(page, "Send", kit::Green, "icon/gift", action);
  m_Ask = kit::Button(page, "Ask", kit::Blue, "icon/friends", action);
  m_Close = kit::PageClose(page);
}

}  // namespace orbit
