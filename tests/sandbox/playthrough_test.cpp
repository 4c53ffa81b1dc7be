/*
 * Plays the sandbox as a client would and holds each balance it reports against books kept on the
 * side. Bookkeeper works out from the part prices and the rewards told what a reply must show,
 * then takes that reply's user as the start for the next check. One test talks over HTTP to the
 * real program in a child process, kills it and starts another on the same data folder. The other
 * test runs the same books through the SandboxTest fixture for eight newcomers in turn.
 */
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "client.h"

namespace sandbox {
namespace {

// Plays as a person would, and keeps books of its own from the prices in the table and the rewards it is told of.
class Bookkeeper {
 public:
  Bookkeeper(Client& client, const Json& partTable) : m_Client(client) {
    // The key is planet, part and the grade being bought, so a part at tier 2 is priced by the row
    // whose part_grade is 3.
    for (const Json& row : partTable) m_Prices[{row["id"], row["part"], row["part_grade"]}] = row["upgrade"];
    const Json state = client.SignIn();
    User = state["user"];
    Parts = state["plntPart"];
  }

  // Stops short when the spins run out.
  void PlayTo(int level) {
    // Failed expectations do not end a test by themselves, so the loop asks for them; otherwise
    // one wrong balance would be reported over and over. Building is tried before the spins are
    // looked at, so leftover coins are still spent when no spin is left.
    while (User["level"] < level && !testing::Test::HasFailure()) {
      if (Build()) continue;
      if (User["spin"] == 0) return;
      Spin();
    }
  }

  Json User, Parts;
  int SpinsPlayed = 0;
  std::map<std::string, int> FirstMet;  // The number of the spin, by pay-table key.

 private:
  // The price and bet are what the call should cost. With 500 coins, a told reward of 200 and a
  // price of 300, the reply must show 400.
  Json Play(int method, const Json& params = nullptr, int64_t price = 0, int bet = 0) {
    const Json result = m_Client.Call(method, params);
    // Rewards can be told in the reply or in Extra, so both are totalled.
    const Json told = {result, m_Client.Extra};
    const auto expected = [&](const char* key, RewardType type) {
      return User[key].get<int64_t>() + Total(told, type);
    };
    EXPECT_EQ(result["user"]["coin"], expected("coin", kCoin) - price) << told;
    EXPECT_EQ(result["user"]["spin"], expected("spin", kSpin) - bet) << told;
    EXPECT_EQ(result["user"]["shield"], expected("shield", kShield)) << told;
    EXPECT_EQ(result["user"]["star"], User["star"].get<int>() + (method == 1201)) << told;
    // Replaced only after the checks, because expected reads the old balances through this member.
    User = result["user"];
    Parts = result.value("plntPart", Parts);
    return result;
  }

  bool Build() {
    const int planet = User["level"];
    for (const auto& [key, part] : Parts.items()) {
      if (part["tier"] == 5) continue;
      const int number = std::stoi(key);
      const int64_t price = m_Prices.at({planet, number, part["tier"].get<int>() + 1});
      // Gives up at the first unfinished part it cannot pay for, without looking for a cheaper
      // one.
      if (User["coin"] < price) return false;
      // Play may replace Parts, which this loop is walking, so the method returns at once.
      Play(1201, {{"pid", planet}, {"ppid", number}}, price);
      return true;
    }
    // Reached only when every part is at tier 5; the level PlayTo waits for can then rise through
    // the reply.
    Play(1203, {{"pid", planet}});
    return true;
  }

  void Spin() {
    const std::string key = Play(9001, {{"bet", 1}}, 0, 1)["slot"]["type"];
    // The count goes up on every spin, but emplace keeps the number already stored for a key.
    FirstMet.emplace(key, ++SpinsPlayed);
    if (key == "raid") Play(1801);
    if (key != "attack") return;
    // These two calls go round Play, so a balance they changed would show up as a mismatch in the
    // next one.
    const Json target = m_Client.Call(1702, {{"type", 1}, {"tuno", m_Client.Call(1701)["user"]["uno"]}});
    for (const auto& [number, part] : target["plntPart"].items()) {
      if (part["tier"] == 0 || part["tier"] == 5) continue;
      Play(1703, {{"ppid", std::stoi(number)}});
      return;
    }
    ADD_FAILURE() << "nothing to attack on " << target;
  }

