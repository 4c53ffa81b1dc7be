// A headless engine with the game's baked assets, and a finger to touch it with.
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/ui/pointer.h"
#include "support/logged_errors.h"

namespace orbit {

// Tests derive from this to get a fresh engine each. An error that a test expects must be taken
// from m_Errors before it ends, or the destructor fails the test.
class EngineFixture : public testing::Test {
 protected:
  ~EngineFixture() override { EXPECT_THAT(m_Errors.Take(), testing::IsEmpty()); }

  void Frames(int count = 1) {
    while (count-- > 0) m_Engine.Step(1 / 60.0);
  }

  void Tap(Vec2 position) {
    // Press and release get a frame each, so that the pressed state can be seen in between.
    Input::PressPointer(position);
    Frames();
    Input::ReleasePointer(position);
    Frames();
  }

  // Presses and moves, without letting go.
  void Drag(Vec2 from, Vec2 to, int frames) {
    Input::PressPointer(from);
    for (int frame = 1; frame <= frames; ++frame) {
      // From 0 to 5 in two frames the pointer stops at 2.5 and then at 5.
      Input::MovePointer(glm::mix(from, to, static_cast<float>(frame) / frames));
      Frames();
    }
  }

  // Declared ahead of the engine, so it already listens while the engine starts.
  LoggedErrors m_Errors;
  Engine m_Engine{{.Headless = true, .ScreenSize = {540, 960}}};
  Node& m_Root = Stage::Instance().Root();
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
  const Rect bounds = arg.WorldBounds();
  *result_listener << "spans " << bounds.Min.x << ", " << bounds.Min.y << ", " << bounds.Max.x << ", " << bounds.Max.y;
  return glm::distance(bounds.Min, Vec2(left, bottom)) + glm::distance(bounds.Max, Vec2(right, top)) < 0.1f;
}

}  // namespace orbit
