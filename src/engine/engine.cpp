/*
 * Sets up the engine's services from the options, runs its frames and takes everything down again.
 * Run drives an engine with a window: it pumps events, calls Step with the time that has passed,
 * presents the result and sleeps until the next frame is due. A headless engine is stepped by its
 * caller instead, with times of the caller's choosing. Step fixes the order within a frame, from
 * clock and input through game code to layout, and the painter then turns the stage into the draw
 * list that is shown, counted or captured.
 */
#include "engine/engine.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/assets/catalog.h"
#include "engine/assets/sprite_data.h"
#include "engine/audio/mixer.h"
#include "engine/core/background.h"
#include "engine/core/rng.h"
#include "engine/core/scheduler.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/system.h"
#include "engine/motion/tween.h"
#include "engine/render/desktop_window.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/render/screen_settings.h"
#include "engine/scene/stage.h"
#include "engine/text/font.h"
#include "engine/ui/input_step.h"

namespace orbit {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kMinimizedFrameRate = 15;
// Starting up is a chain of steps that each wait a frame. These frames follow at once, and are not drawn.
constexpr int kStartUpFrames = 4;
constexpr int kMostLayoutPasses = 4;

fs::path MakeScratchFolder() {
  std::string name = fs::temp_directory_path() / "orbit-XXXXXX";
  // mkdtemp replaces the X's in place, so the name must be writable and afterwards holds the real
  // path.
  if (!mkdtemp(name.data())) throw std::runtime_error("Cannot create " + name);
  return name;
}

// Vertical sync is not always honoured, so there is a limit even then, set high enough not to compete with it.
double ShortestFrame(const DesktopWindow& window) {
  // Nothing is presented while minimized, so vertical sync cannot pace the loop and this rate has
  // to.
  if (window.IsMinimized()) return 1.0 / kMinimizedFrameRate;
  const Screen::Settings& settings = Screen::CurrentSettings();
  const int display = window.RefreshRate();
  const int wanted = settings.TargetFrameRate > 0 ? settings.TargetFrameRate : display;
  // With vertical sync and 60 wanted on a 60 Hz display, the limit is 0.9 / 60 = 15 ms, below the
  // display's own 16.7. A target of 30 there gets its full 33.3 ms, because the display's rhythm
  // alone would let frames come faster.
  return (settings.VerticalSync && wanted >= display - 1 ? 0.9 : 1.0) / wanted;
}

}  // namespace

Engine::Engine(EngineOptions options) : m_Headless(options.Headless), m_Painter(std::make_unique<ScenePainter>()) {
  if (options.AssetFolder.empty()) options.AssetFolder = BuiltAssets() / "client";
  if (options.DataFolder.empty()) {
    // Only a folder made here is remembered in m_ScratchFolder, so the destructor never deletes
    // one that the caller gave.
    options.DataFolder = m_Headless ? m_ScratchFolder = MakeScratchFolder() : Files::DataFolder();
  }
  g_BackgroundKeepsStep = m_Headless;
  Texture::SetDecodingAhead(!m_Headless);
  Rng::Seed(options.Seed);
  Scheduler::SetWallClock(std::move(options.WallClock));
  Files::SetDataFolder(options.DataFolder);
  Prefs::Open(options.DataFolder / "prefs.json");
  Http::SetTransport(options.Transport ? std::move(options.Transport) : Http::NetworkTransport());
  Catalog::Open(options.AssetFolder, options.DataFolder / "bundles");
  Font::SetFolder(options.AssetFolder / "fonts");

  Screen::CurrentSettings() = {.CanvasSize = options.CanvasSize};
  if (m_Headless) {
    // Without a screen size, half the canvas is used: 1000 by 2000 gives 500 by 1000.
    Screen::Resize(options.ScreenSize.x > 0 ? options.ScreenSize : glm::ivec2(options.CanvasSize / 2.f));
    return;
  }
  for (const std::string& address : options.FirstSprites) {
    if (const Sprite sprite(address); sprite) sprite.Data()->Sheet->Preload();
  }
  m_Window = std::make_unique<DesktopWindow>(options.Title, options.ScreenSize);
  if (!options.Icon.empty()) m_Window->SetIcon(options.Icon);
  Mixer::Open();
}

