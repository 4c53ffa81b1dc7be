/*
 * Builds two rows alike, each with a text and a link button, above the confirm button.
 */
#include "account/view/policy_popup.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<PolicyPopup> kTemplate;

void PolicyPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 920, .height = 1020});
  Node& privacy = kit::Picture(body, "PrivacyRow", "ui/row", AcrossTop(190, 290, 36))->GetNode();
  m_Privacy = kit::Text(privacy, "Privacy", kit::Paragraph, AcrossTop(80, 120, 30));
  m_PrivacyLink = kit::Button(privacy, "PrivacyLink", kit::Blue, AtBottom(86, {520, 108}));
  // The rows start 314 apart and are 290 high, which leaves a gap of 24. Moving or resizing one
  // means adjusting the other.
  Node& terms = kit::Picture(body, "TermsRow", "ui/row", AcrossTop(504, 290, 36))->GetNode();
  m_Terms = kit::Text(terms, "Terms", kit::Paragraph, AcrossTop(80, 120, 30));
  m_TermsLink = kit::Button(terms, "TermsLink", kit::Blue, AtBottom(86, {520, 108}));
  m_Confirm = kit::Button(body, "Confirm", kit::Green, AtBottom(116, {480, 144}));
}

}  // namespace orbit
