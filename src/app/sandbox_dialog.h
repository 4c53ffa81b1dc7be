// What the stand-ins show where a phone's own sign-in, payment, share or advert screen would cover the game.
#pragma once

#include "platform/standin/standin.h"
#include "ui/view.h"

namespace orbit {

// Like those screens it is no window of the game's: it lies above them all, and above the busy overlay.
class SandboxDialog : public Component {
 public:
  static Task<bool> Ask(StandinQuestion question);

 private:
  void Build() override;
  void Awake() override;
  void Answer(bool confirmed);

  Label* m_Title = nullptr;
  Label* m_Message = nullptr;
  ExpandButton* m_Confirm = nullptr;
  ExpandButton* m_Cancel = nullptr;
  Promise<bool> m_Answer;
};

}  // namespace orbit
