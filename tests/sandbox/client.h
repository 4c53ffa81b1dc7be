// A bare protocol client for the sandbox's tests, and the fixture that connects one to a sandbox in memory.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sandbox/sandbox.h"

namespace sandbox {

using Json = nlohmann::json;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
enum RewardType { kSpin = 0, kCoin = 1, kShield = 3, kCard = 4, kCardPack = 5, kSymbol = 10, kSpecial = 11 };

std::filesystem::path ProgramFolder();
std::filesystem::path ContentFolder();
// The total of the rewards of one type anywhere in a value, however deeply packed.
int64_t Total(const Json& value, RewardType type);

struct Client {
  // Posts a body to the game endpoint and returns the reply's body.
  std::function<std::string(const std::string&)> Post;
  Json Session;
  int Player = 0;
  std::string Credential;
  Json Extra;  // Of the last reply.

  Json Send(int method, const Json& params = nullptr);
  // The result. Throws when the reply is an error.
  Json Call(int method, const Json& params = nullptr);
  // The start-up state. A guest signs in with the id that the last sign-in gave.
  Json SignIn(Platform platform = Platform::Guest);
};

class SandboxTest : public testing::Test, public Client {
 protected:
  SandboxTest();

  Json Enter(const sandbox::Setup& setup);
  Json Spin(const char* payTableKey, int bet = 1);
  Json Get(const std::string& path);
  Json User() { return Server.State(Player)["user"]; }
  void ExpectRefused(int method, const Json& params = nullptr);

  int64_t Now = 1'800'000'000;  // 08:00 UTC.
  Sandbox Server{{.ContentFolder = ContentFolder(), .Clock = [this] { return Now; }}};
};

}  // namespace sandbox
