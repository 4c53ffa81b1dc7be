/*
 * Moves the node to the y of the chosen layer, with a begin signal before the move and an end
 * signal after it. Swipes and both kinds of request meet in the index overload of GoToLayout,
 * which alone changes m_Index. While m_IsPlaying is set, it turns further requests away.
 */
#include "ui/transitions/layout_transition.h"

#include <algorithm>

#include "app/services/app_manager.h"
#include "app/services/audio_manager.h"
#include "engine/core/time.h"

namespace orbit {
namespace {

// The layer is all but in place by then; the rest of the move is its slow settling.
constexpr double kArrival = 0.8;

Ref<LayoutTransition> g_Current;

}  // namespace

LayoutTransition& LayoutTransition::Current() { return *g_Current; }

void LayoutTransition::Build() {
  PointerHandler::Build();
  g_Current = this;
  // A new view height shifts the layers, so a running move is dropped for a jump. Its end signal
  // still comes, as that hangs on a timer and not on the tween.
  Watch(*this, AppManager::ViewHeight, [this] {
    m_Move.Kill();
    GetNode().SetY(TargetY());
  });
}

float LayoutTransition::TargetY() const { return m_Index * (AppManager::CanvasHeight + AppManager::ViewHeight()); }

void LayoutTransition::GoToLayout(MenuType type, bool isAnimation) {
  // A type that is not among the layers gives index 3, which the other overload ignores.
  GoToLayout(static_cast<int>(std::ranges::find(m_Layers, type) - m_Layers.begin()), isAnimation);
}

void LayoutTransition::GoToLayout(int index, bool isAnimation) {
  if (m_IsPlaying || index < 0 || index >= std::ssize(m_Layers) || index == m_Index) return;
  const MenuType from = Layer(), to = m_Layers[index];
  if (isAnimation && Validate && !Validate(to)) return;
  // Set before the begin signal, so Layer() already names the destination in its handlers.
  m_Index = index;
  m_IsPlaying = isAnimation;
  m_Move.Kill();

  if (isAnimation) PlaySound("sfx_scene_move");
  m_BeginEvent.Emit(from, isAnimation, to);
  if (!isAnimation) {
    GetNode().SetY(TargetY());
    return m_EndEvent.Emit(to, false);
  }
  m_Move = tween::MoveY(GetNode(), TargetY(), m_Duration).SetEase(Ease::OutQuart);
  After(*this, kArrival, [this, to] {
    m_IsPlaying = false;
    m_EndEvent.Emit(to, true);
  });
}

void LayoutTransition::OnDrag(const PointerEvent& event) {
  const float diff = event.Position.y - event.PressPosition.y;
  if (!m_Dragging || std::abs(diff) <= m_Threshold) return;
  // Cleared so that one drag moves one layer at most, though OnDrag runs again as the drag goes on
  // and ends.
  m_Dragging = false;
  GoToLayout(m_Index + (diff > 0 ? 1 : -1), true);
}

}  // namespace orbit
