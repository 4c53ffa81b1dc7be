/*
 * Turns text into glyphs placed in a box. Setting a text parses and shapes it; measuring and
 * fitting work on the shaped glyphs, so a new box does not shape the text again. Fitting breaks
 * lines at ever smaller sizes until they fit, then drops what still does not and ends with an
 * ellipsis. Measuring and fitting overwrite the same scale and lines, which works because placed
 * glyphs carry their final size and position.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

namespace orbit {
namespace {

constexpr float kLineHeight = 1.16f;
// How much of a line's height is air that may hang out of the box: for a lone line, all but its capitals.
constexpr float kLoneLineSlack = 0.44f;
constexpr float kBlockSlack = 0.2f;
// A box that was sized from a measurement must hold its text in spite of rounding.
constexpr float kTolerance = 0.05f;
constexpr float kUnbounded = 1e9f;
// More than any box shows at the smallest size: what other players write may be any length, and the rest is cut.
constexpr size_t kMostCharacters = 10'000;

// Kana and Chinese characters, which are written without spaces, lie in this range, so a line may
// end after each.
bool MayBreakAfter(char32_t code) { return code == ' ' || code == '-' || (code >= 0x2E80 && code < 0xA000); }

const std::vector<ShapedGlyph>& Ellipsis() {
  static std::vector<ShapedGlyph> dots;
  constexpr Character kDots[] = {{'.'}, {'.'}, {'.'}};
  Font::Shape(kDots, dots);
  return dots;
}

}  // namespace

void TextLayout::Set(std::string_view text, bool readsTags, const TextStyle& style) {
  m_Style = style;
  // At least 1, so that Shrink can divide by it and the bounds of its clamp stay in order.
  m_Style.Size = std::max(1.f, style.Size);
  m_Measurements = {};
  m_Box.reset();
  m_Cut = !Markup::Parse(text, readsTags, m_Characters, kMostCharacters);
  Font::Shape(m_Characters, m_Shaped);
}

Vec2 TextLayout::Measure(float width) {
  if (m_Shaped.empty()) return Vec2(0);
  if (!m_Style.Wraps || !(width > 0)) width = kUnbounded;
  // Two widths are remembered, the last used in front. A miss on both overwrites the older, so
  // alternating between two widths breaks no lines anew.
  if (m_Measurements[0].Width != width) std::swap(m_Measurements[0], m_Measurements[1]);
  if (m_Measurements[0].Width != width) {
    m_Scale = 1;
    BreakLines(width);
    m_Measurements[0] = {width, Extent()};
  }
  return m_Measurements[0].Size;
}

bool TextLayout::FitInto(Vec2 box) {
  // Set clears the box, so a new text is fitted even into a box of the same size.
  if (m_Box == box) return false;
  m_Box = box;
  m_Placed.clear();
  m_Truncated = false;
  if (m_Shaped.empty()) return true;
  Shrink(box);
  Place(box);
  return true;
}

float TextLayout::SizeOf(const ShapedGlyph& glyph) const {
  return (glyph.Source.Size > 0 ? glyph.Source.Size : m_Style.Size) * m_Scale;
}

TextLayout::Line TextLayout::MakeLine(size_t begin, size_t end) const {
  Line line{begin, end, 0, begin == end ? m_Style.Size * m_Scale : 0};
  for (size_t i = begin; i < end; ++i) {
    line.Width += AdvanceOf(m_Shaped[i]);
    line.FontSize = std::max(line.FontSize, SizeOf(m_Shaped[i]));
  }
  return line;
}

// Fills lines greedily and remembers in word the last place that allows a break. With glyphs 10
// wide and room for 45, "aa bbb" overflows at its second b; the loop returns to the first b, and
// the line ends before the space.
bool TextLayout::BreakLines(float width) {
  const float room = m_Style.Wraps ? width - 2 * Margin() + kTolerance : kUnbounded;
  m_Lines.clear();
  bool whole = true;
  size_t begin = 0, word = 0;
  float used = 0;
  for (size_t i = 0; i < m_Shaped.size();) {
    const char32_t code = m_Shaped[i].Source.Code;
    used += AdvanceOf(m_Shaped[i]);
    if (code == '\n') {
      m_Lines.push_back(MakeLine(begin, i++));
    } else if (used > room && code != ' ' && i > begin) {
      whole &= word > begin;
      if (word > begin) i = word;
      size_t end = i;
      while (end > begin && m_Shaped[end - 1].Source.Code == ' ') --end;
      m_Lines.push_back(MakeLine(begin, end));
    } else {
      ++i;
      if (MayBreakAfter(code)) word = i;
      continue;
    }
    begin = i;
    used = 0;
  }
  m_Lines.push_back(MakeLine(begin, m_Shaped.size()));
  return whole;
}

Vec2 TextLayout::Extent() const {
  Vec2 extent{0};
  for (const Line& line : m_Lines) extent = {std::max(extent.x, line.Width), extent.y + line.FontSize * kLineHeight};
  return extent + Vec2(2 * Margin(), 0);
}

// At font size 44 a line is 51.04 high; alone it may hang out by 19.36, and so fits a box of about
// 31.7.
bool TextLayout::FitsHeight(float height) const {
  const float slack = m_Lines.back().FontSize * (m_Lines.size() == 1 ? kLoneLineSlack : kBlockSlack);
  return Extent().y - slack <= height + kTolerance;
}

// Sizes go down in steps, so that a text that keeps changing does not fill the glyph atlas with every size there is.
void TextLayout::Shrink(Vec2 box) {
  const float smallest = std::clamp(m_Style.MinSize, 1.f, m_Style.Size);
  const float step = std::max(1.f, std::floor(m_Style.Size / 22));
  // A size of 44 goes down by 2 each time. The smallest size is accepted whether it fits or not,
  // and Place cuts the rest.
  for (float size = m_Style.Size;; size = std::max(smallest, size - step)) {
    m_Scale = size / m_Style.Size;
    const bool whole = BreakLines(box.x);
    if (size <= smallest || (whole && Extent().x <= box.x + kTolerance && FitsHeight(box.y))) return;
  }
}

void TextLayout::Place(Vec2 box) {
  const size_t lines = m_Lines.size();
  // No line is lower than a unit, which bounds the work for an endless text.
  if (const float most = std::max(1.f, box.y); most < lines) m_Lines.resize(static_cast<size_t>(most));
  while (m_Lines.size() > 1 && !FitsHeight(box.y)) m_Lines.pop_back();

  const float spare = box.y - Extent().y;
  // Heights count upwards from the box's bottom. With too little room the overhang is split
  // evenly: a text of 50 in a box of 30 starts at 40.
  float top = box.y - spare * (spare < 0 ? 0.5f : Fraction(m_Style.Vertical));
  for (const Line& line : m_Lines) {
    const float height = line.FontSize * kLineHeight;
    const bool continues = &line == &m_Lines.back() && (m_Lines.size() < lines || m_Cut);
    PlaceLine(line, continues, box.x, top - (height + line.FontSize * Font::CapHeight()) / 2);
    top -= height;
  }
}

void TextLayout::PlaceLine(Line line, bool continues, float boxWidth, float baseline) {
  const float room = boxWidth - 2 * Margin();
  std::span<const ShapedGlyph> ending;
  if (continues || line.Width > room + kTolerance) {
    m_Truncated = true;
    ending = Ellipsis();
    for (const ShapedGlyph& dot : ending) line.Width += AdvanceOf(dot);
    // The width already includes the dots, so glyphs go until both fit, and spaces before the dots
    // go too. At worst the dots alone remain.
    while (line.End > line.Begin && (line.Width > room || m_Shaped[line.End - 1].Source.Code == ' ')) {
      line.Width -= AdvanceOf(m_Shaped[--line.End]);
    }
  }
  Vec2 pen{Margin() + (room - line.Width) * Fraction(m_Style.Horizontal), baseline};
  for (const auto glyphs :
       {std::span<const ShapedGlyph>(m_Shaped).subspan(line.Begin, line.End - line.Begin), ending}) {
    for (const ShapedGlyph& glyph : glyphs) {
      const float size = SizeOf(glyph);
      if (glyph.Source.Code != ' ') m_Placed.push_back({glyph.Id, pen + glyph.Offset * size, size, glyph.Source.Color});
      pen.x += AdvanceOf(glyph);
    }
  }
}

}  // namespace orbit
