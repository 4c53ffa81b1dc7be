/*
 * Decodes and encodes one character at a time.
 */
#include "engine/text/utf8.h"

#include <bit>
#include <cstdint>

namespace orbit::Utf8 {

char32_t Take(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // The leading ones count the whole sequence: 0xE2 has three, so two bytes follow.
  const size_t following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || following > text.size()) return kReplacement;
  char32_t code = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    // The following bytes stay in the text, so decoding resumes right after the lead.
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (byte & 0x3F);
  }
  text.remove_prefix(following);
  // Refuses encodings longer than needed, such as 0xC0 0x80 for zero.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code < 0xE000;
  return code < kSmallest[following] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

void Append(std::string& text, char32_t code) {
  constexpr uint8_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  // For 0x20AC this is two, and the bytes are 0xE2 0x82 0xAC.
  int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  text += static_cast<char>(kLeads[following] | code >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

}  // namespace orbit::Utf8
