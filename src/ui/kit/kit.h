// The words that layouts are written in. Each adds a node to `parent` and returns what a view keeps of it.
#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_list.h"
#include "foundation/ranges.h"
#include "ui/effects/particle_manager.h"
#include "ui/kit/style.h"
#include "ui/transitions/side_transition.h"
#include "ui/widgets/badge_view.h"
#include "ui/windows/popup.h"

namespace orbit::kit {

// ---- Frames ----

struct DialogOptions {
  float width = 920;
  float height = 900;
};

// A dimmed screen with a frame that springs open, a title plate and a close button. Returns the paper inside, which
// is 60 narrower and 136 lower than the frame. The frame can be up to 1000 x 1720.
Node& Dialog(IPopup& popup, DialogOptions options);

enum class Backdrop { Sky, Dim };

// A full-screen page that fades in. Returns its SafeColumn.
Node& Page(Component& panel, Backdrop backdrop = Backdrop::Sky);
// The title plate and the close button of a page, at its top.
Label* PageTitle(Node& page, std::string name = "Title");
orbit::Button* PageClose(Node& page, std::string name = "Close");

// The part of the screen that controls are laid out in: 1080 wide, and from 1920 high up to the whole safe area.
Node& SafeColumn(Node& parent, std::string name = "Screen");
// A violet frame with paper inside, for a box that is not a popup. Returns the paper.
Node& Board(Node& parent, std::string name, const Placement& placement);
// Covers the screen, and stops taps.
Image* Blind(Node& parent, float alpha = 0.78f, std::string name = "Blind");
// The night sky with its twinkling stars.
Node& Sky(Node& parent);

// ---- Pictures and texts ----

Image* Picture(Node& parent, std::string name, Sprite sprite, const Placement& placement, Color tint = kWhite);
// Tagged "Label", for a ComponentGroup above it.
Label* Text(Node& parent, std::string name, const TextStyle& style, const Placement& placement = Stretched());
// A label that shows a fixed text id.
Label* Caption(Node& parent, std::string name, std::string id, const TextStyle& style, const Placement& placement);
// A picture over a few words in the middle of the paper, in place of an empty list. The label's parent holds both.
Label* Notice(Node& paper, std::string name, Sprite picture);

// Each of these is a group with one "Label", and one "Image" when it has an icon.
// A text on a slab.
ComponentGroup* Plate(Node& parent, std::string name, const ButtonSettings& tone, const Placement& placement);
// An icon and a number side by side, centred together.
ComponentGroup* Amount(Node& parent, std::string name, Sprite icon, const TextStyle& style, const Placement& placement);
// A number in a dark pill, with the icon over its left end when there is one.
ComponentGroup* Counter(Node& parent, std::string name, Sprite icon, const Placement& placement);

// ---- Buttons ----

ExpandButton* Button(Node& parent, std::string name, const ButtonSettings& tone, const Placement& placement);
// With an icon to the left of its label: a price in coins, say.
ExpandButton* Button(Node& parent, std::string name, const ButtonSettings& tone, Sprite icon,
                     const Placement& placement);
// A button that is only a picture.
orbit::Button* IconButton(Node& parent, std::string name, Sprite sprite, const Placement& placement);
// Makes a node that has its own look a button that squashes.
orbit::Button* MakeTappable(Node& node);
// Takes the taps that nothing added after it takes, and shows only its label, at the foot of the page.
ExpandButton* Touch(Node& page);

inline constexpr Vec2 kSideButtonSize{150, 150};

struct SideButtonParts {
  orbit::Button* Button;
  Image* Icon;
  BadgeView* Badge;
};

// A violet tile with an icon, and a badge on its corner.
SideButtonParts SideButton(Node& parent, std::string name, Sprite icon,
                           const Placement& placement = Sized(kSideButtonSize));
// The small dark pill under a side button, for its countdown.
ComponentGroup* SideCaption(Node& button, std::string name = "Timer");

// ---- Arrangement ----

// Nodes that centre their active children in a line.
Node& Row(Node& parent, std::string name, const Placement& placement, float spacing = 20);
Node& Column(Node& parent, std::string name, const Placement& placement, float spacing = 20);
// The usual gaps of a list: between its cells, and before the first and after the last.
inline constexpr float kListSpacing = 16;
inline constexpr float kListPadding = 12;
// A scrolling list with the usual gaps. A cell's background is a BackgroundView, or the picture "ui/row".
ScrollList* List(Node& parent, std::string name, const Placement& placement, Axis direction = Axis::Vertical);
// Makes `row` a white row with a heading on the left, and leaves `room` free on the right.
Label* SettingRow(Node& row, float room);
// A strip 200 wide and as high as the parent along one of its sides, which slides off the screen when it hides.
SideTransition* SideGroup(Node& parent, std::string name, Alignment side);

// ---- Motion ----

// Slowly turning rays before a glow, to stand a reward in front of.
Node& Rays(Node& parent, const Placement& placement, Color tint = Sun);
// Floats the node up and down, or lets it breathe, for as long as it lives.
void Bob(Node& node, float height = 12, double seconds = 1.4);
void Pulse(Node& node, float scale = 1.06f, double seconds = 0.6);
// Springs the node up from nothing.
Tween PopIn(Node& node, double delay = 0);

// Settings for a ParticleManager or a ParticleSystem, to use as they are or to adjust.
ParticleSettings Sparks(Color color = Sun);  // One burst from a point.
ParticleSettings Twinkles();                 // Glints all over the node, while it is active.
ParticleSettings Confetti();                 // One burst upwards, which then falls.
ParticleSettings CoinFountain();             // Coins that are tossed up and fall, as soon as the node is active.
ParticleSettings Smoke();                    // One puff.

}  // namespace orbit::kit
