/*
 * Shows a text through a lazily filled cache of layout and mesh. Setters mark the text as stale;
 * asking for a size shapes it, and drawing it or asking whether it was cut also fits it into the
 * node. A change of colour alone leaves the layout untouched.
 */
#include "engine/ui/label.h"

#include "engine/text/text_mesh.h"
#include "engine/text/utf8.h"

namespace orbit {

// Nothing is shaped until somebody asks for a size or a picture, so a text may change many times a frame.
struct Label::Cache {
  TextLayout Layout;
  TextMesh Mesh;
};

Label::Label(const TextStyle& style, std::string text) : m_Style(style), m_Text(std::move(text)) {
  SetColor(style.Fill);
}

Label::~Label() = default;

void Label::SetText(std::string text) { Show(std::move(text), true); }

void Label::SetPlainText(std::string text) { Show(std::move(text), false); }

void Label::Show(std::string text, bool readsTags) {
  // The same characters read with and without markup are different texts.
  if (text == m_Text && readsTags == m_ReadsTags) return;
  m_Text = std::move(text);
  m_ReadsTags = readsTags;
  m_Stale = true;
}

std::string Label::Escape(std::string_view text) { return Markup::Escape(text); }

std::string Label::VisibleText() const {
  std::vector<Character> characters;
  Markup::Parse(m_Text, m_ReadsTags, characters);
  std::string visible;
  for (const Character& character : characters) Utf8::Append(visible, character.Code);
  return visible;
}

void Label::SetStyle(const TextStyle& style) {
  m_Style = style;
  m_Stale = true;
  SetColor(style.Fill);
}

// Combined with the old mark, so that setting an equal size does not clear one that is pending.
void Label::SetFontSize(float size) { m_Stale |= std::exchange(m_Style.Size, size) != size; }

bool Label::IsTruncated() const { return Fitted().Layout.IsTruncated(); }

Vec2 Label::PreferredSize(float width) const { return Shaped().Layout.Measure(width); }

void Label::Draw(Painter& painter) {
  if (m_Text.empty() || GetColor().A <= 0) return;
  // Outlines and tall letters reach out of the box.
  const Affine& world = GetNode().World();
  // One font size along both axes, carried through the node's rotation and scale.
  const Vec2 reach = (glm::abs(world.X) + glm::abs(world.Y)) * m_Style.Size;
  const Rect box = GetNode().WorldBounds();
  if (!painter.Shows({box.Min - reach, box.Max + reach})) return;
  Cache& cache = Fitted();
  cache.Mesh.Draw(painter, GetNode(), cache.Layout.Glyphs(), m_Style, GetColor());
}

Label::Cache& Label::Shaped() const {
  if (!m_Cache) m_Cache = std::make_unique<Cache>();
  if (std::exchange(m_Stale, false)) m_Cache->Layout.Set(m_Text, m_ReadsTags, m_Style);
  return *m_Cache;
}

Label::Cache& Label::Fitted() const {
  Cache& cache = Shaped();
  // The mesh cannot tell by itself that glyphs or style changed. Set clears the layout's box, so
  // after a new text or style FitInto reports a change even for a box of the same size.
  if (cache.Layout.FitInto(GetNode().Size())) cache.Mesh.Invalidate();
  return cache;
}

}  // namespace orbit
