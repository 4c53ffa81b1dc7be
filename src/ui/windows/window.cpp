/*
 * Carries a window through its states, which only move forward: Open works once, from Created, and
 * puts the window on the stack, and BeginClose lets a single close through.
 */
#include "ui/windows/window.h"

#include "ui/windows/panel_manager.h"

namespace orbit {

void Window::Awake() {
  SetActive(false);
  OnAwake();
}

void Window::Start() {
  OnStart();
  if (IsAlive()) OnRefresh();
}

void Window::Open(Callback<> onClose) {
  if (m_State != State::Created) return;
  m_State = State::Open;
  m_OnClosed = std::move(onClose);

  Node& root = GetNode();
  root.Place(Stretched());
  root.SetCatchesPointer(true);
  if (!root.GetSorting()) root.SetSorting(Sorting());
  // Orders inside the window are shifted by the stack's: a node at 2 ends at 102 when the stack
  // gives 100.
  root.Visit([order = PanelManager::SortingOrder()](Node& node) {
    if (node.GetSorting()) node.SetSorting(Sorting{SortingLayer::Popup, node.GetSorting()->Order + order});
  });
  SetActive(true);
  PanelManager::Push(*this);
}

bool Window::BeginClose() {
  if (m_State != State::Open || !IsAlive() || !IsClosed()) return false;
  // The last word may itself have closed the window.
  return std::exchange(m_State, State::Closing) == State::Open;
}

void Window::LeaveStack() { PanelManager::Pop(*this); }

}  // namespace orbit
