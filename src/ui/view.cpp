/*
 * Joins sound and action in one subscription that keeps only the sound's pointer, so its text must
 * outlive the subscription, as a literal does.
 */
#include "ui/view.h"

namespace orbit {

void OnTap(const Button* button, const Owner& owner, std::function<void()> action, const char* sound) {
  button->OnClick().Subscribe(owner, [action = std::move(action), sound] {
    PlaySound(sound);
    action();
  });
}

}  // namespace orbit
