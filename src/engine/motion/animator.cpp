/*
 * Plays each state as a clip on track 0 of an attached Skeleton, and changes state when a clip
 * completes or a trigger is waiting at the next update.
 */
#include "engine/motion/animator.h"

namespace orbit {

void Animator::Build() {
  RequestUpdates(Phase::Animate);
  m_Player = GetNode().Attach<Skeleton>();
  m_Player->OnComplete().Subscribe(*this, [this](const std::string& state) {
    if (const std::string& next = m_Next[state]; !next.empty() && next != state) Play(next);
  });
}

void Animator::AddState(const std::string& name, Clip clip, std::string next) {
  if (m_Entry.empty()) m_Entry = name;
  m_Next[name] = std::move(next);
  m_Player->Define(name, std::move(clip));
}

// A state that follows itself is looped by the skeleton, so the listener in Build skips it.
void Animator::Play(const std::string& state) { m_Player->SetAnimation(0, state, m_Next[state] == state); }

void Animator::ResetTrigger(std::string_view trigger) {
  if (m_Trigger == trigger) m_Trigger.clear();
}

void Animator::OnEvent(const Owner& owner, std::string name, std::function<void()> handler) {
  m_Player->OnEvent().Subscribe(owner, [name, handler](const std::string& event) {
    if (event == name) handler();
  });
}

void Animator::Start() {
  if (CurrentState().empty() && !m_Entry.empty()) Play(m_Entry);
}

void Animator::Update() {
  // The trigger is taken out before Play, which throws on an unknown state, so a bad one is not
  // tried again in every frame.
  if (!m_Trigger.empty()) Play(std::exchange(m_Trigger, {}));
}

}  // namespace orbit
