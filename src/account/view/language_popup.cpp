/*
 * Lists the languages as rows with check marks and keeps the chosen code in m_Key. Nothing is
 * changed until the player confirms twice, here and in the system popup.
 */
#include "account/view/language_popup.h"

#include "account/model/game_command.h"
#include "app/services/scene_manager.h"
#include "ui/widgets/check_mark_view.h"
#include "ui/windows/system_popup.h"

namespace orbit {
namespace {

std::string NameOf(const std::string& code) { return LocaleManager::GetWithPrefix("UI_BT_", code); }

}  // namespace

void LanguagePopup::OnAwake() {
  SetTitle(LocaleManager::Get("UI_TITLE_11123"));
  for (const std::string& code : LocaleManager::Keys()) {
    CheckMarkView* row = m_ItemViews[code] = AddRow(code);
    row->SetText(NameOf(code));
    // The handler keeps its own copy of the code, since it runs after the loop has ended.
    row->OnClick().Subscribe(*this, [this, code] {
      PlayButtonSound();
      Select(code);
    });
  }
  m_Confirm->SetText(LocaleManager::Get("UI_BT_13007"));
  OnTap(m_Confirm, *this, [this] { Change(); });
  Select(LocaleManager::Language());
}

void LanguagePopup::Select(const std::string& code) {
  m_Key = code;
  for (const auto& [each, row] : m_ItemViews) row->SetIsCheck(each == m_Key);
}

Task<> LanguagePopup::Change() {
  SetActive(false);
  const bool confirmed = co_await SystemPopup::Show({.Message = LocaleManager::Get("UI_DESC_12068", NameOf(m_Key)),
                                                     .Confirm = LocaleManager::Get("UI_BT_13048"),
                                                     .Cancel = LocaleManager::Get("UI_BT_13049")});
  // The command is sent only after a yes. A refusal or a failed command shows the popup again,
  // with the chosen row still checked.
  if (!confirmed || !co_await WhileBusy(GameCommand::ChangeLanguage(m_Key))) co_return SetActive(true);
  Close();
  SceneManager::Load("TitleScene");
}

}  // namespace orbit
