// The title: its animation, and the road from the server's information to a signed-in player.
#pragma once

#include <map>

#include "data/enums.h"
#include "foundation/scene.h"

namespace orbit {

class ExpandButton;
class Image;
class Label;
class Skeleton;

class TitleScene : public Scene {
  void Build() override;
  void OnAwake() override;
  void OnStart() override { Run(); }
  void OnBack() override;

  Task<> Run();
  // Runs a step again each time the player has been told that it failed.
  Task<> Persist(std::function<Task<>()> step);
  Task<> CheckPolicy();
  Task<> ForceUpdate();
  Task<> LoadProducts();
  Task<> Choose(PlatformType platform);
  Task<> SignIn(PlatformType platform);
  void ShowPlatforms();

  Skeleton* m_Background = nullptr;
  Image* m_Logo = nullptr;
  Label* m_Loading = nullptr;
  Label* m_Version = nullptr;
  std::map<PlatformType, ExpandButton*> m_Platforms;
};

}  // namespace orbit
