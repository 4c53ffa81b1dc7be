// Reading and writing UTF-8, whatever state it is in.
#pragma once

#include <string>
#include <string_view>

namespace orbit::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Takes the first character off a text that is not empty. A byte that starts no valid one gives kReplacement.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t code);

inline bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

}  // namespace orbit::Utf8
