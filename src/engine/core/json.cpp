#include "engine/core/json.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace orbit {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::string_view kEscapedReplacement = "\\uFFFD";

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when it is ill-formed; then `subpart` is the
// length of its maximal ill-formed part, which becomes one replacement character.
size_t SequenceLength(std::string_view text, size_t at, size_t& subpart) {
  const auto byte = [&](size_t index) { return at + index < text.size() ? static_cast<uint8_t>(text[at + index]) : 0; };
  const uint8_t lead = byte(0);
  size_t length = 0;
  uint8_t low = 0x80;
  uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // Shorter encodings of the same character.
    if (lead == 0xED) high = 0x9F;  // Surrogates.
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // Past U+10FFFF.
  } else {
    subpart = 1;
    return 0;
  }
  for (size_t index = 1; index < length; ++index) {
    const uint8_t next = byte(index);
    if (next < (index == 1 ? low : 0x80) || next > (index == 1 ? high : 0xBF)) {
      subpart = index;
      return 0;
    }
  }
  return length;
}

// The code unit of the escape `\uXXXX` at `at`, if it is one.
std::optional<unsigned> EscapedUnit(std::string_view text, size_t at) {
  if (text.substr(at, 2) != "\\u" || at + 6 > text.size()) return std::nullopt;
  unsigned unit = 0;
  for (const char digit : text.substr(at + 2, 4)) {
    const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                      : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                      : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                     : -1;
    if (value < 0) return std::nullopt;
    unit = unit * 16 + static_cast<unsigned>(value);
  }
  return unit;
}

bool IsHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

struct Mended {
  bool IsTooDeep = false;
  std::optional<std::string> Text;  // Only when something had to be replaced.
};

// One pass over the text: the nesting outside strings is counted, and the bad parts of strings are replaced. Text
// outside strings is left as it stands, for the parser to judge.
Mended Mend(std::string_view text) {
  Mended mended;
  size_t copied = 0;
  const auto replace = [&](size_t from, size_t to, std::string_view with) {
    if (!mended.Text) mended.Text.emplace().reserve(text.size() + 16);
    mended.Text->append(text.substr(copied, from - copied)).append(with);
    copied = to;
  };

  int depth = 0;
  bool isInString = false;
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (!isInString) {
      if (c == '"') {
        isInString = true;
      } else if (c == '[' || c == '{') {
        if (++depth > kDeepestJson) return {.IsTooDeep = true};
      } else if (c == ']' || c == '}') {
        --depth;
      }
      ++at;
    } else if (c == '"') {
      isInString = false;
      ++at;
    } else if (c == '\\') {
      const std::optional<unsigned> unit = EscapedUnit(text, at);
      if (!unit) {
        at += 2;  // Any other escape, an escaped backslash among them; a malformed one is the parser's to refuse.
      } else if (const std::optional<unsigned> next = EscapedUnit(text, at + 6);
                 IsHighSurrogate(*unit) && next && IsLowSurrogate(*next)) {
        at += 12;
      } else if (IsHighSurrogate(*unit) || IsLowSurrogate(*unit)) {
        replace(at, at + 6, kEscapedReplacement);
        at += 6;
      } else {
        at += 6;
      }
    } else if (static_cast<uint8_t>(c) < 0x80) {
      ++at;
    } else {
      size_t subpart = 0;
      if (const size_t length = SequenceLength(text, at, subpart)) {
        at += length;
      } else {
        replace(at, at + subpart, kReplacement);
        at += subpart;
      }
    }
  }
  if (mended.Text) mended.Text->append(text.substr(copied));
  return mended;
}

}  // namespace

Json ReadJson(std::string_view text) {
  const Mended mended = Mend(text);
  if (mended.IsTooDeep)
    throw std::runtime_error("The JSON text is nested more than " + std::to_string(kDeepestJson) + " deep");
  return mended.Text ? Json::parse(*mended.Text) : Json::parse(text);
}

Json ReadJson(std::string_view text, std::nothrow_t) {
  const Mended mended = Mend(text);
  if (mended.IsTooDeep) return Json(Json::value_t::discarded);
  return mended.Text ? Json::parse(*mended.Text, nullptr, false) : Json::parse(text, nullptr, false);
}

void AppendQuoted(std::string& json, std::string_view text) {
  json += '"';
  auto run = text.begin();
  for (auto at = text.begin(); at != text.end(); ++at) {
    const auto c = static_cast<unsigned char>(*at);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    json.append(run, at);
    switch (c) {
      case '"': json += "\\\""; break;
      case '\\': json += "\\\\"; break;
      case '\b': json += "\\b"; break;
      case '\f': json += "\\f"; break;
      case '\n': json += "\\n"; break;
      case '\r': json += "\\r"; break;
      case '\t': json += "\\t"; break;
      default: json += fmt::format("\\u{:04x}", c);
    }
    run = at + 1;
  }
  json.append(run, text.end());
  json += '"';
}

bool IsReadableJson(std::string_view text) {
  const Mended mended = Mend(text);
  return !mended.IsTooDeep && (mended.Text ? Json::accept(*mended.Text) : Json::accept(text));
}

}  // namespace orbit
