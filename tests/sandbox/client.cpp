/*
 * Wraps each call in the protocol's envelope and keeps what the next call needs: signing in stores
 * the player, the credential and the session, which Send then puts into the request. The fixture
 * routes Post straight into its own Server, without a network.
 */
#include "client.h"

namespace sandbox {

std::filesystem::path ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

std::filesystem::path ContentFolder() { return ProgramFolder() / "../../assets/server"; }

// Adds a value's own count when its type matches and then goes on into its members, so rewards
// packed inside a reward count too. For an array contains gives false, so it adds just its
// members.
int64_t Total(const Json& value, RewardType type) {
  if (!value.is_structured()) return 0;
  const bool isWanted = value.contains("count") && value.contains("type") && value["type"] == type;
  int64_t total = isWanted ? value["count"].get<int64_t>() : 0;
  for (const Json& member : value) total += Total(member, type);
  return total;
}

Json Client::Send(int method, const Json& params) {
  const Json request = {{"id", "abcd1234"}, {"method", method}, {"params", params}, {"sess", Session}};
  Json reply = Json::parse(Post(request.dump()));
  Extra = reply.value("extra", Json::object());
  return reply;
}

Json Client::Call(int method, const Json& params) {
  const Json reply = Send(method, params);
  if (!reply.contains("result")) throw std::runtime_error(std::to_string(method) + " failed: " + reply.dump());
  return reply["result"];
}

// An empty credential gets a new guest; the id in the reply is kept, so the next sign-in finds the
// same player.
Json Client::SignIn(Platform platform) {
  const Json identity = Call(1000, {{"plfm", platform}, {"plid", Credential}, {"pstkn", "push token"}});
  Player = identity["uno"];
  Credential = identity["plid"];
  Json state = Call(1001, {{"uno", Player}, {"tokn", identity["tokn"]}});
  Session = state["sess"];
  return state;
}

SandboxTest::SandboxTest() {
  Post = [this](const std::string& body) { return Server.Handle("POST", "/game", body).Body; };
  Server.SetRivalsActive(false);
}

// The setup has to be in place first, as it applies to players made by a sign-in.
Json SandboxTest::Enter(const sandbox::Setup& setup) {
  Server.ArrangeNewPlayers(setup);
  return SignIn();
}

Json SandboxTest::Spin(const char* payTableKey, int bet) { return Call(9001, {{"bet", bet}, {"id", payTableKey}}); }

Json SandboxTest::Get(const std::string& path) { return Json::parse(Server.Handle("GET", path).Body); }

// Compares the player's whole state before and after. An error may carry a result, but its values
// must then match the state before the call.
void SandboxTest::ExpectRefused(int method, const Json& params) {
  const Json before = Server.State(Player);
  const Json reply = Send(method, params);
  EXPECT_TRUE(reply.contains("error")) << method << ' ' << params << " gave " << reply;
  EXPECT_EQ(Json::diff(before, Server.State(Player)), Json::array()) << method << ' ' << params;
  const Json told = reply.value("result", Json::object());
  for (const auto& [key, value] : told.items()) EXPECT_EQ(value, before.at(key)) << method << ' ' << params;
}

}  // namespace sandbox
