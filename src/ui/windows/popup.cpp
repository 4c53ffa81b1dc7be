#include "ui/windows/popup.h"

#include "engine/motion/animator.h"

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
  if (m_Close) OnTap(m_Close, *this, [this] { Close(); }, "sfx_popup_off");
  Window::Start();
}

void IPopup::Close() {
  if (!BeginClose()) return;
  LeaveStack();
  Log::Guarded([this] { RunCloseCallback(); });
  // A hidden popup plays no animation, and would wait for its end for ever.
  if (!m_Animator || !IsEnabled()) return Release();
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
