/*
 * Finds a scene's template by name, has the stage load it and hands the resulting active scene to
 * the caller. The registered interface nodes belong to one scene and are dropped at each load.
 */
#include "app/services/scene_manager.h"

#include "engine/core/time.h"
#include "foundation/scene_object_extensions.h"

namespace orbit {

void SceneManager::Load(std::string sceneName, Callback<Scene*> onComplete) {
  Instance().LoadAsync(std::move(sceneName), std::move(onComplete));
}

Task<> SceneManager::LoadAsync(std::string sceneName, Callback<Scene*> onComplete) {
  const Template* scene = Templates::Find(sceneName);
  // Checked before the list is cleared, so an unknown name leaves the present scene's nodes
  // registered.
  if (!scene) throw std::runtime_error("No scene is called " + sceneName);
  // Cleared before the load, so that nodes registered through AddUI while the new scene is built
  // stay in the list.
  m_Components.clear();
  // The old scene is drawn once more before the new one is activated.
  co_await Stage::Instance().LoadScene(scene->Build, NextFrame());
  onComplete(ActiveScene());
}

Scene* SceneManager::ActiveScene() {
  const Node* root = Stage::Instance().ActiveScene();
  return root ? root->Get<Scene>() : nullptr;
}

void SceneManager::Back() {
  if (Scene* scene = ActiveScene()) scene->Back();
}

void SceneManager::SetIsGUI(bool shown) { SceneObjectExtensions::SetActives(m_Components, shown); }

}  // namespace orbit
