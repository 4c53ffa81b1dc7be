// What popups and panels have in common: their place on the window stack, their hooks and their close callback.
#pragma once

#include "engine/assets/templates.h"
#include "engine/core/task.h"

namespace orbit {

class IPanel {
 public:
  virtual void Open(Callback<> onClose) = 0;
  virtual void Close() = 0;

 protected:
  ~IPanel() = default;
};

// A window is created inactive. Its opener fills it, Preload fetches what it shows, and only then does it open.
class Window : public Component, public IPanel {
 public:
  void Open(Callback<> onClose) override;
  void Refresh() { OnRefresh(); }

  // False in the close callback of a window that failed to load.
  bool WasOpened() const { return m_State != State::Created; }

  // A question to be answered before anything else: windows asked for while it is open wait until it has closed.
  bool HoldsOthersBack() const { return m_HoldsOthersBack; }
  void SetHoldsOthersBack(bool holds) { m_HoldsOthersBack = holds; }

 protected:
  // At creation, before the opener fills the window.
  virtual void OnAwake() {}
  // Taps are held off while it runs. When it fails, the player is told and the window never opens.
  virtual Task<> Preload() { co_return; }
  // When the window is first shown, followed by OnRefresh.
  virtual void OnStart() {}
  virtual void OnRefresh() {}
  virtual void OnRelease() {}
  // The last word before closing: false keeps the window open.
  virtual bool IsClosed() { return true; }

  void Awake() override;
  void Start() override;

  // Whether a call of Close goes ahead. It does so at most once.
  bool BeginClose();
  void LeaveStack();
  void RunCloseCallback() { std::exchange(m_OnClosed, {})(); }

 private:
  friend class WindowLoader;
  enum class State { Created, Open, Closing };

  void OnDestroy() final { LeaveStack(); }

  State m_State = State::Created;
  bool m_HoldsOthersBack = false;
  Callback<> m_OnClosed;
};

}  // namespace orbit
