// The first scene: it brings up the services that last for the whole run, and then loads the title.
#pragma once

#include "foundation/scene.h"

namespace orbit {

class EntryScene : public Scene {
  void Build() override;
  void OnAwake() override;
  void OnStart() override { StartServices(); }
  Task<> StartServices();
};

}  // namespace orbit
