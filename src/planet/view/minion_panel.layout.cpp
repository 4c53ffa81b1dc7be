/*
 * Lays out the minion screen in code and ties its buttons to the panel's handlers. The local bind
 * helper makes both connections a button can have: the tap, and a tutorial pointer where a key is
 * given. Supply builds the three cards on the lower board, and the free card's button is kept in a
 * field because its text changes while the screen is open.
 */
#include "planet/view/minion_animation_view.h"
#include "planet/view/minion_panel.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial_pointer.h"
#include "ui/widgets/localized_text.h"

namespace orbit {
namespace {

const RegisterPanel<MinionPanel> kTemplate;

// A button under the picture and the name of what it gives. `labelId` may be empty.
ExpandButton* Supply(Node& shelf, std::string name, float x, Sprite icon, std::string captionId,
                     const ButtonSettings& tone, std::string labelId) {
  // The name is used here before it is moved into the button below; the other order would build
  // the card's name from a moved-from string.
  Node& card = kit::Picture(shelf, name + "Supply", "ui/row", Centered({x, 0}, {292, 390}))->GetNode();
  kit::Picture(card, "Icon", std::move(icon), AtTop(104, {160, 160}));
  kit::Caption(card, "Caption", std::move(captionId), kit::Paper.Sized(36), AcrossTop(216, 50, 14));
  ExpandButton* button = kit::Button(card, std::move(name), tone, AcrossBottom(78, 112, 16));
  // With an empty id no localized text is attached, which leaves the label to the code that writes
  // it. The free button needs this, as OnRefresh puts a countdown there.
  if (!labelId.empty()) button->GetLabel().GetNode().Attach<LocalizedText>(std::move(labelId));
  return button;
}

}  // namespace

void MinionPanel::Build() {
  const auto bind = [this](Button* button, void (MinionPanel::*handler)(), const char* tutorialKey = nullptr) {
    // The handler is captured by value because the tap comes long after Build has returned.
    OnTap(button, *this, [this, handler] { (this->*handler)(); });
    if (tutorialKey) button->GetNode().Attach<TutorialPointer>(tutorialKey);
  };

  Node& page = kit::Page(*this);
  kit::Rays(page, Centered({0, 330}, {1200, 1200}), kit::Ice);
  kit::Picture(page, "Ground", "planet/minion_ground", Centered({0, 20}, {640, 260}));
  Node& minion = page.Add<MinionAnimationView>("Minion", Centered({0, 330}, {480, 480}), "minion/1")->GetNode();
  // The button sits on the minion's own node, so the minion itself takes the tap.
  bind(minion.Attach<Button>(), &MinionPanel::OnClickTouch);
  Button* left = kit::IconButton(page, "Left", "ui/arrow", Centered({-450, 320}, {120, 120}));
  // Both arrows use the same picture; the left one is turned half round.
  left->GetNode().SetAngle(180);
  bind(left, &MinionPanel::OnClickLeft);
  bind(kit::IconButton(page, "Right", "ui/arrow", Centered({450, 320}, {120, 120})), &MinionPanel::OnClickRight);

  kit::Caption(page, "Name", "MINION1", kit::Prize.Sized(84), Centered({0, 680}, {700, 110}));
  ExpandButton* selection = kit::Button(page, "Selection", kit::Gold, Centered({0, -220}, {400, 130}));
  selection->GetLabel().GetNode().Attach<LocalizedText>("UI_BT_MINION_SELECT");
  bind(selection, &MinionPanel::OnClickSelection);
  bind(kit::SideButton(page, "Collection", "icon/minion", Centered({420, -220}, kit::kSideButtonSize)).Button,
       &MinionPanel::OnClickCollection);

  Node& shelf = kit::Board(page, "Supplies", Centered({0, -620}, {1010, 510}));
  // The cards stand 308 apart and are 292 wide, which leaves 16 between them. The outer edges lie
  // at 308 + 146 = 454, inside the board's half width of 505.
  m_Free = Supply(shelf, "Free", -308, "planet/minion_meal", "UI_DESC_MINION_MEAL", kit::Green, "");
  bind(m_Free, &MinionPanel::OnClickFree, "MINION_FREE_FOOD_USE");
  bind(Supply(shelf, "Paid", 0, "icon/snack", "UI_DESC_MINION_SNACK", kit::Blue, "UI_BT_MINION_FEED"),
       &MinionPanel::OnClickPaid);
  ExpandButton* potion = Supply(shelf, "Potion", 308, "icon/potion", "UI_DESC_MINION_POTION", kit::Violet, "UI_BT_MINION_USE");
  bind(potion, &MinionPanel::OnClickXP, "MINION_XP_USE");
  // The potion has two tutorial pointers with different keys: one on the button, and this one on
  // the button's parent node.
  potion->GetNode().Parent()->Attach<TutorialPointer>("MINION_POT_TAP");

  kit::PageTitle(page)->GetNode().Attach<LocalizedText>("UI_TITLE_11006");
  bind(kit::PageClose(page, "Back"), &MinionPanel::OnClickBack, "MINION_EXIT");
}

}  // namespace orbit
