// Vectors, rectangles, transforms and colours. Units are those of the canvas, with y upwards.
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>

namespace orbit {

using Vec2 = glm::vec2;

// `vector` turned counter-clockwise.
inline Vec2 Rotated(Vec2 vector, float degrees) {
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

struct Rect {
  Vec2 Min{0};
  Vec2 Max{0};

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) * 0.5f; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  bool Contains(Vec2 point) const { return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
  bool operator==(const Rect&) const = default;
};

// Distances inwards from the four sides of a rectangle.
struct Insets {
  float Left = 0;
  float Bottom = 0;
  float Right = 0;
  float Top = 0;
};

// A transform of the plane: where the two axes and the origin go.
struct Affine {
  Vec2 X{1, 0};
  Vec2 Y{0, 1};
  Vec2 Origin{0};

  Vec2 Direction(Vec2 vector) const { return X * vector.x + Y * vector.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + Origin; }
  Affine operator*(const Affine& inner) const { return {Direction(inner.X), Direction(inner.Y), *this * inner.Origin}; }

  // A transform that flattens the plane has no inverse; it gives the one that sends everything to zero.
  Affine Inverse() const {
    const float determinant = X.x * Y.y - X.y * Y.x;
    const float scale = std::abs(determinant) < 1e-12f ? 0 : 1 / determinant;
    Affine inverse{Vec2{Y.y, -X.y} * scale, Vec2{-Y.x, X.x} * scale};
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
  }
};

// A colour with straight alpha and channels from 0 to 1.
struct Color {
  float R = 0;
  float G = 0;
  float B = 0;
  float A = 0;

  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  constexpr Color operator*(const Color& tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace orbit
