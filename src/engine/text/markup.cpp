/*
 * Walks a text once, taking tags off its front and giving each other character the style that the
 * open tags set. OpenTags keeps separate stacks for colours and sizes, so the two may close in any
 * order. A tag that it refuses stays in the text and is read as plain characters.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace orbit::Markup {
namespace {

constexpr size_t kLongestTag = 24;
constexpr uint32_t kLargestSize = 500;

std::optional<uint32_t> Number(std::string_view digits, int base) {
  uint32_t value = 0;
  // The whole string has to be a number: "12px" stops early, and an empty or overflowing one is an
  // error.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

// The tags that are open at some point of a text.
class OpenTags {
 public:
  // Takes a tag off the start of `text`, if one stands there.
  bool Take(std::string_view& text) {
    // `text` must not be empty here; Parse checks that before each call.
    if (text.front() != '<') return false;
    const size_t end = text.substr(0, kLongestTag).find('>');
    if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  Character Styled(char32_t code) const {
    return {code, m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back()),
            m_Sizes.empty() ? 0 : m_Sizes.back()};
  }

 private:
  bool Apply(std::string_view tag) {
    // Tested first, because it is the one tag that still counts while m_Verbatim is set.
    if (tag == "/noparse") {
      m_Verbatim = false;
    } else if (m_Verbatim) {
      return false;
    } else if (tag == "noparse") {
      m_Verbatim = true;
    } else if (tag == "/color") {
      if (!m_Colors.empty()) m_Colors.pop_back();
    } else if (tag == "/size") {
      if (!m_Sizes.empty()) m_Sizes.pop_back();
    } else {
      return (tag.starts_with("color=#") && OpenColor(tag.substr(7))) ||
             (tag.starts_with("size=") && OpenSize(tag.substr(5)));
    }
    return true;
  }

  bool OpenColor(std::string_view digits) {
    const auto value = Number(digits, 16);
    if (!value || (digits.size() != 6 && digits.size() != 8)) return false;
    // Six digits get full alpha: ff8000 becomes ff8000ff.
    const uint32_t rgba = digits.size() == 6 ? *value << 8 | 255 : *value;
    m_Colors.emplace_back(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255);
    return true;
  }

  bool OpenSize(std::string_view digits) {
    const auto value = Number(digits, 10);
    // Zero is refused because in a Character it stands for the label's size. A size of 900 is cut
    // to 500 below.
    if (!value || *value == 0) return false;
    m_Sizes.push_back(std::min(*value, kLargestSize));
    return true;
  }

  std::vector<Rgba> m_Colors;
  std::vector<float> m_Sizes;
  bool m_Verbatim = false;
};

}  // namespace

bool Parse(std::string_view text, bool readsTags, std::vector<Character>& out, size_t most) {
  out.clear();
  OpenTags tags;
  while (!text.empty()) {
    // Tags are taken before the limit is checked: with `most` at 1, a letter and a closing tag
    // still return true.
    if (readsTags && tags.Take(text)) continue;
    if (out.size() >= most) return false;
    const char32_t code = Utf8::Take(text);
    if (code == '\t') out.push_back(tags.Styled(' '));
    if (code == '\n' || !Utf8::IsControl(code)) out.push_back(tags.Styled(code));
  }
  return true;
}

// Each bracket is wrapped alone, so that no text can close the wrapping.
std::string Escape(std::string_view text) {
  std::string escaped;
  // When this is read back, the doubled bracket makes Take see a tag that is not quite "/noparse".
  // It is refused, one bracket comes out as text, and what follows closes the wrapping.
  for (const char byte : text) byte == '<' ? escaped += "<noparse><</noparse>" : escaped += byte;
  return escaped;
}

}  // namespace orbit::Markup
