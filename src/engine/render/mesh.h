// Textured quads, placed in the world.
#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/render/bitmap.h"

namespace orbit {

struct Vertex {
  Vec2 Position;
  Vec2 Texel;  // In pixels from the texture's top left, so that quads can be made before the texture is loaded.
};

// Convex, with its corners in order around it. A triangle repeats one.
struct Quad {
  std::array<Vertex, 4> Corners;
  Rgba Color{255};

  // `texels.Min` goes to `rect.Min`. Neighbours that share an edge get the very same corners, so no seam opens.
  static Quad Of(const Rect& rect, const Rect& texels, const Affine& toWorld) {
    const Vec2 left = toWorld.Origin + toWorld.X * rect.Min.x, right = toWorld.Origin + toWorld.X * rect.Max.x;
    const Vec2 bottom = toWorld.Y * rect.Min.y, top = toWorld.Y * rect.Max.y;
    return {{{{left + bottom, texels.Min},
              {right + bottom, {texels.Max.x, texels.Min.y}},
              {right + top, texels.Max},
              {left + top, {texels.Min.x, texels.Max.y}}}}};
  }

  Rect Bounds() const {
    const auto& [a, b, c, d] = Corners;
    return {glm::min(glm::min(a.Position, b.Position), glm::min(c.Position, d.Position)),
            glm::max(glm::max(a.Position, b.Position), glm::max(c.Position, d.Position))};
  }
};

// What a graphic keeps from one frame to the next.
struct Mesh {
  static constexpr Rect kNoBounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

  void Clear() {
    Quads.clear();
    Bounds = kNoBounds;
  }
  void Add(const Quad& quad) {
    Quads.push_back(quad);
    const Rect added = quad.Bounds();
    Bounds = {glm::min(Bounds.Min, added.Min), glm::max(Bounds.Max, added.Max)};
  }

  std::vector<Quad> Quads;
  Rect Bounds = kNoBounds;
};

inline Rgba ToRgba(const Color& color) {
  const auto byte = [](float channel) {
    return static_cast<uint8_t>(std::min(1.f, std::max(0.f, channel)) * 255 + 0.5f);
  };
  return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

}  // namespace orbit
