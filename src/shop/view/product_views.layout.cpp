/*
 * Builds the two kinds of product tile, one for a single amount and one for a bundle. Build()
 * stores pointers to the parts that the setters fill later, so no setter may run before it. In
 * both tiles the price is the purchase button's own label, and AddSticker makes the corner plates.
 */
#include "shop/view/product_views.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// A small plate stuck askew on a top corner of the tile.
ComponentGroup* AddSticker(Node& tile, std::string name, const ButtonSettings& tone, Vec2 corner) {
  // Gives the direction from the corner to the tile's middle. For a right corner with x = 1 it is
  // 1 - 2 * 1 = -1, so the plate moves by -62 and turns by -10; for a left one with x = 0 both
  // signs are positive.
  const float inwards = 1 - 2 * corner.x;
  ComponentGroup* sticker = kit::Plate(tile, std::move(name), tone, Anchored(corner, {inwards * 62, -22}, {140, 68}));
  sticker->GetNode().SetAngle(inwards * 10);
  kit::Pulse(sticker->GetNode());
  return sticker;
}

}  // namespace

void ConsumableProductView::Build() {
  Node& tile = GetNode();
  tile.Attach<Image>("ui/tile_violet");
  kit::Picture(tile, "Glow", "ui/glow", AtTop(122, {290, 240}), kit::Lilac.WithAlpha(0.55f));
  kit::Picture(tile, "Picture", m_Picture, AtTop(120, {230, 200}));
  m_ProductName = kit::Text(tile, "ProductName", kit::Prize.Sized(56), AcrossTop(236, 66, 16));

  // The text and the strike line hang under one node, so that hiding m_Label hides them together.
  // SetIsStrike finds the two by the names given here, "Label" and "Image".
  Node& line = tile.AddChild("Label", AcrossTop(284, 42, 20));
  kit::Text(line, "Label", kit::Small.Colored(kit::Leaf));
  Image* strike = Tagged(kit::Picture(line, "Image", "ui/white", Sized({100, 4}), kit::Cherry));
  strike->SetStretched(true);
  strike->GetNode().SetAngle(12);
  m_Label = line.Attach<ComponentGroup>();

  m_Purchase = kit::Button(tile, "Purchase", kit::Green, AcrossBottom(78, 100, 24));
  m_Price = &m_Purchase->GetLabel();
  // These two overlap on purpose, as SetTag shows no more than one of them. The sale has the other
  // corner and can appear beside either.
  m_Best = AddSticker(tile, "Best", kit::Gold, kTopLeft);
  m_Hot = AddSticker(tile, "Hot", kit::Red, kTopLeft);
  m_Event = AddSticker(tile, "Event", kit::Blue, kTopRight);
}

// A struck line carries the amount before the sale, in the hint style. Otherwise it carries the
// bonus and returns to the style that Build() gave it.
void ConsumableProductView::SetIsStrike(bool isStrike) {
  m_Label->SetActive("Image", isStrike);
  m_Label->GetItem<Label>("Label")->SetStyle(isStrike ? kit::Hint : kit::Small.Colored(kit::Leaf));
}

void SpecialProductView::Build() {
  Node& tile = GetNode();
  tile.Attach<Image>("ui/tile_violet");
  m_RewardViews = AddRewardRow<RewardView>(tile, "RewardViews", AtLeft(340, {600, 200}, 10), 3);
  m_Limit = kit::Text(tile, "Limit", kit::Small, AtRight(170, {270, 50}, 76));
  m_Purchase = kit::Button(tile, "Purchase", kit::Green, AtRight(170, {270, 116}, -20));
  m_Price = &m_Purchase->GetLabel();
  m_Tag = AddSticker(tile, "Tag", kit::Blue, kTopLeft);
}

}  // namespace orbit
