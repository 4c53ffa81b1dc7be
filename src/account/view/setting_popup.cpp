/*
 * Fills the settings section by section when the popup awakes. What can change while it is open,
 * such as the picture and the link state, goes through Watch, and the rest is written once. The
 * switches store their value at once, so there is no step that saves.
 */
#include "account/view/setting_popup.h"

#include "account/model/account_manager.h"
#include "account/view/change_profile_popup.h"
#include "account/view/language_popup.h"
#include "app/services/game_manager.h"
#include "app/services/settings.h"
#include "engine/io/system.h"
#include "slot/model/user_manager.h"
#include "ui/widgets/profile_view.h"
#include "ui/widgets/toggle_setting_view.h"
#include "ui/windows/system_popup.h"

namespace orbit {

void SettingPopup::OnAwake() {
  SetTitle(LocaleManager::Get("UI_TITLE_11013"));
  // Has to come before the links are set up, as their watchers may show the mark. Where neither
  // platform is offered, no watcher is made and it stays hidden.
  m_Check->SetActive(false);
  SetUpProfile();
  // The device has one platform, so at most one of the two buttons is offered. That lets them
  // share a place and a check mark.
  SetUpLink(m_Google, PlatformType::GOOGLE, Settings::Current().Platform == DevicePlatform::android);
  SetUpLink(m_Apple, PlatformType::APPLE, Settings::Current().Platform == DevicePlatform::iphone);
  SetUpSwitches();
  SetUpButtons();
}

void SettingPopup::SetUpProfile() {
  // The lambdas below capture the singleton through this reference, not a local copy, so they can
  // run after the method has returned.
  const UserManager& user = UserManager::Instance();
  m_UserName->SetPlainText(user.UserName());
  Watch(
      *this, [&user] { return std::hash<std::string>()(user.ProfilePath()); },
      [this, &user] { m_Profile->SetValue(user.ProfilePath()); });
  // Watched instead of read once, so that the edit button can appear when the player stops being a
  // guest with the popup open.
  Watch(
      *this, [] { return GameManager::Instance().PlatformType() != PlatformType::GUEST; },
      [this](bool canEdit) { m_ProfileEdit->SetActive(canEdit); });
  OnTap(m_ProfileEdit, *this, [] { PopupManager::Open<ChangeProfilePopup>(); });

  m_UserId->SetText(std::to_string(user.UserId()));
  OnTap(m_UserId, *this, [this] { System::CopyToClipboard(m_UserId->Text()); });
}

void SettingPopup::SetUpLink(ExpandButton* button, PlatformType platform, bool isOffered) {
  button->SetActive(isOffered);
  // A button that is not offered gets no text, tap handler or watcher.
  if (!isOffered) return;
  button->SetText(std::string(PlatformTypeExtensions::Name(platform)));
  OnTap(button, *this, [this, platform] { Link(platform); });
  // Link does not touch the button itself; this watcher disables it and shows the mark once the
  // account manager reports the link.
  Watch(
      *this, [platform] { return AccountManager::Instance().IsLinked(platform); },
      [this, button](bool isLinked) {
        button->SetInteractable(!isLinked);
        m_Check->SetActive(isLinked);
      });
}

Task<> SettingPopup::Link(PlatformType platform) {
  if (!co_await AccountManager::Instance().Link(platform)) co_return;
  SystemPopup::Tell(LocaleManager::Get("UI_MSG_14030", PlatformTypeExtensions::Name(platform)));
}

void SettingPopup::SetUpSwitches() {
  const auto setUp = [this](ToggleSettingView* row, const char* header, bool isOn, std::function<void(bool)> store) {
    row->SetHeader(LocaleManager::Get(header));
    // Set before subscribing, so the stored value does not run the handler, which would click and
    // store it again.
    row->SetIsOn(isOn);
    row->OnValueChanged().Subscribe(*this, [this, row, store](bool on) {
      // Turning the sound switch off is the one change without a click. Turning the music off
      // still clicks, because its row is not m_Sound.
      if (on || row != m_Sound) PlayButtonSound();
      store(on);
    });
  };
  AudioManager& audio = AudioManager::Instance();
  GameManager& game = GameManager::Instance();
  setUp(m_Sound, "UI_DESC_12060", audio.IsSoundEffect(), [&audio](bool on) { audio.SetIsSoundEffect(on); });
  setUp(m_Music, "UI_DESC_12061", audio.IsBgm(), [&audio](bool on) { audio.SetIsBgm(on); });
  setUp(m_Notifications, "UI_DESC_12062", game.IsNotification(), [&game](bool on) { game.SetNotification(on); });
}

void SettingPopup::SetUpButtons() {
  const auto setUp = [this](ExpandButton* button, const std::string& label, std::function<void()> action) {
    button->SetText(LocaleManager::Get(label));
    OnTap(button, *this, std::move(action));
  };
  const GameManager& game = GameManager::Instance();
  m_Language->SetHeader(LocaleManager::Get("UI_DESC_12063"));
  // The label's key ends in the language code, the same key that names the language in its popup.
  setUp(m_Language->GetButton(), "UI_BT_" + LocaleManager::Language(), [] { PopupManager::Open<LanguagePopup>(); });
  m_FacebookLike->SetHeader(LocaleManager::Get("UI_DESC_12064"));
  setUp(m_FacebookLike->GetButton(), "UI_BT_13044", [&game] { game.OpenPage(game.FacebookPage()); });
  setUp(m_FAQ, "UI_BT_13045", [&game] { game.OpenPage(game.FaqUrl()); });
  setUp(m_Support, "UI_BT_13009", [&game] { game.ContactSupport(); });
  setUp(m_Policy, "UI_BT_13046", [&game] { game.OpenPage(game.PrivacyUrl()); });
  setUp(m_Terms, "UI_BT_13047", [&game] { game.OpenPage(game.ServiceUrl()); });
}

}  // namespace orbit
