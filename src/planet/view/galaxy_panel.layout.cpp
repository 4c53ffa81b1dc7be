/*
 * Builds the galaxy's cells and its page, and fills the pointers that the panel's handlers work
 * with.
 */
#include "planet/view/galaxy_panel.h"
#include "planet/view/planet_kit.h"

namespace orbit {

static const RegisterPanel<GalaxyPanel> kTemplate;

void GalaxyTopCellView::Build() {
  Node& swirl = kit::Picture(GetNode(), "Swirl", "planet/swirl", Centered({0, 40}, {440, 440}))->GetNode();
  tween::Rotate(swirl, -360, 30).SetEase(Ease::Linear).SetLoops(-1);
  kit::Caption(GetNode(), "Label", "UI_DESC_MORE_PLANETS", kit::Heading, Centered({0, -240}, {900, 100}));
}

void GalaxyCellView::Build() {
  if (m_IsSelected) kit::Rays(GetNode(), Sized({900, 900}));
  // The flight path to the planet above.
  for (int i = 0; i < 3; ++i) {
    // The dots sit 330, 368 and 406 above the centre. A cell of 720 ends at 360, so the path
    // crosses into the cell above.
    kit::Picture(GetNode(), "Path", "ui/circle", Centered({0, 330 + 38.f * i}, {16, 16}), kit::Lilac.WithAlpha(0.7f));
  }
  m_PlanetObject = kit::Globe(GetNode(), {0, 0}, 0.52f);
  m_Label = kit::Plate(GetNode(), "Name", m_IsSelected ? kit::Gold : kit::Violet, Centered({0, -232}, {520, 104}));
  // Stays null in the other cells, which is why the panel tests Touch before it subscribes.
  if (m_IsSelected) m_Touch = GetNode().Add<Button>("Touch", Sized({560, 600}));
}

void GalaxyPanel::Build() {
  Node& page = kit::Page(*this);
  // The padding lets the first and the last planet reach the middle.
  m_Scroller = GetNode().Add<ScrollList>("Scroller", Stretched(), ScrollOptions{.Padding = 600});
  // Puts the list second among its siblings, whatever has been added before it.
  m_Scroller->GetNode().SetSiblingIndex(1);
  m_Rocket = &kit::Rocket(page, {390, 0}, 190);
  m_Close = kit::PageClose(page);
}

}  // namespace orbit
