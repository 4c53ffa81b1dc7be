// The words that the client carries itself, for a text table that lacks them or is not loaded yet.
#pragma once

#include <span>
#include <string_view>

namespace orbit::OwnWords {

struct Words {
  std::string_view Id;
  std::string_view English;
  std::string_view Spanish;
};

// The texts that only this client asks for. A server may send rows of these ids to change them.
std::span<const Words> ClientTexts();
// The texts of the boxes that must never be empty: the lost connection, a refusal, the quit question, the forced
// update and the blocked account.
std::span<const Words> BoxTexts();

// The words of that id in that language code, or in English for a language that they lack; empty when the client
// carries none.
std::string_view Find(std::string_view id, std::string_view language);

}  // namespace orbit::OwnWords
