// What a player can see and reach on the screen right now.
//
// A target is node or view-class names from outer to inner, with levels left out at will ("PolicyPopup/Confirm",
// "SpinButton"), or a visible text in double quotes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace orbit::Sight {

// The target's nodes that are active and on the screen, in tree order. Being covered does not count.
std::vector<Node*> Find(std::string_view target);

struct Spot {
  Node* Pressed;  // The node of the control that would take the press.
  Vec2 Position;
};

// Where a tap lands on the node's control, unless that is covered, off the screen or disabled.
std::optional<Spot> Reach(Node& node);
std::optional<Spot> Reach(std::string_view target);

// The non-empty texts in sight at or below `root`.
std::vector<std::string> Texts(Node& root);
// Those that had to be cut to fit.
std::vector<std::string> CutTexts();
// Each control that a tap would reach, and a target for each.
std::vector<Spot> Spots();
std::string PathOf(const Node& node);
std::vector<std::string> Buttons();
// Class names, bottom first.
std::vector<std::string> Windows();
std::string SceneName();

}  // namespace orbit::Sight
