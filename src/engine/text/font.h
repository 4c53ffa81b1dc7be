// The two typefaces: they turn characters into glyphs, and glyphs into pixels. Lengths are in ems unless said
// otherwise.
#pragma once

#include <filesystem>
#include <span>

#include "engine/text/markup.h"

namespace orbit {

struct GlyphId {
  uint16_t Face = 0;
  uint16_t Index = 0;

  bool operator==(const GlyphId&) const = default;
};

struct ShapedGlyph {
  GlyphId Id;
  float Advance = 0;
  Vec2 Offset{0};
  Character Source;  // The first of the characters that it stands for.
};

// How much of each pixel a shape covers, from the top left.
struct Coverage {
  explicit Coverage(glm::ivec2 size) : Size(size), Values(size_t(size.x) * size.y) {}

  uint8_t& At(int x, int y) { return Values[size_t(y) * Size.x + x]; }
  uint8_t At(int x, int y) const { return Values[size_t(y) * Size.x + x]; }

  glm::ivec2 Size;
  std::vector<uint8_t> Values;
};

namespace Font {

// The folder of main.ttf and fallback.ttf. They are read when first needed, which throws if they cannot be.
void SetFolder(std::filesystem::path folder);

float CapHeight();
// Replaces the contents of `out`.
void Shape(std::span<const Character> text, std::vector<ShapedGlyph>& out);

// The box around the glyph's ink, from its origin on the baseline.
Rect InkBounds(GlyphId glyph);
// Draws the glyph `size` pixels to the em, with its origin `origin` pixels from the lower left of `target`.
void Rasterize(GlyphId glyph, float size, Vec2 origin, Coverage& target);

}  // namespace Font
}  // namespace orbit
