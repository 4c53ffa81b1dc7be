/*
 * Builds a minion out of two pictures, a body and a tool, and moves them with four keyframed
 * clips. Every clip that is played once is followed by the looping idle clip. The completion
 * handler counts idle loops and starts the working clip when the count reaches the action value.
 */
#include "planet/view/minion_animation_view.h"

#include "ui/kit/kit.h"

namespace orbit {

void MinionAnimationView::Build() {
  m_Skeleton = GetNode().Attach<Skeleton>();
  // The pivot is at the bottom edge, so squashing and tilting keep the feet in place.
  Node& body = kit::Picture(GetNode(), "Body", m_Portrait, AtBottom(0, GetNode().Size()).WithPivot(kBottom))->GetNode();
  Node& tool = kit::Picture(GetNode(), "Tool", "icon/pickaxe", AtRight(0, {220, 220}, -250).WithPivot(kBottom))->GetNode();
  // The body drops from 420 to the ground in 0.35 seconds. It is stretched just before landing,
  // flattest at 0.45 (0.78 high, 1.16 wide), and back to its own shape at 0.8.
  m_Skeleton->Define("intro", Clip(0.8f)
                                  .Y(body, {{0, 420}, {0.35f, 0, Ease::InQuad}})
                                  .Alpha(body, {{0, 0}, {0.15f, 1}})
                                  .ScaleY(body, {{0.33f, 1.1f}, {0.45f, 0.78f}, {0.62f, 1.06f}, {0.8f, 1}})
                                  .ScaleX(body, {{0.33f, 0.94f}, {0.45f, 1.16f}, {0.62f, 0.97f}, {0.8f, 1}}));
  m_Skeleton->Define("idle", Clip(1.2f)
                                 .ScaleY(body, {{0, 1}, {0.6f, 1.05f}, {1.2f, 1}})
                                 .Angle(body, {{0, 0}, {0.3f, 2}, {0.9f, -2}, {1.2f, 0}}));
  // The tool strikes twice, at 0.5 and 1.1 seconds, and the body leans to -12 at the same moments;
  // change both tracks together.
  m_Skeleton->Define("working", Clip(1.6f)
                                    .Y(tool, {{0, 0}, {0.2f, 40}, {1.4f, 40}, {1.6f, 0}})
                                    .Angle(tool, {{0.2f, 20}, {0.5f, -60}, {0.8f, 20}, {1.1f, -60}, {1.4f, 0}})
                                    .Angle(body, {{0.2f, 0}, {0.5f, -12}, {0.8f, 4}, {1.1f, -12}, {1.5f, 0}}));
  m_Skeleton->Define("good", Clip(0.9f)
                                 .Y(body, {{0, 0}, {0.22f, 110}, {0.45f, 0}, {0.67f, 70}, {0.9f, 0}})
                                 .Angle(body, {{0, 0}, {0.22f, 10}, {0.67f, -10}, {0.9f, 0}}));
}

void MinionAnimationView::Start() {
  m_Skeleton->OnComplete().Subscribe(*this, [this](const std::string& animation) {
    // The name is tested first, so the end of another clip does not raise the count. With the
    // default of 10, the tenth idle completion starts the work.
    if (animation != "idle" || ++m_Count < m_ActionValue) return;
    m_Count = 0;
    PlayThenIdle("working");
  });
  PlayIntro();
}

void MinionAnimationView::PlayIntro() {
  m_Count = 0;
  PlayThenIdle("intro");
}

void MinionAnimationView::PlayThenIdle(const std::string& animation) {
  // The clip must be set before idle is queued on the same track, or it would replace the idle it
  // should lead into.
  m_Skeleton->SetAnimation(0, animation, false);
  m_Skeleton->AddAnimation(0, "idle", true);
}

}  // namespace orbit
