// Enumerations that know their members' names, because the server and the tables may send either name or number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Declares `enum class Name`. A member may have a decimal value: NAMED_ENUM(Side, LEFT = 1, RIGHT).
#define NAMED_ENUM(Name, ...)      \
  enum class Name { __VA_ARGS__ }; \
  constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; }

namespace orbit {

namespace detail {
std::string MemberName(std::string_view declaration, int value);
std::optional<int> MemberValue(std::string_view declaration, std::string_view name);
}  // namespace detail

// The member's name, or the number of a value that has none.
template <class E>
std::string EnumName(E value) {
  return detail::MemberName(EnumDeclaration(value), static_cast<int>(value));
}

}  // namespace orbit
