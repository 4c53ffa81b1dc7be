/*
 * Finds an enumeration's members by walking the text of its declaration anew at each call,
 * counting values as the compiler does.
 */
#include "foundation/named_enum.h"

#include "foundation/convert_extensions.h"

namespace orbit::detail {
namespace {

struct Member {
  std::string_view Name;
  // One below the first value, so that a first member without a number gets 0.
  int Value = -1;
};

template <class Match>
std::optional<Member> FindMember(std::string_view declaration, Match match) {
  Member member;
  while (!declaration.empty()) {
    const std::string_view entry = declaration.substr(0, declaration.find(','));
    // The last entry has no comma after it, hence the min.
    declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));
    const size_t equals = entry.find('=');
    member.Name = Trim(entry.substr(0, equals));
    // `member` keeps the previous entry's value: in "LEFT = 1, RIGHT", RIGHT becomes 2.
    member.Value = equals == entry.npos ? member.Value + 1 : ParseInt(entry.substr(equals + 1)).value();
    if (match(member)) return member;
  }
  return std::nullopt;
}

}  // namespace

// When two members share a value, the one declared first gives the name.
std::string MemberName(std::string_view declaration, int value) {
  const auto member = FindMember(declaration, [&](const Member& m) { return m.Value == value; });
  return member ? std::string(member->Name) : std::to_string(value);
}

std::optional<int> MemberValue(std::string_view declaration, std::string_view name) {
  const auto member = FindMember(declaration, [&](const Member& m) { return m.Name == name; });
  return member ? std::optional(member->Value) : std::nullopt;
}

}  // namespace orbit::detail
