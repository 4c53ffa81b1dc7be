/*
 * Plays a game client against a sandbox in memory and checks its accounts: the entry endpoint,
 * sign-in and sessions, linking, timed refills, the advert limit and the refusal of bad requests.
 * A test arranges a player, calls numbered methods and compares exact replies. Time stands still
 * unless a test adds to Now.
 */
#include "client.h"

namespace sandbox {
namespace {

using SandboxAccount = SandboxTest;

TEST_F(SandboxAccount, TheEntryEndpointNamesTheOthersAndReportsUpdatesAndMaintenance) {
  const auto ask = [&] { return Json::parse(Server.Handle("POST", Server.EntryAddress(), R"({"method":1000})").Body); };
  EXPECT_EQ(ask()["result"]["game"], "aHR0cDovL3NhbmRib3gudGVzdC9nYW1l");  // http://sandbox.test/game
  EXPECT_EQ(ask()["result"]["cdn"], "aHR0cDovL3NhbmRib3gudGVzdC9jZG4v");   // http://sandbox.test/cdn/
  EXPECT_EQ(ask()["result"]["updstat"], 0);
  Server.SetUpdateAvailable(true);
  EXPECT_EQ(ask()["result"]["updstat"], 1);
  Server.SetMaintenance("Back at noon");
  EXPECT_EQ(ask()["mainte"]["msg"], "Back at noon");
  EXPECT_FALSE(ask().contains("result"));
}

TEST_F(SandboxAccount, ATokenOpensOneSessionAndANewSessionEndsTheLast) {
  SignIn();
  const int first = Player;
  const Json identity = Call(1000, {{"plfm", 9}, {"plid", Credential}});
  EXPECT_EQ(identity["uno"], first);
  // The refusal must not use up the token: the next line opens a session with it, and after that
  // the same token is refused.
  ExpectRefused(1001, {{"uno", first + 1}, {"tokn", identity["tokn"]}});
  const Json session = Call(1001, identity)["sess"];
  ExpectRefused(1001, identity);
  // Session still holds the key from SignIn, which the newer session has ended.
  ExpectRefused(9005);
  Session = session;
  EXPECT_EQ(Call(9005)["time"], 1'800'000'000);

  Server.SetBlocked(true);
  EXPECT_EQ(Send(1000, {{"plfm", 9}, {"plid", Credential}})["error"]["code"], 19999);
}

TEST_F(SandboxAccount, LinkingPaysOnceAndShowsWhoHoldsATakenAccount) {
  Server.CreatePlayer(Platform::Google, "taken", {.Level = 7});
  Enter({.Coins = 5, .Spins = 0});
  const Json taken = Call(1002, {{"plfm", 1}, {"plid", "taken"}});
  // A finished level is worth 25 stars, so level 7 shows 6 * 25 = 150.
  EXPECT_EQ(taken, Json({{"result", false}, {"plid", "taken"}, {"level", 7}, {"star", 150}}));

  // The second round links the same account again and must pay nothing: 5 + 1,000,000 coins and 30
  // spins stay as they are.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Json user = Call(1002, {{"plfm", 3}, {"plid", "mine"}})["user"];
    EXPECT_EQ(user["coin"], 1'000'005);
    EXPECT_EQ(user["spin"], 30);
  }
  const int guest = Player;
  Credential = "mine";
  EXPECT_EQ(SignIn(Platform::Facebook)["loginPlfms"], Json({3, 9}));
  EXPECT_EQ(Player, guest);
}

TEST_F(SandboxAccount, SpinsRefillByTheHourUpToTheCapWithTheShiftedStart) {
  Enter({.Spins = 38});
  // Two full hours give 5 spins each, 38 + 10 = 48, and the 10 seconds over count towards the next
  // hour. The start is therefore 1,800,007,200, sent nine hours (32,400 seconds) ahead as
  // 1,800,039,600. The next hour would give 53 and is cut to the cap of 50.
  Now += 2 * kHour + 10;
  EXPECT_EQ(User()["spin"], 48);
  EXPECT_EQ(User()["spinRechargeStart"], 1'800'039'600);
  Now += kHour;
  EXPECT_EQ(User()["spin"], 50);
}

TEST_F(SandboxAccount, EightAdvertsPayInADay) {
  Enter({.Spins = 60, .AdvertsWatched = 7});
  const Json last = Call(1113);
  // An advert's 3 spins are added even above the cap of 50.
  EXPECT_EQ(last["user"]["spin"], 63);
  EXPECT_EQ(last["adSpin"], Json({{"count", 8}, {"reset", 1'800'000'000}}));
  ExpectRefused(1113);
  Now += kDay;
  EXPECT_EQ(Call(1113)["adSpin"]["count"], 1);
}

TEST_F(SandboxAccount, PictureLanguageAndTheDevelopersCommandsChangeThePlayer) {
  Enter({.Coins = 0, .Spins = 0, .Facebook = true});
  EXPECT_EQ(Call(1102, {{"thumbtyp", "F"}, {"thumb", 0}})["user"]["thumbtyp"], "F");
  EXPECT_EQ(Call(1102, {{"thumbtyp", "I"}, {"thumb", 24}})["user"]["thumb"], "24");
  Call(1112, {{"lang", "ES"}});
  EXPECT_EQ(Server.State(Player)["lang"], "ES");
  EXPECT_EQ(Call(9991)["user"]["spin"], 100);
  EXPECT_EQ(Call(9992)["user"]["coin"], 10'000'000);
  EXPECT_EQ(Call(10003, {{"level", 6}})["user"]["star"], 125);
  EXPECT_EQ(Call(9995, {{"pid", 10003}})["spPlnt"].size(), 2u);
}

TEST_F(SandboxAccount, BadRequestsAreRefusedAndChangeNothing) {
  Enter({.Level = 4, .Coins = 10, .Spins = 40, .Cards = {{101, 2}, {102, 1}, {109, 2}}, .Facebook = true});
  // 4294967297 is 2^32 + 1 and would become a valid bet of 1 if cut to 32 bits. Card 101 is held
  // twice, yet giving both away is refused; 102 is held once; 109 is refused although it is held
  // twice.
  const std::pair<int, const char*> cases[] = {
      {4242, "null"},
      {1000, R"({"plfm": 4, "plid": "x"})"},
      {1000, R"({"plfm": 1, "plid": ""})"},
      {1002, R"({"plfm": 9, "plid": "x"})"},
      {9001, "null"},
      {9001, "[1]"},
      {9001, R"({"bet": 0})"},
      {9001, R"({"bet": -1})"},
      {9001, R"({"bet": 1.5})"},
      {9001, R"({"bet": "1"})"},
      {9001, R"({"bet": 4294967297})"},
      {9001, R"({"bet": 4})"},
      {9001, R"({"bet": 5})"},
      {9001, R"({"bet": 50})"},
      {9001, R"({"bet": 1, "id": "jackpot"})"},
      {1102, R"({"thumbtyp": "I", "thumb": 25})"},
      {1104, R"({"tuno": 7})"},
      {1107, R"({"tuno": 130})"},
      {1110, R"({"tuno": 101})"},
      {1201, R"({"pid": 4, "ppid": 1})"},
      {1201, R"({"pid": 4, "ppid": 6})"},
      {1201, R"({"pid": 10002, "ppid": 1})"},
      {1202, R"({"ppid": 1})"},
      {1203, R"({"pid": 4})"},
      {1304, R"({"tuno": 101, "cards": []})"},
      {1304, R"({"tuno": 101, "cards": [101, 102]})"},
      {1304, R"({"tuno": 101, "cards": [101, 101]})"},
      {1304, R"({"tuno": 101, "cards": [109]})"},
      {1304, R"({"tuno": 130, "cards": [101]})"},
      {1306, R"({"giftId": "1"})"},
      {1402, R"({"mid": 2})"},
      {1403, R"({"mid": 1})"},
      {1601, R"({"pos": 6})"},
      {1602, R"({"pos": 0})"},
      {1701, "null"},
      {1703, R"({"ppid": 1})"},
      {1801, "null"},
      {1903, R"({"receipt": "{"})"},
      {1903, R"({"receipt": "{\"productId\": \"0\", \"transactionId\": \"t\"}"})"},
      {1904, R"({"sid": "spins_1"})"},
      {1904, R"({"sid": "cp1_level3"})"},
      {9995, R"({"pid": 3})"},
      {10003, R"({"level": 15})"},
  };
  // A refusal leaves the state alone, so one player serves all the cases and their order does not
  // matter.
  for (const auto& [method, params] : cases) ExpectRefused(method, Json::parse(params));

  const std::string nested = R"({"method": 9005, "params": )" + std::string(30000, '[') + std::string(30000, ']') + "}";
  // The byte 0xff cannot occur in UTF-8. Each reply is parsed, so even these bodies must be
  // answered with valid JSON.
  for (const std::string& body :
       {std::string(), std::string("{"), std::string("[]"), std::string("\"\xff\""), nested}) {
    EXPECT_TRUE(Json::parse(Post(body)).contains("error"));
  }
}

}  // namespace
}  // namespace sandbox
