/*
 * Builds a well with a fill and a label, and SetValue updates both from one pair of numbers.
 */
#include "ui/widgets/gauge_view.h"

#include "ui/kit/kit.h"

namespace orbit {

void GaugeView::Build() {
  GetNode().Attach<Image>("ui/well");
  m_Image = kit::Picture(GetNode(), "Image", m_Fill, Inset(4));
  m_Image->SetFill(Image::Fill::Right);
  m_Image->SetFillAmount(0);
  m_Label = kit::Text(GetNode(), "Label", kit::Body.Sized(std::max(GetNode().Size().y * 0.58f, 26.f)));
}

void GaugeView::SetValue(int64_t current, int64_t maximum) {
  // The cast keeps the fraction, so 3 of 10 gives 0.3 where whole numbers would give 0.
  m_Image->SetFillAmount(maximum > 0 ? static_cast<float>(current) / maximum : 0);
  m_Label->SetText(fmt::format("{0}/{1}", current, maximum));
}

}  // namespace orbit
