/*
 * Builds the message box's nodes in code and registers the class as a popup template twice, the
 * second time under the name MaintenancePopup, so that both names share this layout.
 */
#include "ui/windows/system_popup.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<SystemPopup> kTemplate;
static const RegisterPopup<SystemPopup> kMaintenanceTemplate("MaintenancePopup");

void SystemPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 920, .height = 700});
  m_Emblem = kit::Picture(body, "Emblem", "icon/planet", AtTop(92, {150, 150}));
  m_Layout = body.Parent()->Add<ColumnLayout>("Layout", Sized({780, 0}),
                                              StackOptions{.Spacing = 56, .Padding = {.Bottom = 96}, .Fits = true});
  m_Message = kit::Text(m_Layout->GetNode(), "Message", kit::Paragraph, Sized({780, 0}));
  // The two buttons take 2 x 370 = 740 of the row's 780, which leaves 40 for the gap.
  Node& buttons = kit::Row(m_Layout->GetNode(), "Buttons", Sized({780, 136}), 30);
  m_Cancel = kit::Button(buttons, "Cancel", kit::Blue, Sized({370, 136}));
  m_Confirm = kit::Button(buttons, "Confirm", kit::Green, Sized({370, 136}));
}

}  // namespace orbit