  Client& m_Client;
  std::map<std::array<int, 3>, int64_t> m_Prices;
};

// The sandbox program on a free port, killed without warning when this goes.
class Program {
 public:
  explicit Program(const std::filesystem::path& data) {
    const std::string program = ProgramFolder() / "sandbox";
    int output[2];
    // The pipe has to exist before the fork for both processes to hold it.
    if (pipe(output) != 0 || (m_Process = fork()) < 0) throw std::runtime_error("cannot start " + program);
    if (m_Process == 0) {
      // Takes the child down even if the test process dies without running the destructor.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(output[1], STDOUT_FILENO);
      execl(program.c_str(), "sandbox", "--port", "0", "--data", data.c_str(), "--seed", "1", nullptr);
      // Only reached if execl fails; _exit leaves the parent's buffers and exit handlers, copied
      // by the fork, alone.
      _exit(127);
    }
    // With this end still open here, the read below would wait forever on a child that died
    // without printing.
    close(output[1]);
    char line[100] = {};
    int port = 0;
    // Blocks until the program has announced its port, so no request is made before that.
    EXPECT_GT(read(output[0], line, sizeof line - 1), 0);
    EXPECT_EQ(sscanf(line, "listening on http://127.0.0.1:%d\n", &port), 1) << line;
    close(output[0]);
    Http.emplace("127.0.0.1", port);
  }

  ~Program() {
    kill(m_Process, SIGKILL);
    // Once this returns the process is gone, and another can take over its data folder.
    waitpid(m_Process, nullptr, 0);
  }

  std::optional<httplib::Client> Http;

 private:
  pid_t m_Process = 0;
};

std::string BodyOf(const httplib::Result& result) {
  if (!result || result->status != 200) throw std::runtime_error("the request failed");
  return result->body;
}

TEST(SandboxProgram, AGuestPlaysToLevelFiveOverHttpAndOutlivesAKill) {
  const auto data = std::filesystem::temp_directory_path() / ("sandbox-test-" + std::to_string(getpid()));
  std::optional<Program> program(std::in_place, data);
  // The program is looked up at each request, so the same client reaches the second process on its
  // new port.
  Client client{
      [&](const std::string& body) { return BodyOf(program->Http->Post("/game", body, "application/json")); }};

  Bookkeeper player(client, Json::parse(BodyOf(program->Http->Get("/cdn/gamedata/planet_parts.json?v=1"))));
  player.PlayTo(5);
  EXPECT_EQ(player.User["level"], 5);
  const Json cards = client.Call(1301);

  // emplace destroys the old Program first, so the kill is complete before the next one opens the
  // folder.
  program.emplace(data);
  EXPECT_EQ(client.Call(1301), cards);
  const Json state = client.SignIn();
  for (const char* key : {"uno", "level", "coin", "spin", "shield", "star"})
    EXPECT_EQ(state["user"][key], player.User[key]);
  EXPECT_EQ(state["spPlnt"][0]["pid"], 10001);

  program.reset();
  std::filesystem::remove_all(data);
}

using SandboxEconomy = SandboxTest;

TEST_F(SandboxEconomy, NewPlayersFightEarlyAndFinishTheFirstPlanetOnTheirStartingSpins) {
  const Json partTable = Get("/cdn/gamedata/planet_parts.json");
  for (int newcomer = 0; newcomer < 8; ++newcomer) {
    // Without this the next sign-in would continue the previous newcomer's game.
    Credential.clear();
    Bookkeeper player(*this, partTable);
    player.PlayTo(2);
    EXPECT_EQ(player.User["level"], 2);
    EXPECT_LE(player.SpinsPlayed, 50);
    // at throws for a key never met, so a player who saw no attack or no raid fails too.
    EXPECT_LE(std::max(player.FirstMet.at("attack"), player.FirstMet.at("raid")), 20);
  }
}

}  // namespace
}  // namespace sandbox
