// Base of everything that gives a node looks or behaviour.
#pragma once

#include <string_view>

#include "engine/core/owner.h"

namespace orbit {

class Node;

// The steps of a frame in which a component may ask to be updated.
enum class Phase { Update, Animate, LateUpdate, Layout };

class Component : public Owner {
 public:
  virtual ~Component() = default;

  Node& GetNode() const { return *m_Node; }
  std::string_view ClassName() const { return m_ClassName; }

  // The own active flag of the component's node.
  void SetActive(bool active);
  bool IsActive() const;
  // Whether the component has been created, and its node and every ancestor are active.
  bool IsEnabled() const { return m_Enabled; }

 protected:
  // Makes the nodes below this one and fills the fields that hold them.
  virtual void Build() {}
  // Runs once the whole tree is built, children before their parents, whether or not the node is active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Runs once, before the first update, in the first frame that finds the component enabled.
  virtual void Start() {}
  // Runs each frame while the component is enabled, if it has asked for that.
  virtual void Update() {}
  virtual void OnDisable() {}
  // Runs as the node is destroyed, while it and its descendants can still be used.
  virtual void OnDestroy() {}

  void RequestUpdates(Phase phase = Phase::Update);

 private:
  friend class Node;
  friend class Stage;

  void RefreshEnabled();

  Node* m_Node = nullptr;
  std::string_view m_ClassName;
  bool m_Awake = false;
  bool m_Enabled = false;
  bool m_Started = false;
};

}  // namespace orbit
