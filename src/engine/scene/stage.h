// The root of the scene tree. It runs the components' hooks and swaps one scene for the next.
#pragma once

#include <array>

#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace orbit {

class Stage {
 public:
  // Builds an object under the given parent and returns its root.
  using Builder = std::function<Node&(Node& parent)>;

  static Stage& Instance();

  // As large as the screen. Children of its own, like the busy overlay, survive every scene load.
  Node& Root() { return *m_Root; }
  // The root of the scene that is loaded, or null.
  Node* ActiveScene() const { return m_Scene.Get(); }

  // Replaces the active scene in a later frame, and not before `activation` has ended. Of two loads under way the
  // later wins and the earlier is cancelled.
  Task<> LoadScene(Builder scene, Task<> activation);

  // Holds back the creation hooks of everything that `build` adds until it returns.
  void BuildTogether(const std::function<void()>& build);

  // The steps of a frame. RunStarts returns whether anything was waiting to start.
  bool RunStarts();
  void RunUpdates(Phase phase);
  void FreeDestroyed();
  void Clear();

 private:
  friend class Component;
  friend class Node;

  Stage();

  void AddAwake(Component& component) { m_Awakes.emplace_back(component); }
  void AddStart(Component& component) { m_Starts.emplace_back(component); }
  void AddUpdates(Component& component, Phase phase) { m_Updates[static_cast<int>(phase)].emplace_back(component); }
  void Bury(std::shared_ptr<Owner> destroyed) { m_Destroyed.push_back(std::move(destroyed)); }
  void RunAwakes();

  std::unique_ptr<Node> m_Root;
  Ref<Node> m_Scene;
  int m_LatestLoad = 0;
  int m_BuildDepth = 0;
  std::vector<Ref<Component>> m_Awakes;
  std::vector<Ref<Component>> m_Starts;
  std::array<std::vector<Ref<Component>>, 4> m_Updates;
  std::vector<std::shared_ptr<Owner>> m_Destroyed;
};

}  // namespace orbit
