// Easing functions, and curves made of eased keys.
#pragma once

#include <initializer_list>
#include <vector>

namespace orbit {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InQuart,
  OutQuart,
  InOutSine,
  InCirc,
  InBack,
  OutBack,
  OutBounce,
};

// Maps a progress from 0 to 1 onto the eased one.
float Eased(Ease ease, float progress);

// A value over time. Before its first key and after its last it holds their values.
class Curve {
 public:
  struct Key {
    float Time;
    float Value;
    Ease Easing = Ease::InOutSine;  // Of the way to this key.
  };

  Curve(float constant = 0) : m_Keys{{0, constant}} {}
  // At least one key, in the order of time.
  Curve(std::initializer_list<Key> keys) : m_Keys(keys) {}

  float Evaluate(float time) const;
  float Duration() const { return m_Keys.back().Time; }

 private:
  std::vector<Key> m_Keys;
};

}  // namespace orbit
