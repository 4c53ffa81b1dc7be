/*
 * Feeds hand-made JSON text to the readers and pins where they are lenient and where strict. A
 * table of string bodies runs through one parameterised test, which wraps each body in an object
 * and compares what is read, written back and quoted. Separate tests cover keys, nesting depth and
 * text that must be refused. The throwing reader, the nothrow one and the predicate get the same
 * input, so that their verdicts agree.
 */
#include "engine/core/json.h"

#include <gmock/gmock.h>

namespace orbit {
namespace {

struct TextCase {
  const char* Name;
  std::string Text;      // Inside the quotes of a JSON string.
  std::string Expected;  // The string read, in UTF-8.
};

void PrintTo(const TextCase& each, std::ostream* out) { *out << each.Name; }

class JsonText : public testing::TestWithParam<TextCase> {};

TEST_P(JsonText, ABadPartOfAStringBecomesAReplacementCharacterAndTheRestStands) {
  const auto& [name, text, expected] = GetParam();
  // The values after the tested string show that reading goes on at the right byte: a cut-off
  // sequence must not swallow the closing quote.
  const Json read = ReadJson(R"({"name":")" + text + R"(","coin":5,"list":["\ud83d",1]})");
  EXPECT_EQ(read["name"], expected);
  EXPECT_EQ(read["coin"], 5);
  EXPECT_EQ(read["list"], Json::parse(R"(["\ufffd",1])"));
  EXPECT_EQ(read.dump(), Json::parse(read.dump()).dump()) << "Every string read can be written back strictly";
  std::string quoted = "[";
  AppendQuoted(quoted, read["name"].get<std::string>());
  EXPECT_EQ(quoted, "[" + read["name"].dump()) << "And quoted without a value as a value writes it";
  EXPECT_EQ(ReadJson(R"({"name":")" + text + "\"}", std::nothrow)["name"], expected);
  EXPECT_TRUE(IsReadableJson("[\"" + text + "\"]"));
}

// A sequence cut short costs one replacement character however many bytes it had: F0 9F 98 gives
// one. Bytes that can't form a sequence cost one each, so ED A0 BD, an encoded surrogate, gives
// three. Literals are split before a letter that a hex escape would take as another digit.
const TextCase kTexts[] = {
    {"Plain", "Eve", "Eve"},
    {"Emoji", "Eve\xF0\x9F\x98\x80", "Eve\xF0\x9F\x98\x80"},
    {"EscapedPair", R"(Eve\ud83d\ude00)", "Eve\xF0\x9F\x98\x80"},
    {"Escapes", R"(\"\\\/\b\f\n\r\t\u00e9)", "\"\\/\b\f\n\r\t\xC3\xA9"},
    {"EscapedBackslashBeforeU", R"(\\ud83d)", "\\ud83d"},
    {"LoneHigh", R"(Eve\ud83d)", "Eve\xEF\xBF\xBD"},
    {"LoneHighBeforeAnEscape", R"(\ud83d\n)", "\xEF\xBF\xBD\n"},
    {"TwoHighsThenLow", R"(\ud83d\ud83d\ude00)", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    {"LoneLow", R"(\ude00Eve)",
     "\xEF\xBF\xBD"
     "Eve"},
    {"StrayByte", "Eve\xFF!", "Eve\xEF\xBF\xBD!"},
    {"StrayContinuation", "\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"TruncatedSequence", "Eve\xF0\x9F\x98", "Eve\xEF\xBF\xBD"},
    {"TruncatedThenAscii",
     "\xE2\x82"
     "A",
     "\xEF\xBF\xBD"
     "A"},
    {"Overlong", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"OverlongThreeBytes", "\xE0\x80\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"EncodedSurrogate", "\xED\xA0\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"PastTheLastCharacter", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
};

INSTANTIATE_TEST_SUITE_P(Strings, JsonText, testing::ValuesIn(kTexts),
                         [](const auto& info) { return info.param.Name; });

TEST(Json, AKeyIsReadAsLenientlyAsAValue) { EXPECT_EQ(ReadJson("{\"\xFF\":1}").begin().key(), "\xEF\xBF\xBD"); }

TEST(Json, WhatIsNotJsonOrIsTooDeepIsUnreadable) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const std::string deepest = std::string(kDeepestJson, '[') + std::string(kDeepestJson, ']');
  EXPECT_EQ(ReadJson(deepest).dump(), deepest);
  // Leniency covers bad UTF-8 and lone surrogates within strings only: a stray byte between
  // values, a raw control character, an unknown escape or an early end spoils the whole text.
  for (const std::string& text : {deep, std::string("[1,\xFF]"), std::string("[\"\x01\"]"), std::string("[\"\\x\"]"),
                                  std::string("[\"\\ud83"), std::string("{\"a\":\"\\ud83d\""), std::string("")}) {
    EXPECT_THROW(ReadJson(text), std::exception) << text.substr(0, 20);
    EXPECT_TRUE(ReadJson(text, std::nothrow).is_discarded()) << text.substr(0, 20);
    EXPECT_FALSE(IsReadableJson(text)) << text.substr(0, 20);
  }
  EXPECT_EQ(ReadJson(R"(["[[[[", "]]"])"), Json::parse(R"(["[[[[", "]]"])")) << "Brackets in strings are text";
}

}  // namespace
}  // namespace orbit
