/*
 * Builds the album page and its tiles. Each grid row holds kTiles tiles, and each tile stacks the
 * collection's picture, badge, gauge, completed plate and lock. The gauge and the plate share the
 * bottom of the tile, so only one of them should be active at a time.
 */
#include "card/view/card_collection_panel.h"
#include "card/view/card_collection_view.h"
#include "ui/kit/kit.h"
#include "ui/widgets/gauge_view.h"

namespace orbit {

static const RegisterPanel<CardCollectionPanel> kTemplate;

void CardCollectionStateObject::Build() {
  Node& tile = GetNode();
  tile.Attach<Image>("ui/round", kit::Night.WithAlpha(0.5f));
  m_Button = kit::MakeTappable(tile);
  m_View = tile.Add<CardCollectionView>("View", AtTop(224, kCardSize));
  m_View->GetNode().SetScale(1.06f);
  m_Badge = tile.Add<BadgeView>("Badge", Anchored(kTopRight, {-30, -30}, {58, 56}));
  m_Guage = tile.Add<GaugeView>("Guage", AtBottom(68, {280, 60}), "ui/gauge_green");

  m_Completion = kit::Plate(tile, "Completion", kit::Gold, AtBottom(68, {300, 86}));
  // Gives the label the key under which SetIsCompleted writes its text.
  m_Completion->GetItem<Label>("Label")->GetNode().SetTag("Lable");
  kit::Picture(m_Completion->GetNode(), "Trophy", "icon/trophy", AtRight(36, {120, 120}, 160));

  m_Lock = kit::Picture(tile, "Lock", "icon/lock", AtTop(224, {150, 150}));
  m_Label = kit::Text(m_Lock->GetNode(), "Label", kit::Hint.Wrapped(), Centered({0, -254}, {300, 96}));
}

void CardCollectionPanel::RowView::Build() {
  for (int column = 0; column < kTiles; ++column) {
    m_Objects.push_back(
        GetNode().Add<CardCollectionStateObject>("Tile", Centered({344 * (column - 1), 0}, {330, 548})));
  }
}

void CardCollectionPanel::Build() {
  Node& page = kit::Page(*this);
  Node& packs = page.AddChild("Packs", AtTop(340, {700, 280}));
  kit::Rays(packs, Sized({760, 760}));
  // The four packs fan out around the centre as place runs from -1.5 to 1.5. The x offsets are
  // -225, -75, 75 and 225, the outer packs sit at -36 and the inner ones at -4, and the angles go
  // from 18 to -18.
  float place = -1.5f;
  for (const char* pack : {"pack/bronze", "pack/silver", "pack/gold", "pack/rainbow"}) {
    Node& picture =
        kit::Picture(packs, "Pack", pack, Centered({place * 150, -place * place * 16}, {260, 260}))->GetNode();
    picture.SetAngle(-12 * place);
    // place moves on only here, after its last use in the round. The differing third argument
    // keeps the packs from bobbing in step.
    kit::Bob(picture, 10, 1.5 + place++ * 0.15);
  }

  m_Title = kit::PageTitle(page);
  m_Close = kit::PageClose(page);
  m_Guide = kit::IconButton(page, "Guide", "ui/info", Anchored(kTopLeft, {84, -98}, {108, 112}));
  m_Scroller = kit::List(page, "Scroller", Stretched({0, 220, 0, 510}));
  ExpandButton* shop = kit::Button(page, "Shop", kit::Green, "icon/shop", AtBottom(124, {620, 150}));
  // The text is set while the ExpandButton pointer is at hand, since m_Shop keeps it as a plain
  // Button.
  shop->SetText(LocaleManager::Get("UI_BT_13028"));
  m_Shop = shop;
}

}  // namespace orbit
