/*
 * Lays out the price tray: a blocker, a check and a cell for each part, and the two clips that
 * slide the tray.
 */
#include "planet/view/planet_kit.h"
#include "planet/view/planet_upgrade_popup.h"

namespace orbit {

void PlanetUpgradeView::Build() {
  m_Button = kit::Button(GetNode(), "Button", kit::Green, Stretched());
  Node& face = m_Button->GetNode();
  m_Cover = kit::Picture(face, "Cover", kit::Grey.NormalSprite, Stretched());
  // Puts the cover behind the label, the icon and the coin, so a greyed price stays readable.
  m_Cover->GetNode().SetSiblingIndex(0);
  m_Button->GetLabel().GetNode().Place(AcrossBottom(60, 56, 12));
  m_Icon = kit::Picture(face, "Icon", {}, AtTop(58, {72, 72}, -34));
  kit::Picture(face, "Coin", "icon/coin", AtTop(58, {68, 68}, 36));
}

void PlanetUpgradePopup::Build() {
  m_Blocker = GetNode().Add<Button>("Blocker", Inset(-4000));
  // Its lower end stays behind the strip.
  Node& tray = kit::Picture(GetNode(), "Cells", "ui/frame", AtBottom(410, {1056, 360}), kit::Lilac)->GetNode();
  // Stops a tap between the cells from reaching the blocker, which would close the tray.
  tray.SetCatchesPointer(true);
  for (int i = 0; i < kPartCount; ++i) {
    m_Checks.push_back(kit::Picture(tray, "Check", "ui/check", AtTop(116, {110, 110}, PartColumnX(i))));
    m_Cells.push_back(tray.Add<PlanetUpgradeView>(std::to_string(i + 1), AtTop(122, {194, 190}, PartColumnX(i))));
  }
  m_Animator = GetNode().Attach<Animator>();
  m_Animator->AddState("Open", Clip(0.25f).Y(tray, {{0, -220}, {0.25f, 0, Ease::OutBack}}));
  // The event comes at the clip's end, so the popup is deactivated only after the tray has slid
  // down.
  m_Animator->AddState("Closed", Clip(0.15f).Y(tray, {{0, 0}, {0.15f, -230, Ease::InQuad}}).Event(0.15f, "Release"));
}

}  // namespace orbit
