// Where a node's rectangle lies in its parent's, and short ways of saying so.
#pragma once

#include "engine/core/math.h"

namespace orbit {

struct Placement {
  // The anchors span a part of the parent, from (0, 0) at its lower left to (1, 1).
  Vec2 AnchorMin{0.5f};
  Vec2 AnchorMax{0.5f};
  // The point of the own rectangle that Position places, and that it scales and turns about.
  Vec2 Pivot{0.5f};
  Vec2 Position{0};
  // What the rectangle measures beyond the span of its anchors: with both anchors on one point, its size.
  Vec2 SizeDelta{0};

  Placement WithPivot(Vec2 pivot) const { return {AnchorMin, AnchorMax, pivot, Position, SizeDelta}; }
};

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// A fixed size, with its centre at `offset` from a point of the parent.
inline Placement Anchored(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, kCenter, offset, size}; }
inline Placement Centered(Vec2 offset, Vec2 size) { return Anchored(kCenter, offset, size); }
inline Placement Sized(Vec2 size) { return Centered({0, 0}, size); }

// A fixed size, with its centre `distance` inwards from the middle of a side and `shift` along it.
inline Placement AtTop(float distance, Vec2 size, float shift = 0) { return Anchored(kTop, {shift, -distance}, size); }
inline Placement AtBottom(float distance, Vec2 size, float shift = 0) {
  return Anchored(kBottom, {shift, distance}, size);
}
inline Placement AtLeft(float distance, Vec2 size, float shift = 0) { return Anchored(kLeft, {distance, shift}, size); }
inline Placement AtRight(float distance, Vec2 size, float shift = 0) {
  return Anchored(kRight, {-distance, shift}, size);
}

// The whole parent, less the insets.
inline Placement Stretched(Insets in = {}) {
  return {kBottomLeft,
          kTopRight,
          kCenter,
          Vec2{in.Left - in.Right, in.Bottom - in.Top} * 0.5f,
          {-in.Left - in.Right, -in.Bottom - in.Top}};
}
inline Placement Inset(float inset) { return Stretched({inset, inset, inset, inset}); }

// The parent's width less a margin on each side, with its centre `distance` from the top or the bottom.
inline Placement AcrossTop(float distance, float height, float margin = 0) {
  return {kTopLeft, kTopRight, kCenter, {0, -distance}, {-2 * margin, height}};
}
inline Placement AcrossBottom(float distance, float height, float margin = 0) {
  return {kBottomLeft, kBottomRight, kCenter, {0, distance}, {-2 * margin, height}};
}

}  // namespace orbit
