/*
 * Shows a count on a badge: Follow passes a watched number to SetValue, which shows or hides the
 * node and sets the label.
 */
#include "ui/widgets/badge_view.h"

#include "engine/core/time.h"
#include "ui/kit/kit.h"

namespace orbit {

void BadgeView::Build() {
  GetNode().Attach<Image>("ui/badge");
  m_Label = kit::Text(GetNode(), "Label", kit::Flat.Sized(32), Inset(6));
  SetActive(false);
}

void BadgeView::SetValue(int value) {
  SetActive(value > 0);
  // A value of 120 reads "99".
  m_Label->SetText(std::to_string(std::min(value, 99)));
}

void BadgeView::Follow(std::function<int()> count) {
  Watch(*this, std::move(count), [this](int value) { SetValue(value); });
}

}  // namespace orbit
