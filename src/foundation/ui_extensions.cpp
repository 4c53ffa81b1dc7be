/*
 * Changes single colour channels, shortens text to fit its label, and shows sprites.
 */
#include "foundation/ui_extensions.h"

namespace orbit::UIExtensions {
namespace {

void SetChannel(Graphic& graphic, float Color::* channel, float value) {
  Color color = graphic.GetColor();
  color.*channel = value;
  graphic.SetColor(color);
}

// Removes a whole UTF-8 character, continuation bytes first and then the lead byte. The text must
// not be empty.
void DropLastCharacter(std::string& text) {
  while (text.size() > 1 && (text.back() & 0xC0) == 0x80) text.pop_back();
  text.pop_back();
}

}  // namespace

void SetRed(Graphic& graphic, float value) { SetChannel(graphic, &Color::R, value); }
void SetGreen(Graphic& graphic, float value) { SetChannel(graphic, &Color::G, value); }
void SetBlue(Graphic& graphic, float value) { SetChannel(graphic, &Color::B, value); }

void SetTextWithEllipsis(Label& label, const std::string& value) {
  label.SetText(value);
  // Measures again after each cut. At worst "..." alone remains, even if that is truncated too.
  for (std::string kept = value; label.IsTruncated() && !kept.empty();) {
    DropLastCharacter(kept);
    label.SetText(kept + "...");
  }
}

void SetTexture(Image& image, Sprite texture) {
  image.SetActive(true);
  image.SetSprite(std::move(texture));
}

}  // namespace orbit::UIExtensions
