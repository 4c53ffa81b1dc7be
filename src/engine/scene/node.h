// A node of the scene tree: a named rectangle that owns its children and its components.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/placement.h"

namespace orbit {

class Graphic;

enum class SortingLayer { Default, Popup, Notice, Overlay };

// The depth of a canvas: a subtree that is drawn, and tapped, out of its turn in the tree.
struct Sorting {
  SortingLayer Layer = SortingLayer::Default;
  int Order = 0;

  auto operator<=>(const Sorting&) const = default;
};

class Node final : public Owner {
 public:
  ~Node();

  // ---- Building ----

  Node& AddChild(std::string name, const Placement& placement = Stretched());

  // Adds a component, made from `args`, to this node and builds it. The creation hooks run when the outermost build
  // ends: inside another component's Build they wait for it, anywhere else they have run when this returns.
  template <class T, class... Args>
  T* Attach(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* attached = component.get();
    Adopt(std::move(component), TypeName<T>());
    return attached;
  }

  // Adds a child that carries one component.
  template <class T, class... Args>
  T* Add(std::string name, const Placement& placement = Stretched(), Args&&... args) {
    return AddChild(std::move(name), placement).template Attach<T>(std::forward<Args>(args)...);
  }

  // Takes the node out of the tree and marks it and all below it dead. The memory lasts until the frame ends.
  void Destroy();
  void DestroyChildren();
  // Destroys one component in the same way.
  void Remove(Component& component);

  // ---- The tree ----

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& Tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }

  Node* Parent() const { return m_Parent; }
  // Moves the node to the end of `parent`'s children, keeping its placement.
  void SetParent(Node& parent);
  // Later siblings are drawn above earlier ones. An index beyond the last means the last.
  void SetSiblingIndex(size_t index);
  std::span<const std::unique_ptr<Node>> Children() const { return m_Children; }
  std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }
  // The descendant at a path of names separated by "/", or null.
  Node* Find(std::string_view path) const;

  template <class T>
  T* Get() const {
    for (const auto& component : m_Components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // Every T on this node and below it, parents first, inactive ones included.
  template <class T>
  std::vector<T*> GetAll() {
    std::vector<T*> all;
    Visit([&](Node& node) {
      if (T* found = node.Get<T>()) all.push_back(found);
    });
    return all;
  }

  // Calls `visitor` with this node and every descendant, parents first.
  void Visit(const std::function<void(Node&)>& visitor);

  bool IsActive() const { return m_Active; }
  bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool active);

  // ---- The rectangle ----

  const Placement& GetPlacement() const { return m_Placement; }
  void Place(const Placement& placement);
  // The pivot's offset from the anchors.
  Vec2 Position() const { return m_Placement.Position; }
  void SetPosition(Vec2 position) { Change(m_Placement.Position, position); }
  void SetX(float x) { SetPosition({x, Position().y}); }
  void SetY(float y) { SetPosition({Position().x, y}); }
  void SetPivot(Vec2 pivot) { Change(m_Placement.Pivot, pivot); }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Size() const { return Resolved().m_Size; }
  // Resizes around the pivot, whatever the anchors are.
  void SetSize(Vec2 size);
  Vec2 Scale() const { return m_Scale; }
  void SetScale(Vec2 scale) { Change(m_Scale, scale); }
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  // Degrees, counter-clockwise.
  float Angle() const { return m_Angle; }
  void SetAngle(float degrees) { Change(m_Angle, degrees); }

  // The rectangle in the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-m_Placement.Pivot * Size(), (1.f - m_Placement.Pivot) * Size()}; }
  // From the node's own space to the world's, whose origin is the middle of the screen.
  const Affine& World() const { return Resolved().m_World; }
  Vec2 WorldPosition() const { return World().Origin; }
  void SetWorldPosition(Vec2 position);
  // The upright box around the rectangle, in the world.
  Rect WorldBounds() const;
  // Differs from its earlier values whenever World or Size may have changed.
  uint32_t GeometryVersion() const { return Resolved().m_Version; }

  // ---- Drawing and tapping ----

  // Fades the node together with all below it.
  float Alpha() const { return m_Alpha; }
  void SetAlpha(float alpha) { m_Alpha = alpha; }
  // Whether what lies below this node is cut to its rectangle.
  bool Clips() const { return m_Clips; }
  void SetClips(bool clips) { m_Clips = clips; }
  // Whether the pointer stops here instead of reaching what is drawn beneath.
  bool CatchesPointer() const { return m_CatchesPointer; }
  void SetCatchesPointer(bool catches) { m_CatchesPointer = catches; }
  const std::optional<Sorting>& GetSorting() const { return m_Sorting; }
  void SetSorting(std::optional<Sorting> sorting) { m_Sorting = sorting; }
  // What the node draws, or null. A node has at most one graphic.
  Graphic* GetGraphic() const { return m_Graphic; }

 private:
  friend class Graphic;
  friend class Stage;

  Node(std::string name, const Placement& placement, Node* parent);

  void Adopt(std::unique_ptr<Component> component, std::string_view className);
  std::unique_ptr<Node> Detach();
  void PropagateActive();
  void RefreshComponents();
  void Invalidate();
  void Resolve() const;

  const Node& Resolved() const {
    if (m_Stale) Resolve();
    return *this;
  }

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }

  // What every frame's walk of the tree reads comes first.
  std::vector<std::unique_ptr<Node>> m_Children;
  Graphic* m_Graphic = nullptr;
  std::optional<Sorting> m_Sorting;
  float m_Alpha = 1;
  bool m_Active = true;
  bool m_ActiveInHierarchy = true;
  bool m_Clips = false;
  bool m_CatchesPointer = false;
  bool m_Dying = false;
  mutable bool m_Stale = true;  // The descendants of a stale node are stale too.
  mutable uint32_t m_Version = 0;
  mutable Vec2 m_Size{0};
  mutable Affine m_World;

  Node* m_Parent;
  Placement m_Placement;
  Vec2 m_Scale{1};
  float m_Angle = 0;
  std::vector<std::unique_ptr<Component>> m_Components;
  std::string m_Name;
  std::string m_Tag;
};

}  // namespace orbit
