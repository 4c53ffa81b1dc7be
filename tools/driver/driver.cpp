/*
 * Runs the game frame by frame and feeds it pointer and key input at places that Sight finds on
 * the screen. The constructor ties log, sounds, opened links, clock and transport to the driver
 * before it builds the game. Waits, taps and drags all come down to Frame, the one place where the
 * engine steps and game time moves on. Limits are therefore counted in game time, and with a
 * sandbox the frames run as fast as the machine allows. The log sink and the link opener are
 * global and point at the driver, so the destructor takes them back.
 */
#include "driver/driver.h"

#include <fmt/ranges.h>

#include <cstdlib>
#include <thread>

#include "app/services/locale_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/io/system.h"
#include "slot/model/machine_manager.h"
#include "ui/transitions/layout_transition.h"
#include "ui/windows/loading_indicator.h"
#include "ui/windows/panel_manager.h"

namespace orbit {
namespace {

// A finger follows a control that moves no further than this in a frame.
constexpr float kSteady = 1.5f;
// How long the game screen must stay idle without a break before WaitForIdle and Enter believe it.
constexpr double kIdleSeconds = 0.5;
constexpr double kEntrySeconds = 120;

}  // namespace

// mkdtemp writes the chosen name over the six X's in place, so the pattern is a string that can be
// changed.
std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "reel-orbit-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
  return pattern;
}

// m_OwnsData must read the member, since the argument has been moved from by then, and it must do
// so before the body fills in a folder. It decides whether the destructor deletes the data.
Driver::Driver(DriverOptions options) : m_Options(std::move(options)), m_OwnsData(m_Options.Data.empty()) {
  if (m_OwnsData) m_Options.Data = MakeTemporaryFolder();
  Log::SetSink([this](Log::Level level, std::string_view message) {
    if (level == Log::Level::Error) m_Errors.emplace_back(message);
    if (level == Log::Level::Warning) m_Warnings.emplace_back(message);
  });
  // Logged as an error, the missing id passes through the sink above and ends up in m_Errors.
  LocaleManager::OnMissing().Subscribe(
      m_Listening, [](std::string_view id) { Log::Error(fmt::format("No text has the id {}", id)); });
  AudioSource::OnAnyPlayed().Subscribe(m_Listening, [this](std::string_view name) { m_Sounds.emplace_back(name); });
  System::SetUrlOpener([this](const std::string& url) { m_OpenedUrls.push_back(url); });

  // Sandbox and game share this clock, so they agree on the date: after 90 seconds of frames both
  // read StartTime + 90.
  const auto clock = [start = m_Options.StartTime] { return start + Time::Now(); };
  if (m_Options.Entry.empty()) {
    // The processor time spent on building the sandbox is the first entry in the transport's
    // account of server time.
    const double start = CpuSeconds();
    m_Server = std::make_unique<sandbox::Sandbox>(
        sandbox::Options{.DataFolder = m_OwnsData ? "" : m_Options.Data / "sandbox",
                         .ContentFolder = Engine::BuiltAssets() / "server",
                         .Seed = m_Options.Seed,
                         .Clock = [clock] { return static_cast<int64_t>(clock()); }});
    m_Transport = std::make_shared<SandboxTransport>(*m_Server, CpuSeconds() - start);
  } else {
    m_Transport = Http::NetworkTransport();
  }
  // Both entries lead to the same server, whichever of them the game's settings select.
  m_Options.Game.DevelopmentEntry = m_Options.Game.LiveEntry = m_Server ? m_Server->EntryAddress() : m_Options.Entry;
  m_Game = std::make_unique<Game>(m_Options.Game, EngineOptions{.Headless = !m_Options.HasWindow,
                                                                .ScreenSize = m_Options.Size,
                                                                .DataFolder = m_Options.Data,
                                                                .Seed = m_Options.Seed,
                                                                .WallClock = clock,
                                                                .Transport = m_Transport});
}

// The game goes first, while the sandbox that its transport refers to still stands; m_Server is
// destroyed only after this body. The sink stays until the game is gone, so what it logs on the
// way out still finds the lists. The folder is removed last, and a failure to remove it is
// ignored, as a destructor should not throw.
Driver::~Driver() {
  m_Transport.reset();
  m_Game.reset();
  Log::SetSink(nullptr);
  System::SetUrlOpener(nullptr);
  std::error_code ignored;
  if (m_OwnsData) std::filesystem::remove_all(m_Options.Data, ignored);
}

sandbox::Sandbox& Driver::Server() {
  if (!m_Server) throw std::runtime_error("The server is not in this process");
  return *m_Server;
}

// With a real server the cast to a reference throws std::bad_cast.
SandboxTransport& Driver::Network() { return dynamic_cast<SandboxTransport&>(*m_Transport); }

