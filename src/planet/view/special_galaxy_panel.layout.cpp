/*
 * Builds the node trees of the four special galaxy cells and of the panel that lists them. Three
 * of the cells share BuildPlanet and then add their own parts to m_Layout, while the event cell
 * draws a wide framed banner of its own. Members that a kind does not build stay null, so code
 * shared by the kinds has to allow for that.
 */
#include "planet/view/planet_kit.h"
#include "planet/view/special_galaxy_cell_views.h"
#include "planet/view/special_galaxy_panel.h"
#include "ui/widgets/localized_text.h"

namespace orbit {

static const RegisterPanel<SpecialGalaxyPanel> kTemplate;

// Creates m_Layout, so it has to run before BuildStarsAndCard or anything else that adds to the
// layout.
void SpecialGalaxyCellView::BuildPlanet(const ButtonSettings& tone) {
  m_Layout = &GetNode().AddChild("Layout", Sized({520, kSize}));
  m_PlanetObject = kit::Globe(*m_Layout, {0, 70}, 0.48f);
  m_Name = kit::Plate(*m_Layout, "Name", tone, Centered({0, -130}, {460, 100}));
}

void SpecialGalaxyCellView::BuildStarsAndCard() {
  m_Stars = kit::Counter(*m_Layout, "Stars", "icon/star", Centered({0, -40}, {230, 64}));
  m_Card = kit::IconButton(*m_Layout, "Card", "planet/card_due", Centered({196, -26}, {120, 120}));
}

// Leaves m_Layout, m_Stars, m_Card and m_Button null: this kind is bought through m_Purchase and
// has no tappable body.
void SpecialGalaxyEventCellView::Build() {
  Node& frame = kit::Picture(GetNode(), "Frame", "ui/frame", Centered({0, -10}, {1000, 620}))->GetNode();
  Node& window = kit::Picture(frame, "Window", "ui/round", Stretched({30, 50, 30, 40}), kit::Ink)->GetNode();
  // The rays are 900 high in a frame of 620, so without clipping they would spill out. The title
  // hangs on the frame instead of the window, which keeps it from being cut.
  window.SetClips(true);
  kit::Rays(window, Centered({-220, -50}, {900, 900}));
  m_PlanetObject = kit::Globe(window, {-220, -60}, 0.46f);
  m_Title = kit::Plate(frame, "Title", kit::Red, AtTop(14, {620, 116}));
  m_Name = kit::Plate(window, "Name", kit::Violet, Centered({245, 140}, {420, 100}));
  m_Tag = kit::Plate(window, "Tag", kit::Gold, Centered({245, 26}, {340, 96}));
  kit::Pulse(m_Tag->GetNode());
  m_Timer = kit::Text(window, "Timer", kit::Hint, Centered({245, -66}, {420, 56}));
  m_Purchase = kit::Button(window, "Purchase", kit::Green, Centered({245, -174}, {380, 130}));
}

void SpecialGalaxyLockCellView::Build() {
  BuildPlanet(kit::Grey);
  kit::Picture(*m_Layout, "Lock", "icon/lock", Centered({0, 80}, {130, 130}));
  BuildStarsAndCard();
  m_Purchase = kit::Button(*m_Layout, "Purchase", kit::Green, Centered({0, -248}, {340, 120}));
}

void SpecialGalaxyCompleteCellView::Build() {
  BuildPlanet(kit::Gold);
  // The whole layout is the button, so a tap anywhere on the planet or its name counts.
  m_Button = kit::MakeTappable(*m_Layout);
  m_Completion = kit::Amount(*m_Layout, "Completion", "ui/check", kit::Body, Centered({0, -226}, {480, 70}));
}

void SpecialGalaxyProgressCellView::Build() {
  BuildPlanet(kit::Violet);
  m_Button = kit::MakeTappable(*m_Layout);
  BuildStarsAndCard();
}

void SpecialGalaxyPanel::Build() {
  Node& page = kit::Page(*this);
  m_Scroller = page.Add<ScrollList>("Scroller", Stretched({.Top = 110}), ScrollOptions{.Padding = 90});
  kit::PageTitle(page)->GetNode().Attach<LocalizedText>("UI_TITLE_11003");
  m_Close = kit::PageClose(page);
}

}  // namespace orbit
