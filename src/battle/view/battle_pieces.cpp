/*
 * Ties the shared pieces to the game's managers and builds the two that need nodes of their own.
 * AddBetBadge only makes the plate, and FollowBet gives it its text. AddResultTitle likewise
 * leaves the words to its caller.
 */
#include "battle/view/battle_pieces.h"

#include "account/model/facebook_manager.h"
#include "app/services/game_manager.h"
#include "slot/model/bet_manager.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial_manager.h"

namespace orbit {
namespace {

class PopInOnStart : public Component {
  void Start() override { kit::PopIn(GetNode()); }
};

}  // namespace

void PlayBattleMusic() { AudioManager::Instance().PlayMusic(1, "ATTACK"); }

void PlayMainMusic() { AudioManager::Instance().PlayMusic(0.6f, "MAIN"); }

void FollowBet(ComponentGroup& badge) {
  BetManager::Instance().OnValueChanged().Subscribe(badge, [&badge](int bet) {
    // A bet of 3 shows "X3", while a bet of 1 sets "X1" on a hidden badge.
    badge.SetActive(bet >= 2);
    badge.SetText(fmt::format("X{}", bet));
  });
}

void InitBrag(ExpandButton& brag, std::string shareUrl) {
  // All three conditions must hold, and they are checked only when this is called.
  brag.SetActive(!GameManager::IsAppleReview() && !TutorialManager::IsActive() &&
                 GameManager::Instance().PlatformType() == PlatformType::FACEBOOK);
  brag.SetText(LocaleManager::Get("UI_BT_13016"));
  OnTap(&brag, brag, [shareUrl] { FacebookManager::ShareLink(shareUrl); });
}

ComponentGroup* AddBetBadge(Node& parent, const Placement& placement) {
  ComponentGroup* badge = kit::Plate(parent, "Badge", kit::Red, placement);
  badge->GetNode().SetAngle(-8);
  kit::Pulse(badge->GetNode());
  return badge;
}

ComponentGroup* AddResultTitle(Node& parent, std::string name, const ButtonSettings& tone, Color light) {
  Node& title = parent.AddChild(std::move(name), AtTop(210, {820, 170}));
  kit::Rays(title, Sized({900, 900}), light);
  kit::Plate(title, "Plate", tone, Stretched())->GetItem<Label>("Label")->SetStyle(kit::Huge.Sized(92));
  title.Attach<PopInOnStart>();
  // The group sits on the outer node, so deactivating it hides the rays and the plate together.
  return title.Attach<ComponentGroup>();
}

}  // namespace orbit
