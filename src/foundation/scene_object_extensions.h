// Short forms for what is often done to a node or a component, and colours in hexadecimal.
#pragma once

#include <string>

#include "engine/io/system.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/node.h"

namespace orbit {

// A node, or a component standing for its node.
class SceneObject {
 public:
  SceneObject(Node& node) : m_Node(node) {}
  SceneObject(const Component& component) : m_Node(component.GetNode()) {}

  Node& operator*() const { return m_Node; }
  Node* operator->() const { return &m_Node; }

 private:
  Node& m_Node;
};

namespace SceneObjectExtensions {

using System::CopyToClipboard;
using System::Quit;

// Passes over missing entries.
template <class Collection>
void SetActives(const Collection& collection, bool value) {
  for (const auto& each : collection) {
    if (each) each->SetActive(value);
  }
}

inline void SetPosition(SceneObject object, Vec2 world) { object->SetWorldPosition(world); }
inline void SetPositionX(SceneObject object, float x) { SetPosition(object, {x, object->WorldPosition().y}); }

// The pivot's place in the parent's own space, whatever the anchors are.
Vec2 GetLocalPosition(SceneObject object);
void SetLocalPosition(SceneObject object, Vec2 position);
inline void SetLocalPositionX(SceneObject object, float x) {
  SetLocalPosition(object, {x, GetLocalPosition(object).y});
}
inline void SetLocalPositionY(SceneObject object, float y) {
  SetLocalPosition(object, {GetLocalPosition(object).x, y});
}

inline void SetAnglesZ(SceneObject object, float degrees) { object->SetAngle(degrees); }
// The angle in degrees, from -180 to 180, at which `object` is seen from `target`.
float GetAngle(SceneObject object, SceneObject target);

inline float GetScaleX(SceneObject object) { return object->Scale().x; }
inline float GetScaleY(SceneObject object) { return object->Scale().y; }
inline void SetScaleX(SceneObject object, float x) { object->SetScale({x, GetScaleY(object)}); }
inline void SetScaleY(SceneObject object, float y) { object->SetScale({GetScaleX(object), y}); }

inline void Destroy(SceneObject object) { object->Destroy(); }
inline void Clear(SceneObject object) { object->DestroyChildren(); }

template <class T>
T* AddComponent(SceneObject object) {
  return object->Attach<T>();
}

template <class T>
T* CreateChild(SceneObject parent, std::string name, Vec2 position = {}, float scale = 1, float angle = 0) {
  Node& child = parent->AddChild(std::move(name), Centered(position, {0, 0}));
  child.SetScale(scale);
  child.SetAngle(angle);
  return child.Attach<T>();
}

template <class T>
T* GetComponent(SceneObject object, std::same_as<bool> auto isAdded) {
  T* found = object->Get<T>();
  return found || !isAdded ? found : object->Attach<T>();
}

// An empty path means the object itself.
template <class T>
T* GetComponent(SceneObject object, std::string_view path = {}) {
  const Node* node = path.empty() ? &*object : object->Find(path);
  return node ? node->Get<T>() : nullptr;
}

template <class T>
std::vector<T*> GetComponentsInChildren(SceneObject object, std::string_view path, bool includeInactive) {
  Node* node = path.empty() ? &*object : object->Find(path);
  std::vector<T*> all = node ? node->GetAll<T>() : std::vector<T*>();
  std::erase_if(all, [&](const T* each) { return !includeInactive && !each->GetNode().IsActiveInHierarchy(); });
  return all;
}

template <class T>
T* GetComponentInChildren(SceneObject object, std::string_view path, bool includeInactive) {
  const std::vector<T*> all = GetComponentsInChildren<T>(object, path, includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> GetComponents(SceneObject object, std::string_view path = {}) {
  std::vector<T*> all;
  if (const Node* node = path.empty() ? &*object : object->Find(path)) {
    for (const auto& component : node->Components()) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
  }
  return all;
}

template <class T>
void RemoveComponent(SceneObject object) {
  if (T* found = object->Get<T>()) object->Remove(*found);
}

// RRGGBBAA. The signed form and the text form read 0 as opaque white; text that is not hexadecimal throws.
Color ToColor32(uint32_t colorCode);
Color ToColor32(int64_t number);
Color ToColor32(std::string_view text);
// "#RRGGBBAA".
std::string ToHexString(Color color);

}  // namespace SceneObjectExtensions

namespace SkeletonAnimationExtensions {

// Both throw when nothing plays on the track.
const Clip& GetAnimation(const Skeleton& view, int trackIndex);
std::string_view GetAnimationName(const Skeleton& view, int trackIndex);

}  // namespace SkeletonAnimationExtensions
}  // namespace orbit
