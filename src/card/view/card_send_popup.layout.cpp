/*
 * Lays out the send popup from top to bottom: a sideways list with two cards to a column, a row of
 * places for the chosen cards, and the send button.
 */
#include "card/view/card_send_popup.h"
#include "card/model/card_manager.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<CardSendPopup> kTemplate;

void SelectCardCellView::Build() {
  for (const float y : {176.f, -190.f}) {
    // Each slot is 0.9 * 356 = 320.4 high and the centres lie 366 apart, which leaves 45.6 between
    // the two cards.
    m_Objects.push_back(GetNode().Add<CardSlotView>("Item", Centered({0, y}, kCardSize * 0.9f)));
  }
}

void CardSendPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 1000, .height = 1600});
  m_CollectionHeader = kit::Text(body, "CollectionHeader", kit::Paper, AcrossTop(62, 60, 40));
  Node& tray = kit::Picture(body, "Tray", "ui/round", AcrossTop(496, 780, 20), kit::Indigo)->GetNode();
  m_Scroller = kit::List(tray, "Scroller", Inset(8), Axis::Horizontal);
  m_CollectionMessage = kit::Text(tray, "CollectionMessage", kit::Body.Wrapped(), Sized({720, 160}));

  m_SelectionHeader = kit::Text(body, "SelectionHeader", kit::Paper, AcrossTop(936, 60, 40));
  Node& chosen = kit::Row(body, "SelectedViews", AcrossTop(1116, 250), 8);
  for (int index = 0; index < CardManager::LimitCount; ++index) {
    // Five places take 5 * 174.08 + 4 * 8 = 902.4 of the dialog's width of 1000. A sixth would not
    // fit at this scale.
    m_SelectedViews.push_back(chosen.Add<CardSelectedView>(std::to_string(index), Sized(kCardSize * 0.68f)));
  }
  m_Send = kit::Button(body, "Send", kit::Green, AtBottom(110, {480, 136}));
}

}  // namespace orbit
