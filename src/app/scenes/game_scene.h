// The game screen: three swiped layers under the permanent interface, and the chain of windows that greets the player.
#pragma once

#include "foundation/action_sequence.h"
#include "foundation/scene.h"
#include "ui/menu_type.h"

namespace orbit {

class LayoutTransition;
class MainPanel;
class PlanetPanel;
class SpecialPlanetPanel;

class GameScene : public Scene {
  void Build() override;
  void OnAwake() override;
  void OnStart() override;
  void OnBack() override;

  void SetUpLayers();
  static bool CanMoveTo(MenuType layer);
  void BuildEntrySequence();
  Task<> FinishCompletedPlanet();
  // A step of the same kind, which the entry sequence does not include.
  void ShowGiftPopup();
  // Goes on with the entry sequence.
  Callback<> NextStep();

  Node* m_Panel = nullptr;
  LayoutTransition* m_Layout = nullptr;
  Node* m_UIGroup = nullptr;
  SpecialPlanetPanel* m_SpecialLand = nullptr;
  MainPanel* m_Main = nullptr;
  PlanetPanel* m_Planet = nullptr;
  ActionSequence m_Sequence;
};

}  // namespace orbit
