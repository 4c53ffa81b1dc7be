/*
 * Keeps the scene tree, in which a node owns its children and components. Active state is pushed
 * down at once: PropagateActive settles the flags, then RefreshComponents runs the hooks.
 * Placement is lazy: Invalidate marks a subtree stale, and Resolve works out size and world
 * transform again. Destruction runs hooks while everything is still alive, then ends the lives and
 * hands the memory to the stage.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/ui/graphic.h"

namespace orbit {

Node::Node(std::string name, const Placement& placement, Node* parent)
    : m_ActiveInHierarchy(!parent || parent->m_ActiveInHierarchy),
      m_Parent(parent),
      m_Placement(placement),
      m_Name(std::move(name)) {}

// Components go before the children that their fields point to.
Node::~Node() { m_Components.clear(); }

Node& Node::AddChild(std::string name, const Placement& placement) {
  Node& child = *m_Children.emplace_back(new Node(std::move(name), placement, this));
  // A child added below a dead node is dead from the start.
  if (!IsAlive()) child.EndLife();
  return child;
}

void Node::Adopt(std::unique_ptr<Component> component, std::string_view className) {
  Component& adopted = *m_Components.emplace_back(std::move(component));
  adopted.m_Node = this;
  adopted.m_ClassName = className;
  if (!IsAlive()) adopted.EndLife();
  Stage::Instance().BuildTogether([&] {
    adopted.Build();
    // Queued after Build, so components that Build adopts come ahead of this one.
    Stage::Instance().AddAwake(adopted);
  });
}

void Node::Destroy() {
  if (m_Dying || !IsAlive()) return;
  std::vector<Node*> doomed;
  Visit([&](Node& node) {
    // Nodes already dying are left out, so OnDestroy does not run twice when a child's hook
    // destroys its parent.
    if (!std::exchange(node.m_Dying, true)) doomed.push_back(&node);
  });
  // OnDisable thus runs before OnDestroy, and m_Dying keeps a hook from switching the node on
  // again.
  SetActive(false);
  for (Node* node : doomed) {
    for (size_t i = 0; i < node->m_Components.size(); ++i) {
      if (Component& each = *node->m_Components[i]; each.m_Awake) Log::Guarded([&] { each.OnDestroy(); });
    }
  }
  // Walks the tree afresh instead of using the list, to include nodes that the hooks have added.
  Visit([](Node& node) {
    node.EndLife();
    for (const auto& component : node.m_Components) component->EndLife();
  });
  Stage::Instance().Bury(Detach());
}

void Node::DestroyChildren() {
  for (size_t i = m_Children.size(); i-- > 0;) {
    // A hook may remove siblings too. If destroying the last of five takes two more with it,
    // indices 3 and 2 are skipped and 1 comes next.
    if (i < m_Children.size()) m_Children[i]->Destroy();
  }
}

void Node::Remove(Component& component) {
  if (!component.IsAlive()) return;
  // With m_Awake cleared, RefreshEnabled sees the component as disabled and runs OnDisable first.
  if (std::exchange(component.m_Awake, false)) {
    component.RefreshEnabled();
    Log::Guarded([&] { component.OnDestroy(); });
  }
  component.EndLife();
  if (m_Graphic == &component) m_Graphic = nullptr;
  const auto place = std::ranges::find(m_Components, &component, &std::unique_ptr<Component>::get);
  Stage::Instance().Bury(std::move(*place));
  m_Components.erase(place);
}

// Needs a parent. m_Parent is left as it was, and SetSiblingIndex relies on that to put the node
// back.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = m_Parent->m_Children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::SetParent(Node& parent) {
  if (!IsAlive()) return;
  if (!parent.IsAlive()) return Destroy();
  parent.m_Children.push_back(Detach());
  m_Parent = &parent;
  // The placement is kept relative to the new parent, so the node may move in the world.
  Invalidate();
  PropagateActive();
  RefreshComponents();
}

void Node::SetSiblingIndex(size_t index) {
  if (!IsAlive()) return;
  std::unique_ptr<Node> self = Detach();
  auto& siblings = m_Parent->m_Children;
  // The index counts the siblings without this node: moving A to 1 in A, B, C gives B, A, C. One
  // too large means the end.
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : m_Children) {
    if (child->m_Name != path.substr(0, slash)) continue;
    // For "Panel/Title" the child Panel is asked for "Title". Only the first child of a matching
    // name is searched.
    return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

void Node::Visit(const std::function<void(Node&)>& visitor) {
  visitor(*this);
  for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->Visit(visitor);
}

void Node::SetActive(bool active) {
  if (active == m_Active || (active && m_Dying)) return;
  m_Active = active;
  // Below an inactive parent nothing changes in effect; the flag counts once the parent becomes
  // active.
  if (m_Parent && !m_Parent->m_ActiveInHierarchy) return;
  // Every flag is settled before the first hook runs, since a hook may look at any of them.
  PropagateActive();
  RefreshComponents();
}

void Node::PropagateActive() {
  m_ActiveInHierarchy = m_Active && (!m_Parent || m_Parent->m_ActiveInHierarchy);
  for (const auto& child : m_Children) {
    // A child that is switched off is inactive whatever its parents are, so its subtree needs no
    // change.
    if (child->m_Active) child->PropagateActive();
  }
}

// Hooks may add and destroy nodes, so this goes by index, and steps on only when the child kept its place.
void Node::RefreshComponents() {
  for (size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->RefreshEnabled();
  for (size_t i = 0; i < m_Children.size();) {
    Node* child = m_Children[i].get();
    if (child->m_Active) child->RefreshComponents();
    // Starting over is harmless, since RefreshEnabled does nothing for components whose state is
    // unchanged.
    i = i < m_Children.size() && m_Children[i].get() == child ? i + 1 : 0;
  }
}

void Node::Place(const Placement& placement) {
  SetAnchors(placement.AnchorMin, placement.AnchorMax);
  SetPivot(placement.Pivot);
  SetPosition(placement.Position);
  Change(m_Placement.SizeDelta, placement.SizeDelta);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Change(m_Placement.AnchorMin, min);
  Change(m_Placement.AnchorMax, max);
}

void Node::SetSize(Vec2 size) {
  // The anchors already stretch the node by this much. With anchors 0 and 1 in a parent 400 wide,
  // a width of 300 is stored as -100.
  const Vec2 span = m_Parent ? (m_Placement.AnchorMax - m_Placement.AnchorMin) * m_Parent->Size() : Vec2(0);
  Change(m_Placement.SizeDelta, size - span);
}

void Node::SetWorldPosition(Vec2 position) {
  const Affine toParent = m_Parent ? m_Parent->World().Inverse() : Affine();
  SetPosition(Position() + toParent.Direction(position - WorldPosition()));
}

Rect Node::WorldBounds() const {
  const Affine& world = World();
  const Vec2 center = world * LocalRect().Center();
  // Half the upright box around a turned node: 100 by 100 at 45 degrees reaches about 71 each way.
  const Vec2 reach = (glm::abs(world.X * m_Size.x) + glm::abs(world.Y * m_Size.y)) * 0.5f;
  return {center - reach, center + reach};
}

void Node::Invalidate() {
  // A stale node's descendants are stale already, so repeated changes stop here.
  if (std::exchange(m_Stale, true)) return;
  for (const auto& child : m_Children) child->Invalidate();
}

void Node::Resolve() const {
  const Rect outer = m_Parent ? m_Parent->LocalRect() : Rect();
  const Vec2 span = (m_Placement.AnchorMax - m_Placement.AnchorMin) * outer.Size();
  // In a parent from 0 to 400, anchors 0 and 1 with pivot 0.5 put this at 200.
  const Vec2 anchor = outer.Min + m_Placement.AnchorMin * outer.Size() + m_Placement.Pivot * span;
  const Vec2 right = m_Angle == 0 ? Vec2{1, 0} : Rotated({1, 0}, m_Angle);
  const Affine local{right * m_Scale.x, Vec2{-right.y, right.x} * m_Scale.y, anchor + m_Placement.Position};
  m_Size = span + m_Placement.SizeDelta;
  // Reads the parent's m_World directly, so the parent must have been resolved by now.
  m_World = m_Parent ? m_Parent->m_World * local : local;
  m_Stale = false;
  ++m_Version;
}

}  // namespace orbit
