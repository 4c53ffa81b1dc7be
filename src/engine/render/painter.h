// What a graphic draws with: it collects textured quads into the frame's draw list.
#pragma once

#include <span>

#include "engine/assets/sprite.h"

namespace orbit {

class DrawList;
class Texture;
struct Quad;

enum class Blend { Normal, Additive };

class Painter {
 public:
  explicit Painter(DrawList& list) : m_List(list) {}

  // One whole sprite over `rect`, which `toWorld` places. Group alpha and clipping are applied.
  void DrawSprite(const Sprite& sprite, const Rect& rect, const Affine& toWorld, Color color,
                  Blend blend = Blend::Normal);
  // Quads that lie in the world, inside `bounds`.
  void DrawQuads(Texture& texture, std::span<const Quad> quads, const Rect& bounds, Color tint,
                 Blend blend = Blend::Normal);

  // Whether anything inside `bounds` would be seen.
  bool Shows(const Rect& bounds) const {
    return bounds.Min.x < m_Clip.Max.x && bounds.Max.x > m_Clip.Min.x && bounds.Min.y < m_Clip.Max.y &&
           bounds.Max.y > m_Clip.Min.y;
  }

 private:
  friend class ScenePainter;

  DrawList& m_List;
  Rect m_Clip;
  float m_Alpha = 1;
};

}  // namespace orbit
