// Pixels in main memory, and the picture files that they come from and go to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace orbit {

// Straight alpha, in the order of the bytes in memory.
using Rgba = glm::u8vec4;

// Pixels counted from a picture's top left.
struct PixelRect {
  glm::ivec2 Origin{0};
  glm::ivec2 Size{0};

  // For an upright quad: Min is the lower left corner, so it has the larger y.
  Rect Texels() const { return {Vec2(Origin.x, Origin.y + Size.y), Vec2(Origin.x + Size.x, Origin.y)}; }
};

struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, Rgba fill = Rgba(0)) : Size(size), Pixels(size_t(size.x) * size.y, fill) {}

  // Reads PNG and JPEG. Gives an empty bitmap for anything else, and when the header promises a side longer than
  // `maxPixels`.
  static Bitmap Decode(std::string_view bytes, int maxPixels);
  // The size that a PNG or JPEG header promises, read without decoding. Zero for anything else, and for a side
  // longer than `maxPixels`.
  static glm::ivec2 SizeOf(std::string_view bytes, int maxPixels);
  // Whether a PNG or a JPEG lacks what closes it, as a file cut short does.
  static bool IsCutShort(std::string_view bytes);
  std::string EncodePng() const;

  bool IsEmpty() const { return Pixels.empty(); }
  Rgba& At(int x, int y) { return Pixels[size_t(y) * Size.x + x]; }
  const Rgba& At(int x, int y) const { return Pixels[size_t(y) * Size.x + x]; }
  // What lies outside the bitmap repeats its edge.
  Bitmap Cropped(const PixelRect& part) const;

  glm::ivec2 Size{0};
  std::vector<Rgba> Pixels;
};

}  // namespace orbit
