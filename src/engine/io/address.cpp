/*
 * Decides by its characters alone whether a URL or mail address may be used, and in what form.
 * PageAddress sorts by scheme: web addresses come back unchanged, and what follows "mailto:" goes
 * to MailTo, which trims it, splits it at the "@", tests both halves and joins them again,
 * encoded. Whatever fails a test gives nothing.
 */
#include "engine/io/address.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace orbit {

namespace {

// Those below a space, DEL, and those from U+0080 to U+009F as UTF-8 writes them, a 0xC2 before 0x80 to 0x9F.
bool HasControl(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // Past the end `next` is 0, so a 0xC2 that closes the text does not count.
    const unsigned char c = text[i], next = i + 1 < text.size() ? text[i + 1] : 0;
    if (c < ' ' || c == 0x7F || (c == 0xC2 && next >= 0x80 && next < 0xA0)) return true;
  }
  return false;
}

}  // namespace

bool HasScheme(std::string_view url, std::initializer_list<std::string_view> prefixes) {
  const auto isPrefix = [url](std::string_view prefix) {
    // A `url` shorter than the prefix gives a shorter piece, which is never equal.
    return std::ranges::equal(url.substr(0, prefix.size()), prefix,
                              [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
  };
  return std::ranges::any_of(prefixes, isPrefix) && !HasControl(url);
}

namespace {

bool IsLetterOrDigit(unsigned char c) { return c >= 0x80 || std::isalnum(c); }

bool IsLocalPart(std::string_view text) {
  constexpr std::string_view kMarks = "!#$%&'*+-/=?^_`{|}~.";
  return !text.empty() && std::ranges::all_of(text, [&](unsigned char c) {
    return IsLetterOrDigit(c) || kMarks.find(static_cast<char>(c)) != kMarks.npos;
  });
}

bool IsHostName(std::string_view text) {
  // Runs once more when `start` equals the size, so that an empty text or a closing dot gives an
  // empty label and is refused: "a." yields "a", then "".
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('.', start), text.size());
    const std::string_view label = text.substr(start, end - start);
    if (label.empty() || !std::ranges::all_of(label, [](unsigned char c) { return IsLetterOrDigit(c) || c == '-'; })) {
      return false;
    }
    start = end + 1;
  }
  return true;
}

// Keeps what a mailto address may hold as it stands, and encodes the rest, "%", "?", "&" and "#" among them.
std::string Encoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    const bool isKept = c < 0x80 && (std::isalnum(c) || std::string_view("-._~!$'*+").find(static_cast<char>(c)) !=
                                                            std::string_view::npos);
    // Works byte by byte: "é" in UTF-8 becomes "%C3%A9".
    encoded += isKept ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

}  // namespace

std::optional<std::string> MailTo(std::string_view address) {
  constexpr std::string_view kSpaces = " \t\r\n";
  const size_t first = address.find_first_not_of(kSpaces);
  if (first == address.npos) return std::nullopt;
  address = address.substr(first, address.find_last_not_of(kSpaces) + 1 - first);
  // The first "@" splits; a second one lands in the host, where IsHostName refuses it.
  const size_t at = address.find('@');
  if (at == address.npos) return std::nullopt;
  const std::string_view local = address.substr(0, at), host = address.substr(at + 1);
  if (!IsLocalPart(local) || !IsHostName(host)) return std::nullopt;
  return "mailto:" + Encoded(local) + "@" + Encoded(host);
}

std::optional<std::string> PageAddress(std::string_view url) {
  if (HasScheme(url, {"http://", "https://"})) return std::string(url);
  constexpr std::string_view kMail = "mailto:";
  // Parameters after the host do not get through: in "a@b?subject=x" the "?" falls into the host
  // name, which is refused.
  if (HasScheme(url, {kMail})) return MailTo(url.substr(kMail.size()));
  return std::nullopt;
}

}  // namespace orbit
