// Breaks a text into lines and fits it into a box, in canvas units and without regard to the screen.
#pragma once

#include "engine/text/font.h"
#include "engine/ui/label.h"

namespace orbit {

struct PlacedGlyph {
  GlyphId Id;
  Vec2 Origin;  // From the box's lower left.
  float Size;
  std::optional<Rgba> Color;
};

class TextLayout {
 public:
  void Set(std::string_view text, bool readsTags, const TextStyle& style);

  // The size of the text at its full font size, wrapped to `width` if the style wraps.
  Vec2 Measure(float width);

  // Returns whether anything may have moved since the last call.
  bool FitInto(Vec2 box);
  std::span<const PlacedGlyph> Glyphs() const { return m_Placed; }
  bool IsTruncated() const { return m_Truncated; }

 private:
  struct Line {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;
    float FontSize = 0;  // The largest in it.
  };
  struct Measurement {
    float Width = -1;
    Vec2 Size{0};
  };

  float SizeOf(const ShapedGlyph& glyph) const;
  float AdvanceOf(const ShapedGlyph& glyph) const { return glyph.Advance * SizeOf(glyph); }
  float Margin() const { return m_Style.OutlineWidth * m_Style.Size * m_Scale; }
  Line MakeLine(size_t begin, size_t end) const;
  // Returns whether every word stayed whole.
  bool BreakLines(float width);
  Vec2 Extent() const;
  bool FitsHeight(float height) const;
  void Shrink(Vec2 box);
  void Place(Vec2 box);
  void PlaceLine(Line line, bool continues, float boxWidth, float baseline);

  TextStyle m_Style;
  std::vector<Character> m_Characters;
  bool m_Cut = false;  // The text goes on beyond its characters.
  std::vector<ShapedGlyph> m_Shaped;
  std::array<Measurement, 2> m_Measurements;

  float m_Scale = 1;
  std::vector<Line> m_Lines;

  std::optional<Vec2> m_Box;
  std::vector<PlacedGlyph> m_Placed;
  bool m_Truncated = false;
};

}  // namespace orbit
