/*
 * Switches parts between unbuilt and complete, and keeps the resident moving. Sprite pieces
 * exchange pictures, while buildings and residents show a skeleton and play clips on it. For a
 * resident, a timer and the skeleton's completion event feed each other: the timer ends a walk
 * with a random action, and the end of that action starts the timer again. Update walks only while
 * the timer runs.
 */
#include "planet/view/planet_part_view.h"

#include <algorithm>

#include "engine/core/rng.h"
#include "engine/core/time.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

void PlayThenIdle(Skeleton& skeleton, const std::string& animation) {
  skeleton.SetAnimation(0, animation, false);
  skeleton.AddAnimation(0, "idle", true);
}

}  // namespace

void PlanetPartSpriteView::Set(bool isCompleted) {
  for (size_t i = 0; i < m_Renderers.size(); ++i) {
    const std::string& address = isCompleted ? m_Pieces[i].Complete : m_Pieces[i].Unbuilt;
    Image& renderer = *m_Renderers[i];
    renderer.SetActive(!address.empty());
    if (address.empty()) continue;
    renderer.SetSprite(address);
    // The delay grows with the index, so piece 2 gets 0.16. A piece skipped for its empty address
    // still counts.
    if (isCompleted) kit::PopIn(renderer.GetNode(), 0.08 * i);
  }
}

void PlanetPartBuildingView::Set(bool isCompleted) {
  m_Skeleton->SetActive(isCompleted);
  if (isCompleted) m_Skeleton->SetAnimation(0, "idle", true);
}

void PlanetPartBuildingView::Complete() {
  m_Skeleton->SetActive(true);
  PlayThenIdle(*m_Skeleton, "intro");
}

void PlanetPartCharacterView::Awake() {
  m_Skeleton->OnComplete().Subscribe(*this, [this](const std::string& animation) {
    const bool isAction = std::ranges::count(m_Actions, animation) > 0;
    if (isAction) m_IsMoving = true;
    // Preview loops the intro with m_IsMoving false, so the end of an intro starts no walk there.
    // After Complete it does.
    if (isAction || (animation == "intro" && m_IsMoving)) StartActionTimer();
  });
}

void PlanetPartCharacterView::Set(bool isCompleted) {
  Show(isCompleted, true);
  if (isCompleted) StartActionTimer();
}

void PlanetPartCharacterView::Complete() {
  Show(true, true);
  PlayThenIdle(*m_Skeleton, "intro");
}

void PlanetPartCharacterView::Preview(bool isCompleted) {
  Show(isCompleted, false);
  if (isCompleted) m_Skeleton->SetAnimation(0, "intro", true);
}

void PlanetPartCharacterView::Show(bool isShown, bool isMoving) {
  // Drops a timer left from the former state, which could otherwise play an action over a preview.
  StopActionTimer();
  m_IsMoving = isMoving;
  m_Skeleton->SetActive(isShown);
}

void PlanetPartCharacterView::StartActionTimer() {
  m_IsTimerRunning = true;
  After(m_ActionTimer.Renew(), Rng::Range(3, 6), [this] {
    // Relies on Range leaving out its upper bound: three actions need 0, 1 or 2.
    PlayThenIdle(*m_Skeleton, m_Actions[Rng::Range(0, static_cast<int>(m_Actions.size()))]);
    StopActionTimer();
  });
}

void PlanetPartCharacterView::StopActionTimer() {
  m_ActionTimer.Renew();
  m_IsTimerRunning = false;
}

void PlanetPartCharacterView::Update() {
  if (!m_IsTimerRunning) return;
  Node& walker = m_Skeleton->GetNode();
  const Vec2 position = walker.Position();
  // The arc may lie across the direction at which angles wrap round.
  const float middle = (m_Settings.MinAngle() + m_Settings.MaxAngle()) / 2;
  // Brings the angle within 180 degrees of the middle. For an arc from 170 to 200 the middle is
  // 185; atan2 gives -170 for a walker at 190, the remainder of -355 is 5, and the angle becomes
  // 190 again.
  const float angle = middle + std::remainder(glm::degrees(std::atan2(position.y, position.x)) - middle, 360.f);
  // The sign of the x scale is the direction of the walk. Only the limit ahead is tested, so a
  // walker just past it turns once and not again on its way back.
  if (walker.Scale().x < 0 ? angle < m_Settings.MinAngle() : angle > m_Settings.MaxAngle()) {
    walker.SetScale(walker.Scale() * Vec2(-1, 1));
  }
  const float step = std::copysign(m_Settings.Speed() * Time::Delta(), walker.Scale().x);
  walker.SetPosition(Rotated(position, step));
  // Turning by the same step keeps the walker's tilt to the ground as it goes round.
  walker.SetAngle(walker.Angle() + step);
}

}  // namespace orbit
