// The engine as a whole: it owns the window, and runs the frame. There is one at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/http.h"

namespace orbit {

class ScenePainter;
class DesktopWindow;

struct EngineOptions {
  std::string Title;
  // No window and no sound, and nothing is rendered until a screenshot is asked for.
  bool Headless = false;
  // In pixels. Zero opens the window in the canvas's proportions, as tall as fits the desktop.
  glm::ivec2 ScreenSize{0};
  // The canvas is scaled so that this much of it is always in sight.
  Vec2 CanvasSize{1080, 1920};
  // Empty means where the build puts the baked assets, found from the program's own place.
  std::filesystem::path AssetFolder;
  // Empty means the user's data folder or, when headless, a scratch folder that goes with the engine.
  std::filesystem::path DataFolder;
  uint64_t Seed = 0;
  // Unix seconds; the default is the system's clock.
  std::function<double()> WallClock;
  // The default is the real network.
  std::shared_ptr<HttpTransport> Transport;
  // The address of the sprite that is the window's icon, if any.
  std::string Icon;
  // Addresses of sprites that the first screens draw. Their atlases are decoded while the window opens.
  std::vector<std::string> FirstSprites;
};

struct DrawStats {
  int DrawCalls = 0;
  int Quads = 0;
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  // Destroys every node, drops whatever was to run later, and saves the stored settings.
  ~Engine();

  // Runs frames in real time until the game quits or its window is closed. A minimised window draws nothing.
  void Run();

  // One frame, up to and including layout.
  void Step(double seconds);
  DrawStats BuildDrawList();
  // Shows the present frame in the window. False when it does not: while minimised, and in the very first frames.
  bool Present();
  // Renders the present frame into a PNG file. Throws when it cannot.
  void SaveScreenshot(const std::filesystem::path& file);

  // Where the build puts what it bakes: the folder that holds "client" and "server".
  static std::filesystem::path BuiltAssets();

 private:
  bool m_Headless;
  int64_t m_Frames = 0;
  std::filesystem::path m_ScratchFolder;
  std::unique_ptr<ScenePainter> m_Painter;
  std::unique_ptr<DesktopWindow> m_Window;
};

}  // namespace orbit
