// The gift box: spins to collect, spins to send, and card gifts, each on a tab.
#pragma once

#include "social/model/gift_manager.h"
#include "ui/windows/popup.h"

namespace orbit {

class CardReceivedLayout;
class SpinReceivedLayout;
class SpinSentLayout;
class BadgeView;
class TabView;

class GiftPopup : public Popup<GiftPopup> {
  void Build() override;
  void OnAwake() override;
  Task<> Preload() override;
  void OnRefresh() override;
  Task<> SignIn();

  TabView* m_TabView = nullptr;
  std::map<GiftType, BadgeView*> m_Badges;
  Label* m_Message = nullptr;
  ExpandButton* m_Login = nullptr;
  SpinReceivedLayout* m_Received = nullptr;
  SpinSentLayout* m_Sent = nullptr;
  CardReceivedLayout* m_Cards = nullptr;
  GiftType m_Type = GiftType::COLLECT_SPINS;
};

}  // namespace orbit