// The order matters. ShutDown comes after the stage, tweens and transport, so whatever ending them
// posts still runs, and the preferences are saved after that, so they include what those last
// functions set.
Engine::~Engine() {
  Stage::Instance().Clear();
  Input::Reset();
  tween::KillAll();
  Http::SetTransport(nullptr);
  Scheduler::ShutDown();
  Prefs::Save();
  Mixer::Close();
  std::error_code ignored;
  if (!m_ScratchFolder.empty()) fs::remove_all(m_ScratchFolder, ignored);
}

void Engine::Run() {
  if (m_Headless) throw std::logic_error("A headless engine is driven by Step");
  Clock::time_point last = Clock::now(), due = last;
  while (!System::IsQuitting()) {
    m_Window->PumpEvents();
    const Clock::time_point now = Clock::now();
    // Moving `last` on in the same expression makes each step begin where the previous one ended,
    // so no time is lost between frames.
    Step(Seconds(now - std::exchange(last, now)).count());
    System::SetPaused(m_Window->IsMinimized());
    Present();
    if (m_Frames <= kStartUpFrames) continue;
    // Counting from the previous due time keeps a late wake-up from delaying the frames after it.
    // Taking the present when that is later forgets time already lost, so a long frame is not
    // followed by a burst of short ones.
    due = std::max(due + std::chrono::round<Clock::duration>(Seconds(ShortestFrame(*m_Window))), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

bool Engine::Present() {
  if (m_Frames <= kStartUpFrames || m_Window->IsMinimized()) return false;
  m_Window->GetRenderer().SetVerticalSync(Screen::CurrentSettings().VerticalSync);
  m_Window->GetRenderer().Present(m_Painter->Paint(Stage::Instance().Root()));
  return true;
}

void Engine::Step(double seconds) {
  ++m_Frames;
  Stage& stage = Stage::Instance();
  Scheduler::BeginFrame(seconds);
  Input::Dispatch();
  // Polled before RunPosted, so anything posted up to here still runs in this frame.
  Log::Guarded(Http::Poll);
  Scheduler::RunPosted();
  stage.RunStarts();
  stage.RunUpdates(Phase::Update);
  Scheduler::RunWatchers();
  Scheduler::RunTimers();
  tween::Advance();
  stage.RunUpdates(Phase::Animate);
  stage.RunUpdates(Phase::LateUpdate);
  stage.FreeDestroyed();
  // Nothing is drawn before it has started: neither what a timer has opened, nor the cells that layout gives a list.
  stage.RunStarts();
  // Whatever starts after a layout may need laying out itself, so the passes repeat until one
  // starts nothing. The bound keeps nodes that go on adding others from holding up the frame for
  // good.
  for (int pass = 0; pass < kMostLayoutPasses; ++pass) {
    stage.RunUpdates(Phase::Layout);
    if (!stage.RunStarts()) break;
  }
}

DrawStats Engine::BuildDrawList() {
  DrawStats stats;
  for (const DrawList::Batch* batch : m_Painter->Paint(Stage::Instance().Root()).Batches()) {
    // Adds 0 or 1: a batch without quads costs no draw call.
    stats.DrawCalls += !batch->Quads.empty();
    stats.Quads += static_cast<int>(batch->Quads.size());
  }
  return stats;
}

void Engine::SaveScreenshot(const fs::path& file) {
  // A headless engine gets its window here, on the first screenshot, and keeps it for later ones.
  if (!m_Window) m_Window = std::make_unique<DesktopWindow>();
  const Bitmap frame = m_Window->GetRenderer().Capture(m_Painter->Paint(Stage::Instance().Root()), Screen::Size());
  // Flushing inside the test brings out a write error that would otherwise appear only when the
  // stream closes, where it would go unnoticed.
  if (!(std::ofstream(file, std::ios::binary) << frame.EncodePng() << std::flush)) {
    throw std::runtime_error("Cannot write " + file.string());
  }
}

fs::path Engine::BuiltAssets() {
  // Found from the running program rather than the working directory: /work/build/bin/app gives
  // /work/assets.
  return (fs::read_symlink("/proc/self/exe").parent_path() / "../../assets").lexically_normal();
}

}  // namespace orbit
