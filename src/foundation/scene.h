// Base of the game's scenes: the component on a scene's root node.
#pragma once

#include "engine/assets/templates.h"

namespace orbit {

class Scene : public Component {
 public:
  // The root of the scene created last, which windows are created under. Throws before there is one.
  static Node& RootCanvas();

  void Back() { OnBack(); }

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnBack() {}

  // When the layout leaves it empty, the scene's own node.
  Node* m_Canvas = nullptr;

 private:
  void Awake() final;
  void Start() final { OnStart(); }
};

// Registers a scene from its layout file, under its class name.
template <class T>
struct RegisterScene : RegisterTemplate<T> {
  RegisterScene() : RegisterTemplate<T>(std::string(TypeName<T>()), "scene") {}
};

}  // namespace orbit
