// Draws a draw list into a window, or into a bitmap.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sdl.h"

namespace orbit {

class Renderer {
 public:
  // Takes OpenGL where there is any, and software otherwise.
  explicit Renderer(SDL_Window* window);
  ~Renderer();

  glm::ivec2 OutputSize() const;
  void SetVerticalSync(bool on);

  void Present(const DrawList& list);
  Bitmap Capture(const DrawList& list, glm::ivec2 size);

 private:
  void Draw(const DrawList& list, glm::ivec2 size);
  void Submit(SDL_Texture* texture, Vec2 textureSize);

  sdl::Owned<SDL_Renderer> m_Renderer;
  bool m_IsSoftware = false;
  bool m_VerticalSync = false;
  std::vector<SDL_Vertex> m_Vertices;
  std::vector<int> m_Indices;
};

}  // namespace orbit
