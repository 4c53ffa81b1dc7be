/*
 * Builds the round, lit backdrop that a reward view is placed on.
 */
#include "slot/view/reward_row.h"

#include "ui/kit/kit.h"

namespace orbit {

Node& AddRewardStage(Node& parent, const Placement& placement, Color light) {
  Node& stage = kit::Picture(parent, "Stage", "ui/round", placement, kit::Indigo)->GetNode();
  Node& lights = stage.AddChild("Lights");
  // The rays are 1.15 times as wide as the stage, so they are cut off here.
  lights.SetClips(true);
  kit::Rays(lights, Centered({0, 40}, Vec2(stage.Size().x * 1.15f)), light);
  lights.Add<ParticleSystem>("Twinkles", Inset(50), kit::Twinkles());
  return stage;
}

}  // namespace orbit
