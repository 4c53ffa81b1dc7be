/*
 * Registers the overlay's template and builds its blind and spinner, which Play leaves invisible
 * until the first Rotate.
 */
#include "ui/kit/kit.h"
#include "ui/windows/loading_indicator.h"

namespace orbit {

static const RegisterTemplate<LoadingIndicator> kTemplate;

void LoadingIndicator::Build() {
  GetNode().SetSorting(Sorting{SortingLayer::Overlay, 0});
  m_Blind = kit::Blind(GetNode());
  m_Icon = kit::Picture(GetNode(), "Icon", "ui/spinner", Sized({170, 170}));
}

}  // namespace orbit
