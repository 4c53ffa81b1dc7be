// The developers' launcher scene: it starts the game, or loads the reel symbols.
#pragma once

#include "engine/assets/sprite.h"
#include "foundation/scene.h"

namespace orbit {

class TempScene : public Scene {
 public:
  const std::vector<Sprite>& Sprites() const { return m_Sprites; }

 private:
  void Build() override;
  void OnAwake() override;
  // The action runs on a click, and in every frame in which the key is down.
  void AddButton(std::string label, std::string key, std::function<void()> action);
  Task<> LoadAssets();

  Node* m_Content = nullptr;
  std::vector<Sprite> m_Sprites;
};

}  // namespace orbit
