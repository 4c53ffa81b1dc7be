/*
 * Asks or tells the player something in a popup and returns whether it was confirmed. Show fills
 * the popup from a Content and waits until it closes; the other static methods supply ready-made
 * contents. Two of them share a box among callers, so repeated failures don't pile up popups.
 */
#include "ui/windows/system_popup.h"

#include "engine/io/system.h"
#include "engine/ui/layout.h"

namespace orbit {
namespace {

void SetLabel(ExpandButton& button, std::string label) {
  // An empty label hides the button, so a message can have one button, two or none.
  button.SetActive(!label.empty());
  button.SetText(std::move(label));
}

// Another wait for the box in `box`, which opens with `content` unless it is open already.
Task<bool> Shared(std::optional<Task<bool>>& box, SystemPopup::Content content) {
  // While a box is open, the new content is dropped and the caller waits for the answer to the
  // open one.
  if (!box || box->IsEnded()) box = SystemPopup::Show(std::move(content));
  return *box;
}

}  // namespace

Task<bool> SystemPopup::Show(Content content, std::string popupName) {
  // The reference stays valid through the loading, because `content` is a parameter of this
  // coroutine and lives in its frame during the wait.
  const auto fill = [&content](SystemPopup& popup) {
    popup.SetTitle(content.Title);
    popup.SetMessage(content.Message);
    popup.SetConfirm(content.Confirm);
    popup.SetCancel(content.Cancel);
    popup.SetCanClose(content.CanClose);
    popup.SetHoldsOthersBack(content.HoldsOthersBack);
  };
  co_return (co_await PopupManager::Open<SystemPopup>({Forever(), fill}, {}, popupName))->IsConfirmed();
}

Task<bool> SystemPopup::Tell(std::string message) {
  return Show({.Message = std::move(message), .Confirm = LocaleManager::Get("UI_BT_13007")});
}

Task<> SystemPopup::ShowExit() {
  // With no close button, the player answers through one of the two labelled buttons.
  const bool confirmed = co_await Show({.Message = LocaleManager::Get("UI_MSG_14032"),
                                        .Confirm = LocaleManager::Get("UI_BT_13048"),
                                        .Cancel = LocaleManager::Get("UI_BT_13049"),
                                        .CanClose = false,
                                        .HoldsOthersBack = true});
  if (confirmed) System::Quit();
}

Task<bool> SystemPopup::OpenConnectionLostPopup(Callback<> callback) {
  static std::optional<Task<bool>> box;
  const bool isConfirmed = co_await Shared(
      box, {.Message = LocaleManager::Get("UI_MSG_14004"), .Confirm = LocaleManager::Get("UI_BT_13008")});
  // Runs once per caller and whatever the answer: three calls that share one box run three
  // callbacks when it closes.
  callback();
  co_return isConfirmed;
}

Task<> SystemPopup::OpenRefusedPopup() {
  static std::optional<Task<bool>> box;
  co_await Shared(box, {.Message = LocaleManager::Get("MSG_NOT_DONE"), .Confirm = LocaleManager::Get("UI_BT_13007")});
}

void SystemPopup::OnAwake() {
  SetMessage("");
  SetConfirm("");
  SetCancel("");
  // The title is set after this point, when Show fills the popup, so the arrangement has to follow
  // its visibility.
  Watch(*this, [this] { return m_Title->IsActive(); }, [this] { Arrange(); });
  for (ExpandButton* button : {m_Cancel, m_Confirm}) {
    OnTap(button, *this, [this, button] {
      // Stored before Close, since Show reads it once the popup has closed.
      m_IsConfirmed = button == m_Confirm;
      Close();
    });
  }
}

// Fits the popup to having a title or not: without one, the top padding falls from 265 to 139, the
// message grows from 48 to 62 and the emblem goes.
void SystemPopup::Arrange() {
  const bool hasTitle = m_Title->IsActive();
  m_Layout->Options.Padding.Top = hasTitle ? 265 : 139;
  m_Message->SetFontSize(hasTitle ? 48 : 62);
  m_Emblem->SetActive(hasTitle);

  Node& frame = *m_Layout->GetNode().Parent();
  // The rebuild applies the new padding and font size first, so the frame then takes the resulting
  // height. Its width stays as it was.
  Layout::Rebuild(m_Layout->GetNode());
  frame.SetSize({frame.Size().x, m_Layout->GetNode().Size().y});
}

void SystemPopup::SetMessage(std::string message) { m_Message->SetText(std::move(message)); }

void SystemPopup::SetConfirm(std::string label) { SetLabel(*m_Confirm, std::move(label)); }

void SystemPopup::SetCancel(std::string label) { SetLabel(*m_Cancel, std::move(label)); }

}  // namespace orbit
