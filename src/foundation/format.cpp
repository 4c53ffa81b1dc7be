/*
 * Fills numbered items such as {0}, {1,8} or {0:#,##0.00} in a text with arguments. Format finds
 * the items, FormatItem splits each into index, width and number format, and FormatValue turns the
 * argument into text. Number formats become a NumberStyle, which Styled applies to digits already
 * written out. A malformed item throws std::invalid_argument, so callers get either the whole text
 * or an exception.
 */
#include "foundation/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/convert_extensions.h"

namespace orbit {
namespace {

// Keeps a slip in a downloaded text from asking for gigabytes of padding.
constexpr int kMaxWidth = 99;

// Decimals is how many places are written at first; trailing zeros are then dropped down to
// MinDecimals. Prefix and Suffix are views into the format string, which must outlive the style.
struct NumberStyle {
  int MinDigits = 1;
  int Decimals = 0;
  int MinDecimals = 0;
  bool IsGrouped = false;
  std::string_view Prefix;
  std::string_view Suffix;
};

[[noreturn]] void Broken(std::string_view item) {
  throw std::invalid_argument(fmt::format("Cannot format \"{}\"", item));
}

int ParseWidth(std::string_view text) {
  const std::optional<int> width = ParseInt(text);
  if (!width || *width < -kMaxWidth || *width > kMaxWidth) Broken(text);
  return *width;
}

// The format must not be empty, which FormatValue checks first. One that begins with d, n or f in
// either case is read as a letter with an optional digit count, so a pattern's prefix cannot begin
// with these.
NumberStyle ParseStyle(std::string_view format) {
  const auto precision = [&](int otherwise) {
    return format.size() > 1 ? std::abs(ParseWidth(format.substr(1))) : otherwise;
  };
  const char letter = ToLower(format).front();
  if (letter == 'd') return {.MinDigits = precision(1)};
  if (letter == 'n' || letter == 'f') {
    return {.Decimals = precision(2), .MinDecimals = precision(2), .IsGrouped = letter == 'n'};
  }

  // The pattern runs from the first to the last # or 0, and what surrounds it is printed as it
  // stands. "$#,##0.00" gives the prefix "$", one digit at least, grouping and two fixed decimals,
  // so 1234.5 becomes "$1,234.50".
  const size_t first = format.find_first_of("#0");
  if (first == format.npos) Broken(format);
  const size_t end = format.find_last_of("#0") + 1;
  const std::string_view pattern = format.substr(first, end - first);
  const std::string_view whole = pattern.substr(0, pattern.find('.'));
  const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));
  return {.MinDigits = static_cast<int>(std::ranges::count(whole, '0')),
          .Decimals = static_cast<int>(fraction.size()),
          .MinDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
          .IsGrouped = whole.find(',') != whole.npos,
          .Prefix = format.substr(0, first),
          .Suffix = format.substr(end)};
}

// `plain` is the number as "-123" or "-123.45", already rounded to the style's decimals.
std::string Styled(std::string_view plain, const NumberStyle& style) {
  const bool isNegative = plain.starts_with('-');
  const std::vector<std::string> halves = Split(plain.substr(isNegative), '.');
  // A lone zero counts as no digits, so MinDigits decides whether it shows: 0.5 is ".5" with
  // "#.##" but "0.5" with "0.##".
  std::string whole = fmt::format("{:0>{}}", halves[0] == "0" ? "" : halves[0], style.MinDigits);
  if (style.IsGrouped) {
    // Going from the right keeps the positions still to come valid: 1234567 becomes 1234,567 and
    // then 1,234,567. Stopping at 0 avoids a leading comma.
    for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
  }
  // Integers arrive without a fraction, so zeros stand in for it and are trimmed like any others.
  std::string fraction = halves.size() > 1 ? halves[1] : std::string(style.Decimals, '0');
  while (std::ssize(fraction) > style.MinDecimals && fraction.ends_with('0')) fraction.pop_back();
  return fmt::format("{}{}{}{}{}{}", isNegative ? "-" : "", style.Prefix, whole, fraction.empty() ? "" : ".", fraction,
                     style.Suffix);
}

std::string FormatValue(const FormatArgument& argument, std::string_view format) {
  // Strings ignore their number format, even a malformed one.
  if (format.empty() || std::holds_alternative<std::string_view>(argument.Value)) {
    return std::visit([](auto value) { return fmt::to_string(value); }, argument.Value);
  }
  const NumberStyle style = ParseStyle(format);
  if (const auto* integer = std::get_if<int64_t>(&argument.Value)) return Styled(fmt::to_string(*integer), style);
  return Styled(fmt::format("{:.{}f}", std::get<double>(argument.Value), style.Decimals), style);
}

// `item` is what stands between the braces.
std::string FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
  const std::string_view head = item.substr(0, item.find(':'));
  const std::string_view format = item.substr(std::min(head.size() + 1, item.size()));
  // The comma is sought only before the colon, so the one in "0:#,##0" belongs to the number
  // format and sets no width.
  const size_t comma = head.find(',');
  const std::optional<int> index = ParseInt(head.substr(0, comma));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) Broken(item);

  const std::string value = FormatValue(arguments[*index], format);
  const int width = comma == head.npos ? 0 : ParseWidth(head.substr(comma + 1));
  // A negative width aligns left and a positive one right; a value longer than the width is not
  // cut.
  return width < 0 ? fmt::format("{:<{}}", value, -width) : fmt::format("{:>{}}", value, width);
}

}  // namespace

std::string Format(std::string_view text, std::span<const FormatArgument> arguments) {
  std::string result;
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c != '{' && c != '}') {
      result += c;
    } else if (text.substr(at + 1).starts_with(c)) {
      // A doubled brace stands for one literal brace, so "{{0}}" comes out as "{0}" without using
      // an argument.
      result += text[++at];
    } else {
      const size_t close = text.find('}', at);
      // A single closing brace outside an item is an error, as is an opening one that is never
      // closed.
      if (c == '}' || close == text.npos) Broken(text);
      result += FormatItem(text.substr(at + 1, close - at - 1), arguments);
      at = close;
    }
  }
  return result;
}

// Working on the digits as text means that even the lowest 64-bit number needs no negation.
std::string FormatNumber(int64_t number) { return Styled(fmt::to_string(number), {.IsGrouped = true}); }

std::string FormatCountdown(int64_t seconds) {
  // Hours are not wrapped at a day: 3725 gives "01:02:05" and 360000 gives "100:00:00". Negative
  // times show as zero.
  return fmt::format("{:02}:{}", std::max<int64_t>(seconds, 0) / 3600, FormatMinutes(seconds));
}

std::string FormatMinutes(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  // Minutes wrap at 60 because FormatCountdown puts the hours in front; alone, 3725 gives "02:05".
  return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace orbit
