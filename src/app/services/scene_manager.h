// Loads scenes by name, passes the back action on to the active one, and hides and shows its permanent interface.
#pragma once

#include "foundation/scene.h"
#include "foundation/scene_singleton.h"

namespace orbit {

class SceneManager : public SceneSingleton<SceneManager> {
 public:
  // `onComplete` gets null when the scene's root carries no Scene. A later load replaces one under way.
  static void Load(std::string sceneName, Callback<Scene*> onComplete = {});

  template <class T>
  static void Load(Callback<T*> onComplete = {}) {
    Load(std::string(TypeName<T>()), onComplete.template Adapted<Scene*>([](Scene* scene) { return dynamic_cast<T*>(scene); }));
  }

  static Scene* ActiveScene();
  static void Back();

  void AddUI(Node& node) { m_Components.emplace_back(node); }
  void SetIsGUI(bool shown);

 private:
  Task<> LoadAsync(std::string sceneName, Callback<Scene*> onComplete);

  std::vector<Ref<Node>> m_Components;
};

}  // namespace orbit