void Driver::Frame(double seconds) {
  const auto start = std::chrono::steady_clock::now();
  if (BeforeFrame) BeforeFrame();
  GetEngine().Step(seconds);
  if (AfterFrame) AfterFrame();
  // While real requests are in flight, game time runs no faster than real time, as on a device: an answer that comes
  // at once comes within the frame, and a slow download holds back nothing that does not wait for it.
  const auto end = start + std::chrono::duration<double>(seconds);
  // With a sandbox this loop is skipped.
  while (!m_Server && !m_Transport->IsIdle() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    Http::Poll();
  }
}

// Rounds to whole frames: 0.1 seconds is 6 frames, and anything under half a frame is none.
void Driver::Wait(double seconds) {
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Frame();
}

// The condition is tested before the first frame and again after each one, ahead of the limit, so
// success on the last frame still counts. If it already holds, no frame runs.
void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
  for (const double limit = Time::Now() + m_Options.Patience; !condition(); Frame()) {
    if (Time::Now() < limit) continue;
    throw std::runtime_error(fmt::format("Waited in vain for {}. Scene {}, windows {}, {}buttons {}", what,
                                         Sight::SceneName(), Sight::Windows(), IsBusy() ? "busy, " : "",
                                         Sight::Buttons()));
  }
}

// Needs the sandbox, because Network throws without it.
void Driver::Forget() {
  TakeErrors();
  TakeWarnings();
  TakeSounds();
  TakeOpenedUrls();
  Network().ClearHistory();
}

bool Driver::IsBusy() const { return LoadingIndicator::IsShown(); }

bool Driver::IsIdle() const {
  return Sight::SceneName() == "GameScene" && !IsBusy() && !PanelManager::IsFocused() && !WindowLoader::IsOpening() &&
         !MachineManager::Instance().IsPlaying() && !LayoutTransition::Current().IsPlaying();
}

// The variable holds the last moment at which the screen was not idle. It starts at now, so even a
// screen that is already idle is watched for the full half second.
void Driver::WaitForIdle() {
  double since = Time::Now();
  WaitUntil(
      [&] {
        if (!IsIdle()) since = Time::Now();
        return Time::Now() - since >= kIdleSeconds;
      },
      "the idle game screen");
}

bool Driver::TapIfThere(std::string_view target) {
  if (!Sight::Reach(target)) return false;
  Tap(target);
  return true;
}

// The condition itself acts: a tap runs frames of its own inside it. The first target within reach
// is tapped and the others are left for the next check, so the popups and the title button may
// come in any order.
void Driver::SignIn() {
  WaitUntil(
      [this] {
        TapIfThere("PolicyPopup/Confirm") || TapIfThere("GuestPopup/Guest") || TapIfThere("TitleScene/GUEST");
        return Sight::SceneName() == "GameScene";
      },
      "the game scene");
}

// Looks every 0.1 seconds, presses back on a focused window and starts the half second anew
// whenever the screen is not idle. After 120 seconds it stops closing windows; WaitForIdle then
// gives the screen a last chance, or throws with a description of what is in the way.
void Driver::Enter() {
  SignIn();
  const double limit = Time::Now() + kEntrySeconds;
  for (double since = Time::Now(); Time::Now() - since < kIdleSeconds && Time::Now() < limit; Wait(0.1)) {
    if (!IsIdle()) since = Time::Now();
    if (PanelManager::IsFocused()) Back();
  }
  if (!IsIdle()) WaitForIdle();
}

void Driver::Hold(double seconds, std::string_view target) {
  std::optional<Sight::Spot> spot;
  WaitUntil(
      [&] {
        // Keeps the new spot and hands back the one from the check before. Two sightings in a row
        // must lie less than kSteady apart: a control that slides 2 units a frame is waited for,
        // one that moves 1 is pressed. At least one frame thus passes before the press.
        const std::optional<Sight::Spot> before = std::exchange(spot, Sight::Reach(target));
        return spot && before && glm::distance(spot->Position, before->Position) < kSteady;
      },
      target);
  Input::PressPointer(spot->Position);
  // The game sees the pointer down for at least this frame, even for a tap, whose wait is 0.
  Frame();
  Wait(seconds);
  Input::ReleasePointer(spot->Position);
  LetInputAct();
}

// A frame runs before each of the ten moves, so a swipe of 600 units goes 60 at a time. The
// release follows the last move with no frame between them.
void Driver::Drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 10;
  Input::PressPointer(from);
  for (int step = 1; step <= kSteps; ++step) {
    Frame();
    Input::MovePointer(glm::mix(from, to, static_cast<float>(step) / kSteps));
  }
  Input::ReleasePointer(to);
  LetInputAct();
}

void Driver::Key(std::string name) {
  Input::PressKey(std::move(name));
  LetInputAct();
}

void Driver::Type(std::string text) {
  Input::TypeText(std::move(text));
  LetInputAct();
}

void Driver::LetInputAct() { Wait(3 * kFrame); }

}  // namespace orbit
