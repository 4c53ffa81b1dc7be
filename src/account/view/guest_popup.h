// Asks a player who chose guest play whether to sign in with Facebook instead.
#pragma once

#include "data/enums.h"
#include "ui/windows/popup.h"

namespace orbit {

class GuestPopup : public Popup<GuestPopup> {
 public:
  orbit::PlatformType PlatformType() const { return m_PlatformType; }
  bool IsCanceled() const { return m_IsCanceled; }

 private:
  void Build() override;
  void OnAwake() override;
  void Choose(orbit::PlatformType platform);

  Label* m_Message = nullptr;
  ExpandButton* m_Facebook = nullptr;
  ExpandButton* m_Guest = nullptr;
  orbit::PlatformType m_PlatformType = orbit::PlatformType::GUEST;
  bool m_IsCanceled = true;
};

}  // namespace orbit
