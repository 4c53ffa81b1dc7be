// The settings: the player's profile, linking, the three switches, the language and the links to the web.
#pragma once

#include "data/enums.h"
#include "ui/windows/popup.h"

namespace orbit {

class ProfileView;
class ToggleSettingView;

// A row of the settings with a heading and a button.
class LanguageSettingView : public Component {
 public:
  void SetHeader(std::string header) { m_Header->SetText(std::move(header)); }
  ExpandButton* GetButton() const { return m_Button; }

 private:
  void Build() override;

  Label* m_Header = nullptr;
  ExpandButton* m_Button = nullptr;
};

class FacebookLikeSettingView : public LanguageSettingView {};

class SettingPopup : public Popup<SettingPopup> {
  void Build() override;
  void OnAwake() override;
  void SetUpProfile();
  void SetUpLink(ExpandButton* button, PlatformType platform, bool isOffered);
  void SetUpSwitches();
  void SetUpButtons();
  Task<> Link(PlatformType platform);

  ProfileView* m_Profile = nullptr;
  Button* m_ProfileEdit = nullptr;
  Label* m_UserName = nullptr;
  ExpandButton* m_UserId = nullptr;
  ExpandButton* m_Google = nullptr;
  ExpandButton* m_Apple = nullptr;
  Image* m_Check = nullptr;
  ToggleSettingView* m_Sound = nullptr;
  ToggleSettingView* m_Music = nullptr;
  ToggleSettingView* m_Notifications = nullptr;
  LanguageSettingView* m_Language = nullptr;
  FacebookLikeSettingView* m_FacebookLike = nullptr;
  ExpandButton* m_FAQ = nullptr;
  ExpandButton* m_Support = nullptr;
  ExpandButton* m_Policy = nullptr;
  ExpandButton* m_Terms = nullptr;
};

}  // namespace orbit
