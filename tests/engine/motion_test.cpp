/*
 * Steps tweens, sequences, skeletons and animators through simulated frames and checks the node
 * they move, the events they tell and the tasks that wait for them. Pass advances the scheduler,
 * stage and tweens in a fixed order by 10 ms a frame, so the results don't hang on real time.
 * Several tests destroy the node or throw from within a callback, to show that waits still end.
 */
#include <gmock/gmock.h>

#include "engine/core/scheduler.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"
#include "support/logged_errors.h"

namespace orbit {
namespace {

using testing::ElementsAre;

class Motion : public testing::Test {
 protected:
  // Stage, tweens and scheduler are reached through statics and outlive the fixture, so what one
  // test leaves behind would run on in the next.
  ~Motion() override {
    Stage::Instance().Clear();
    tween::KillAll();
    Scheduler::ShutDown();
  }

  static void Pass(double seconds) {
    // Rounds because a product can fall just short: 0.29 * 100 is slightly under 29 and would lose
    // a frame if truncated.
    for (int frame = 0; frame < std::lround(seconds * 100); ++frame) {
      Scheduler::BeginFrame(0.01);
      Scheduler::RunPosted();
      Stage::Instance().RunStarts();
      tween::Advance();
      Stage::Instance().RunUpdates(Phase::Animate);
      Stage::Instance().FreeDestroyed();
    }
  }

  Node& m_Node = Stage::Instance().Root().AddChild("Moved", Sized({10, 10}));
};

// Both parameters are taken by value, so they live in the coroutine as long as it waits. If the
// wait ends without resuming, the flag stays false.
Task<> Await(Tween tween, std::shared_ptr<bool> resumed) {
  co_await tween;
  *resumed = true;
}

TEST_F(Motion, ASequencePlaysItsPartsInTurnFromWhereTheLastLeftOff) {
  std::vector<float> seen;
  Sequence(m_Node)
      .Append(tween::MoveX(m_Node, 100, 1).SetEase(Ease::Linear))
      .Join(tween::Scale(m_Node, 2, 0.5))
      .AppendCallback([&] { seen.push_back(m_Node.Position().x); })
      .AppendInterval(1)
      .Append(tween::MoveX(m_Node, 0, 1).SetEase(Ease::Linear))
      .OnComplete({m_Node, [&] { seen.push_back(m_Node.Position().x); }});
  Pass(0.5);
  EXPECT_NEAR(m_Node.Position().x, 50, 0.01);
  EXPECT_EQ(m_Node.Scale().x, 2);
  // At 2.75 s, 1 s out, 1 s of interval and 0.75 s of the way back have passed: 100 - 75 = 25. The
  // second move must read its start when its turn comes; when it was appended x was still 0.
  Pass(2.25);
  EXPECT_NEAR(m_Node.Position().x, 25, 0.01);
  Pass(0.25);
  EXPECT_THAT(seen, ElementsAre(100, 0));
}

TEST_F(Motion, DestroyingANodeInTheMiddleOfItsTweensEndsThemAndTheirWaits) {
  const auto resumed = std::make_shared<bool>(false);
  tween::To(m_Node, 0, 1, 1, [&](double value) {
    if (value > 0.5) m_Node.Destroy();
  });
  const Task<> wait = Await(tween::Move(m_Node, {5, 5}, 1), resumed);
  Pass(2);
  EXPECT_TRUE(wait.IsEnded());
  EXPECT_FALSE(*resumed);
}

TEST_F(Motion, ATweenThatThrowsIsLoggedOnceAndStillEndsItsWaits) {
  LoggedErrors errors;
  const auto resumed = std::make_shared<bool>();
  const Task<> broken = Await(tween::To(m_Node, 0, 1, 0.1, [](double) { throw std::runtime_error("step"); }), resumed);
  Pass(0.2);
  EXPECT_TRUE(broken.IsEnded());
  EXPECT_FALSE(*resumed);

  // The task is dropped at once, yet the coroutine runs on. Unlike a throwing step, a throwing
  // completion callback still lets the wait resume.
  Await(tween::MoveX(m_Node, 1, 0.1).OnComplete({m_Node, [] { throw std::runtime_error("end"); }}), resumed);
  Pass(0.2);
  EXPECT_TRUE(*resumed);
  EXPECT_THAT(errors.Take(), ElementsAre("step", "end"));
}

TEST_F(Motion, APathPassesThroughItsPointsAndAPunchComesBack) {
  // Both legs are equally long, so a linear pass reaches the middle point after exactly half the
  // time.
  tween::Path(m_Node, {{100, 100}, {200, 0}}, 1).SetEase(Ease::Linear);
  tween::PunchScale(m_Node, 1, 1, 1, 0);
  Pass(0.5);
  EXPECT_NEAR(glm::distance(m_Node.WorldPosition(), Vec2(100, 100)), 0, 0.1);
  EXPECT_NEAR(m_Node.Scale().x, 2, 0.01);
  Pass(0.5);
  EXPECT_NEAR(glm::distance(m_Node.WorldPosition(), Vec2(200, 0)), 0, 0.01);
  EXPECT_EQ(m_Node.Scale().x, 1);
}

TEST_F(Motion, ASkeletonQueuesAnimationsAndTellsTheirEventsOncePerRound) {
  Skeleton& skeleton = *m_Node.Attach<Skeleton>();
  skeleton.Define("intro", Clip(0.5f).Y(m_Node, {{0, 0}, {0.5f, 40}}).Event(0, "begin"));
  skeleton.Define("idle", Clip(1).Event(0.5f, "blink"));
  std::vector<std::string> heard;
  skeleton.OnEvent().Subscribe(m_Node, [&](const std::string& name) { heard.push_back(name); });
  const Task<> intro = skeleton.SetAnimation(0, "intro", false);
  skeleton.AddAnimation(0, "idle", true);
  Pass(0.5);
  EXPECT_TRUE(intro.IsEnded());
  EXPECT_EQ(m_Node.Position().y, 40);
  // Two rounds of the looping idle blink at 0.5 s and 1.5 s. Idle has no key for y, so the 40 left
  // by the intro must go back to 0.
  Pass(2);
  EXPECT_EQ(skeleton.AnimationName(0), "idle");
  EXPECT_EQ(m_Node.Position().y, 0);
  EXPECT_THAT(heard, ElementsAre("begin", "blink", "blink"));
}

TEST_F(Motion, AnAnimatorFollowsItsTriggersAndMayBeDestroyedByItsOwnEvent) {
  Animator& animator = *m_Node.Attach<Animator>();
  animator.AddState("Open", Clip(0.2f), "Idle");
  animator.AddState("Idle", Clip(1), "Idle");
  animator.AddState("Closed", Clip(0.2f).Event(0.2f, "Release"));
  animator.OnEvent(m_Node, "Release", [&] { m_Node.Destroy(); });
  Pass(0.3);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  const Ref<Node> node = m_Node;
  animator.SetTrigger("Closed");
  // The event lies at 0.2 s: 0.19 s stops just short of it, and the next two frames pass it. The
  // callback then destroys the node that holds the running animator.
  Pass(0.19);
  EXPECT_TRUE(node);
  Pass(0.02);
  EXPECT_FALSE(node);
}

}  // namespace
}  // namespace orbit
