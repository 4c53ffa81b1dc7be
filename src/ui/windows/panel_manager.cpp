/*
 * Holds the stack of open windows, with the topmost at the back, and derives focus from whether it
 * is empty. Each change sets the focus before the stack signal fires, so its listeners find both
 * in step.
 */
#include "ui/windows/panel_manager.h"

#include <algorithm>

namespace orbit::PanelManager {
namespace {

constexpr int kDepthStep = 100;

// A window leaves the stack at the latest when it is destroyed.
std::vector<Window*> g_Stack;
Reactive<bool> g_IsFocused;
Signal<> g_StackChanged;

}  // namespace

const std::vector<Window*>& Stack() { return g_Stack; }

Window* Focused() { return g_Stack.empty() ? nullptr : g_Stack.back(); }

bool IsFocused() { return g_IsFocused.Value(); }

const Reactive<bool>& OnFocusChanged() { return g_IsFocused; }

const Signal<>& OnStackChanged() { return g_StackChanged; }

bool IsHeldBack() { return std::ranges::any_of(g_Stack, &Window::HoldsOthersBack); }

// Builds on the topmost window's own order, not on the count: if the lower of two windows at 0 and
// 100 leaves, the next still gets 200. The topmost window must have a sorting.
int SortingOrder() { return g_Stack.empty() ? 0 : Focused()->GetNode().GetSorting()->Order + kDepthStep; }

void Push(Window& window) {
  g_Stack.push_back(&window);
  g_IsFocused.Set(true);
  g_StackChanged.Emit();
}

void Pop(Window& window) {
  std::erase(g_Stack, &window);
  g_IsFocused.Set(!g_Stack.empty());
  g_StackChanged.Emit();
}

void Clear() {
  g_Stack.clear();
  g_IsFocused.Set(false);
  g_StackChanged.Emit();
}

}  // namespace orbit::PanelManager
