// A state machine of clips: each state plays one, and a trigger leads to the state of its name.
#pragma once

#include "engine/motion/skeleton.h"

namespace orbit {

class Animator : public Component {
 public:
  // `next` is the state that follows when the clip ends: the state's own name loops it, none holds its last pose.
  // The state added first is entered when the animator starts, unless another has been played by then.
  void AddState(const std::string& name, Clip clip, std::string next = "");

  // Enters the state now, from its start. An unknown one throws.
  void Play(const std::string& state);
  // Enters the state in the next animation step, unless the trigger is reset or replaced before.
  void SetTrigger(std::string trigger) { m_Trigger = std::move(trigger); }
  void ResetTrigger(std::string_view trigger);

  std::string_view CurrentState() const { return m_Player->AnimationName(0); }
  float NormalizedTime() const { return m_Player->NormalizedTime(0); }

  // Calls `handler` whenever a clip reaches the event of that name.
  void OnEvent(const Owner& owner, std::string name, std::function<void()> handler);

 protected:
  void Build() override;
  void Start() override;
  void Update() override;

 private:
  Skeleton* m_Player = nullptr;
  std::map<std::string, std::string> m_Next;
  std::string m_Entry;
  std::string m_Trigger;
};

}  // namespace orbit
