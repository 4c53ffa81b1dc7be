// The offer to link Facebook for a reward. It runs the link itself, and then turns into the message of success.
#pragma once

#include "ui/windows/popup.h"

namespace orbit {

class RewardView;

class FacebookLinkedPopup : public Popup<FacebookLinkedPopup> {
 public:
  // Tells whether Facebook is linked afterwards; at once, and without a popup, when it already is.
  static void Open(Callback<bool> onClosed);
  // The same, to be awaited.
  static Task<bool> Offer();

  bool IsLinked = false;

 private:
  using Popup::Open;

  void Build() override;
  void OnAwake() override;
  void OnRefresh() override;
  Task<> Link();

  ComponentGroup* m_Messages = nullptr;
  std::vector<RewardView*> m_RewardViews;
  ExpandButton* m_Link = nullptr;
  ExpandButton* m_Confirm = nullptr;
};

}  // namespace orbit
