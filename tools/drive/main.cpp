// The driver on standard input: one command a line, each answered with one line of JSON.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/services/scene_manager.h"
#include "cheat/model/cheat_command.h"
#include "driver/driver.h"
#include "slot/model/user_manager.h"

namespace orbit {
namespace {

constexpr int64_t kPlentyOfCoins = 500'000'000;
constexpr int kPlentyOfSpins = 500;
// Bounds each loop in AskForPlenty, which would otherwise go on for as long as the balance stayed
// short of its goal.
constexpr int kMostRequests = 100;

// Takes the first word off `line`.
std::string TakeWord(std::string& line) {
  // With "hold 2 Spin" this returns "hold" and leaves "2 Spin". Without a space, end is npos: the
  // whole line is the word, and the erase empties the line.
  const size_t end = line.find(' ');
  const std::string word = line.substr(0, end);
  line.erase(0, line.find_first_not_of(' ', end));
  return word;
}

// The type of max picks T: 1000 reads an int, 1e6 a double. Both bounds must hold, so a NaN is
// refused along with negative numbers.
template <class T>
T ToNumber(const std::string& text, T max) {
  T number{};
  if (CLI::detail::lexical_cast(text, number) && number >= 0 && number <= max) return number;
  throw std::runtime_error("Not a usable number: " + text);
}

double ToSeconds(const std::string& text) { return ToNumber(text, 1e6); }

// Over the wire, a sandbox gives only through the developer commands, and only to a player who has signed in.
Task<> AskForPlenty(int level) {
  const UserManager& user = UserManager::Instance();
  co_await CheatCommand::SetLevel(level);
  for (int asked = 0; asked < kMostRequests && user.Coin() < kPlentyOfCoins; ++asked) co_await CheatCommand::AddCoin();
  for (int asked = 0; asked < kMostRequests && user.Spin() < kPlentyOfSpins; ++asked) co_await CheatCommand::AddSpin();
}

// With a sandbox and no game screen yet, the amounts are set on the server and the caller's Enter
// signs in afterwards. Otherwise the player has to be in the game to send the commands, and going
// back to the title makes the caller's Enter sign in again.
void GivePlenty(Driver& driver, int level) {
  if (driver.HasServer() && Sight::SceneName() != "GameScene") {
    const sandbox::Setup setup{.Level = level, .Coins = kPlentyOfCoins, .Spins = kPlentyOfSpins};
    driver.Server().ArrangeNewPlayers(setup);
    // The setup above is for players still to come; one who already exists is arranged separately.
    // A player number of 0 skips this.
    if (const int player = driver.Server().LatestPlayer()) driver.Server().Arrange(player, setup);
    return;
  }
  driver.Enter();
  const Task<> asking = AskForPlenty(level);
  driver.WaitUntil([&] { return asking.IsEnded(); }, "the developer commands");
  asking.Result();
  SceneManager::Load("TitleScene");
  driver.WaitUntil([] { return Sight::SceneName() == "TitleScene"; }, "the title");
}

// Taking the errors empties the list, so an error shows up in one state answer and not in the
// next.
Json State(Driver& driver) {
  return {{"scene", Sight::SceneName()}, {"windows", Sight::Windows()},
          {"busy", driver.IsBusy()},     {"texts", Sight::Texts(Stage::Instance().Root())},
          {"buttons", Sight::Buttons()}, {"errors", driver.TakeErrors()}};
}

// What follows the command word stays whole, so "type hello world" types both words. A failure
// leaves by exception, which main turns into an answer with ok set to false.
Json Run(Driver& driver, std::string line) {
  Json answer{{"ok", true}};
  const std::string command = TakeWord(line);
  if (command == "enter") {
    if (!line.empty()) GivePlenty(driver, ToNumber(line, 1000));
    driver.Enter();
  } else if (command == "wait") {
    driver.Wait(ToSeconds(line));
  } else if (command == "tap") {
    driver.Tap(line);
  } else if (command == "hold") {
    // A statement of its own, because TakeWord shortens the line: as two arguments of one call,
    // the seconds and the rest could be evaluated in either order.
    const double seconds = ToSeconds(TakeWord(line));
    driver.Hold(seconds, line);
  } else if (command == "swipe" && (line == "up" || line == "down")) {
    line == "up" ? driver.SwipeUp() : driver.SwipeDown();
  } else if (command == "back") {
    driver.Back();
  } else if (command == "key") {
    driver.Key(line);
  } else if (command == "type") {
    driver.Type(line);
  } else if (command == "state") {
    answer.update(State(driver));
  } else if (command == "shot") {
    driver.Shot(line);
  } else {
    throw std::runtime_error("Unknown command: " + command + " " + line);
  }
  return answer;
}

}  // namespace
}  // namespace orbit

// The handler at the end catches what fails outside a command, such as building the driver, and
// ends the program. A failed command is caught inside the loop, and the next line is read.
int main(int argc, char** argv) try {
  using namespace orbit;

  DriverOptions options{.Patience = 10};
  std::string platform = "android";
  std::vector<int> size{options.Size.x, options.Size.y};
  CLI::App app(
      "Plays Reel Orbit from standard input: enter [LEVEL], wait SECONDS, tap TARGET, hold SECONDS TARGET, "
      "swipe up|down, back, key K, type TEXT, state, shot FILE",
      "drive");
  app.add_option("--entry", options.Entry, "Entry endpoint of a real server (default: a sandbox in this process)");
  app.add_option("--data", options.Data, "Data folder (default: a fresh one)");
  app.add_option("--platform", platform)->check(CLI::IsMember({"android", "iphone"}));
  // "540x960" splits at the x into 540 and 960. Exactly two values are demanded, so both indexes
  // below exist.
  app.add_option("--size", size, "Screen size in pixels, WxH")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(64, 8192));
  app.add_option("--seed", options.Seed);
  app.add_flag("--cheats", options.Game.HasCheats, "Show the developer overlay");
  // Returns from main on a bad option or a request for help, before any game is built.
  CLI11_PARSE(app, argc, argv);
  options.Size = {size[0], size[1]};
  options.Game.Platform = ToObject<DevicePlatform>(Json(platform), "");

  Driver driver(options);
  for (std::string line; std::getline(std::cin, line);) {
    Json answer;
    try {
      answer = Run(driver, CLI::detail::trim(line));
    } catch (const std::exception& failure) {
      answer = {{"ok", false}, {"why", failure.what()}};
    }
    // Text that is not valid UTF-8 is replaced, as throwing here, outside the inner try, would end
    // the session. Line breaks within strings are escaped, so the answer stays on one line, and
    // endl flushes it to a caller who waits for it before sending more.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return EXIT_FAILURE;
}
