// Reads rich text into characters that each know their colour and size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace orbit {

struct Character {
  char32_t Code = 0;
  std::optional<Rgba> Color;  // The label's, unless a tag says otherwise.
  float Size = 0;             // Likewise, when zero.
};

namespace Markup {

// Replaces the contents of `out`. What is not a well-formed known tag is text; a closing tag too many is dropped.
// Stops after `most` characters, and then returns false.
bool Parse(std::string_view text, bool readsTags, std::vector<Character>& out, size_t most = SIZE_MAX);
std::string Escape(std::string_view text);

}  // namespace Markup
}  // namespace orbit
