// What a graphic draws with: it collects textured quads into the frame's draw list.
#pragma once

#include "engine/assets/sprite.h"

namespace orbit {

enum class Blend { Normal, Additive };

class Painter {
 public:
  // One whole sprite over `rect`, which `toWorld` places. Group alpha and clipping are applied.
  void DrawSprite(const Sprite& sprite, const Rect& rect, const Affine& toWorld, Color color,
                  Blend blend = Blend::Normal);
};

}  // namespace orbit
