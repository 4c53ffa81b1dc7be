// The desktop window: it shows frames, and turns the desktop's events into the engine's input.
#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace orbit {

class DesktopWindow {
 public:
  // A size of zero means the canvas's proportions, as tall as fits the desktop.
  DesktopWindow(const std::string& title, glm::ivec2 size);
  // One that needs no display and is never seen, for screenshots.
  DesktopWindow();
  ~DesktopWindow();

  void SetIcon(const Sprite& icon);
  Renderer& GetRenderer() { return *m_Renderer; }
  bool IsMinimized() const;
  int RefreshRate() const;

  void PumpEvents();

 private:
  // Holds SDL's video system for as long as it exists.
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };

  void Open(const std::string& title, glm::ivec2 size, uint32_t flags);
  void Handle(const SDL_Event& event);
  void FitScreen();
  Vec2 ToWorld(int x, int y) const;

  Video m_Video;
  sdl::Owned<SDL_Window> m_Window;
  std::optional<Renderer> m_Renderer;
};

}  // namespace orbit
