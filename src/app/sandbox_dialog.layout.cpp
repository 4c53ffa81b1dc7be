/*
 * Registers the dialog's template and builds its contents over a dimmed screen: a sheet with a
 * title, a message and two buttons.
 */
#include "app/sandbox_dialog.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterTemplate<SandboxDialog> kTemplate;

void SandboxDialog::Build() {
  GetNode().SetSorting(Sorting{SortingLayer::Overlay, 100});
  kit::Blind(GetNode(), 0.6f);
  Node& sheet = kit::Board(GetNode(), "Sheet", Sized({920, 760}));
  kit::Plate(sheet, "Mark", kit::Grey, AtTop(-20, {380, 100}))->SetText("SANDBOX");
  m_Title = kit::Text(sheet, "Title", kit::PaperHeading, AcrossTop(110, 80, 40));
  m_Message = kit::Text(sheet, "Message", kit::Paragraph.Sized(40), AcrossTop(320, 300, 50));
  // Offsets of -200 and 200 put the 370-wide buttons at -385 to -15 and 15 to 385.
  m_Cancel = kit::Button(sheet, "Cancel", kit::Blue, AtBottom(110, {370, 136}, -200));
  m_Confirm = kit::Button(sheet, "Confirm", kit::Green, AtBottom(110, {370, 136}, 200));
  kit::PopIn(*sheet.Parent());
}

}  // namespace orbit
