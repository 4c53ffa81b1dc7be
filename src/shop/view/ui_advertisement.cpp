#include "shop/view/ui_advertisement.h"

#include "account/model/user_command.h"
#include "shop/model/advert_manager.h"
#include "shop/view/watch_advert.h"
#include "slot/model/machine_manager.h"
#include "ui/kit/kit.h"

namespace orbit {

void UIAdvertisement::Build() {
  m_Transition = kit::SideGroup(GetNode(), "Transition", Alignment::RIGHT);
  const kit::SideButtonParts parts =
      kit::SideButton(m_Transition->Layout(), "Button", "icon/video", AtBottom(140, kit::kSideButtonSize, -10));
  m_Button = parts.Button;
  parts.Badge->SetValue(0);
  kit::Pulse(
      kit::Picture(m_Button->GetNode(), "Prize", "icon/spin", Anchored(kTopRight, {-14, -12}, {88, 88}))->GetNode(),
      1.2f);
}

void UIAdvertisement::Start() {
  OnTap(m_Button, *this, [] {
    // A claim in the middle of a spin would put the spins that it wins on the counter twice.
    if (!MachineManager::Instance().IsValid()) return;
    const auto claim = [] { WhileBusy(UserCommand::ReceiveSpinAd()); };
    if (!WatchAdvert(eAdType::AdType2, {Forever(), claim})) AdvertManager::Instance().RefreshAd();
  });
}

}  // namespace orbit
