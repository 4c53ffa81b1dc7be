/*
 * Makes the small parts that layouts are put together from. Most functions build on Picture and
 * Text, and those that return a ComponentGroup attach it after the tagged children are in place.
 * Several work out font sizes and margins from the height of the node they have just created, so
 * the placement must already give that node its height.
 */
#include "ui/kit/kit.h"
#include "ui/widgets/localized_text.h"

namespace orbit::kit {
namespace {

// How far a side group travels: off the screen, even a wide one.
constexpr float kSideTravel = 700;

}  // namespace

Image* Picture(Node& parent, std::string name, Sprite sprite, const Placement& placement, Color tint) {
  return parent.Add<Image>(std::move(name), placement, std::move(sprite), tint);
}

Label* Text(Node& parent, std::string name, const TextStyle& style, const Placement& placement) {
  return Tagged(parent.Add<Label>(std::move(name), placement, style));
}

// The label is left untagged, unlike one from Text, and gets its words from the attached
// LocalizedText.
Label* Caption(Node& parent, std::string name, std::string id, const TextStyle& style, const Placement& placement) {
  Label* label = parent.Add<Label>(std::move(name), placement, style);
  label->GetNode().Attach<LocalizedText>(std::move(id));
  return label;
}

// The picture is placed before Bob is called, because Bob floats it from the position it has at
// that moment.
Label* Notice(Node& paper, std::string name, Sprite picture) {
  Node& notice = paper.AddChild("Notice", Sized({720, 500}));
  Bob(Picture(notice, "Picture", std::move(picture), Centered({0, 150}, {260, 260}))->GetNode());
  return Text(notice, std::move(name), Paragraph.Sized(48), Centered({0, -90}, {720, 170}));
}

ComponentGroup* Plate(Node& parent, std::string name, const ButtonSettings& tone, const Placement& placement) {
  Node& plate = Picture(parent, std::move(name), tone.NormalSprite, placement)->GetNode();
  const float height = plate.Size().y;
  const float margin = height * 0.25f;
  // On a plate 140 high the text is about 64 and the side margins are 35. A plate 200 high would
  // give 92, which is held at 72.
  Text(plate, "Label", tone.Text.Sized(std::clamp(height * 0.46f, 26.f, 72.f)),
       Stretched({margin, height * 0.18f, margin, height * 0.06f}));
  return plate.Attach<ComponentGroup>();
}

ComponentGroup* Amount(Node& parent, std::string name, Sprite icon, const TextStyle& style,
                       const Placement& placement) {
  Node& row = Row(parent, std::move(name), placement, 10);
  // Icon and label both start as squares as high as the row, so the row's height sets the size of
  // the icon.
  const Vec2 square(row.Size().y);
  Tagged(Picture(row, "Image", std::move(icon), Sized(square)));
  Text(row, "Label", style, Sized(square));
  return row.Attach<ComponentGroup>();
}

ComponentGroup* Counter(Node& parent, std::string name, Sprite icon, const Placement& placement) {
  Node& well = Picture(parent, std::move(name), "ui/well", placement)->GetNode();
  const float height = well.Size().y;
  // The label starts one height in from the left to clear the icon, or 12 in without one. The text
  // is never smaller than 26: a pill 40 high would give 24. The icon is tested here and moved from
  // only below, after its last test.
  Text(well, "Label", Flat.Sized(std::max(height * 0.6f, 26.f)),
       Stretched({icon ? height : 12, 0, icon ? 18.f : 12, 0}));
  if (icon) Tagged(Picture(well, "Image", std::move(icon), AtLeft(height * 0.35f, Vec2(height * 1.3f))));
  return well.Attach<ComponentGroup>();
}

ExpandButton* Button(Node& parent, std::string name, const ButtonSettings& tone, const Placement& placement) {
  return parent.Add<ExpandButton>(std::move(name), placement, tone);
}

ExpandButton* Button(Node& parent, std::string name, const ButtonSettings& tone, Sprite icon,
                     const Placement& placement) {
  ExpandButton* button = Button(parent, std::move(name), tone, placement);
  const float height = button->GetNode().Size().y;
  Picture(button->GetNode(), "Icon", std::move(icon), AtLeft(height * 0.48f, Vec2(height * 0.56f), height * 0.06f));
  // For a button 100 high, the icon is 56 across and the label keeps 78 free on the left for it
  // and 20 on the right.
  button->GetLabel().GetNode().Place(Stretched({height * 0.78f, height * 0.2f, height * 0.2f, height * 0.08f}));
  return button;
}

orbit::Button* IconButton(Node& parent, std::string name, Sprite sprite, const Placement& placement) {
  return MakeTappable(Picture(parent, std::move(name), std::move(sprite), placement)->GetNode());
}

orbit::Button* MakeTappable(Node& node) {
  orbit::Button* button = node.Attach<orbit::Button>();
  node.Attach<PressEffect>();
  return button;
}

ExpandButton* Touch(Node& page) {
  constexpr float kOverhang = 2000;
  // Reaches 2000 beyond the page on each side, so taps outside the page's own bounds count too.
  ExpandButton* touch = Button(page, "Touch", {.Text = Heading}, Inset(-kOverhang));
  // Turned off, or the whole oversized area, label included, would squash at each tap.
  touch->GetNode().Get<PressEffect>()->IsOn = false;
  Node& label = touch->GetLabel().GetNode();
  // The button's foot lies 2000 below the page's, so the overhang is added back to put the label
  // 130 above the foot of the page.
  label.Place(AtBottom(kOverhang + 130, {900, 100}));
  Pulse(label);
  return touch;
}

SideButtonParts SideButton(Node& parent, std::string name, Sprite icon, const Placement& placement) {
  // The badge is added after the icon, as a later child of the same button, so that it lies over
  // the tile's corner.
  orbit::Button* button = IconButton(parent, std::move(name), "ui/tile_violet", placement);
  return {button, Picture(button->GetNode(), "Icon", std::move(icon), Stretched({22, 28, 22, 16})),
          button->GetNode().Add<BadgeView>("Badge", Anchored(kTopRight, {-16, -14}, {58, 56}))};
}

ComponentGroup* SideCaption(Node& button, std::string name) {
  return Counter(button, std::move(name), {}, AtBottom(2, {160, 46}));
}

Node& Row(Node& parent, std::string name, const Placement& placement, float spacing) {
  return parent.Add<RowLayout>(std::move(name), placement, StackOptions{.Spacing = spacing})->GetNode();
}

Node& Column(Node& parent, std::string name, const Placement& placement, float spacing) {
  return parent.Add<ColumnLayout>(std::move(name), placement, StackOptions{.Spacing = spacing})->GetNode();
}

ScrollList* List(Node& parent, std::string name, const Placement& placement, Axis direction) {
  return parent.Add<ScrollList>(std::move(name), placement, ScrollOptions{direction, kListSpacing, kListPadding});
}

// Turns an existing node into the row, so it must not have its own background yet. A larger `room`
// shortens the heading to make space for a control.
Label* SettingRow(Node& row, float room) {
  row.Attach<Image>("ui/row");
  return Text(row, "Header", Paragraph.Left(), Stretched({36, 10, room, 4}));
}

SideTransition* SideGroup(Node& parent, std::string name, Alignment side) {
  // Any side other than LEFT is treated as the right one.
  const float edge = side == Alignment::LEFT ? 0 : 1;
  const Placement strip{{edge, 0}, {edge, 1}, {edge, 0.5f}, {0, 0}, {200, 0}};
  // The sign follows the edge: 2 * 0 - 1 gives -700 for the left strip and 2 * 1 - 1 gives +700
  // for the right, so each moves outwards.
  return parent.Add<SideTransition>(std::move(name), strip, SideTransitionSettings{(2 * edge - 1) * kSideTravel});
}

}  // namespace orbit::kit
