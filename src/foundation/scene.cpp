/*
 * Awake publishes the canvas before it calls OnAwake, which can therefore already use RootCanvas.
 */
#include "foundation/scene.h"

namespace orbit {
namespace {

Ref<Node> g_RootCanvas;

}  // namespace

Node& Scene::RootCanvas() { return *g_RootCanvas; }

void Scene::Awake() {
  if (!m_Canvas) m_Canvas = &GetNode();
  g_RootCanvas = m_Canvas;
  OnAwake();
}

}  // namespace orbit
