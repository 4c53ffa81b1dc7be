/*
 * Registers the popup and builds its window: a bobbing picture over a message on a reward stage,
 * with a confirm button. Build also fills the table of sprites from which OnRefresh chooses.
 */
#include "app/scenes/content_unlock_popup.h"
#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPopup<ContentUnlockPopup> kTemplate;

void ContentUnlockPopup::Build() {
  using enum ContentUnlockType;
  m_Sprites = {{AUTO_SPIN, "icon/machine"}, {BET_MULTIPLIER, "icon/coins"}, {CARD_COLLECTION, "icon/card"},
               {DAILY_BONUS, "icon/gift"},  {MINION, "icon/minion"},        {SPECIAL_PLANET, "icon/planet"}};

  Node& body = kit::Dialog(*this, {.width = 880, .height = 1160});
  Node& stage = AddRewardStage(body, Stretched({30, 210, 30, 40}), kit::Ice);
  Node& feature = stage.AddChild("Feature", AtTop(270, {0, 0}));
  m_Image = kit::Picture(feature, "Image", {}, Sized({0, 0}));
  // The scale multiplies the native size that OnRefresh sets, so a sprite 200 wide appears 340
  // wide.
  m_Image->GetNode().SetScale(1.7f);
  kit::Bob(m_Image->GetNode());
  m_Message = kit::Text(stage, "Message", kit::Body.Sized(50).Wrapped(), AcrossBottom(140, 230, 40));
  m_Confirm = kit::Button(body, "Confirm", kit::Green, AtBottom(110, {420, 136}));
}

}  // namespace orbit
