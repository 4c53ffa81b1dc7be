// The busy overlay. It holds off taps and the back key at once; its dimming and spinner may come after a delay.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace orbit {

class Image;

class LoadingIndicator : public Component {
 public:
  // Keeps the overlay up while it exists, whatever others show and hide meanwhile.
  class Hold {
   public:
    explicit Hold(bool isDelay);
    Hold(const Hold&) = delete;
    ~Hold();
  };

  static Task<> Load();
  // Null until it is loaded.
  static LoadingIndicator* Instance();

  // Showing it again does nothing, and one Hide ends any number of Shows.
  static void Show(bool isDelay = true);
  static void Hide();
  static bool IsShown();

 private:
  static Task<> Apply(bool isDelay);

  void Build() override;
  void Awake() override;
  void Play(bool isDelay);
  void Rotate();

  Image* m_Blind = nullptr;
  Image* m_Icon = nullptr;
  float m_Speed = 6;  // Degrees per frame.
  int m_Delay = 500;  // Milliseconds.
  float m_Rotation = 0;
  Scope m_Disposable{*this};
};

}  // namespace orbit
