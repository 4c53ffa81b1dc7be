// Shows a planet around the centre of its node, for every screen that has one. Scale the node to resize it: at scale 1
// the globe's radius is 340, and a built planet reaches 520 units to each side, 660 up and 420 down.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace orbit {

class PlanetModel;
class PlanetView;

class PlanetObject : public Component {
 public:
  // Takes the old planet away at once; the new one arrives in a later frame and then follows the model. Without a
  // planet it does nothing. The task need not be awaited, and is cancelled by a later load.
  Task<> Load(std::shared_ptr<PlanetModel> planet, bool isTween);
  // The same without a model: call Set or Preview when it has arrived.
  Task<> InstantiateAsync(int id);
  // Lets go of the planet's pictures, and calls off a load under way.
  void Clear();

  void Set(std::shared_ptr<PlanetModel> planet, bool isTween);
  void Preview(bool isCompleted);
  void HideStones();

  // Null until the planet has arrived.
  PlanetView* View() const { return m_View; }
  // The point in the middle of the part with that number (from 1), to aim at. Null while the part has no view.
  Node* Target(int part) const;

 private:
  PlanetView* m_View = nullptr;
  Scope m_Loading{*this};
  Scope m_Binding{*this};
};

}  // namespace orbit
