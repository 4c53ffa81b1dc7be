/*
 * Checks the small helpers that other code builds on: look-ups in collections, step sequences,
 * text and time conversion, number formatting, and reading enums and records from JSON. Each test
 * feeds a helper ordinary values next to the edges, such as missing entries, nulls, overflow and
 * malformed text. The split to keep in mind is that look-ups answer with a default where nothing
 * is found, while conversions throw on broken input.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "foundation/action_sequence.h"
#include "foundation/collections.h"
#include "foundation/convert_extensions.h"
#include "foundation/format.h"
#include "foundation/ranges.h"
#include "network/slot_entities.h"

namespace orbit {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Collections, LookUpsGiveTheDefaultWhereThereIsNothing) {
  const std::vector<int> list = {10, 20, 30};
  // CENTER serves as the index 1 here. Indices outside the list, -1 and 3, give 0.
  EXPECT_THAT((std::array{Find(list, -1), Find(list, 2), Find(list, 3), Find(list, Alignment::CENTER)}),
              ElementsAre(0, 30, 0, 20));
  EXPECT_EQ(Find(list, [](int n) { return n > 15; }), 20);
  EXPECT_EQ(Random(std::vector<int>()), 0);

  const std::map<int, std::shared_ptr<int>> map = {{1, nullptr}, {2, std::make_shared<int>(7)}};
  EXPECT_EQ(Find(map, 3), nullptr);
  // Key 1 holds null and comes first, yet the callback dereferences without a check, so FindKey
  // must pass over null values. Any, below, does show them to its callback.
  EXPECT_EQ(FindKey(map, [](const auto& value) { return *value == 7; }), 2);
  EXPECT_EQ(Find(map, [](int key, const auto&) { return key == 1; }), nullptr);
  EXPECT_TRUE(Any(map, [](const auto& value) { return !value; }));
  int sum = 0;
  ForEach(map, [&](const auto& value) { sum += *value; });
  ForEach(map, [&](int key, const auto&) { sum += key; });
  // The first loop adds 7 and the second adds key 2. Key 1 is passed over in both, or the sum
  // would be 10.
  EXPECT_EQ(sum, 9);
}

TEST(Collections, AddRangeStopsOnlyOnReachingItsLimitAndShuffleReachesEveryOrder) {
  std::vector<int> list;
  AddRange(list, std::array{1, 2, 3, 4, 5}, 3);
  EXPECT_THAT(list, ElementsAre(1, 2, 3));

  std::set<std::vector<int>> orders;
  // Three items have 3! = 6 orders. If they are equally likely, 200 rounds miss one with a chance
  // far below one in a billion.
  for (int round = 0; round < 200; ++round) {
    std::vector<int> copy = list;
    Shuffle(copy);
    orders.insert(copy);
  }
  EXPECT_EQ(orders.size(), 6u);

  // The list already holds 3, so adding never lands on the limit, and both items go in.
  AddRange(list, std::array{4, 5}, 3);
  EXPECT_EQ(list.size(), 5u);
}

TEST(Sequences, EachStepSaysWhenTheNextRunsAndTheEndRunsEachTimeItIsPassed) {
  Owner owner;
  std::vector<std::string> heard;
  ActionSequence sequence;
  // Nothing has been added yet, so the end action runs at once.
  sequence.Start({owner, [&] { heard.push_back("end"); }});
  sequence.Add([&] { heard.push_back("waits"); });
  sequence.Add([&] {
    heard.push_back("clears");
    // Clear drops the remaining steps but not the end action, so the Next that follows still
    // reaches "done".
    sequence.Clear();
    sequence.Next();
  });
  sequence.Start({owner, [&] { heard.push_back("done"); }});
  // The start ran "waits". This call runs "clears", which goes on to "done" by itself, and the
  // next one passes the end again.
  sequence.Next();
  sequence.Next();
  EXPECT_THAT(heard, ElementsAre("end", "waits", "clears", "done", "done"));

  ActionSequence silent;
  silent.Add([&] { silent.Next(); });
  // Without an end action, the step's own Next and the one after it have nothing to run.
  silent.Start({});
  silent.Next();
  EXPECT_EQ(heard.size(), 5u);
}

TEST(Convert, Base64IsStrictAndYieldsValidText) {
  EXPECT_EQ(Base64Encode("añb"), "YcOxYg==");
  EXPECT_EQ(Base64Decode(" YcOx\nYg== "), "añb");
  EXPECT_EQ(Base64Decode(""), "");
  // The middle byte, 0xFF, cannot occur in UTF-8 and becomes the replacement character, so callers
  // always get valid text.
  EXPECT_EQ(Base64Decode("Yf9i"), "a\uFFFDb");
  // Missing padding, too much of it, data after it, a foreign character, and padding alone.
  for (const char* broken : {"YcO", "Y===", "YQ==YQ==", "Y!==", "===="}) {
    EXPECT_THROW(Base64Decode(broken), std::invalid_argument) << broken;
  }
}

TEST(Convert, TimesRoundHalvesToEvenAndStayInTheCalendar) {
  // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, so plain rounding up would fail the
  // first check.
  EXPECT_EQ(ToTimestamp(UnixTime + 2500ms), 2);
  EXPECT_EQ(ToTimestamp(UnixTime + 3500ms), 4);
  EXPECT_EQ(ToTimestamp(ToDateTime(253'402'300'799)), 253'402'300'799);
  // One second past the largest time that converts.
  EXPECT_THROW(ToDateTime(253'402'300'800), std::out_of_range);
}

TEST(Format, FillsItemsInEveryStyleAndRefusesBrokenOnes) {
  const FormatArgument arguments[] = {-1234567, "Ann", 7, 2.5, 0};
  const std::pair<const char*, const char*> cases[] = {
      {"{1} has {0}", "Ann has -1234567"}, {"{0:#,##0}|{4:#,##0}|{0:N0}", "-1,234,567|0|-1,234,567"},
      {"{2:D3}:{2:00}", "007:07"},         {"{3} {3:F2} {3:0.0#} {2:0.0}", "2.5 2.50 2.5 7.0"},
      {"[{1,5}][{2,-3}]", "[  Ann][7  ]"}, {"{{{2}}} {1:D2}", "{7} Ann"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Format(text, arguments), expected);
  // Huge widths and digit counts are refused instead of producing a text of that length.
  for (const char* broken : {"{5}", "{-1}", "{", "}", "{}", "{x}", "{0,999999999}", "{0:D999999999}"}) {
    EXPECT_THROW(Format(broken, arguments), std::invalid_argument) << broken;
  }

  // The magnitude of INT64_MIN does not fit in an int64_t, so simply negating it would overflow.
  EXPECT_EQ(FormatNumber(INT64_MIN), "-9,223,372,036,854,775,808");
  EXPECT_EQ(FormatNumber(999), "999");
  // Hours run past 24: 129,909 is 36 * 3,600 + 5 * 60 + 9. Negative times show as zero.
  EXPECT_EQ(FormatCountdown(129'909), "36:05:09");
  EXPECT_EQ(FormatCountdown(-4), "00:00:00");
}

TEST(JsonValues, EnumsComeByNameOrNumber) {
  const auto read = [](Json value) { return ToEnum(Json{{"k", value}}, "k", SymbolRuleType::SPIN); };
  EXPECT_EQ(read(nullptr), SymbolRuleType::SPIN);
  EXPECT_EQ(read(""), SymbolRuleType::SPIN);
  // Spaces around a name are trimmed, and digits in a string count as a number.
  EXPECT_EQ(static_cast<int>(read(" RAID_PERFECT ")), 23);
  EXPECT_EQ(EnumName(read("12")), "ATTACK_SUCCESS");
  // A number without a name is kept and prints as itself, whereas an unknown name throws.
  EXPECT_EQ(EnumName(read(99)), "99");
  EXPECT_THROW(read("raid"), JsonError);
}

TEST(JsonValues, ARecordHoldsExactlyWhatTheReplyCarried) {
  // Strings and numbers mix freely: "7" reads as a number and 3 as text. Null and absent fields
  // keep their defaults, unknown ones are skipped, and planets stay in the order of the reply, "3"
  // before "1".
  const auto raid = ToObject<RaidPacket>(Json::parse(R"({
    "user": {"uno": "7", "coin": 5000000000, "thumbtyp": "F", "thumb": 3, "name": null, "unknown": 1},
    "raid": {"result": [2, "NONE"], "reward": [{"type": 11, "unpack": [{"type": "COIN", "count": 3000000000}]}]},
    "raidTarget": {"plntPart": {"3": {"tier": 2, "broken": 1}, "1": {}}}})"));
  EXPECT_EQ(raid.User->UserId, 7);
  EXPECT_EQ(raid.User->Coin, 5'000'000'000);
  EXPECT_EQ(raid.User->ProfileType, ProfileType::F);
  EXPECT_EQ(raid.User->ProfilePath, "3");
  EXPECT_EQ(raid.User->UserName, "");
  EXPECT_EQ(raid.User->Spin, 0);
  EXPECT_THAT(raid.Result->Types, ElementsAre(RaidRewardType::COIN_LARGE, RaidRewardType::NONE));
  EXPECT_EQ(raid.Result->Reward.at(0).Unpack.at(0).RewardCount, 3'000'000'000);
  EXPECT_EQ(raid.Target->Planet.at(0).first, "3");
  EXPECT_TRUE(raid.Target->Planet.at(0).second.IsBroken);
  EXPECT_FALSE(raid.Target->User);
  EXPECT_FALSE(raid.EventSymbol);
}

TEST(JsonValues, AWrongTypeIsAnError) {
  // Among these, 2147483648 is one more than an int32_t holds, and 1e30 is beyond an int64_t.
  for (const char* text : {R"([])", R"({"user": 3})", R"({"user": {"uno": 2147483648}})", R"({"user": {"uno": "7x"}})",
                           R"({"user": {"coin": 1e30}})", R"({"user": {"name": {}}})", R"({"raid": {"result": {}}})",
                           R"({"raid": {"reward": [null]}})"}) {
    EXPECT_THROW(ToObject<RaidPacket>(Json::parse(text)), JsonError) << text;
  }
  // Null is an error where a value is required on its own, unlike null in a field of a record.
  EXPECT_THROW(ToObject<int>(Json(), "count"), JsonError);
  EXPECT_THROW(Require<int>(Json{{"count", nullptr}}, "count"), JsonError);
}

}  // namespace
}  // namespace orbit
