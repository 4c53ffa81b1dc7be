/*
 * Builds one place of the bonus and defines the three clips that the view plays by name. The event
 * in the touch clip ties the parts together: it sets off the shards here and makes the view
 * uncover the amount.
 */
#include "event/view/daily_bonus_item_view.h"
#include "slot/view/reward_view.h"
#include "ui/kit/kit.h"

namespace orbit {

void DailyBonusItemView::Build() {
  m_Button = GetNode().Attach<Button>();
  m_Skeleton = GetNode().Add<Skeleton>("Skeleton", Sized({250, 275}));
  // The halo and the cube hang below the skeleton's node, so they move and hide with it. The
  // amount is its sibling and stays in place.
  Node& bones = m_Skeleton->GetNode();
  Node& halo = kit::Rays(bones, Sized({720, 720}));
  Node& cube = kit::Picture(bones, "Cube", "daily/cube", Stretched())->GetNode();
  m_RewardView = GetNode().Add<RewardView>("RewardView", Sized({250, 250}), true);

  ParticleSettings shards = kit::Sparks(kit::Ice);
  shards.Sprites = {"daily/cube", "ui/spark"};
  shards.Speed = {700, 1700};
  ParticleSystem* burst = GetNode().Add<ParticleSystem>("Shards", Sized({120, 120}), shards);
  m_Skeleton->OnEvent().Subscribe(*this, [burst] { burst->Play(); });

  // The halo is held at 0 here and in the idle clip, because the touch clip ends with it at full
  // size.
  m_Skeleton->Define("3_intro", Clip(0.5f)
                                    .Scale(halo, 0)
                                    .Scale(cube, {{0, 0}, {0.4f, 1, Ease::OutBack}})
                                    .Angle(cube, {{0, -140}, {0.5f, 0, Ease::OutBack}}));
  // The first and last keys are equal, so the loop closes without a jump: the height goes 0, 18, 0
  // over 1.2 seconds.
  m_Skeleton->Define("3_idle", Clip(1.2f)
                                   .Scale(halo, 0)
                                   .Y(cube, {{0, 0}, {0.6f, 18}, {1.2f, 0}})
                                   .Angle(cube, {{0, 0}, {0.3f, 4}, {0.9f, -4}, {1.2f, 0}}));
  // The cube shakes wider and wider, shrinks to 0.85 at 0.62, then swells to 1.7 while it fades.
  // The event at 0.68 falls within that fade from 0.66 to 0.74, so the amount appears as the cube
  // vanishes.
  m_Skeleton->Define(
      "3_touch",
      Clip(1)
          .Angle(cube, {{0, 0}, {0.1f, 8}, {0.2f, -10}, {0.3f, 13}, {0.4f, -15}, {0.48f, 17}, {0.56f, -17}, {0.62f, 0}})
          .Scale(cube, {{0, 1}, {0.5f, 1.2f}, {0.62f, 0.85f}, {0.72f, 1.7f, Ease::OutCubic}})
          .Alpha(cube, {{0.66f, 1}, {0.74f, 0}})
          .Scale(halo, {{0.6f, 0}, {1, 1, Ease::OutBack}})
          .Event(0.68f, kBurstEvent));
}

}  // namespace orbit
