// A minion that greets, idles, and after every so many idle loops gets to work for a moment.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/motion/skeleton.h"

namespace orbit {

class MinionAnimationView : public Component {
 public:
  explicit MinionAnimationView(Sprite portrait, int actionValue = 10)
      : m_Portrait(std::move(portrait)), m_ActionValue(actionValue) {}

  void PlayIntro();
  void PlayCheer() { PlayThenIdle("good"); }

 private:
  void Build() override;
  void Start() override;
  void PlayThenIdle(const std::string& animation);

  Sprite m_Portrait;
  Skeleton* m_Skeleton = nullptr;
  int m_ActionValue;
  int m_Count = 0;
};

}  // namespace orbit
