// What the engine tells the screen at start, and reads back of the game's wishes.
#pragma once

#include "engine/core/math.h"

namespace orbit::Screen {

struct Settings {
  Vec2 CanvasSize{1080, 1920};
  bool VerticalSync = true;
  int TargetFrameRate = 0;  // Zero follows the display.
};

Settings& CurrentSettings();

}  // namespace orbit::Screen
