/*
 * Gives every listed element the view's height as its preferred height whenever the screen size
 * differs from the stored one, which starts at 0 by 0.
 */
#include "ui/transitions/layout_resize.h"

#include "app/services/app_manager.h"
#include "engine/render/screen.h"

namespace orbit {

void LayoutResize::Update() {
  const glm::ivec2 screen = Screen::Size();
  if (screen != glm::ivec2(m_ScreenWidth, m_ScreenHeight)) Resize(screen.x, screen.y);
}

void LayoutResize::Resize(int width, int height) {
  m_ScreenWidth = width;
  m_ScreenHeight = height;
  for (LayoutElement* element : m_Elements) element->Preferred.y = AppManager::ViewHeight();
}

}  // namespace orbit
