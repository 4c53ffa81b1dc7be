/*
 * Holds the screen's pixel size, covered insets and scale in one shared state, which Resize
 * replaces as a whole.
 */
#include "engine/render/screen.h"

#include "engine/render/screen_settings.h"
#include "engine/scene/stage.h"

namespace orbit::Screen {
namespace {

struct State {
  glm::ivec2 Pixels{1080, 1920};
  Insets Covered;
  float PixelsPerUnit = 1;
};

State& Get() {
  static State state;
  return state;
}

}  // namespace

Settings& CurrentSettings() {
  static Settings settings;
  return settings;
}

glm::ivec2 Size() { return Get().Pixels; }

Rect SafeArea() {
  const Insets& covered = Get().Covered;
  return {{covered.Left, covered.Bottom}, Vec2(Size()) - Vec2(covered.Right, covered.Top)};
}

float PixelsPerUnit() { return Get().PixelsPerUnit; }

void Resize(glm::ivec2 pixels, const Insets& covered) {
  // A side of zero would make the scale zero, and the root's size is divided by it.
  pixels = glm::max(pixels, 1);
  // The smaller ratio lets the whole canvas fit. A canvas of 1080 by 1920 on 1080 by 2400 pixels
  // gives 1 and 1.25, so the scale is 1 and the root is 2400 units high.
  const Vec2 fit = Vec2(pixels) / CurrentSettings().CanvasSize;
  Get() = {pixels, covered, std::min(fit.x, fit.y)};
  Stage::Instance().Root().SetSize(Vec2(pixels) / PixelsPerUnit());
}

void SetVerticalSync(bool on) { CurrentSettings().VerticalSync = on; }

void SetTargetFrameRate(int framesPerSecond) { CurrentSettings().TargetFrameRate = framesPerSecond; }

}  // namespace orbit::Screen
