#include "ui/windows/panel_manager.h"

namespace orbit::PanelManager {
namespace {

constexpr int kDepthStep = 100;

// A window leaves the stack at the latest when it is destroyed.
std::vector<Window*> g_Stack;
Reactive<bool> g_IsFocused;

}  // namespace

const std::vector<Window*>& Stack() { return g_Stack; }

Window* Focused() { return g_Stack.empty() ? nullptr : g_Stack.back(); }

bool IsFocused() { return g_IsFocused.Value(); }

const Reactive<bool>& OnFocusChanged() { return g_IsFocused; }

int SortingOrder() { return g_Stack.empty() ? 0 : Focused()->GetNode().GetSorting()->Order + kDepthStep; }

void Push(Window& window) {
  g_Stack.push_back(&window);
  g_IsFocused.Set(true);
}

void Pop(Window& window) {
  std::erase(g_Stack, &window);
  g_IsFocused.Set(!g_Stack.empty());
}

void Clear() {
  g_Stack.clear();
  g_IsFocused.Set(false);
}

}  // namespace orbit::PanelManager
