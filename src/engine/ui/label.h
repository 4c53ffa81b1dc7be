// Shows rich text. Broken markup, invalid UTF-8 and missing glyphs are shown as well as they can be.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace orbit {

enum class Align { Start, Center, End };  // Start is the left, or the top.

// The share of the spare room that goes before the content.
constexpr float Fraction(Align align) { return static_cast<int>(align) * 0.5f; }

struct TextStyle {
  float Size = 44;
  // Text that does not fit shrinks as far as this, and is then cut with an ellipsis.
  float MinSize = 26;
  Color Fill = kWhite;
  Color Outline{};
  float OutlineWidth = 0;  // As a fraction of the size.
  float Shadow = 0;        // How far below the text a copy in the outline's colour lies, as a fraction of the size.
  Align Horizontal = Align::Center;
  Align Vertical = Align::Center;
  bool Wraps = false;

  template <class T>
  constexpr TextStyle With(T TextStyle::* field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
  constexpr TextStyle Sized(float size) const { return With(&TextStyle::Size, size); }
  constexpr TextStyle Colored(Color fill) const { return With(&TextStyle::Fill, fill); }
  constexpr TextStyle Left() const { return With(&TextStyle::Horizontal, Align::Start); }
  constexpr TextStyle Right() const { return With(&TextStyle::Horizontal, Align::End); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::Wraps, true); }
};

// The graphic's colour starts as the style's fill. Its alpha fades outline and shadow too.
class Label : public Graphic {
 public:
  explicit Label(const TextStyle& style = {}, std::string text = "");
  ~Label() override;

  const std::string& Text() const { return m_Text; }
  // Reads <color=#RRGGBB>, <color=#RRGGBBAA> and <size=N> with their closing tags, and <noparse>.
  void SetText(std::string text);
  // Reads no markup: for whatever other players have written.
  void SetPlainText(std::string text);
  // `text` made safe to put inside markup.
  static std::string Escape(std::string_view text);
  // The text as the player reads it, without its markup.
  std::string VisibleText() const;

  const TextStyle& Style() const { return m_Style; }
  void SetStyle(const TextStyle& style);
  void SetFontSize(float size);

  // Whether the text had to be cut to fit.
  bool IsTruncated() const;

  Vec2 PreferredSize(float width) const override;
  void Draw(Painter& painter) override;

 private:
  struct Cache;

  void Show(std::string text, bool readsTags);
  Cache& Shaped() const;
  Cache& Fitted() const;

  TextStyle m_Style;
  std::string m_Text;
  bool m_ReadsTags = true;
  mutable bool m_Stale = true;
  mutable std::unique_ptr<Cache> m_Cache;
};

}  // namespace orbit
