// The look's colours, text styles and button tones. Layouts use these, and none of their own.
#pragma once

#include "ui/widgets/expand_button.h"

namespace orbit::kit {

inline constexpr Color Ink = Color::Rgb(0x1B0F45);
inline constexpr Color Night = Color::Rgb(0x0C0628);
inline constexpr Color Indigo = Color::Rgb(0x3A2580);
inline constexpr Color Purple = Color::Rgb(0x5B32D6);
inline constexpr Color Lilac = Color::Rgb(0xD5C8FF);
inline constexpr Color Mist = Color::Rgb(0xB9B4D0);
inline constexpr Color Faded = Color::Rgb(0x847DA6);
inline constexpr Color Sand = Color::Rgb(0xEBD5A8);
inline constexpr Color Sun = Color::Rgb(0xFFDF4D);
inline constexpr Color Leaf = Color::Rgb(0x8CF05A);
inline constexpr Color Ice = Color::Rgb(0x5FD4FF);
inline constexpr Color Rose = Color::Rgb(0xFF7F8E);
inline constexpr Color Cherry = Color::Rgb(0xEE2853);

constexpr TextStyle Outlined(float size, Color outline = Ink, Color fill = kWhite) {
  return {.Size = size, .Fill = fill, .Outline = outline, .OutlineWidth = 0.11f, .Shadow = 0.06f};
}

// On colour, or on the sky.
inline constexpr TextStyle Huge = Outlined(104);
inline constexpr TextStyle Heading = Outlined(64);
inline constexpr TextStyle Body = Outlined(44);
inline constexpr TextStyle Small = Outlined(32);
inline constexpr TextStyle Hint = Outlined(38, Ink, Lilac);
inline constexpr TextStyle Prize = Outlined(64, Ink, Sun);
// In a dark well, where it needs no outline.
inline constexpr TextStyle Flat{.Size = 44};
// On paper.
inline constexpr TextStyle PaperHeading{.Size = 56, .Fill = Indigo};
inline constexpr TextStyle Paper{.Size = 44, .Fill = Indigo};
inline constexpr TextStyle Paragraph = Paper.Wrapped();
inline constexpr TextStyle Note = Paragraph.Sized(36);
inline constexpr TextStyle Footnote = Paragraph.Sized(30).Colored(Faded);

constexpr ButtonSettings Tone(const char* slab, uint32_t lip) {
  return {slab, slab, "ui/slab_grey", Outlined(44, Color::Rgb(lip)).Wrapped(),
          Outlined(44, Color::Rgb(0x514B70)).Wrapped()};
}

inline constexpr ButtonSettings Green = Tone("ui/slab_green", 0x14702B);  // Confirm, buy.
inline constexpr ButtonSettings Blue = Tone("ui/slab_blue", 0x17479E);
inline constexpr ButtonSettings Gold = Tone("ui/slab_gold", 0xB86A00);
inline constexpr ButtonSettings Red = Tone("ui/slab_red", 0x96102F);
inline constexpr ButtonSettings Violet = Tone("ui/slab_violet", 0x33188C);
inline constexpr ButtonSettings Grey = Tone("ui/slab_grey", 0x514B70);
// A white list row with its text on the left.
inline constexpr ButtonSettings Plain{"ui/row", "ui/row_focus", "ui/row", Paper.Left(), Paper.Left().Colored(Faded)};

}  // namespace orbit::kit
