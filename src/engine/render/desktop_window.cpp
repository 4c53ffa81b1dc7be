/*
 * Opens an SDL window with a renderer on it, and feeds its events to Input, System, Texture and
 * Screen. The order of construction matters: SDL's video system, then the window, then the
 * renderer, and FitScreen after those, as it asks the renderer for its size. From then on
 * PumpEvents drains SDL's queue into Handle, which passes pointer positions through ToWorld.
 */
#include "engine/render/desktop_window.h"

#include "engine/assets/sprite_data.h"
#include "engine/io/system.h"
#include "engine/render/screen.h"
#include "engine/render/screen_settings.h"
#include "engine/scene/stage.h"
#include "engine/ui/input_step.h"
#include "engine/ui/pointer.h"

namespace orbit {
namespace {

// Taken off the height because SDL's window size leaves out the title bar.
constexpr int kTitleBarRoom = 64;
constexpr int kSmallestSide = 180;

glm::ivec2 SizeForDesktop() {
  // These bounds stand if SDL cannot tell the real ones. The tighter side decides the scale: a
  // canvas of 1000 by 2000 on this desktop is scaled by 1016 / 2000, to 508 by 1016.
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 canvas = Screen::CurrentSettings().CanvasSize;
  return glm::round(canvas * std::min(desktop.w / canvas.x, (desktop.h - kTitleBarRoom) / canvas.y));
}

}  // namespace

DesktopWindow::Video::Video(bool offscreen) {
  [[maybe_unused]] const sdl::InDriver inDriver;
  if (offscreen) {
    // Hints go before SDL_InitSubSystem, which picks the driver. The override priority also beats
    // a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl::Fail("Cannot open the display");
}

DesktopWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

DesktopWindow::DesktopWindow(const std::string& title, glm::ivec2 size) : m_Video(false) {
  Open(title, size.x > 0 && size.y > 0 ? size : SizeForDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(m_Window.get(), kSmallestSide, kSmallestSide);
  FitScreen();
}

DesktopWindow::DesktopWindow() : m_Video(true) { Open("", {16, 16}, SDL_WINDOW_HIDDEN); }

// Members go in reverse order of declaration: the renderer, then the window, and SDL's video
// system last.
DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::Open(const std::string& title, glm::ivec2 size, uint32_t flags) {
  [[maybe_unused]] const sdl::InDriver inDriver;
  // A window made for OpenGL is tried first, then one without that flag if it cannot be had.
  for (const uint32_t api : {uint32_t{SDL_WINDOW_OPENGL}, 0u}) {
    if (m_Window) break;
    m_Window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags | api));
  }
  if (!m_Window) sdl::Fail("Cannot open a window");
  m_Renderer.emplace(m_Window.get());
}

void DesktopWindow::SetIcon(const Sprite& icon) {
  if (!icon) return;
  const Bitmap pixels = icon.Data()->Sheet->Copy(icon.Data()->Part);
  // SDL keeps a copy of the icon, so the surface may go at the end of the statement.
  if (!pixels.IsEmpty()) SDL_SetWindowIcon(m_Window.get(), sdl::SurfaceOf(pixels).get());
}

bool DesktopWindow::IsMinimized() const { return SDL_GetWindowFlags(m_Window.get()) & SDL_WINDOW_MINIMIZED; }

int DesktopWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window.get()), &mode);
  // SDL gives 0 for a rate it does not know.
  return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void DesktopWindow::PumpEvents() {
  // An input method is to see the keys only while something is being typed.
  if (Input::HasFocus() != static_cast<bool>(SDL_IsTextInputActive())) {
    Input::HasFocus() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void DesktopWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return System::Quit();
    case SDL_RENDER_DEVICE_RESET: return Texture::DropAll();
    case SDL_WINDOWEVENT: return FitScreen();
    case SDL_TEXTINPUT: return Input::TypeText(event.text.text);
    case SDL_MOUSEMOTION: return Input::MovePointer(ToWorld(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return Input::TurnWheel(ToWorld(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::PressPointer(ToWorld(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::ReleasePointer(ToWorld(event.button.x, event.button.y));
      return;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      // A held key counts once, except Backspace, which goes on deleting.
      if (event.key.repeat && key != SDLK_BACKSPACE) return;
      return Input::PressKey(SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key));
    }
  }
}

void DesktopWindow::FitScreen() {
  // While minimised, the screen keeps its last size. Restoring the window sends a window event,
  // which leads back here.
  if (!IsMinimized()) Screen::Resize(m_Renderer->OutputSize());
}

// Events count in points, which on a dense display are not pixels.
Vec2 DesktopWindow::ToWorld(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(m_Window.get(), &points.x, &points.y);
  // Takes the middle of the point, as a share of the window from -0.5 to 0.5, and then turns y to
  // point up. In a window of 800 by 600 with a root of 8 by 6, the point (0, 0) becomes (-3.995,
  // 2.995).
  const Vec2 fromMiddle = (Vec2(x, y) + 0.5f) / Vec2(glm::max(points, 1)) - 0.5f;
  return Vec2(fromMiddle.x, -fromMiddle.y) * Stage::Instance().Root().Size();
}

}  // namespace orbit
