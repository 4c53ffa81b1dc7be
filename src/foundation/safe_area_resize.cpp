/*
 * Anchors the node to the safe area, as fractions of the screen's size.
 */
#include "foundation/safe_area_resize.h"

#include "engine/render/screen.h"

namespace orbit {

void SafeAreaResize::Resize() {
  const Rect area = Screen::SafeArea();
  const glm::ivec2 screen = Screen::Size();
  GetNode().SetAnchors(area.Min / Vec2(screen), area.Max / Vec2(screen));
  m_ScreenWidth = screen.x;
  m_ScreenHeight = screen.y;
}

void SafeAreaResize::Update() {
  // Compares the screen's size only, against that of the last Resize.
  if (Screen::Size() != glm::ivec2(m_ScreenWidth, m_ScreenHeight)) Resize();
}

}  // namespace orbit
