/*
 * Builds the greeting as a dialog with a profile at the top, two texts below it and an OK button
 * at the foot. The texts share the Messages group, and m_Confirm is the button that OnAwake
 * subscribes to.
 */
#include "ui/tutorial/welcome_popup.h"
#include "ui/kit/kit.h"
#include "ui/widgets/profile_view.h"

namespace orbit {

static const RegisterPopup<WelcomePopup> kTemplate;

void WelcomePopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 860, .height = 920});
  m_Profile = body.Add<ProfileView>("Profile", AtTop(170, {220, 220}));
  m_Messages = body.Add<ComponentGroup>("Messages");
  kit::Text(m_Messages->GetNode(), "Greeting", kit::PaperHeading, AcrossTop(350, 80, 40))
      ->SetText("Welcome to Reel Orbit!");
  kit::Text(m_Messages->GetNode(), "Hint", kit::Paragraph, AcrossTop(470, 130, 40))
      ->SetText("Spin for coins, and build your first planet.");
  m_Confirm = kit::Button(body, "Confirm", kit::Green, AtBottom(110, {420, 136}));
  m_Confirm->SetText("OK");
}

}  // namespace orbit
