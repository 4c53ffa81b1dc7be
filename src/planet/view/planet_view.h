// One planet as it is drawn: its globe, and a view for each part.
#pragma once

#include "engine/scene/node.h"
#include "planet/view/planet_description.h"

namespace orbit {

class PlanetPartView;

class PlanetView : public Component {
 public:
  explicit PlanetView(PlanetDescription description) : m_Description(std::move(description)) {}

  // Both count from 0, and give null for a part that has no view.
  PlanetPartView* Item(int index) const;
  Node* Target(int index) const;

  void Preview(bool isCompleted);
  void HideStones();

 private:
  void Build() override;

  PlanetDescription m_Description;
  std::vector<PlanetPartView*> m_Views;
  std::vector<Node*> m_Targets;
};

}  // namespace orbit
