/*
 * Shows a question in a dialog made for it and waits for the answer. The buttons and the back key
 * all end in Answer, with the back key counting as a refusal.
 */
#include "app/sandbox_dialog.h"

namespace orbit {

Task<bool> SandboxDialog::Ask(StandinQuestion question) {
  const Ref<SandboxDialog> dialog =
      co_await AssetAddressManager::InstantiateAsync<SandboxDialog>("SandboxDialog", nullptr);
  dialog->m_Title->SetPlainText(question.Title);
  dialog->m_Message->SetPlainText(question.Message);
  dialog->m_Confirm->SetText(question.Confirm);
  dialog->m_Cancel->SetText(question.Cancel);
  // Being a local of the coroutine, the hold lasts until the answer has arrived.
  const LoadingIndicator::Hold hold(true);  // Keeps the back key from the game beneath.
  co_return co_await dialog->m_Answer.GetTask();
}

void SandboxDialog::Awake() {
  OnTap(m_Confirm, *this, [this] { Answer(true); });
  OnTap(m_Cancel, *this, [this] { Answer(false); });
  Input::OnKeyDown().Subscribe(*this, [this](std::string_view key) {
    if (key == Input::kBackKey) Answer(false);
  });
}

void SandboxDialog::Answer(bool confirmed) {
  AssetAddressManager::ReleaseInstance(GetNode());
  m_Answer.Resolve(confirmed);
}

}  // namespace orbit
