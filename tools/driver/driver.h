// Plays the real game headless on a virtual clock, as a player would. Whatever a player could not do throws.
#pragma once

#include "app/game.h"
#include "driver/sandbox_transport.h"
#include "driver/sight.h"

namespace orbit {

struct DriverOptions {
  // A server to reach over real HTTP. Empty is a sandbox in this process.
  std::string Entry;
  // Holds the game's data and the sandbox's. Empty is a fresh folder, which is removed afterwards.
  std::filesystem::path Data;
  glm::ivec2 Size{540, 960};
  uint64_t Seed = 1;
  // The virtual clock's first second: a morning in January 2026.
  int64_t StartTime = 1768384800;
  // How many seconds of game time a target may take to come within reach.
  double Patience = 20;
  bool HasWindow = false;
  Settings Game;
};

class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // The game starts with the first frame, so the sandbox can still be arranged.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  bool HasServer() const { return m_Server != nullptr; }
  // Both throw when the server is a real one.
  sandbox::Sandbox& Server();
  SandboxTransport& Network();
  Engine& GetEngine() { return m_Game->GetEngine(); }

  void Frame(double seconds = kFrame);
  // Called around every frame, when set.
  std::function<void()> BeforeFrame;
  std::function<void()> AfterFrame;
  void Wait(double seconds);
  // Moves the clock on in a single frame, as when a laptop wakes up.
  void Skip(double seconds) { Frame(seconds); }
  void WaitUntil(const std::function<bool()>& condition, std::string_view what);
  // Until the game screen has stood for a moment with no window, overlay, spin or move.
  void WaitForIdle();

  // From launch until the game scene has loaded, as a guest.
  void SignIn();
  // Signs in, closes the windows that greet the player, and waits for the idle game screen.
  void Enter();

  void Tap(std::string_view target) { Hold(0, target); }
  void Hold(double seconds, std::string_view target);
  void Drag(Vec2 from, Vec2 to);
  void SwipeUp() { Drag({0, -300}, {0, 300}); }
  void SwipeDown() { Drag({0, 300}, {0, -300}); }
  void Back() { Key("Escape"); }
  void Key(std::string name);
  void Type(std::string text);
  void Shot(const std::filesystem::path& file) { GetEngine().SaveScreenshot(file); }

  bool IsBusy() const;
  // Each gives what has happened since it was last called. A missing text counts as an error.
  std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }
  std::vector<std::string> TakeWarnings() { return std::exchange(m_Warnings, {}); }
  std::vector<std::string> TakeSounds() { return std::exchange(m_Sounds, {}); }
  std::vector<std::string> TakeOpenedUrls() { return std::exchange(m_OpenedUrls, {}); }
  // Drops all of those and the requests so far, for a run so long that they would count.
  void Forget();

 private:
  bool IsIdle() const;
  bool TapIfThere(std::string_view target);
  // Runs the frames in which an input takes effect and the window that it opens appears.
  void LetInputAct();

  DriverOptions m_Options;
  bool m_OwnsData;
  Owner m_Listening;
  std::vector<std::string> m_Errors;
  std::vector<std::string> m_Warnings;
  std::vector<std::string> m_Sounds;
  std::vector<std::string> m_OpenedUrls;
  std::unique_ptr<sandbox::Sandbox> m_Server;
  std::shared_ptr<HttpTransport> m_Transport;
  std::unique_ptr<Game> m_Game;
};

// A new, empty folder among the system's temporary files.
std::filesystem::path MakeTemporaryFolder();

}  // namespace orbit
