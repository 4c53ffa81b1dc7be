// The attack's rocket. It climbs out of sight, turns over, and comes down on its target.
#pragma once

#include "ui/view.h"

namespace orbit {

class RocketView : public Component {
 public:
  // The turning point, in the world.
  Vec2 Stopover{0};

  // Ends when the rocket is at `position`, in the world, and has shrunk to `scale`.
  Task<> Fire(Vec2 position, float scale);

 private:
  void Build() override;

  Node* m_Particle = nullptr;
  Node* m_Trail = nullptr;
  double m_Duration = 0.75;  // Of each leg.
};

}  // namespace orbit
