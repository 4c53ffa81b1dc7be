// The game's one tooltip: a short text above a control, hidden after some seconds or at the next tap anywhere.
#pragma once

#include "ui/view.h"

namespace orbit {

// Where the tail is: towards the bubble's left, in its middle or towards its right.
enum class SpeechBubbleType { LEFT, CENTER, RIGHT };

class SpeechBubble : public Component {
 public:
  // Does nothing while a bubble exists or is being created.
  static Task<> Show(std::string text, Ref<Node> target, SpeechBubbleType type, int seconds = 3);
  static void Hide();
  static SpeechBubble* Instance();

  void Refresh(std::string text, const Node& target, SpeechBubbleType type, int seconds);

 private:
  void Build() override;
  void Awake() override;
  void RewindAction();

  Button* m_Blocker = nullptr;
  Node* m_Layout = nullptr;
  Image* m_Edge = nullptr;
  Label* m_Label = nullptr;
  Tween m_Appearance;
  bool m_IsHiding = false;
};

}  // namespace orbit
