/*
 * Builds the symbol event's popup on the common frame and collects the sprites that its rule
 * window will need.
 */
#include "event/view/event_symbol_popup.h"
#include "event/view/event_symbol_progress_view.h"
#include "slot/view/machine.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<EventSymbolPopup> kTemplate;

void EventSymbolPopup::Build() {
  // OnStart later adds the event's own symbol to this map, so it must be filled before then.
  m_SymbolSprites = SymbolSprites();
  Node& body = BuildFrame(1240);
  BuildBanner(body);
  m_Guide = kit::IconButton(body, "Guide", "ui/info", AtTop(100, {100, 105}, -352));
  // Centred at 450 + 72 = 522 and 124 high, the header starts at 460, ten below the banner.
  m_Header = kit::Text(body, "Header", kit::PaperHeading.Wrapped(), AtTop(kBannerBottom + 72, {820, 124}));
  m_ProgressView = body.Add<EventSymbolProgressView>("ProgressView", AtBottom(420, {780, 116}));
  m_Button = kit::Button(body, "Button", kit::Green, AtBottom(196, {500, 140}));
}

}  // namespace orbit
