/*
 * Builds the game screen as two branches: a panel whose column holds the special planet, the
 * machine and the planet from top to bottom, and a group with the counters, events and menu. Only
 * the column belongs to the LayoutTransition, so the group keeps its place while the layers move.
 * OnStart later hands that group to the SceneManager.
 */
#include "app/scenes/game_scene.h"
#include "app/scenes/ui_menu.h"
#include "app/services/app_manager.h"
#include "event/view/event_symbol_progress_view.h"
#include "event/view/ui_event.h"
#include "planet/view/planet_panel.h"
#include "planet/view/special_planet_panel.h"
#include "slot/view/hud_counters.h"
#include "slot/view/main_panel.h"
#include "slot/view/ui_main_left.h"
#include "slot/view/ui_main_right.h"
#include "ui/kit/kit.h"
#include "ui/transitions/layout_resize.h"
#include "ui/transitions/layout_transition.h"

namespace orbit {

static const RegisterScene<GameScene> kScene;

void GameScene::Build() {
  kit::Sky(GetNode());

  // The layers hang from the top of the view, with a canvas's height of open sky between them.
  m_Panel = &GetNode().AddChild("Panel");
  m_Layout = m_Panel->Add<LayoutTransition>("Layout", AcrossTop(0, 0).WithPivot(kTop));
  Node& layers = m_Layout->GetNode();
  // Layers start one view height plus one canvas height apart: with 2000 for each, at 0, 4000 and
  // 8000.
  layers.Attach<ColumnLayout>(StackOptions{.Spacing = AppManager::CanvasHeight, .Fits = true});
  std::vector<LayoutElement*> elements;
  const auto addLayer = [&](std::string name) -> Node& {
    Node& layer = layers.AddChild(std::move(name), AcrossTop(0, AppManager::ViewHeight()));
    elements.push_back(layer.Attach<LayoutElement>());
    return layer;
  };

  m_SpecialLand = addLayer("SPECIAL_PLANET").Add<SpecialPlanetPanel>("SpecialLand");

  Node& main = addLayer("MAIN");
  m_Main = main.Add<MainPanel>("Main");
  Node& mainSides = kit::SafeColumn(main, "Sides");
  mainSides.Add<UIEventSymbolProgress>("UIEventSymbolProgress", AtTop(214, {540, 76}));
  mainSides.Add<UIMainLeft>("UIMainLeft");
  mainSides.Add<UIMainRight>("UIMainRight");

  m_Planet = addLayer("PLANET").Add<PlanetPanel>("Planet");

  // Has to follow the last addLayer call, because the collected list is moved away here and a
  // later layer would be left out.
  layers.Attach<LayoutResize>(std::move(elements));

  m_UIGroup = &GetNode().AddChild("UIGroup");
  AddHudCounters(kit::SafeColumn(*m_UIGroup, "Hud"));
  Node& events = kit::SafeColumn(*m_UIGroup, "Events");
  events.Add<UIEvent>("LeftEvents", Stretched(), Alignment::LEFT);
  events.Add<UIEvent>("RightEvents", Stretched(), Alignment::RIGHT);
  m_UIGroup->Add<UIMenu>("UIMenu");
}

}  // namespace orbit
