/*
 * Builds the dialog for an empty list; OnAwake then adds the rows one by one.
 */
#include "account/view/language_popup.h"
#include "ui/kit/kit.h"
#include "ui/widgets/check_mark_view.h"

namespace orbit {
namespace {

constexpr Vec2 kRow{700, 128};
constexpr float kGap = 18;

}  // namespace

static const RegisterPopup<LanguagePopup> kTemplate;

void LanguagePopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 840, .height = 400});
  m_Layout = &kit::Column(body, "Layout", Stretched({0, 220, 0, 44}), kGap);
  m_Confirm = kit::Button(body, "Confirm", kit::Green, AtBottom(110, {420, 136}));
}

// The frame grows with each row.
CheckMarkView* LanguagePopup::AddRow(const std::string& code) {
  // Each row adds 128 + 18 = 146 to the height, so three rows add 438, and the column stretches
  // within the dialog.
  Node& frame = *GetNode().Find("Frame");
  frame.SetSize(frame.Size() + Vec2{0, kRow.y + kGap});
  return m_Layout->Add<CheckMarkView>(code, Sized(kRow));
}

}  // namespace orbit
