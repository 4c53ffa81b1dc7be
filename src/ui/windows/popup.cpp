/*
 * Takes a popup from its first frame to its release, working with whichever frame parts it was
 * given. Close leaves the stack and starts the closing animation, whose "Release" event, bound in
 * SetFrame, destroys the popup. Each stack change also makes the popup check whether another
 * covers its title and close button.
 */
#include "ui/windows/popup.h"

#include <algorithm>

#include "engine/motion/animator.h"
#include "ui/windows/panel_manager.h"

namespace orbit {

void IPopup::SetFrame(const Frame& frame) {
  m_Animator = frame.Motion;
  m_Close = frame.Close;
  m_Title = frame.Title;
  if (m_Animator) m_Animator->OnEvent(*this, "Release", [this] { Release(); });
}

void IPopup::Awake() {
  SetTitle("");
  SetCanClose(true);
  Window::Awake();
}

void IPopup::Start() {
  PlaySound("sfx_popup_on");
  if (m_Close)
    OnTap(
        m_Close, *this, [this] { Close(); }, "sfx_popup_off");
  ShowFrameTop();
  PanelManager::OnStackChanged().Subscribe(*this, [this] { ShowFrameTop(); });
  Window::Start();
}

// Under another framed popup, the title plate and the close button would peek out above it as a dimmed double.
void IPopup::ShowFrameTop() {
  const std::vector<Window*>& stack = PanelManager::Stack();
  const auto self = std::ranges::find(stack, this);
  // Only popups with a title above this one count, so a panel or a frameless popup on top changes
  // nothing. A popup that is not on the stack counts as uncovered.
  const bool isCovered = self != stack.end() && std::any_of(std::next(self), stack.end(), [](Window* window) {
                           const auto* popup = dynamic_cast<const IPopup*>(window);
                           return popup && popup->m_Title;
                         });
  for (Component* part : {static_cast<Component*>(m_Title), static_cast<Component*>(m_Close)}) {
    // Uses alpha because CanClose reads whether the button is active, and being covered must not
    // change that answer.
    if (part) part->GetNode().SetAlpha(isCovered ? 0 : 1);
  }
}

void IPopup::Close() {
  if (!BeginClose()) return;
  // Leaving comes before the callback, so the callback already finds the window below as the
  // focused one.
  LeaveStack();
  Log::Guarded([this] { RunCloseCallback(); });
  // A hidden popup plays no animation, and would wait for its end for ever.
  if (!m_Animator || !IsEnabled()) return Release();
  // Catches taps during the animation, when the popup is off the stack but still on the screen.
  GetNode().AddChild("Closing").SetCatchesPointer(true);
  m_Animator->SetTrigger("Closed");
}

void IPopup::Release() {
  Log::Guarded([this] { OnRelease(); });
  AssetAddressManager::ReleaseInstance(GetNode());
}

void IPopup::SetTitle(const std::string& title) {
  if (!m_Title) return;
  m_Title->SetActive(!title.empty());
  m_Title->SetText(title);
}

bool IPopup::CanClose() const { return m_Close && m_Close->IsActive(); }

void IPopup::SetCanClose(bool canClose) {
  if (m_Close) m_Close->SetActive(canClose);
}

}  // namespace orbit
