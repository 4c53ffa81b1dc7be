// The screen that the canvas is shown on.
#pragma once

#include "engine/core/math.h"

namespace orbit::Screen {

// In pixels.
glm::ivec2 Size();
// The part that nothing covers, in pixels from the lower left. On a desktop it is all of the screen.
Rect SafeArea();
float PixelsPerUnit();

// Also resizes the stage's root. The window calls this, or a driver in its place.
void Resize(glm::ivec2 pixels, const Insets& covered = {});

void SetVerticalSync(bool on);
void SetTargetFrameRate(int framesPerSecond);

}  // namespace orbit::Screen
