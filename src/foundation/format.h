// Composite formatting ("{0} of {1:#,##0}") as the text tables use it, and the game's number and countdown texts.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace orbit {

struct FormatArgument {
  FormatArgument(std::integral auto number) : Value(static_cast<int64_t>(number)) {}
  FormatArgument(std::floating_point auto number) : Value(static_cast<double>(number)) {}
  FormatArgument(const std::convertible_to<std::string_view> auto& text) : Value(std::string_view(text)) {}

  std::variant<int64_t, double, std::string_view> Value;
};

// Replaces each "{index[,width][:format]}"; "{{" and "}}" stand for braces. A number's format is "D5", "N0", "F1" or
// a pattern such as "#,##0" or "0.0". Throws std::invalid_argument on a broken item or a missing argument.
std::string Format(std::string_view text, std::span<const FormatArgument> arguments);

// "#,##0": 1234567 reads 1,234,567.
std::string FormatNumber(int64_t number);
// Whole hours, minutes and seconds: 36:05:09. A time that has run out reads 00:00:00.
std::string FormatCountdown(int64_t seconds);
// The minutes within the hour, and the seconds: 05:09.
std::string FormatMinutes(int64_t seconds);

}  // namespace orbit
