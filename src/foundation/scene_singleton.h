// Base of the managers that are components, on a node that survives scene loads.
#pragma once

#include "engine/assets/templates.h"
#include "engine/scene/stage.h"

namespace orbit {

// Names the object template that a scene singleton is made from:
//   static constexpr TemplatePathAttribute kTemplate{"Tutorial"};
struct TemplatePathAttribute {
  std::string_view Path;
};

template <class T>
class SceneSingleton : public Component {
 public:
  static T& Instance() {
    if (!Stored()) Stored() = InitInstance();
    return *Stored();
  }

  static bool IsInstance() { return static_cast<bool>(Stored()); }

 private:
  static Ref<T>& Stored() {
    static Ref<T> instance;
    return instance;
  }

  static T* InitInstance() {
    Node& root = Stage::Instance().Root();
    for (T* found : root.GetAll<T>()) {
      if (!found->GetNode().IsActiveInHierarchy()) continue;
      found->GetNode().SetParent(root);
      return found;
    }
    if constexpr (requires { T::kTemplate.Path; }) {
      if (const Template* made = Templates::Find(T::kTemplate.Path)) return made->Build(root).template Get<T>();
    }
    return root.Add<T>(std::string(TypeName<T>()));
  }
};

}  // namespace orbit
