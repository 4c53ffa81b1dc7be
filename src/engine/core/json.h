// The JSON document type of the whole client. It keeps keys in order, which the wire and the tables rely on.
#pragma once

#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace orbit {

using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects that text from outside the program may have. The deepest reply or table
// of the game is a fraction of it; a value nested much deeper could not even be copied without running out of stack.
inline constexpr int kDeepestJson = 64;

// Reads JSON that comes from outside the program: replies, downloaded files and what was stored on the device. It is
// lenient about text alone: in a string, an ill-formed UTF-8 sequence or a lone surrogate escape becomes U+FFFD and the
// rest is read as it stands, so every string of the value is well-formed. Anything else that is not JSON, or that is
// nested deeper than kDeepestJson, is unreadable: the first form throws, the second yields a discarded value.
Json ReadJson(std::string_view text);
Json ReadJson(std::string_view text, std::nothrow_t);

// Whether ReadJson would read the text, without building its value.
bool IsReadableJson(std::string_view text);

// Appends the text as a JSON string, quoted and escaped as Json writes one that is well-formed UTF-8, without building
// a value: a run of characters that need no escape at a time. Bytes from 0x80 up are copied as they are.
void AppendQuoted(std::string& json, std::string_view text);

}  // namespace orbit
