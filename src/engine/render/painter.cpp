/*
 * Turns sprites and quads into tinted, clipped quads in the draw list. DrawSprite makes one quad
 * and passes it to DrawQuads, which drops what would not show and asks for a batch. It then copies
 * the quads whole if the clip encloses their bounds, and otherwise cuts them as Polygons.
 */
#include "engine/render/painter.h"

#include "engine/assets/sprite_data.h"
#include "engine/render/draw_list.h"

namespace orbit {
namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.Min.x >= outer.Min.x && inner.Max.x <= outer.Max.x && inner.Min.y >= outer.Min.y &&
         inner.Max.y <= outer.Max.y;
}

Rgba Tinted(Rgba color, Rgba tint) {
  if (tint == Rgba(255)) return color;
  // Worked out in 32 bits, as the products overflow a byte. Adding 127 rounds to the nearest: 200
  // tinted by 128 is 25727 / 255, so 100.
  return color == Rgba(255) ? tint : Rgba((glm::uvec4(color) * glm::uvec4(tint) + 127u) / 255u);
}

// A cut adds one corner to a convex polygon; the rest of the room is for one that rounding has dented.
struct Polygon {
  std::array<Vertex, 20> Corners;
  int Count = 0;

  // Keeps the side of the line `axis` = `limit` that `sign` points to.
  Polygon Cut(int axis, float limit, float sign) const {
    Polygon kept;
    for (int i = 0; i < Count; ++i) {
      const Vertex &from = Corners[i], &to = Corners[(i + 1) % Count];
      const float fromDepth = (from.Position[axis] - limit) * sign, toDepth = (to.Position[axis] - limit) * sign;
      if (fromDepth >= 0) kept.Corners[kept.Count++] = from;
      if ((fromDepth >= 0) == (toDepth >= 0)) continue;
      // The two ends lie on different sides, so the divisor is not 0. Depths of 3 and -1 give
      // 0.75, and the texel moves by the same part, so the picture is not squeezed.
      const float part = fromDepth / (fromDepth - toDepth);
      Vertex crossing{from.Position + (to.Position - from.Position) * part,
                      from.Texel + (to.Texel - from.Texel) * part};
      // Rounding could leave the crossing just off the line, so it is put there exactly.
      crossing.Position[axis] = limit;
      kept.Corners[kept.Count++] = crossing;
    }
    return kept;
  }
};

void AppendClipped(std::vector<Quad>& out, const Quad& quad, Rgba color, const Rect& clip) {
  const Rect bounds = quad.Bounds();
  if (bounds.Intersection(clip).IsEmpty()) return;
  Polygon polygon;
  for (const Vertex& corner : quad.Corners) polygon.Corners[polygon.Count++] = corner;
  for (int axis : {0, 1}) {
    if (bounds.Min[axis] < clip.Min[axis]) polygon = polygon.Cut(axis, clip.Min[axis], 1);
    if (bounds.Max[axis] > clip.Max[axis]) polygon = polygon.Cut(axis, clip.Max[axis], -1);
  }
  const auto& corners = polygon.Corners;
  // A fan around corner 0, two triangles to a quad: 5 corners give 0 1 2 3 and 0 3 4 4, the second
  // a triangle. Fewer than 3 corners give nothing.
  for (int i = 1; i + 1 < polygon.Count; i += 2) {
    out.push_back({{corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.Count - 1)]}, color});
  }
}

}  // namespace

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const Affine& toWorld, Color color, Blend blend) {
  if (!sprite) return;
  const Quad quad = Quad::Of(rect, sprite.Data()->Part.Texels(), toWorld);
  DrawQuads(*sprite.Data()->Sheet, {&quad, 1}, quad.Bounds(), color, blend);
}

void Painter::DrawQuads(Texture& texture, std::span<const Quad> quads, const Rect& bounds, Color tint, Blend blend) {
  const Rgba color = ToRgba(tint.WithAlpha(tint.A * m_Alpha));
  // Returns before BatchFor, so that quads which would not show add no batch.
  if (color.a == 0 || !Shows(bounds) || bounds.IsEmpty()) return;
  std::vector<Quad>& out = m_List.BatchFor(texture, blend, bounds.Intersection(m_Clip));
  if (Encloses(m_Clip, bounds)) {
    for (const Quad& quad : quads) out.emplace_back(quad).Color = Tinted(quad.Color, color);
  } else {
    for (const Quad& quad : quads) AppendClipped(out, quad, Tinted(quad.Color, color), m_Clip);
  }
}

}  // namespace orbit
