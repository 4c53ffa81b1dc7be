#include "app/services/input_manager.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// A ring that widens and fades, and then puts itself away.
class Ripple : public Component {
  void Build() override { GetNode().Attach<Image>("ui/ring"); }

  void OnEnable() override {
    GetNode().SetScale(0.3f);
    GetNode().SetAlpha(0.7f);
    tween::Scale(GetNode(), 1, 0.35);
    tween::Fade(GetNode(), 0, 0.35).OnComplete({*this, [this] { SetActive(false); }});
  }
};

}  // namespace

void InputManager::Build() {
  GetNode().SetSorting(Sorting{SortingLayer::Overlay, 1000});
  for (int i = 0; i < 4; ++i) m_Items.push_back(&GetNode().Add<Ripple>(std::to_string(i), Sized({110, 110}))->GetNode());
}

}  // namespace orbit
