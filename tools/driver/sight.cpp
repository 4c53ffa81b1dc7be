/*
 * Tells what a player could see and press by walking the live scene tree. Find turns a target, a
 * path or a quoted text, into shown nodes; Reach turns a node into a point where a press would
 * really arrive at its control. Every walk goes through VisitShown, so hidden branches are left
 * out alike for texts, buttons and targets. Nothing is cached: the nodes and points describe the
 * scene at the time of the call and should be asked for again after a frame.
 */
#include "driver/sight.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/windows/panel_manager.h"

namespace orbit::Sight {
namespace {

Node& Root() { return Stage::Instance().Root(); }

// The part of the node that is on the screen and not clipped away.
Rect SeenPart(const Node& node) {
  Rect part = node.WorldBounds();
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    // The topmost node stands for the screen and cuts even if it does not clip.
    if (above->Clips() || !above->Parent()) part = part.Intersection(above->WorldBounds());
  }
  return part;
}

// A part whose maximum lies below its minimum is off the screen, and a zero X axis means the node
// is scaled to nothing. A node without any area still counts, but one with area must show some of
// it: merely touching the edge is not enough.
bool IsOnScreen(const Node& node) {
  const Rect part = SeenPart(node);
  return part.Max.x >= part.Min.x && part.Max.y >= part.Min.y && node.World().X != Vec2(0) &&
         (!part.IsEmpty() || node.WorldBounds().IsEmpty());
}

// An inactive or fully transparent node hides everything below it. Parents come before their
// children, which sets the order of all the lists made here.
void VisitShown(Node& node, const std::function<void(Node&)>& visitor) {
  if (!node.IsActive() || node.Alpha() <= 0) return;
  visitor(node);
  for (const auto& child : node.Children()) VisitShown(*child, visitor);
}

const Label* ShownLabel(const Node& node) {
  const auto* label = dynamic_cast<const Label*>(node.GetGraphic());
  return label && !label->Text().empty() && label->GetColor().A > 0 && IsOnScreen(node) ? label : nullptr;
}

bool IsCalled(const Node& node, std::string_view name) {
  return node.Name() == name ||
         std::ranges::any_of(node.Components(), [&](const auto& each) { return each->ClassName() == name; });
}

// The last part must name the node itself, the earlier ones its ancestors in order, with gaps
// allowed: "TitleScene/GUEST" finds GUEST at any depth under TitleScene. Trying each ancestor in
// turn lets a path succeed where a name occurs twice on the way up.
bool Matches(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (!IsCalled(node, path.substr(slash + 1))) return false;
  if (slash == path.npos) return true;
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

// A list takes presses only to stop its own motion; it is no control.
const PointerHandler* ControlOn(const Node& node) {
  const auto* handler = node.Get<PointerHandler>();
  return handler && handler->TakesPress() && handler->ClassName() != "ScrollList" ? handler : nullptr;
}

// Gives the node itself if it is a control, else the nearest one above, or null if there is none.
Node* ControlAtOrAbove(Node* node) { return !node || ControlOn(*node) ? node : ControlAtOrAbove(node->Parent()); }

// Tries 25 points, the centre first; across a part from 0 to 100 they lie at 50, 25, 75, 4 and 96.
// What is hit must lead up to this very control, so an icon on a button is fine, while a window
// that covers the centre sends the search on towards the edges.
std::optional<Spot> ReachControl(Node& control, const Rect& part) {
  const auto* button = dynamic_cast<const Button*>(ControlOn(control));
  // A tap on the disabled spin button is what ends auto-spin.
  const bool isDisabled = button && !button->IsInteractable() && button->ClassName() != "SpinButton";
  if (part.IsEmpty() || isDisabled) return std::nullopt;
  for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
    for (const float x : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
      const Vec2 point = part.Min + part.Size() * Vec2(x, y);
      if (ControlAtOrAbove(Input::HitTest(point)) == &control) return Spot{&control, point};
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<Node*> Find(std::string_view target) {
  // The length check keeps a lone quotation mark from counting as both ends. Quoted text must
  // equal the whole visible text of a label.
  const bool isText = target.size() >= 2 && target.front() == '"' && target.back() == '"';
  std::vector<Node*> found;
  VisitShown(Root(), [&](Node& node) {
    if (isText ? ShownLabel(node) && ShownLabel(node)->VisibleText() == target.substr(1, target.size() - 2)
               : Matches(node, target) && IsOnScreen(node)) {
      found.push_back(&node);
    }
  });
  return found;
}

// A node that is a control must be reachable itself. Otherwise the first reachable control inside
// it is taken, and failing that the one around it, pressed within the part that the node covers:
// naming a label thus presses its button at the label.
std::optional<Spot> Reach(Node& node) {
  if (ControlOn(node)) return ReachControl(node, SeenPart(node));
  std::optional<Spot> spot;
  VisitShown(node, [&](Node& inner) {
    if (!spot && ControlOn(inner)) spot = ReachControl(inner, SeenPart(inner));
  });
  if (spot) return spot;
  Node* outer = ControlAtOrAbove(&node);
  return outer ? ReachControl(*outer, SeenPart(node)) : std::nullopt;
}

// Several nodes may match; the first that can be pressed wins, so a covered namesake does no harm.
std::optional<Spot> Reach(std::string_view target) {
  for (Node* node : Find(target)) {
    if (const std::optional<Spot> spot = Reach(*node)) return spot;
  }
  return std::nullopt;
}

std::vector<std::string> Texts(Node& root) {
  std::vector<std::string> texts;
  VisitShown(root, [&](Node& node) {
    if (const Label* label = ShownLabel(node)) texts.push_back(label->VisibleText());
  });
  return texts;
}

std::vector<std::string> CutTexts() {
  std::vector<std::string> texts;
  VisitShown(Root(), [&](Node& node) {
    if (const Label* label = ShownLabel(node); label && label->IsTruncated()) texts.push_back(label->VisibleText());
  });
  return texts;
}

// Climbs to the enclosing window or to the child of the root and leaves out the filler names above
// the node, so Guest inside Frame inside GuestPopup becomes "GuestPopup/Guest". Matches allows
// gaps, so the result works as a target. The node must lie below the root.
std::string PathOf(const Node& node) {
  constexpr std::string_view kFillers[] = {"SafeArea", "Screen", "Frame", "Body", "Layout", "Content", "Paper"};
  std::string path = node.Name();
  for (const Node* above = &node; !above->Get<Window>() && above->Parent() != &Root();) {
    above = above->Parent();
    if (std::ranges::find(kFillers, above->Name()) == std::end(kFillers)) path = above->Name() + "/" + path;
  }
  return path;
}

// Controls that are covered, disabled or clipped away give no spot and are left out.
std::vector<Spot> Spots() {
  std::vector<Spot> spots;
  VisitShown(Root(), [&](Node& node) {
    if (const std::optional<Spot> spot = ControlOn(node) ? Reach(node) : std::nullopt) spots.push_back(*spot);
  });
  return spots;
}

std::vector<std::string> Buttons() {
  std::vector<std::string> targets;
  for (const Spot& spot : Spots()) targets.push_back(PathOf(*spot.Pressed));
  return targets;
}

std::vector<std::string> Windows() {
  std::vector<std::string> names;
  for (const Window* window : PanelManager::Stack()) names.emplace_back(window->ClassName());
  return names;
}

// Empty while no scene is active, so comparing it with a scene's name is then simply false.
std::string SceneName() {
  const Node* scene = Stage::Instance().ActiveScene();
  return scene ? scene->Name() : "";
}

}  // namespace orbit::Sight
