// Announces a feature that the player's level has unlocked.
#pragma once

#include "app/services/game_manager.h"
#include "ui/windows/popup.h"

namespace orbit {

class ContentUnlockPopup : public Popup<ContentUnlockPopup> {
 public:
  static void Announce(ContentUnlockType type, Callback<> onClosed);

  // Set by the callback that Announce passes to Open; the image and both texts are looked up by
  // it.
  ContentUnlockType Type = ContentUnlockType::AUTO_SPIN;

 private:
  void Build() override;
  void OnAwake() override;
  void OnRefresh() override;
  void UpdateMessages();

  Label* m_Message = nullptr;
  Image* m_Image = nullptr;
  ExpandButton* m_Confirm = nullptr;
  // Filled in Build; OnRefresh takes the picture for Type from here.
  std::map<ContentUnlockType, Sprite> m_Sprites;
};

}  // namespace orbit
